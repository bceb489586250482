// The scoring tests that every questionnaire runs alike. A program's scoring test derives
// from TScoringTests, or from TScoringTestsWithReset where its menu starts over, hands it
// the program's description, answer columns, item count and score state, and fills the
// tables that only it can (a foo_data() of its own feeds the foo() here): worked runs of
// answers, the lines of its result texts. What a test expects comes from the description
// and the test's own tables, never from the program's key or bands.
#pragma once

#include "questionnaire/scoring.h"
#include "questionnaire/testing/description.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace questionnaire::testing {

// One answer: an item (from 1) and the caption of the heading it is given under.
struct TAnswer
{
    int Item;
    QString Column;
};

using TAnswers = QList<TAnswer>;

// The same answer to items first to last.
TAnswers Same(int first, int last, const QString &column);
// The same answer to each of `items`, in that order.
TAnswers Answers(const QString &column, std::initializer_list<int> items);

// A score state, tally by tally as the program's description lists them.
using TTallies = std::vector<int>;

// The lines of one result text.
using TLines = std::vector<std::string_view>;

// A program's score state as the shared tests drive it: through the operations that its
// windows call.
class TScoreUnderTest
{
public:
    virtual ~TScoreUnderTest() = default;

    virtual TTallies Tallies() const = 0;
    virtual void SetTallies(const TTallies &tallies) = 0;
    virtual void AddAnswer(int item, int column) = 0;
    virtual void ResetScore() = 0;
    // What "Результат" reveals now, as the results window asks for it: the program's
    // result texts by their enumerators, in band order.
    virtual std::vector<int> RevealedTexts() = 0;
};

// A fresh State, read and set through `tallies` in the order the description lists them.
template <typename State>
class TScoreUnderTestOf final : public TScoreUnderTest
{
public:
    using TTally = std::int32_t State::*;

    explicit TScoreUnderTestOf(std::vector<TTally> tallies) : m_tallies(std::move(tallies)) {}

    TTallies Tallies() const override
    {
        TTallies tallies;
        for (TTally tally : m_tallies)
            tallies.push_back(m_state.*tally);
        return tallies;
    }

    void SetTallies(const TTallies &tallies) override
    {
        for (std::size_t i = 0; i < m_tallies.size() && i < tallies.size(); ++i)
            m_state.*m_tallies[i] = tallies[i];
    }

    void AddAnswer(int item, int column) override { m_state.AddAnswer(item, column); }

    void ResetScore() override
    {
        if constexpr (requires(State state) { state.ResetScore(); })
            m_state.ResetScore();
        else
            QFAIL("This questionnaire has no reset.");
    }

    std::vector<int> RevealedTexts() override
    {
        std::vector<int> texts;
        // A questionnaire that keeps one Score is handed it, as its results window does.
        if constexpr (requires(State state) { state.RevealedTexts(); }) {
            for (auto text : m_state.RevealedTexts())
                texts.push_back(int(text));
        } else {
            for (auto text : m_state.RevealedTexts(m_state.Score))
                texts.push_back(int(text));
        }
        return texts;
    }

private:
    std::vector<TTally> m_tallies;
    State m_state;
};

using TNewScore = std::function<std::unique_ptr<TScoreUnderTest>()>;

// Fresh score states of the program's State, read by `tallies`.
template <typename State>
TNewScore ScoresOf(std::vector<std::int32_t State::*> tallies)
{
    return [tallies] { return std::make_unique<TScoreUnderTestOf<State>>(tallies); };
}

class TScoringTests : public QObject
{
    Q_OBJECT

protected:
    TScoringTests(TProgramDescription program, std::span<const TAnswerColumn> columns,
                  int itemCount, TNewScore newScore);

    const TProgramDescription &Program() const { return m_program; }
    std::unique_ptr<TScoreUnderTest> NewScore() const { return m_newScore(); }

    // The caption of the first answer that no heading reads; empty if there is none.
    QString MisnamedColumn(const TAnswers &answers) const;
    // Gives the answers in order to a TScoreUnderTest or to a program's own score state.
    template <typename Score>
    void Give(Score &score, const TAnswers &answers) const
    {
        for (const TAnswer &answer : answers)
            score.AddAnswer(answer.Item, m_program.ColumnOf(answer.Column));
    }
    // What the description's key gives for the answers, tally by tally.
    TTallies PointsOf(const TAnswers &answers) const;
    // The object names of the texts that the description says the tallies select.
    QStringList TextsFor(const TTallies &tallies) const;
    // The object names of a program's result texts, as its enumerators give them.
    QStringList NamesOf(const std::vector<int> &texts) const;

    // The tables of the shared test functions.
    // scoreSelectsOneText: column tallies.
    static void AddScoreColumn();
    // runsOfAnswersAddUp: columns answers and tallies (added up by hand).
    static void AddRunColumns();
    // resultLinesEndOnAFullWord: column lines, and one row for each result text.
    static void AddResultLinesColumn();
    static void AddResultLines(const char *name, std::span<const std::string_view> lines);

private slots:
    void answerColumnsAreTheDescribedScale();
    void everyItemAddsItsColumnsPoints_data();
    void everyItemAddsItsColumnsPoints();
    // By default every score that the description's key can reach.
    void scoreSelectsOneText_data();
    void scoreSelectsOneText();
    // Rows from the program's test only.
    void runsOfAnswersAddUp();
    void resultLinesEndOnAFullWord();

private:
    TProgramDescription m_program;
    std::vector<TAnswerColumn> m_columns;
    int m_itemCount;
    TNewScore m_newScore;
};

// The shared tests of a questionnaire whose menu starts over.
class TScoringTestsWithReset : public TScoringTests
{
    Q_OBJECT

protected:
    using TScoringTests::TScoringTests;

    // resetForgetsEarlierAnswers: columns before and after (the answers given before and
    // after the reset).
    static void AddResetColumns();

private slots:
    // Rows from the program's test only.
    void resetForgetsEarlierAnswers();
};

} // namespace questionnaire::testing

Q_DECLARE_METATYPE(questionnaire::testing::TAnswers)
Q_DECLARE_METATYPE(questionnaire::testing::TLines)
