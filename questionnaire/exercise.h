// A random exercise of a program's two windows: seeded sequences of whatever a respondent
// can do with the mouse and the keyboard, each step checked against a small model of the
// questionnaire that the program's own test describes apart from the program's code.
#pragma once

#include "forms.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace questionnaire::testing {

// What a respondent does in one step.
enum class TActionKind {
    ClickCell,   // clicks a visible answer cell anywhere on its rectangle
    KeyAnswer,   // gives an answer cell the keyboard focus and presses Space
    FocusMove,   // moves the keyboard focus with Tab or Shift+Tab
    Next,        // clicks "Далее"
    KeyButton,   // gives a push button the keyboard focus and presses Space, Return or Enter
    KeyReturn,   // presses Return or Enter on the questionnaire window, focus left as it is
    Result,      // clicks the results window's result button
    Exit,        // clicks the results window's "Выход"
    CloseBox,    // closes the results window as its close box does
    Escape,      // presses Escape on the results window
    Reset,       // the menu's command that starts over
    Author,      // the menu's "Автор": clicks at the other windows, then a key dismisses it
    Type,        // clicks into the result text seen and types
    Paste,       // clicks into the result text seen and pastes
    Scroll,      // moves a scroll bar of the questionnaire window
    Resize,      // resizes the questionnaire window
    Maximize,    // maximizes the questionnaire window, or restores it
};

// What is compared with the model after every step.
enum class TCheck {
    Score,         // the score state holds the key's points of the answers since the reset
    Rows,          // exactly the unanswered rows are visible, at their places
    Cells,         // no cell of a visible row is checked
    Windows,       // the questionnaire window is open; the results window as the model says
    ResultSeen,    // the uppermost visible result text and what it shows
    View,          // the view moves only when the step scrolls, resizes or moves the focus
    Message,       // "Автор" opens a modal message that a key dismisses
    Typing,        // typing and pasting insert their text into the result text
};

QString ActionName(TActionKind kind);
QString CheckName(TCheck check);

// A questionnaire as its respondent and its description know it, written by its test.
struct TProgramModel
{
    // Captions of the answer columns' headings, left to right.
    QStringList Columns;
    // The statement panels among the panels placed directly on the questionnaire's client.
    std::function<bool(const QLabel *)> IsStatement;
    // The score state as a list of tallies, and what answering `item` (1-based, rows top
    // to bottom) in `column` (1-based) adds to each of them.
    int TallyCount = 1;
    std::function<std::vector<int>(int item, int column)> Points;
    // The object name of the result text that the tallies select; empty if none.
    std::function<QString(const std::vector<int> &tallies)> TextFor;

    QString NextControl;     // "Далее" on the questionnaire window
    QString ResultButton;    // on the results window
    QString ExitButton;      // on the results window
    QStringList ResultTexts; // object names of the result texts on the results window
    QString ResetCommand;    // menu command; empty when there is none
    QString AuthorCommand;   // menu command
    // What the reset does besides restoring the rows, the score and the texts' own lines.
    bool ResetHidesResultsWindow = false;
    bool ResetHidesTexts = false;
    // Return or Enter on the questionnaire window, when no push button has the focus,
    // does what "Далее" does.
    bool ReturnIsNext = false;
};

// The windows of one run of a program, on a fresh score state.
class TProgramRun
{
public:
    virtual ~TProgramRun() = default;
    virtual questionnaire::TForm &Questionnaire() = 0;
    virtual questionnaire::TForm &Results() = 0;
    // The program's score state, tally by tally as the model lists them.
    virtual std::vector<int> Tallies() const = 0;
};

using TRunFactory = std::function<std::unique_ptr<TProgramRun>()>;

// A run as every program builds it: the results window on the score state, and the
// questionnaire window on both; `tallies` reads the state as the model lists it.
template <typename State, typename QuestionnaireForm, typename ResultsForm>
class TRunOf : public TProgramRun
{
public:
    using TTallies = std::vector<int> (*)(const State &);

    explicit TRunOf(TTallies tallies) : m_tallies(tallies) {}

    questionnaire::TForm &Questionnaire() override { return m_questionnaire; }
    questionnaire::TForm &Results() override { return m_results; }
    std::vector<int> Tallies() const override { return m_tallies(m_state); }

private:
    TTallies m_tallies;
    State m_state;
    ResultsForm m_results{m_state};
    QuestionnaireForm m_questionnaire{m_state, m_results};
};

// The tallies of a questionnaire that keeps its one running Score.
template <typename State>
std::vector<int> ScoreOf(const State &state)
{
    return {state.Score};
}

template <typename State, typename QuestionnaireForm, typename ResultsForm>
TRunFactory RunsOf(typename TRunOf<State, QuestionnaireForm, ResultsForm>::TTallies tallies)
{
    return [tallies] { return std::make_unique<TRunOf<State, QuestionnaireForm, ResultsForm>>(tallies); };
}

struct TExerciseOptions
{
    unsigned FirstSeed = 1;
    int Sequences = 200;
    int Steps = 200;
    std::vector<TActionKind> Actions;
    std::vector<TCheck> Checks;
};

// Every action and every check, with the sequence count, the steps of a sequence and the
// first seed taken from QUESTIONNAIRE_EXERCISE_SEQUENCES, QUESTIONNAIRE_EXERCISE_STEPS and
// QUESTIONNAIRE_EXERCISE_SEED where they are set;
// QUESTIONNAIRE_EXERCISE_EXCLUDE names actions and checks to leave out, comma-separated.
TExerciseOptions ExerciseOptions(int sequences, int steps);

// Plays the seeded sequences, each from fresh windows, and tells whether every step of
// every sequence agreed with the model. For each kind of failure (the check that failed
// and the action of the failing step) it prints the first seed that showed it, the step
// that failed and the shortest failing sequence of steps found by replaying shortened
// sequences from fresh windows.
bool Exercise(const TProgramModel &model, const TRunFactory &newRun, const TExerciseOptions &options);

// The main function of a program's exercise test: a test case whose one test function
// plays the exercise with every action and check, as ExerciseOptions leaves them.
int ExerciseMain(int argc, char **argv, const std::function<TProgramModel()> &model,
                 const TRunFactory &newRun);

} // namespace questionnaire::testing
