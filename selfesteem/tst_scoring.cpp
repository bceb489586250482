#include "scoring.h"

#include "description.h"
#include "questionnaire/testing/texts.h"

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

// The heading that the tallies select, as the panel that the description names shows it.
QString HeadingFor(const std::vector<int> &tallies)
{
    const std::pair<QString, QString> headings[] = {
            {"Panel1", QStringLiteral("Низкий уровень самооценки")},
            {"Panel2", QStringLiteral("Средний уровень самооценки")},
            {"Panel3", QStringLiteral("Высокий уровень самооценки")}};
    const QString panel = testing::Description().TextFor(tallies);
    for (const auto &[name, heading] : headings) {
        if (name == panel)
            return heading;
    }
    return panel;
}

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
Q_DECLARE_METATYPE(TResultText)

class TestSelfesteemScoring : public QObject
{
    Q_OBJECT

private slots:
    void evaluation_data();
    void evaluation();
    void everyDifferenceHasOneHeading();
    void resetForgetsEarlierAnswers();
    void resultLinesEndOnAFullWord_data();
    void resultLinesEndOnAFullWord();
};

void TestSelfesteemScoring::evaluation_data()
{
    QTest::addColumn<TAnswers>("answers");
    QTest::addColumn<int>("oddTally");
    QTest::addColumn<int>("evenTally");
    QTest::addColumn<int>("difference");

    // Odd-numbered statements speak well of oneself, even-numbered ones ill: agreeing with
    // the good ones raises the difference, agreeing with the bad ones lowers it.
    const std::initializer_list<int> odd{1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    const std::initializer_list<int> even{2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
    const int yes = testing::Description().ColumnOf("Да");
    const int no = testing::Description().ColumnOf("Нет");
    const int dontKnow = testing::Description().ColumnOf("Не знаю");

    // Worked examples: each run's tallies are added up by hand, apart from the description's key.
    QTest::newRow("no answer: d 0 is medium") << TAnswers{} << 0 << 0 << 0;
    QTest::newRow("yes to all twenty: d 0 is medium")
            << Answered(yes, odd) + Answered(yes, even) << 10 << 10 << 0;
    QTest::newRow("yes to every odd item, no to the even: d 10 is high")
            << Answered(yes, odd) + Answered(no, even) << 10 << 0 << 10;
    QTest::newRow("yes to every odd item only: d 10 is high") << Answered(yes, odd) << 10 << 0 << 10;
    QTest::newRow("yes to every even item, don't know to the odd: d -10 is low")
            << Answered(yes, even) + Answered(dontKnow, odd) << 0 << 10 << -10;
    QTest::newRow("yes to every even item only: d -10 is low") << Answered(yes, even) << 0 << 10 << -10;
    QTest::newRow("d -5 from both tallies is low")
            << Answered(yes, {1, 2, 4, 6, 8, 10, 12}) << 1 << 6 << -5;
    QTest::newRow("d -4 is low") << Answered(yes, {2, 4, 6, 8}) << 0 << 4 << -4;
    QTest::newRow("d -3 is medium") << Answered(yes, {12, 14, 16}) << 0 << 3 << -3;
    QTest::newRow("d 3 is medium") << Answered(yes, {1, 3, 5}) << 3 << 0 << 3;
    QTest::newRow("d 4 is high") << Answered(yes, {11, 13, 15, 17}) << 4 << 0 << 4;
    QTest::newRow("d 5 is high") << Answered(yes, {1, 3, 5, 7, 9}) << 5 << 0 << 5;
    QTest::newRow("d 9 is high")
            << Answered(yes, {1, 3, 5, 7, 9, 11, 13, 15, 17}) << 9 << 0 << 9;
    QTest::newRow("d 9 from both tallies is high")
            << Answered(yes, odd) + Answered(yes, {20}) << 10 << 1 << 9;
    QTest::newRow("item 11 counts as odd") << Answered(yes, {11}) << 1 << 0 << 1;
    QTest::newRow("only no and don't know: like no answer")
            << Answered(no, odd) + Answered(dontKnow, even) << 0 << 0 << 0;
}

void TestSelfesteemScoring::evaluation()
{
    QFETCH(TAnswers, answers);
    QFETCH(int, oddTally);
    QFETCH(int, evenTally);
    QFETCH(int, difference);
    const QString heading = HeadingFor({oddTally, evenTally});

    TScoreState state;
    for (const TAnswer &answer : answers)
        state.AddAnswer(answer.Item, answer.Column);
    QCOMPARE(state.OddTally, oddTally);
    QCOMPARE(state.EvenTally, evenTally);

    // A second evaluation with no answer between finds the same; neither touches a tally.
    for (int evaluation = 1; evaluation <= 2; ++evaluation) {
        QCOMPARE(Headings(state.RevealedTexts()), QStringList{heading});
        QCOMPARE(state.TallyDifference, difference);
        QCOMPARE(state.OddTally, oddTally);
        QCOMPARE(state.EvenTally, evenTally);
    }
}

void TestSelfesteemScoring::everyDifferenceHasOneHeading()
{
    for (int d = -10; d <= 10; ++d) {
        TScoreState state;
        state.OddTally = d > 0 ? d : 0;
        state.EvenTally = d < 0 ? -d : 0;
        QCOMPARE(Headings(state.RevealedTexts()), QStringList{HeadingFor({state.OddTally, state.EvenTally})});
        QCOMPARE(state.TallyDifference, d);
    }
}

void TestSelfesteemScoring::resetForgetsEarlierAnswers()
{
    const auto program = testing::Description();
    const int yes = testing::Description().ColumnOf("Да");
    TScoreState state;
    for (int item : {1, 3, 5, 7, 9, 2})
        state.AddAnswer(item, yes);
    // Five odd items and one even one, counted by hand.
    QCOMPARE(Headings(state.RevealedTexts()), QStringList{HeadingFor({5, 1})});

    state.ResetScore();
    QCOMPARE(state.OddTally, 0);
    QCOMPARE(state.EvenTally, 0);
    QCOMPARE(state.TallyDifference, 0);

    state.AddAnswer(2, yes);
    const std::vector<int> points = program.Points(2, yes);
    QCOMPARE(Headings(state.RevealedTexts()), QStringList{HeadingFor(points)});
    QCOMPARE(state.TallyDifference, points.at(0) - points.at(1));
}

void TestSelfesteemScoring::resultLinesEndOnAFullWord_data()
{
    QTest::addColumn<TResultText>("text");
    QTest::newRow("Panel1, low self-esteem") << TResultText::Panel1;
    QTest::newRow("Panel2, middle self-esteem") << TResultText::Panel2;
    QTest::newRow("Panel3, high self-esteem") << TResultText::Panel3;
}

void TestSelfesteemScoring::resultLinesEndOnAFullWord()
{
    QFETCH(TResultText, text);
    const std::string_view heading = ResultHeading(text);
    const QStringList hanging = questionnaire::testing::LinesEndingOnAShortWord({&heading, 1});
    QVERIFY2(hanging.isEmpty(), qPrintable(hanging.join(u'\n')));
}

QTEST_APPLESS_MAIN(TestSelfesteemScoring)

#include "tst_scoring.moc"
