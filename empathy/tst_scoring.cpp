#include "scoring.h"

#include "questionnaire/testing/testsupport.h"

#include <QTest>

using namespace empathy;

Q_DECLARE_METATYPE(TResultText)

namespace {

const char *const Captions[] = {"не знаю", "нет, никогда", "иногда", "часто", "почти всегда", "всегда"};

// The points of each answer, written out apart from the program's key: "не знаю" adds
// nothing and the others 1 to 5, except item 1's "всегда" (0) and item 2's "почти
// всегда" (5).
int PointsOf(int item, const QByteArray &caption)
{
    if (item == 1 && caption == "всегда")
        return 0;
    if (item == 2 && caption == "почти всегда")
        return 5;
    for (int points = 0; points < int(std::size(Captions)); ++points) {
        if (caption == Captions[points])
            return points;
    }
    return -1;
}

int ColumnOf(const QByteArray &caption)
{
    for (const auto &column : AnswerColumns) {
        if (column.Caption == caption.toStdString())
            return column.Position;
    }
    return 0;
}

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
    QCOMPARE(AnswerColumns.size(), std::size(Captions));
    for (std::size_t i = 0; i < AnswerColumns.size(); ++i) {
        QCOMPARE(AnswerColumns[i].Caption, std::string_view(Captions[i]));
        QCOMPARE(AnswerColumns[i].Position, int(i + 1));
    }
}

void TestEmpathyScoring::everyItemAddsItsColumnsPoints_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("caption");
    for (int item = 1; item <= ItemCount; ++item) {
        for (const char *caption : Captions)
            QTest::addRow("item %d %s", item, caption) << item << QByteArray(caption);
    }
}

void TestEmpathyScoring::everyItemAddsItsColumnsPoints()
{
    QFETCH(int, item);
    QFETCH(QByteArray, caption);
    TScoreState state;
    state.Score = 7;
    state.AddAnswer(item, ColumnOf(caption));
    QCOMPARE(state.Score, 7 + PointsOf(item, caption));
}

void TestEmpathyScoring::runsOfAnswersSelectTheirText_data()
{
    QTest::addColumn<TAnswers>("answers");
    QTest::addColumn<int>("score");
    QTest::addColumn<TResultText>("text");

    const TAnswers none;
    QTest::newRow("no answer scores 0, undeveloped") << none << 0 << TResultText::Memo4;
    QTest::newRow("all don't know score 0, undeveloped") << Same(1, 36, "не знаю") << 0 << TResultText::Memo4;
    QTest::newRow("item 1 always adds 0") << Same(1, 1, "всегда") << 0 << TResultText::Memo4;
    QTest::newRow("item 1 almost always adds 4") << Same(1, 1, "почти всегда") << 4 << TResultText::Memo4;
    QTest::newRow("item 2 almost always adds 5") << Same(2, 2, "почти всегда") << 5 << TResultText::Memo4;
    QTest::newRow("item 2 always adds 5") << Same(2, 2, "всегда") << 5 << TResultText::Memo4;
    QTest::newRow("item 3 almost always adds 4") << Same(3, 3, "почти всегда") << 4 << TResultText::Memo4;
    QTest::newRow("11 is undeveloped")
            << Same(3, 4, "всегда") + Same(5, 5, "нет, никогда") << 11 << TResultText::Memo4;
    QTest::newRow("12 is low") << Same(3, 4, "всегда") + Same(5, 5, "иногда") << 12 << TResultText::Memo3;
    QTest::newRow("13 is low") << Same(3, 4, "всегда") + Same(5, 5, "часто") << 13 << TResultText::Memo3;
    QTest::newRow("35 is low") << Same(3, 9, "всегда") << 35 << TResultText::Memo3;
    QTest::newRow("36 is low") << Same(3, 9, "всегда") + Same(10, 10, "нет, никогда") << 36 << TResultText::Memo3;
    QTest::newRow("all never give 36, low") << Same(1, 36, "нет, никогда") << 36 << TResultText::Memo3;
    QTest::newRow("37 is middle") << Same(3, 9, "всегда") + Same(10, 10, "иногда") << 37 << TResultText::Memo2;
    QTest::newRow("38 is middle") << Same(3, 9, "всегда") + Same(10, 10, "часто") << 38 << TResultText::Memo2;
    QTest::newRow("61 is middle")
            << Same(3, 14, "всегда") + Same(15, 15, "нет, никогда") << 61 << TResultText::Memo2;
    QTest::newRow("62 is middle") << Same(3, 14, "всегда") + Same(15, 15, "иногда") << 62 << TResultText::Memo2;
    QTest::newRow("63 is high") << Same(3, 14, "всегда") + Same(15, 15, "часто") << 63 << TResultText::Memo1;
    QTest::newRow("maximum 179 is high")
            << Same(1, 1, "почти всегда") + Same(2, 36, "всегда") << 179 << TResultText::Memo1;
}

void TestEmpathyScoring::runsOfAnswersSelectTheirText()
{
    QFETCH(TAnswers, answers);
    QFETCH(int, score);
    QFETCH(TResultText, text);
    TScoreState state;
    for (const TAnswer &answer : answers)
        state.AddAnswer(answer.Item, ColumnOf(answer.Caption));
    QCOMPARE(state.Score, score);
    QCOMPARE(state.RevealedTexts(state.Score), std::vector<TResultText>{text});
}

void TestEmpathyScoring::everyReachableScoreSelectsOneText()
{
    // The lowest score of each level, from the highest level down.
    const std::pair<int, TResultText> levels[] = {
            {63, TResultText::Memo1}, {37, TResultText::Memo2}, {12, TResultText::Memo3}, {0, TResultText::Memo4}};
    for (int score = 0; score <= 179; ++score) {
        const auto level = std::find_if(std::begin(levels), std::end(levels),
                                        [score](const auto &l) { return score >= l.first; });
        QCOMPARE(TScoreState().RevealedTexts(score), std::vector<TResultText>{level->second});
    }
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
