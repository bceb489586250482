/*
 * Feeds the shared scoring tests with this questionnaire's rows and checks the real tables against
 * scores worked out by hand. The constructor gives the base class the description, the answer
 * columns and a way to read Score. Each data function then declares its columns through an
 * inherited helper before it adds rows.
 */
#include "scoring.h"

#include "description.h"
#include "questionnaire/testing/scoringtests.h"

#include <QTest>

using namespace selfassessment;
using questionnaire::testing::Same;
using questionnaire::testing::ScoresOf;
using questionnaire::testing::TAnswers;
using questionnaire::testing::TTallies;

// The shared scoring tests, on the frequency scale from "Очень часто" to "Никогда".
class TestSelfAssessmentScoring : public questionnaire::testing::TScoringTestsWithReset
{
    Q_OBJECT

public:
    TestSelfAssessmentScoring()
        : TScoringTestsWithReset(testing::Description(), AnswerColumns, ItemCount,
                                 ScoresOf<TScoreState>({&TScoreState::Score}))
    {
    }

private slots:
    // Qt Test pairs a data function with its test by name, so each of these must keep the name of
    // an inherited test plus _data.
    void scoreSelectsOneText_data();
    void runsOfAnswersAddUp_data();
    void resetForgetsEarlierAnswers_data();
    void resultLinesEndOnAFullWord_data();
};

void TestSelfAssessmentScoring::scoreSelectsOneText_data()
{
    // Both sides of each band edge are here, 25 and 26, 45 and 46, so a comparison that is off by
    // one fails.
    AddScoreColumn();
    QTest::newRow("0 is high") << TTallies{0};
    QTest::newRow("25 is high") << TTallies{25};
    QTest::newRow("26 is middle") << TTallies{26};
    QTest::newRow("32 is middle") << TTallies{32};
    QTest::newRow("40 is middle") << TTallies{40};
    QTest::newRow("45 is middle") << TTallies{45};
    QTest::newRow("46 is low") << TTallies{46};
    QTest::newRow("47 is low") << TTallies{47};
    QTest::newRow("64 is low") << TTallies{64};
    QTest::newRow("128 is low") << TTallies{128};
}

void TestSelfAssessmentScoring::runsOfAnswersAddUp_data()
{
    AddRunColumns();
    // Worked examples: each run's score is added up by hand, apart from the description's key.
    QTest::newRow("no answer") << TAnswers{} << TTallies{0};
    QTest::newRow("all never") << Same(1, 32, "Никогда") << TTallies{0};
    QTest::newRow("all rarely") << Same(1, 32, "Редко") << TTallies{32};
    QTest::newRow("all sometimes") << Same(1, 32, "Иногда") << TTallies{64};
    QTest::newRow("all very often") << Same(1, 32, "Очень часто") << TTallies{128};
    QTest::newRow("ten very often") << Same(1, 10, "Очень часто") << TTallies{40};
}

void TestSelfAssessmentScoring::resetForgetsEarlierAnswers_data()
{
    AddResetColumns();
    // The first run is worth 20 * 4 = 80 and the second 3, so points left from before the reset
    // would show. Item 5 is in both runs.
    QTest::newRow("twenty very often, then item 5 often")
            << Same(1, 20, "Очень часто") << Same(5, 5, "Часто");
}

void TestSelfAssessmentScoring::resultLinesEndOnAFullWord_data()
{
    AddResultLinesColumn();
    AddResultLines("Memo1, high self-esteem", ResultLines(TResultText::Memo1));
    AddResultLines("Memo2, middle self-esteem", ResultLines(TResultText::Memo2));
    AddResultLines("Memo3, low self-esteem", ResultLines(TResultText::Memo3));
}

// Runs without an application object, so nothing here may create a widget.
QTEST_APPLESS_MAIN(TestSelfAssessmentScoring)
#include "tst_scoring.moc"
