#include "scoring.h"

#include <QTest>

#include <string_view>

using namespace selfesteem;

namespace {

struct TAnswer
{
    int Item;
    int Column;
};

using TAnswers = QList<TAnswer>;

constexpr int Yes = 1;
constexpr int No = 2;
constexpr int DontKnow = 3;

const QString Low = QStringLiteral("Низкий уровень самооценки");
const QString Medium = QStringLiteral("Средний уровень самооценки");
const QString High = QStringLiteral("Высокий уровень самооценки");

TAnswers Answered(int column, std::initializer_list<int> items)
{
    TAnswers answers;
    for (int item : items)
        answers << TAnswer{item, column};
    return answers;
}

QStringList Headings(const std::vector<TResultText> &texts)
{
    QStringList headings;
    for (TResultText text : texts) {
        const std::string_view heading = ResultHeading(text);
        headings << QString::fromUtf8(heading.data(), qsizetype(heading.size()));
    }
    return headings;
}

} // namespace

Q_DECLARE_METATYPE(TAnswers)

class TestSelfesteemScoring : public QObject
{
    Q_OBJECT

private slots:
    void evaluation_data();
    void evaluation();
    void everyDifferenceHasOneHeading();
    void resetForgetsEarlierAnswers();
};

void TestSelfesteemScoring::evaluation_data()
{
    QTest::addColumn<TAnswers>("answers");
    QTest::addColumn<int>("oddTally");
    QTest::addColumn<int>("evenTally");
    QTest::addColumn<QString>("heading");

    const std::initializer_list<int> odd{1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    const std::initializer_list<int> even{2, 4, 6, 8, 10, 12, 14, 16, 18, 20};

    QTest::newRow("no answer: d 0 is medium") << TAnswers{} << 0 << 0 << Medium;
    QTest::newRow("all yes: d 0 is medium")
            << Answered(Yes, odd) + Answered(Yes, even) << 10 << 10 << Medium;
    QTest::newRow("odd yes, even no: d -10 is low")
            << Answered(Yes, odd) + Answered(No, even) << 10 << 0 << Low;
    QTest::newRow("odd yes, even don't know: d -10 is low")
            << Answered(Yes, odd) + Answered(DontKnow, even) << 10 << 0 << Low;
    QTest::newRow("d -4 is low") << Answered(Yes, {1, 3, 5, 7}) << 4 << 0 << Low;
    QTest::newRow("d -3 is medium") << Answered(Yes, {11, 13, 15}) << 3 << 0 << Medium;
    QTest::newRow("d 3 is medium") << Answered(Yes, {2, 4, 6}) << 0 << 3 << Medium;
    QTest::newRow("d 4 is high") << Answered(Yes, {2, 4, 6, 8}) << 0 << 4 << High;
    QTest::newRow("d 5 is high") << Answered(Yes, {12, 14, 16, 18, 20}) << 0 << 5 << High;
    QTest::newRow("d 9 is high")
            << Answered(Yes, {2, 4, 6, 8, 10, 12, 14, 16, 18}) << 0 << 9 << High;
    QTest::newRow("d 10 is high") << Answered(Yes, even) << 0 << 10 << High;
    QTest::newRow("d 5 from both tallies")
            << Answered(Yes, {1, 2, 4, 6, 8, 10, 12}) << 1 << 6 << High;
    QTest::newRow("item 11 counts as odd") << Answered(Yes, {11}) << 1 << 0 << Medium;
    QTest::newRow("only no and don't know: like no answer")
            << Answered(No, odd) + Answered(DontKnow, even) << 0 << 0 << Medium;
}

void TestSelfesteemScoring::evaluation()
{
    QFETCH(TAnswers, answers);
    QFETCH(int, oddTally);
    QFETCH(int, evenTally);
    QFETCH(QString, heading);

    TScoreState state;
    for (const TAnswer &answer : answers)
        state.AddAnswer(answer.Item, answer.Column);
    QCOMPARE(state.OddTally, oddTally);
    QCOMPARE(state.EvenTally, evenTally);

    // A second evaluation with no answer between finds the same; neither touches a tally.
    for (int evaluation = 1; evaluation <= 2; ++evaluation) {
        QCOMPARE(Headings(state.RevealedTexts()), QStringList{heading});
        QCOMPARE(state.TallyDifference, evenTally - oddTally);
        QCOMPARE(state.OddTally, oddTally);
        QCOMPARE(state.EvenTally, evenTally);
    }
}

void TestSelfesteemScoring::everyDifferenceHasOneHeading()
{
    for (int d = -10; d <= 10; ++d) {
        TScoreState state;
        state.EvenTally = d > 0 ? d : 0;
        state.OddTally = d < 0 ? -d : 0;
        const QString expected = d <= -4 ? Low : d <= 3 ? Medium : High;
        QCOMPARE(Headings(state.RevealedTexts()), QStringList{expected});
        QCOMPARE(state.TallyDifference, d);
    }
}

void TestSelfesteemScoring::resetForgetsEarlierAnswers()
{
    TScoreState state;
    for (int item : {1, 3, 5, 7, 9, 2})
        state.AddAnswer(item, Yes);
    QCOMPARE(Headings(state.RevealedTexts()), QStringList{Low});

    state.ResetScore();
    QCOMPARE(state.OddTally, 0);
    QCOMPARE(state.EvenTally, 0);
    QCOMPARE(state.TallyDifference, 0);

    state.AddAnswer(2, Yes);
    QCOMPARE(Headings(state.RevealedTexts()), QStringList{Medium});
    QCOMPARE(state.TallyDifference, 1);
}

QTEST_APPLESS_MAIN(TestSelfesteemScoring)

#include "tst_scoring.moc"
