/*
 * Checks the scoring rules on plain values: whether a score lies within a band's limits, which
 * texts a list of bands yields, and which points an answer column earns.
 */
#include "scoring.h"

#include <QTest>

using namespace questionnaire;

class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with bandHolds by the _data suffix and runs that test once per row.
    void bandHolds_data();
    void bandHolds();
    void everyBandIsTested();
    void itemKeyColumnsCountFromOne();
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

    // Both bands share the limits 10 and 20, so their results differ only where a limit itself is
    // scored.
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
    // 5 meets both AtMost(5) and AtLeast(5), so the first match must not end the search.
    QCOMPARE(TextsOfBands(bands, 5), (std::vector<int>{1, 2}));
    QCOMPARE(TextsOfBands(bands, -1000), (std::vector<int>{1}));
    QCOMPARE(TextsOfBands(bands, 150), (std::vector<int>{2, 3}));
}

void TestScoring::itemKeyColumnsCountFromOne()
{
    constexpr TItemKey<3> key{{7, 8, 9}};
    QCOMPARE(key.PointsFor(1), 7);
    QCOMPARE(key.PointsFor(3), 9);
    // The initializer gives only points, so this checks the default tally.
    QCOMPARE(key.Tally, TTally::Score);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
