// A random exercise of a program's two windows: seeded sequences of whatever a respondent
// can do with the mouse and the keyboard, each step checked against a small model of the
// questionnaire made from the program's description.
#pragma once

#include "questionnaire/testing/description.h"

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
bool Exercise(const TProgramDescription &program, const TExerciseOptions &options);

// The main function of a program's exercise test: a test case whose one test function
// plays the exercise with every action and check, as ExerciseOptions leaves them.
int ExerciseMain(int argc, char **argv, const std::function<TProgramDescription()> &program);

} // namespace questionnaire::testing
