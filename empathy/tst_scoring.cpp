#include "scoring.h"

#include "description.h"
#include "questionnaire/testing/texts.h"

#include <QTest>

#include <algorithm>

using namespace empathy;

Q_DECLARE_METATYPE(TResultText)

namespace {

struct TAnswer
{
    int Item;
    QByteArray Caption;
};

using TAnswers = QList<TAnswer>;

// The same answer to items first to last.
TAnswers Same(int first, int last, const char *caption)
{
    TAnswers answers;
    for (int item = first; item <= last; ++item)
        answers.push_back({item, caption});
    return answers;
}

} // namespace

Q_DECLARE_METATYPE(TAnswers)

// Nothing sets the score back: a new respondent starts the program afresh.
template <typename State>
concept Resettable = requires(State state) { state.ResetScore(); };
static_assert(!Resettable<TScoreState>);

class TestEmpathyScoring : public QObject
{
    Q_OBJECT

private slots:
    void answerColumnsBeginWithDontKnow();
    void everyItemAddsItsColumnsPoints_data();
    void everyItemAddsItsColumnsPoints();
    void runsOfAnswersSelectTheirText_data();
    void runsOfAnswersSelectTheirText();
    void everyReachableScoreSelectsOneText();
    void resultLinesEndOnAFullWord_data();
    void resultLinesEndOnAFullWord();
};

void TestEmpathyScoring::answerColumnsBeginWithDontKnow()
{
    const QStringList captions = testing::Description().Columns;
    QCOMPARE(AnswerColumns.size(), std::size_t(captions.size()));
    for (std::size_t i = 0; i < AnswerColumns.size(); ++i) {
        QCOMPARE(QString::fromUtf8(AnswerColumns[i].Caption), captions.at(qsizetype(i)));
        QCOMPARE(AnswerColumns[i].Position, int(i + 1));
    }
}

void TestEmpathyScoring::everyItemAddsItsColumnsPoints_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("points");
    const auto program = testing::Description();
    for (int item = 1; item <= ItemCount; ++item) {
        for (int column = 1; column <= program.Columns.size(); ++column) {
            QTest::addRow("item %d %s", item, qUtf8Printable(program.Columns.at(column - 1)))
                    << item << column << program.Points(item, column).at(0);
        }
    }
}

void TestEmpathyScoring::everyItemAddsItsColumnsPoints()
{
    QFETCH(int, item);
    QFETCH(int, column);
    QFETCH(int, points);
    TScoreState state;
    state.Score = 7;
    state.AddAnswer(item, column);
    QCOMPARE(state.Score, 7 + points);
}

void TestEmpathyScoring::runsOfAnswersSelectTheirText_data()
{
    QTest::addColumn<TAnswers>("answers");
    QTest::addColumn<int>("score");

    // Worked examples: each run's score is added up by hand, apart from the description's key.
    const TAnswers none;
    QTest::newRow("no answer scores 0, undeveloped") << none << 0;
    QTest::newRow("all don't know score 0, undeveloped") << Same(1, 36, "не знаю") << 0;
    QTest::newRow("item 1 always adds 0") << Same(1, 1, "всегда") << 0;
    QTest::newRow("item 1 almost always adds 4") << Same(1, 1, "почти всегда") << 4;
    QTest::newRow("item 2 almost always adds 5") << Same(2, 2, "почти всегда") << 5;
    QTest::newRow("item 2 always adds 5") << Same(2, 2, "всегда") << 5;
    QTest::newRow("item 3 almost always adds 4") << Same(3, 3, "почти всегда") << 4;
    QTest::newRow("11 is undeveloped")
            << Same(3, 4, "всегда") + Same(5, 5, "нет, никогда") << 11;
    QTest::newRow("12 is low") << Same(3, 4, "всегда") + Same(5, 5, "иногда") << 12;
    QTest::newRow("13 is low") << Same(3, 4, "всегда") + Same(5, 5, "часто") << 13;
    QTest::newRow("35 is low") << Same(3, 9, "всегда") << 35;
    QTest::newRow("36 is low") << Same(3, 9, "всегда") + Same(10, 10, "нет, никогда") << 36;
    QTest::newRow("all never give 36, low") << Same(1, 36, "нет, никогда") << 36;
    QTest::newRow("37 is middle") << Same(3, 9, "всегда") + Same(10, 10, "иногда") << 37;
    QTest::newRow("38 is middle") << Same(3, 9, "всегда") + Same(10, 10, "часто") << 38;
    QTest::newRow("61 is middle")
            << Same(3, 14, "всегда") + Same(15, 15, "нет, никогда") << 61;
    QTest::newRow("62 is middle") << Same(3, 14, "всегда") + Same(15, 15, "иногда") << 62;
    QTest::newRow("63 is high") << Same(3, 14, "всегда") + Same(15, 15, "часто") << 63;
    QTest::newRow("maximum 179 is high")
            << Same(1, 1, "почти всегда") + Same(2, 36, "всегда") << 179;
}

void TestEmpathyScoring::runsOfAnswersSelectTheirText()
{
    QFETCH(TAnswers, answers);
    QFETCH(int, score);
    TScoreState state;
    for (const TAnswer &answer : answers)
        state.AddAnswer(answer.Item, testing::Description().ColumnOf(answer.Caption));
    QCOMPARE(state.Score, score);
    QCOMPARE(ResultTextNames(testing::Description(), state.RevealedTexts(state.Score)), QStringList{testing::Description().TextFor({score})});
}

void TestEmpathyScoring::everyReachableScoreSelectsOneText()
{
    const auto program = testing::Description();
    // The most the description's key gives: every item answered with its highest points.
    int highest = 0;
    for (int item = 1; item <= ItemCount; ++item) {
        int most = 0;
        for (int column = 1; column <= program.Columns.size(); ++column)
            most = std::max(most, program.Points(item, column).at(0));
        highest += most;
    }
    for (int score = 0; score <= highest; ++score)
        QCOMPARE(ResultTextNames(testing::Description(), TScoreState().RevealedTexts(score)), QStringList{program.TextFor({score})});
}

void TestEmpathyScoring::resultLinesEndOnAFullWord_data()
{
    QTest::addColumn<TResultText>("text");
    QTest::newRow("Memo1, high empathy") << TResultText::Memo1;
    QTest::newRow("Memo2, middle empathy") << TResultText::Memo2;
    QTest::newRow("Memo3, low empathy") << TResultText::Memo3;
    QTest::newRow("Memo4, empathy undeveloped") << TResultText::Memo4;
}

void TestEmpathyScoring::resultLinesEndOnAFullWord()
{
    QFETCH(TResultText, text);
    const QStringList hanging = questionnaire::testing::LinesEndingOnAShortWord(ResultLines(text));
    QVERIFY2(hanging.isEmpty(), qPrintable(hanging.join(u'\n')));
}

QTEST_APPLESS_MAIN(TestEmpathyScoring)
#include "tst_scoring.moc"
