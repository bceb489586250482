/*
 * Holds a program's score state against its description. Each scoring test takes a fresh state
 * from NewScore(), drives it by answers or by tallies set outright, and compares what it then
 * holds or reveals with the expected values. Rows for single answers and for whole scores are
 * built here from the description's key; runs of answers, result lines and resets take theirs from
 * the derived test, which declares the columns through the Add... helpers. Answers name their
 * column by caption, so the tests that take them check the captions before giving any.
 */
#include "scoringtests.h"

#include "questionnaire/testing/texts.h"

#include <algorithm>

namespace questionnaire::testing {

namespace {

QString Joined(const TTallies &tallies)
{
    QStringList numbers;
    for (int tally : tallies)
        numbers << QString::number(tally);
    return numbers.join(u", ");
}

// The tests that take their rows from the program's test fail, saying so, without them.
bool HasRows()
{
    // QtTest runs a function that has no data table once, without a tag. A QFETCH would then abort
    // the whole program, so callers ask this before they fetch.
    return QTest::currentDataTag() != nullptr;
}

} // namespace

// Both ends count: items 3 to 5 give three answers, and a last below first gives none.
TAnswers Same(int first, int last, const QString &column)
{
    TAnswers answers;
    for (int item = first; item <= last; ++item)
        answers.push_back({item, column});
    return answers;
}

TAnswers Answers(const QString &column, std::initializer_list<int> items)
{
    TAnswers answers;
    for (int item : items)
        answers.push_back({item, column});
    return answers;
}

// The columns are copied out of the span, so the caller's array of them need not outlive this
// call.
TScoringTests::TScoringTests(TProgramDescription program, std::span<const TAnswerColumn> columns,
                             int itemCount, TNewScore newScore)
    : m_program(std::move(program)),
      m_columns(columns.begin(), columns.end()),
      m_itemCount(itemCount),
      m_newScore(std::move(newScore))
{
}

QString TScoringTests::MisnamedColumn(const TAnswers &answers) const
{
    for (const TAnswer &answer : answers) {
        // Headings are numbered from 1; 0 stands for a caption that none of them reads.
        if (m_program.ColumnOf(answer.Column) == 0)
            return answer.Column;
    }
    return {};
}

TTallies TScoringTests::PointsOf(const TAnswers &answers) const
{
    TTallies tallies(std::size_t(m_program.TallyCount), 0);
    for (const TAnswer &answer : answers) {
        const std::vector<int> points = m_program.Points(answer.Item, m_program.ColumnOf(answer.Column));
        // Adds tally by tally: points {0, 2} and then {1, 0} take {0, 0} to {0, 2} and then {1,
        // 2}.
        for (std::size_t i = 0; i < tallies.size() && i < points.size(); ++i)
            tallies[i] += points[i];
    }
    return tallies;
}

QStringList TScoringTests::TextsFor(const TTallies &tallies) const
{
    const QString text = m_program.TextFor(tallies);
    // No text becomes an empty list, not a list holding an empty name, so that it equals what
    // NamesOf() is expected to give when nothing is revealed.
    return text.isEmpty() ? QStringList() : QStringList{text};
}

QStringList TScoringTests::NamesOf(const std::vector<int> &texts) const
{
    return ResultTextNames(m_program, texts);
}

void TScoringTests::AddScoreColumn()
{
    QTest::addColumn<TTallies>("tallies");
}

void TScoringTests::AddRunColumns()
{
    QTest::addColumn<TAnswers>("answers");
    QTest::addColumn<TTallies>("tallies");
}

void TScoringTests::AddResultLinesColumn()
{
    QTest::addColumn<TLines>("lines");
}

void TScoringTests::AddResultLines(const char *name, std::span<const std::string_view> lines)
{
    // The row copies the views, not their characters, so the text behind them must live until the
    // test has run, as string literals do.
    QTest::newRow(name) << TLines(lines.begin(), lines.end());
}

void TScoringTests::answerColumnsAreTheDescribedScale()
{
    const QStringList captions = m_program.Columns;
    // Comes first because a failed comparison leaves the test, which keeps at() below within the
    // captions.
    QCOMPARE(m_columns.size(), std::size_t(captions.size()));
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        QCOMPARE(QString::fromUtf8(m_columns[i].Caption), captions.at(qsizetype(i)));
        QCOMPARE(m_columns[i].Position, int(i + 1));
    }
}

void TScoringTests::everyItemAddsItsColumnsPoints_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<TTallies>("points");
    for (int item = 1; item <= m_itemCount; ++item) {
        for (int column = 1; column <= m_program.Columns.size(); ++column) {
            const TTallies points = m_program.Points(item, column);
            QTest::addRow("item %d %s adds %s", item, qUtf8Printable(m_program.Columns.at(column - 1)),
                          qUtf8Printable(Joined(points)))
                    << item << column << points;
        }
    }
}

void TScoringTests::everyItemAddsItsColumnsPoints()
{
    QFETCH(int, item);
    QFETCH(int, column);
    QFETCH(TTallies, points);
    const auto score = NewScore();
    // Starting above zero tells adding from overwriting: for 2 points the test expects 9, where a
    // state that merely stored them would hold 2.
    const TTallies before(std::size_t(m_program.TallyCount), 7);
    score->SetTallies(before);
    score->AddAnswer(item, column);
    TTallies after = before;
    for (std::size_t i = 0; i < after.size() && i < points.size(); ++i)
        after[i] += points[i];
    QCOMPARE(score->Tallies(), after);
}

void TScoringTests::scoreSelectsOneText_data()
{
    AddScoreColumn();
    // Each tally from 0 to the most that the description's key can give it: every item
    // answered with its highest points for that tally.
    TTallies highest(std::size_t(m_program.TallyCount), 0);
    for (int item = 1; item <= m_itemCount; ++item) {
        // Each tally takes its own best column, so one item may count under two columns at once,
        // and some rows may be combinations that no real answers reach.
        TTallies most(highest.size(), 0);
        for (int column = 1; column <= m_program.Columns.size(); ++column) {
            const std::vector<int> points = m_program.Points(item, column);
            for (std::size_t i = 0; i < most.size() && i < points.size(); ++i)
                most[i] = std::max(most[i], points[i]);
        }
        for (std::size_t i = 0; i < highest.size(); ++i)
            highest[i] += most[i];
    }
    TTallies tallies(highest.size(), 0);
    for (;;) {
        const QString text = m_program.TextFor(tallies);
        const QString selected = text.isEmpty() ? QStringLiteral("none") : text;
        if (tallies.size() == 1)
            QTest::addRow("score %d selects %s", tallies[0], qUtf8Printable(selected)) << tallies;
        else
            QTest::addRow("tallies %s select %s", qUtf8Printable(Joined(tallies)), qUtf8Printable(selected)) << tallies;
        // The next combination, the last tally counting fastest.
        std::size_t i = tallies.size();
        // Works like an odometer: tallies at their highest go back to 0 and the one before them
        // steps up. With highest {1, 2}, {0, 2} is followed by {1, 0}; after {1, 2} every tally
        // has gone back, i is 0 and the loop ends, six rows in all.
        while (i > 0 && tallies[i - 1] == highest[i - 1])
            tallies[--i] = 0;
        if (i == 0)
            break;
        ++tallies[i - 1];
    }
}

void TScoringTests::scoreSelectsOneText()
{
    QFETCH(TTallies, tallies);
    const auto score = NewScore();
    // Set directly, so that the choice of text is tested apart from the adding of answers.
    score->SetTallies(tallies);
    QCOMPARE(NamesOf(score->RevealedTexts()), TextsFor(tallies));
}

void TScoringTests::runsOfAnswersAddUp()
{
    if (!HasRows())
        QFAIL("The program's test gives no runs of answers (runsOfAnswersAddUp_data).");
    QFETCH(TAnswers, answers);
    QFETCH(TTallies, tallies);
    // An unknown caption would otherwise reach AddAnswer() as column 0.
    QCOMPARE(MisnamedColumn(answers), QString());
    const auto score = NewScore();
    Give(*score, answers);
    QCOMPARE(score->Tallies(), tallies);
    // A second evaluation with no answer between finds the same; neither touches a tally.
    for (int evaluation = 1; evaluation <= 2; ++evaluation) {
        QCOMPARE(NamesOf(score->RevealedTexts()), TextsFor(tallies));
        QCOMPARE(score->Tallies(), tallies);
    }
}

void TScoringTests::resultLinesEndOnAFullWord()
{
    if (!HasRows())
        QFAIL("The program's test gives no result texts (resultLinesEndOnAFullWord_data).");
    QFETCH(TLines, lines);
    const QStringList hanging = LinesEndingOnAShortWord(lines);
    QVERIFY2(hanging.isEmpty(), qPrintable(hanging.join(u'\n')));
}

void TScoringTestsWithReset::AddResetColumns()
{
    QTest::addColumn<TAnswers>("before");
    QTest::addColumn<TAnswers>("after");
}

void TScoringTestsWithReset::resetForgetsEarlierAnswers()
{
    if (!HasRows())
        QFAIL("The program's test gives no answers to reset (resetForgetsEarlierAnswers_data).");
    QFETCH(TAnswers, before);
    QFETCH(TAnswers, after);
    QCOMPARE(MisnamedColumn(before + after), QString());
    const auto score = NewScore();
    Give(*score, before);
    // Evaluated before the reset too, so that anything an earlier evaluation left behind would
    // show afterwards.
    QCOMPARE(NamesOf(score->RevealedTexts()), TextsFor(PointsOf(before)));

    score->ResetScore();
    const TTallies zero(std::size_t(Program().TallyCount), 0);
    QCOMPARE(score->Tallies(), zero);

    Give(*score, after);
    // The same state goes on, so only the later answers may count: 3 points before and 2 after
    // must give 2, not 5.
    QCOMPARE(score->Tallies(), PointsOf(after));
    QCOMPARE(NamesOf(score->RevealedTexts()), TextsFor(PointsOf(after)));
}

} // namespace questionnaire::testing
