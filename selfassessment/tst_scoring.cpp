#include "scoring.h"

#include "questionnaire/testing/testsupport.h"

#include <QTest>

using namespace selfassessment;

Q_DECLARE_METATYPE(TResultText)

namespace {

// The points of each answer, written out apart from the program's key.
int PointsOf(const char *caption)
{
    const std::pair<const char *, int> points[] = {
            {"Очень часто", 4}, {"Часто", 3}, {"Иногда", 2}, {"Редко", 1}, {"Никогда", 0}};
    for (const auto &[name, value] : points) {
        if (qstrcmp(name, caption) == 0)
            return value;
    }
    return -1;
}

int ColumnOf(const char *caption)
{
    for (const auto &column : AnswerColumns) {
        if (column.Caption == caption)
            return column.Position;
    }
    return 0;
}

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
    const char *captions[] = {"Очень часто", "Часто", "Иногда", "Редко", "Никогда"};
    QCOMPARE(AnswerColumns.size(), std::size(captions));
    for (std::size_t i = 0; i < AnswerColumns.size(); ++i) {
        QCOMPARE(AnswerColumns[i].Caption, std::string_view(captions[i]));
        QCOMPARE(AnswerColumns[i].Position, int(i + 1));
    }
}

void TestSelfAssessmentScoring::everyItemAddsItsColumnsPoints_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("caption");
    for (int item = 1; item <= ItemCount; ++item) {
        for (const char *caption : {"Очень часто", "Часто", "Иногда", "Редко", "Никогда"})
            QTest::addRow("item %d %s", item, caption) << item << QByteArray(caption);
    }
}

void TestSelfAssessmentScoring::everyItemAddsItsColumnsPoints()
{
    QFETCH(int, item);
    QFETCH(QByteArray, caption);
    TScoreState state;
    state.Score = 7;
    state.AddAnswer(item, ColumnOf(caption.constData()));
    QCOMPARE(state.Score, 7 + PointsOf(caption.constData()));
}

void TestSelfAssessmentScoring::scoreSelectsExactlyOneText_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<TResultText>("text");
    QTest::newRow("0 is high") << 0 << TResultText::Memo1;
    QTest::newRow("25 is high") << 25 << TResultText::Memo1;
    QTest::newRow("26 is middle") << 26 << TResultText::Memo2;
    QTest::newRow("32 is middle") << 32 << TResultText::Memo2;
    QTest::newRow("40 is middle") << 40 << TResultText::Memo2;
    QTest::newRow("45 is middle") << 45 << TResultText::Memo2;
    QTest::newRow("46 is low") << 46 << TResultText::Memo3;
    QTest::newRow("47 is low") << 47 << TResultText::Memo3;
    QTest::newRow("64 is low") << 64 << TResultText::Memo3;
    QTest::newRow("128 is low") << 128 << TResultText::Memo3;
}

void TestSelfAssessmentScoring::scoreSelectsExactlyOneText()
{
    QFETCH(int, score);
    QFETCH(TResultText, text);
    QCOMPARE(TScoreState().RevealedTexts(score), std::vector<TResultText>{text});
}

void TestSelfAssessmentScoring::runsOfAnswers_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("score");
    QTest::addColumn<TResultText>("text");
    QTest::newRow("no answer") << QByteArray("Никогда") << 0 << 0 << TResultText::Memo1;
    QTest::newRow("all never") << QByteArray("Никогда") << 32 << 0 << TResultText::Memo1;
    QTest::newRow("all rarely") << QByteArray("Редко") << 32 << 32 << TResultText::Memo2;
    QTest::newRow("all sometimes") << QByteArray("Иногда") << 32 << 64 << TResultText::Memo3;
    QTest::newRow("all very often") << QByteArray("Очень часто") << 32 << 128 << TResultText::Memo3;
    QTest::newRow("ten very often") << QByteArray("Очень часто") << 10 << 40 << TResultText::Memo2;
}

void TestSelfAssessmentScoring::runsOfAnswers()
{
    QFETCH(QByteArray, caption);
    QFETCH(int, answered);
    QFETCH(int, score);
    QFETCH(TResultText, text);
    TScoreState state;
    for (int item = 1; item <= answered; ++item)
        state.AddAnswer(item, ColumnOf(caption.constData()));
    QCOMPARE(state.Score, score);
    QCOMPARE(state.RevealedTexts(state.Score), std::vector<TResultText>{text});
}

void TestSelfAssessmentScoring::resetForgetsEarlierAnswers()
{
    TScoreState state;
    for (int item = 1; item <= 20; ++item)
        state.AddAnswer(item, 1);
    state.ResetScore();
    QCOMPARE(state.Score, 0);
    state.AddAnswer(5, 2);
    QCOMPARE(state.Score, 3);
    QCOMPARE(state.RevealedTexts(state.Score), std::vector<TResultText>{TResultText::Memo1});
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
