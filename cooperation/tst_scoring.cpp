/*
 * Feeds the shared scoring tests with this questionnaire's scores, answer runs and result texts,
 * and checks how its statements are split into lines. The constructor hands the base class the
 * description, the answer columns and a way to score a run with TScoreState. Qt Test calls the
 * slot named after a test plus _data before that test, so the four data slots here supply the rows
 * for tests inherited from the base class.
 */
#include "scoring.h"

#include "description.h"
#include "questionnaire/testing/scoringtests.h"

#include <QTest>

using cooperation::TResultText;
using cooperation::TScoreState;
using cooperation::testing::Description;
using questionnaire::testing::Answers;
using questionnaire::testing::Same;
using questionnaire::testing::ScoresOf;
using questionnaire::testing::TAnswers;
using questionnaire::testing::TTallies;

// The shared scoring tests, on the seven-step scale from "Никогда" to "Всегда", and the
// one statement shown on two lines.
class TestCooperationScoring : public questionnaire::testing::TScoringTestsWithReset
{
    Q_OBJECT

public:
    TestCooperationScoring()
        : TScoringTestsWithReset(Description(), cooperation::AnswerColumns, cooperation::ItemCount,
                                 ScoresOf<TScoreState>({&TScoreState::Score}))
    {
    }

private slots:
    void scoreSelectsOneText_data();
    void runsOfAnswersAddUp_data();
    void resetForgetsEarlierAnswers_data();
    void resultLinesEndOnAFullWord_data();

    void item12IsOneStatementOnTwoLines();
};

void TestCooperationScoring::scoreSelectsOneText_data()
{
    // The rows sit on both sides of each band edge, 11 and 12, then 23 and 24, and at both ends of
    // the range, so an edge moved by one point fails.
    AddScoreColumn();
    QTest::newRow("no points is negative") << TTallies{0};
    QTest::newRow("11 is negative") << TTallies{11};
    QTest::newRow("12 is moderate") << TTallies{12};
    QTest::newRow("13 is moderate") << TTallies{13};
    QTest::newRow("23 is moderate") << TTallies{23};
    QTest::newRow("24 is a supporter") << TTallies{24};
    QTest::newRow("the maximum 36 is a supporter") << TTallies{36};
}

void TestCooperationScoring::runsOfAnswersAddUp_data()
{
    AddRunColumns();
    // Worked examples: each run's score is added up by hand, apart from the description's key.
    QTest::newRow("nothing answered") << TAnswers{} << TTallies{0};
    QTest::newRow("Иногда throughout") << Same(1, 12, "Иногда") << TTallies{0};
    QTest::newRow("Никогда throughout reaches 12") << Same(1, 12, "Никогда") << TTallies{12};
    // Items 1 to 8 give 2 each, item 9 gives 2 and items 10 to 12 give 1 each: 16 + 2 + 3 = 21.
    QTest::newRow("Часто throughout") << Same(1, 12, "Часто") << TTallies{21};
    QTest::newRow("Всегда throughout reaches 24") << Same(1, 12, "Всегда") << TTallies{24};
    QTest::newRow("maximum run") << Same(1, 8, "Всегда") + Same(9, 12, "Никогда") << TTallies{36};
    QTest::newRow("marks only, given rarely") << Same(9, 12, "Редко") << TTallies{8};
}

void TestCooperationScoring::resetForgetsEarlierAnswers_data()
{
    AddResetColumns();
    // The answers before the reset are worth 3 + 3 = 6 and the later one 2, so points left over
    // would make 8 instead of 2.
    QTest::newRow("item 1 always and item 12 never, then item 9 often")
            << Answers("Всегда", {1}) + Answers("Никогда", {12}) << Answers("Часто", {9});
}

void TestCooperationScoring::resultLinesEndOnAFullWord_data()
{
    AddResultLinesColumn();
    AddResultLines("Memo1, supporter of cooperation", cooperation::ResultLines(TResultText::Memo1));
    AddResultLines("Memo2, moderate attitude", cooperation::ResultLines(TResultText::Memo2));
    AddResultLines("Memo3, negative attitude", cooperation::ResultLines(TResultText::Memo3));
}

void TestCooperationScoring::item12IsOneStatementOnTwoLines()
{
    for (int item = 1; item <= 11; ++item) {
        const auto lines = cooperation::StatementOf(item);
        // The size is checked first because QCOMPARE leaves the test on failure, and front() on an
        // empty span is undefined.
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines.front(), cooperation::StatementLines.at(std::size_t(item - 1)));
    }
    const auto last = cooperation::StatementOf(12);
    QCOMPARE(last.size(), std::size_t(2));
    QCOMPARE(last[0], cooperation::StatementLines[11]);
    QCOMPARE(last[1], cooperation::StatementLines[12]);
    // One sentence: it ends only on its second line.
    QVERIFY(!last[0].ends_with('.'));
    QVERIFY(last[1].ends_with('.'));
}

QTEST_APPLESS_MAIN(TestCooperationScoring)
#include "tst_scoring.moc"
