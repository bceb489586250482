/*
 * Checks the empathy score and its result texts without opening a window, by feeding tables of
 * examples to test bodies inherited from the shared scoring tests. Each row of the first table
 * joins runs of equal answers, given as first item, last item and caption, with the total they
 * must reach. The second table hands over the lines of the four result texts.
 */
#include "scoring.h"

#include "description.h"
#include "questionnaire/testing/scoringtests.h"

#include <QTest>

using namespace empathy;
using questionnaire::testing::Same;
using questionnaire::testing::ScoresOf;
using questionnaire::testing::TAnswers;
using questionnaire::testing::TTallies;

// Nothing sets the score back: a new respondent starts the program afresh.
template <typename State>
concept Resettable = requires(State state) { state.ResetScore(); };
// Stops the build as soon as ResetScore() can be called on the state.
static_assert(!Resettable<TScoreState>);

// The shared scoring tests, on the scale that begins with "не знаю"; every score that the
// key can reach selects its text, as the shared table has it.
class TestEmpathyScoring : public questionnaire::testing::TScoringTests
{
    Q_OBJECT

public:
    TestEmpathyScoring()
        : TScoringTests(testing::Description(), AnswerColumns, ItemCount,
                        ScoresOf<TScoreState>({&TScoreState::Score}))
    {
    }

private slots:
    // Only the data halves stand here. Qt Test pairs them by name with the inherited test bodies,
    // so a renamed slot would no longer feed its test.
    void runsOfAnswersAddUp_data();
    void resultLinesEndOnAFullWord_data();
};

void TestEmpathyScoring::runsOfAnswersAddUp_data()
{
    AddRunColumns();
    // Worked examples: each run's score is added up by hand, apart from the description's key.
    const TAnswers none;
    QTest::newRow("no answer scores 0, undeveloped") << none << TTallies{0};
    QTest::newRow("all don't know score 0, undeveloped") << Same(1, 36, "не знаю") << TTallies{0};
    // Items 1 and 2 break the rule of column number less one: "всегда" gives item 1 nothing, so
    // its best answer is "почти всегда" with 4, while item 2 gets 5 for both. Item 3 stands for
    // the ordinary items.
    QTest::newRow("item 1 always adds 0") << Same(1, 1, "всегда") << TTallies{0};
    QTest::newRow("item 1 almost always adds 4") << Same(1, 1, "почти всегда") << TTallies{4};
    QTest::newRow("item 2 almost always adds 5") << Same(2, 2, "почти всегда") << TTallies{5};
    QTest::newRow("item 2 always adds 5") << Same(2, 2, "всегда") << TTallies{5};
    QTest::newRow("item 3 almost always adds 4") << Same(3, 3, "почти всегда") << TTallies{4};
    // Items from 3 up are ordinary, so "всегда" adds 5 and one weaker answer sets the remainder: 2
    // × 5 + 1 = 11.
    QTest::newRow("11 is undeveloped")
            << Same(3, 4, "всегда") + Same(5, 5, "нет, никогда") << TTallies{11};
    QTest::newRow("12 is low") << Same(3, 4, "всегда") + Same(5, 5, "иногда") << TTallies{12};
    QTest::newRow("13 is low") << Same(3, 4, "всегда") + Same(5, 5, "часто") << TTallies{13};
    QTest::newRow("35 is low") << Same(3, 9, "всегда") << TTallies{35};
    QTest::newRow("36 is low") << Same(3, 9, "всегда") + Same(10, 10, "нет, никогда") << TTallies{36};
    QTest::newRow("all never give 36, low") << Same(1, 36, "нет, никогда") << TTallies{36};
    QTest::newRow("37 is middle") << Same(3, 9, "всегда") + Same(10, 10, "иногда") << TTallies{37};
    QTest::newRow("38 is middle") << Same(3, 9, "всегда") + Same(10, 10, "часто") << TTallies{38};
    QTest::newRow("61 is middle")
            << Same(3, 14, "всегда") + Same(15, 15, "нет, никогда") << TTallies{61};
    QTest::newRow("62 is middle") << Same(3, 14, "всегда") + Same(15, 15, "иногда") << TTallies{62};
    QTest::newRow("63 is high") << Same(3, 14, "всегда") + Same(15, 15, "часто") << TTallies{63};
    // Item 1 gives at most 4 and the other 35 items 5 each: 4 + 175 = 179.
    QTest::newRow("maximum 179 is high")
            << Same(1, 1, "почти всегда") + Same(2, 36, "всегда") << TTallies{179};
}

void TestEmpathyScoring::resultLinesEndOnAFullWord_data()
{
    AddResultLinesColumn();
    AddResultLines("Memo1, high empathy", ResultLines(TResultText::Memo1));
    AddResultLines("Memo2, middle empathy", ResultLines(TResultText::Memo2));
    AddResultLines("Memo3, low empathy", ResultLines(TResultText::Memo3));
    AddResultLines("Memo4, empathy undeveloped", ResultLines(TResultText::Memo4));
}

// No application object is created, so nothing in this program may construct a widget.
QTEST_APPLESS_MAIN(TestEmpathyScoring)
#include "tst_scoring.moc"
