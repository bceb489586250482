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

// What a respondent does in one step. The keys go to the window that is active, to the
// control that has the focus there, wherever the steps before have left it.
enum class TActionKind {
    ClickCell,   // clicks a visible answer cell anywhere on its rectangle
    KeyAnswer,   // moves the focus to an answer cell with Tab and the arrow and page keys, then presses Space
    KeySpace,    // presses Space
    KeyMove,     // presses Up, Down, PageUp, PageDown, Home, End, Left or Right
    FocusMove,   // presses Tab or Shift+Tab, up to three times
    Next,        // clicks "Далее"
    KeyButton,   // moves the focus to a push button with Tab, then presses Space, Return or Enter
    KeyReturn,   // presses Return, Enter or the keypad's Enter
    MenuKeys,    // opens the menu bar with F10, perhaps held, moves along it, leaves or runs a command
    Result,      // clicks the results window's result button
    Exit,        // clicks the results window's "Выход"
    CloseBox,    // closes the results window as its close box does
    Escape,      // presses Escape on the results window
    Reset,       // the menu's command that starts over
    Author,      // the menu's "Автор": input to the other windows, then a key, perhaps held, dismisses it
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
    Focus,         // a key moves the focus where the model says, or leaves it where it was
    View,          // after keys the keyboard's focus lies in view; else the view moves only when the step scrolls or resizes
    Message,       // "Автор" opens a message that keeps all input from the other windows and the key that dismisses it from the window behind
    Typing,        // typing and pasting insert their text into the result text
    Repaints,      // no control is left with its repaints held
    Rendering,     // an answer cell shows what the style draws for its state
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

// Where the exercise running in this process has got to, for a message from another thread
// (the test library's watchdog, when a part runs out of time): the sequence it plays, or
// shortens, and its seed. Empty before it starts.
QString ExercisePosition();

// The main function of a program's exercise test: a test case whose one test function
// plays the exercise with every action and check, as ExerciseOptions leaves them.
int ExerciseMain(int argc, char **argv, const std::function<TProgramDescription()> &program);

} // namespace questionnaire::testing
