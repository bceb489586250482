/*
 * Feeds the shared scoring tests with the trial program's rows. Qt Test pairs each _data slot with
 * the test function of the same name, whose body comes from the base class, so renaming a slot
 * here would part it from its test. Expected totals are written out as numbers and not computed
 * from ItemKeys.
 */
#include "scoring.h"

#include "description.h"
#include "questionnaire/testing/scoringtests.h"

#include <QTest>

using namespace trial;
using questionnaire::testing::Answers;
using questionnaire::testing::Same;
using questionnaire::testing::ScoresOf;
using questionnaire::testing::TAnswers;
using questionnaire::testing::TTallies;

// The shared scoring tests, on the two answers «Да» and «Нет».
class TestTrialScoring : public questionnaire::testing::TScoringTestsWithReset
{
    Q_OBJECT

public:
    TestTrialScoring()
        : TScoringTestsWithReset(testing::Description(), AnswerColumns, ItemCount,
                                 ScoresOf<TScoreState>({&TScoreState::Score}))
    {
    }

private slots:
    void scoreSelectsOneText_data();
    void runsOfAnswersAddUp_data();
    void resetForgetsEarlierAnswers_data();
    void resultLinesEndOnAFullWord_data();
};

void TestTrialScoring::scoreSelectsOneText_data()
{
    // The column has to exist before the first row is added.
    AddScoreColumn();
    QTest::newRow("0 asks for more confidence") << TTallies{0};
    // Scores 1 and 2 stand on either side of the border between the two bands.
    QTest::newRow("1 asks for more confidence") << TTallies{1};
    QTest::newRow("2 learns gladly") << TTallies{2};
    QTest::newRow("the maximum 3 learns gladly") << TTallies{3};
}

void TestTrialScoring::runsOfAnswersAddUp_data()
{
    AddRunColumns();
    // Worked examples, added up by hand.
    QTest::newRow("no answer") << TAnswers{} << TTallies{0};
    // Item 3 gives nothing for «Да»: 1 + 1 + 0 = 2.
    QTest::newRow("all yes") << Same(1, 3, "Да") << TTallies{2};
    // Only item 3 counts «Нет»: 0 + 0 + 1 = 1.
    QTest::newRow("all no") << Same(1, 3, "Нет") << TTallies{1};
    QTest::newRow("yes, yes, no") << Same(1, 2, "Да") + Same(3, 3, "Нет") << TTallies{3};
}

void TestTrialScoring::resetForgetsEarlierAnswers_data()
{
    AddResetColumns();
    // The earlier answers make 2 and the later one 1, so a score that survived the reset would
    // show as 3 in place of 1.
    QTest::newRow("all yes, then item 3 no") << Same(1, 3, "Да") << Answers("Нет", {3});
}

void TestTrialScoring::resultLinesEndOnAFullWord_data()
{
    AddResultLinesColumn();
    AddResultLines("Memo1, learns gladly", ResultLines(TResultText::Memo1));
    AddResultLines("Memo2, asks for more confidence", ResultLines(TResultText::Memo2));
}

// No application object is created, so nothing run from here may make a widget.
QTEST_APPLESS_MAIN(TestTrialScoring)
#include "tst_scoring.moc"
