#include "scoring.h"

#include "description.h"
#include "questionnaire/testing/texts.h"

#include <QTest>

using namespace selfassessment;

Q_DECLARE_METATYPE(TResultText)

namespace {

} // namespace

class TestSelfAssessmentScoring : public QObject
{
    Q_OBJECT

private slots:
    void answerColumnsAreTheFrequencyScale();
    void everyItemAddsItsColumnsPoints_data();
    void everyItemAddsItsColumnsPoints();
    void scoreSelectsExactlyOneText_data();
    void scoreSelectsExactlyOneText();
    void runsOfAnswers_data();
    void runsOfAnswers();
    void resetForgetsEarlierAnswers();
    void resultLinesEndOnAFullWord_data();
    void resultLinesEndOnAFullWord();
};

void TestSelfAssessmentScoring::answerColumnsAreTheFrequencyScale()
{
    const QStringList captions = testing::Description().Columns;
    QCOMPARE(AnswerColumns.size(), std::size_t(captions.size()));
    for (std::size_t i = 0; i < AnswerColumns.size(); ++i) {
        QCOMPARE(QString::fromUtf8(AnswerColumns[i].Caption), captions.at(qsizetype(i)));
        QCOMPARE(AnswerColumns[i].Position, int(i + 1));
    }
}

void TestSelfAssessmentScoring::everyItemAddsItsColumnsPoints_data()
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

void TestSelfAssessmentScoring::everyItemAddsItsColumnsPoints()
{
    QFETCH(int, item);
    QFETCH(int, column);
    QFETCH(int, points);
    TScoreState state;
    state.Score = 7;
    state.AddAnswer(item, column);
    QCOMPARE(state.Score, 7 + points);
}

void TestSelfAssessmentScoring::scoreSelectsExactlyOneText_data()
{
    QTest::addColumn<int>("score");
    QTest::newRow("0 is high") << 0;
    QTest::newRow("25 is high") << 25;
    QTest::newRow("26 is middle") << 26;
    QTest::newRow("32 is middle") << 32;
    QTest::newRow("40 is middle") << 40;
    QTest::newRow("45 is middle") << 45;
    QTest::newRow("46 is low") << 46;
    QTest::newRow("47 is low") << 47;
    QTest::newRow("64 is low") << 64;
    QTest::newRow("128 is low") << 128;
}

void TestSelfAssessmentScoring::scoreSelectsExactlyOneText()
{
    QFETCH(int, score);
    QCOMPARE(ResultTextNames(testing::Description(), TScoreState().RevealedTexts(score)), QStringList{testing::Description().TextFor({score})});
}

void TestSelfAssessmentScoring::runsOfAnswers_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("score");
    // Worked examples: each run's score is added up by hand, apart from the description's key.
    QTest::newRow("no answer") << QByteArray("Никогда") << 0 << 0;
    QTest::newRow("all never") << QByteArray("Никогда") << 32 << 0;
    QTest::newRow("all rarely") << QByteArray("Редко") << 32 << 32;
    QTest::newRow("all sometimes") << QByteArray("Иногда") << 32 << 64;
    QTest::newRow("all very often") << QByteArray("Очень часто") << 32 << 128;
    QTest::newRow("ten very often") << QByteArray("Очень часто") << 10 << 40;
}

void TestSelfAssessmentScoring::runsOfAnswers()
{
    QFETCH(QByteArray, caption);
    QFETCH(int, answered);
    QFETCH(int, score);
    TScoreState state;
    for (int item = 1; item <= answered; ++item)
        state.AddAnswer(item, testing::Description().ColumnOf(caption.constData()));
    QCOMPARE(state.Score, score);
    QCOMPARE(ResultTextNames(testing::Description(), state.RevealedTexts(state.Score)), QStringList{testing::Description().TextFor({score})});
}

void TestSelfAssessmentScoring::resetForgetsEarlierAnswers()
{
    const auto program = testing::Description();
    TScoreState state;
    for (int item = 1; item <= 20; ++item)
        state.AddAnswer(item, 1);
    state.ResetScore();
    QCOMPARE(state.Score, 0);
    state.AddAnswer(5, 2);
    const std::vector<int> points = program.Points(5, 2);
    QCOMPARE(state.Score, points.at(0));
    QCOMPARE(ResultTextNames(testing::Description(), state.RevealedTexts(state.Score)), QStringList{program.TextFor(points)});
}

void TestSelfAssessmentScoring::resultLinesEndOnAFullWord_data()
{
    QTest::addColumn<TResultText>("text");
    QTest::newRow("Memo1, high self-esteem") << TResultText::Memo1;
    QTest::newRow("Memo2, middle self-esteem") << TResultText::Memo2;
    QTest::newRow("Memo3, low self-esteem") << TResultText::Memo3;
}

void TestSelfAssessmentScoring::resultLinesEndOnAFullWord()
{
    QFETCH(TResultText, text);
    const QStringList hanging = questionnaire::testing::LinesEndingOnAShortWord(ResultLines(text));
    QVERIFY2(hanging.isEmpty(), qPrintable(hanging.join(u'\n')));
}

QTEST_APPLESS_MAIN(TestSelfAssessmentScoring)
#include "tst_scoring.moc"
