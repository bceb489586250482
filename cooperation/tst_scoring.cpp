#include "scoring.h"

#include "description.h"
#include "questionnaire/testing/texts.h"

#include <QTest>

#include <vector>

using cooperation::TResultText;
using cooperation::TScoreState;
using cooperation::testing::Description;

Q_DECLARE_METATYPE(TResultText)

namespace {

// One answer column for each item, item 1 first; 0 leaves the item unanswered.
using Run = std::vector<int>;

} // namespace

class TestCooperationScoring : public QObject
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

void TestCooperationScoring::columnsAreTheSevenStepScale()
{
    const QStringList captions = Description().Columns;
    QCOMPARE(cooperation::AnswerColumns.size(), std::size_t(captions.size()));
    for (int column = 1; column <= captions.size(); ++column) {
        const auto &answer = cooperation::AnswerColumns.at(std::size_t(column - 1));
        QCOMPARE(answer.Position, column);
        QCOMPARE(QString::fromUtf8(answer.Caption), captions.at(column - 1));
    }
}

void TestCooperationScoring::answerAddsTheKeyedPoints_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("points");
    const auto program = Description();
    for (int item = 1; item <= 12; ++item) {
        for (int column = 1; column <= program.Columns.size(); ++column) {
            const int points = program.Points(item, column).at(0);
            QTest::addRow("item %d %s adds %d", item, qUtf8Printable(program.Columns.at(column - 1)), points)
                    << item << column << points;
        }
    }
}

void TestCooperationScoring::answerAddsTheKeyedPoints()
{
    QFETCH(int, item);
    QFETCH(int, column);
    QFETCH(int, points);
    TScoreState state;
    state.Score = 5;
    state.AddAnswer(item, column);
    QCOMPARE(state.Score, 5 + points);
}

void TestCooperationScoring::scoreSelectsOneText_data()
{
    QTest::addColumn<int>("score");
    QTest::newRow("no points is negative") << 0;
    QTest::newRow("11 is negative") << 11;
    QTest::newRow("12 is moderate") << 12;
    QTest::newRow("13 is moderate") << 13;
    QTest::newRow("23 is moderate") << 23;
    QTest::newRow("24 is a supporter") << 24;
    QTest::newRow("the maximum 36 is a supporter") << 36;
}

void TestCooperationScoring::scoreSelectsOneText()
{
    QFETCH(int, score);
    const TScoreState state;
    QCOMPARE(ResultTextNames(Description(), state.RevealedTexts(score)), QStringList{Description().TextFor({score})});
}

void TestCooperationScoring::runAddsUp_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<int>("score");
    // Worked examples: each run's score is added up by hand, apart from the description's key.
    QTest::newRow("nothing answered") << Run{} << 0;
    QTest::newRow("Иногда throughout") << Run(12, 4) << 0;
    QTest::newRow("Никогда throughout reaches 12") << Run(12, 1) << 12;
    QTest::newRow("Часто throughout") << Run(12, 5) << 21;
    QTest::newRow("Всегда throughout reaches 24") << Run(12, 7) << 24;
    QTest::newRow("maximum run") << Run{7, 7, 7, 7, 7, 7, 7, 7, 1, 1, 1, 1} << 36;
    QTest::newRow("marks only, given rarely") << Run{0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3} << 8;
}

void TestCooperationScoring::runAddsUp()
{
    QFETCH(Run, run);
    QFETCH(int, score);
    TScoreState state;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (run[i] != 0)
            state.AddAnswer(int(i) + 1, run[i]);
    }
    QCOMPARE(state.Score, score);
    QCOMPARE(ResultTextNames(Description(), state.RevealedTexts(state.Score)), QStringList{Description().TextFor({score})});
}

void TestCooperationScoring::resetForgetsEarlierAnswers()
{
    TScoreState state;
    state.AddAnswer(1, 7);
    state.AddAnswer(12, 1);
    state.ResetScore();
    QCOMPARE(state.Score, 0);
    state.AddAnswer(9, 5);
    QCOMPARE(state.Score, Description().Points(9, 5).at(0));
}

void TestCooperationScoring::item12IsOneStatementOnTwoLines()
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

void TestCooperationScoring::resultLinesEndOnAFullWord_data()
{
    QTest::addColumn<TResultText>("text");
    QTest::newRow("Memo1, supporter of cooperation") << TResultText::Memo1;
    QTest::newRow("Memo2, moderate attitude") << TResultText::Memo2;
    QTest::newRow("Memo3, negative attitude") << TResultText::Memo3;
}

void TestCooperationScoring::resultLinesEndOnAFullWord()
{
    QFETCH(TResultText, text);
    const QStringList hanging = questionnaire::testing::LinesEndingOnAShortWord(cooperation::ResultLines(text));
    QVERIFY2(hanging.isEmpty(), qPrintable(hanging.join(u'\n')));
}

QTEST_APPLESS_MAIN(TestCooperationScoring)
#include "tst_scoring.moc"
