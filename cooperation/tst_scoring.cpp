#include "scoring.h"

#include "questionnaire/testing/testsupport.h"

#include <QTest>

#include <array>
#include <vector>

using cooperation::TResultText;
using cooperation::TScoreState;

Q_DECLARE_METATYPE(TResultText)

namespace {

// The key as the questionnaire states it, column "Никогда" first.
using Key = std::array<int, 7>;
constexpr Key Forward{0, 0, 1, 0, 2, 0, 3};
constexpr Key FairMarks{3, 0, 2, 0, 2, 0, 0};
constexpr Key Reverse{3, 0, 2, 0, 1, 0, 0};

const char *const Captions[] = {"Никогда", "Очень редко", "Редко", "Иногда",
                                "Часто", "Очень часто", "Всегда"};

const Key &KeyOf(int item)
{
    return item <= 8 ? Forward : item == 9 ? FairMarks : Reverse;
}

// One answer column for each item, item 1 first; 0 leaves the item unanswered.
using Run = std::vector<int>;

} // namespace

class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void columnsAreTheSevenStepScale();
    void answerAddsTheKeyedPoints_data();
    void answerAddsTheKeyedPoints();
    void scoreSelectsOneText_data();
    void scoreSelectsOneText();
    void runAddsUp_data();
    void runAddsUp();
    void resetForgetsEarlierAnswers();
    void item12IsOneStatementOnTwoLines();
    void resultLinesEndOnAFullWord_data();
    void resultLinesEndOnAFullWord();
};

void TestScoring::columnsAreTheSevenStepScale()
{
    for (int column = 1; column <= 7; ++column) {
        const auto &answer = cooperation::AnswerColumns.at(std::size_t(column - 1));
        QCOMPARE(answer.Position, column);
        QCOMPARE(QString::fromUtf8(answer.Caption), QString::fromUtf8(Captions[column - 1]));
    }
}

void TestScoring::answerAddsTheKeyedPoints_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("points");
    for (int item = 1; item <= 12; ++item) {
        for (int column = 1; column <= 7; ++column) {
            const int points = KeyOf(item)[std::size_t(column - 1)];
            QTest::addRow("item %d %s adds %d", item, Captions[column - 1], points)
                    << item << column << points;
        }
    }
}

void TestScoring::answerAddsTheKeyedPoints()
{
    QFETCH(int, item);
    QFETCH(int, column);
    QFETCH(int, points);
    TScoreState state;
    state.Score = 5;
    state.AddAnswer(item, column);
    QCOMPARE(state.Score, 5 + points);
}

void TestScoring::scoreSelectsOneText_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<TResultText>("text");
    QTest::newRow("no points is negative") << 0 << TResultText::Memo3;
    QTest::newRow("11 is negative") << 11 << TResultText::Memo3;
    QTest::newRow("12 is moderate") << 12 << TResultText::Memo2;
    QTest::newRow("13 is moderate") << 13 << TResultText::Memo2;
    QTest::newRow("23 is moderate") << 23 << TResultText::Memo2;
    QTest::newRow("24 is a supporter") << 24 << TResultText::Memo1;
    QTest::newRow("the maximum 36 is a supporter") << 36 << TResultText::Memo1;
}

void TestScoring::scoreSelectsOneText()
{
    QFETCH(int, score);
    QFETCH(TResultText, text);
    const TScoreState state;
    QCOMPARE(state.RevealedTexts(score), std::vector<TResultText>{text});
}

void TestScoring::runAddsUp_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<int>("score");
    QTest::addColumn<TResultText>("text");
    QTest::newRow("nothing answered") << Run{} << 0 << TResultText::Memo3;
    QTest::newRow("Иногда throughout") << Run(12, 4) << 0 << TResultText::Memo3;
    QTest::newRow("Никогда throughout reaches 12")
            << Run(12, 1) << 12 << TResultText::Memo2;
    QTest::newRow("Часто throughout") << Run(12, 5) << 21 << TResultText::Memo2;
    QTest::newRow("Всегда throughout reaches 24")
            << Run(12, 7) << 24 << TResultText::Memo1;
    QTest::newRow("maximum run")
            << Run{7, 7, 7, 7, 7, 7, 7, 7, 1, 1, 1, 1} << 36 << TResultText::Memo1;
    QTest::newRow("marks only, given rarely")
            << Run{0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3} << 8 << TResultText::Memo3;
}

void TestScoring::runAddsUp()
{
    QFETCH(Run, run);
    QFETCH(int, score);
    QFETCH(TResultText, text);
    TScoreState state;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (run[i] != 0)
            state.AddAnswer(int(i) + 1, run[i]);
    }
    QCOMPARE(state.Score, score);
    QCOMPARE(state.RevealedTexts(state.Score), std::vector<TResultText>{text});
}

void TestScoring::resetForgetsEarlierAnswers()
{
    TScoreState state;
    state.AddAnswer(1, 7);
    state.AddAnswer(12, 1);
    state.ResetScore();
    QCOMPARE(state.Score, 0);
    state.AddAnswer(9, 5);
    QCOMPARE(state.Score, 2);
}

void TestScoring::item12IsOneStatementOnTwoLines()
{
    for (int item = 1; item <= 11; ++item) {
        const auto lines = cooperation::StatementOf(item);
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

void TestScoring::resultLinesEndOnAFullWord_data()
{
    QTest::addColumn<TResultText>("text");
    QTest::newRow("Memo1, supporter of cooperation") << TResultText::Memo1;
    QTest::newRow("Memo2, moderate attitude") << TResultText::Memo2;
    QTest::newRow("Memo3, negative attitude") << TResultText::Memo3;
}

void TestScoring::resultLinesEndOnAFullWord()
{
    QFETCH(TResultText, text);
    const QStringList hanging = questionnaire::testing::LinesEndingOnAShortWord(cooperation::ResultLines(text));
    QVERIFY2(hanging.isEmpty(), qPrintable(hanging.join(u'\n')));
}

QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
