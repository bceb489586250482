/*
 * Checks score bands, item keys and the score built from them, partly at compile time and partly
 * in Qt Test cases. Answers go in as an item and a column, both counted from 1, their keyed points
 * add up in Score, and the bands turn a score into the texts it reveals. The small key and bands
 * declared at the top are shared constants, while each test makes its own score object, so no test
 * depends on another having run.
 */
#include "scoring.h"

#include <QTest>

#include <stdexcept>

using namespace questionnaire;

namespace {

// A questionnaire of two items and two columns: a score below 5 selects text 1, one of 5
// and above text 2.
constexpr std::array<TItemKey<2>, 2> Keys{{{{1, 2}}, {{3, 4}}}};
// The bands meet at 5 with no gap or overlap, so a score reveals exactly one text: 4 gives 1 and 5
// gives 2.
constexpr std::array<TResultBand<int>, 2> Bands{{
        {std::nullopt, Below(5), 1},
        {AtLeast(5), std::nullopt, 2},
}};

using TScore = TScoreOf<Keys, Bands>;
using TScoreWithoutReset = TScoreOf<Keys, Bands, TReset::None>;

// Being a template, this yields false for a type without ResetScore instead of failing to compile,
// which the negative assertion below needs.
template <typename State>
concept Resettable = requires(State state) { state.ResetScore(); };
static_assert(Resettable<TScore>);
static_assert(!Resettable<TScoreWithoutReset>);

} // namespace

class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void bandHolds_data();
    void bandHolds();
    void everyBandIsTested();
    void itemKeyColumnsCountFromOne();
    void scoreAddsTheKeyedPoints();
    void answerOutsideTheKeyAddsNothing_data();
    void answerOutsideTheKeyAddsNothing();
    void resetSetsTheScoreBack();
    void revealedTextsFollowTheScoreGiven();
};

void TestScoring::bandHolds_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("open");

    // closed: 10 <= score <= 20; open: 10 < score < 20
    QTest::newRow("below both") << 9 << false << false;
    QTest::newRow("on the lower bound") << 10 << true << false;
    QTest::newRow("inside") << 15 << true << true;
    QTest::newRow("on the upper bound") << 20 << true << false;
    QTest::newRow("above both") << 21 << false << false;
}

void TestScoring::bandHolds()
{
    QFETCH(int, score);
    QFETCH(bool, closed);
    QFETCH(bool, open);

    constexpr TResultBand<int> closedBand{AtLeast(10), AtMost(20), 1};
    constexpr TResultBand<int> openBand{Above(10), Below(20), 2};
    QCOMPARE(closedBand.Holds(score), closed);
    QCOMPARE(openBand.Holds(score), open);
}

void TestScoring::everyBandIsTested()
{
    // Overlapping and unbounded bands each contribute, in band order.
    constexpr std::array<TResultBand<int>, 3> bands{{
            {std::nullopt, AtMost(5), 1},
            {AtLeast(5), std::nullopt, 2},
            {Above(100), Below(200), 3},
    }};
    // 5 lies on the inclusive edge of both the first and second bands. The parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    QCOMPARE(TextsOfBands(bands, 5), (std::vector<int>{1, 2}));
    QCOMPARE(TextsOfBands(bands, -1000), (std::vector<int>{1}));
    QCOMPARE(TextsOfBands(bands, 150), (std::vector<int>{2, 3}));
}

void TestScoring::itemKeyColumnsCountFromOne()
{
    constexpr TItemKey<3> key{{7, 8, 9}};
    QCOMPARE(key.PointsFor(1), 7);
    QCOMPARE(key.PointsFor(3), 9);
    QCOMPARE(key.Tally, TTally::Score);
}

void TestScoring::scoreAddsTheKeyedPoints()
{
    TScore score;
    score.AddAnswer(1, 2);
    QCOMPARE(score.Score, 2);
    score.AddAnswer(2, 1);
    QCOMPARE(score.Score, 5);
    // Repeating an answer adds its points again rather than replacing the earlier ones: 2 + 3 + 3
    // = 8.
    score.AddAnswer(2, 1);
    QCOMPARE(score.Score, 8);

    TScoreWithoutReset kept;
    kept.AddAnswer(2, 2);
    QCOMPARE(kept.Score, 4);
}

void TestScoring::answerOutsideTheKeyAddsNothing_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("column");
    // Each row puts one index just outside 1 to 2 and keeps the other valid, so a single bound is
    // tested at a time.
    QTest::newRow("item 0") << 0 << 1;
    QTest::newRow("item after the last") << 3 << 1;
    QTest::newRow("column 0") << 1 << 0;
    QTest::newRow("column after the last") << 2 << 3;
}

void TestScoring::answerOutsideTheKeyAddsNothing()
{
    QFETCH(int, item);
    QFETCH(int, column);
    TScore score;
    // Starting from a nonzero score shows that a rejected answer neither changes nor clears it.
    score.Score = 7;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, score.AddAnswer(item, column));
    QCOMPARE(score.Score, 7);
}

void TestScoring::resetSetsTheScoreBack()
{
    TScore score;
    score.AddAnswer(2, 2);
    score.ResetScore();
    QCOMPARE(score.Score, 0);
    score.AddAnswer(1, 1);
    QCOMPARE(score.Score, 1);
}

void TestScoring::revealedTextsFollowTheScoreGiven()
{
    TScore score;
    // The stored 100 would select text 2, so getting text 1 for 4 proves that the argument
    // decides.
    score.Score = 100;
    QCOMPARE(score.RevealedTexts(4), (std::vector<int>{1}));
    QCOMPARE(score.RevealedTexts(5), (std::vector<int>{2}));
    QCOMPARE(score.Score, 100);
    QCOMPARE(TScoreWithoutReset().RevealedTexts(-3), (std::vector<int>{1}));
}

QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
