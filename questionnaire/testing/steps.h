// The catalogue of the random exercise's steps: what a respondent does in a step and what
// is compared with the model after it, their names and how often each action is done, the
// step itself, and the options that choose among them.
#pragma once

#include <QString>

#include <array>
#include <utility>
#include <vector>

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

struct TActionInfo
{
    TActionKind Kind;
    const char *Name;
    int Weight; // how often a respondent does it, relative to the others
};

// Every action with its name and weight; the steps that a seed generates depend on their order.
extern const std::array<TActionInfo, 20> ActionInfos;
// Every check with its name.
extern const std::array<std::pair<TCheck, const char *>, 11> CheckNames;

// The random choices of a step that pick its target among what the windows offer at that
// moment, so that a step still means something when replayed after other steps were left out.
using TPick = std::array<quint32, 4>;

// One step: what is done, and the choices that pick its target.
struct TStep
{
    TActionKind Kind;
    TPick Pick;
};

// Which sequences an exercise plays, and the actions and checks it plays them with.
struct TExerciseOptions
{
    unsigned FirstSeed = 1;
    int Sequences = 200;
    int Steps = 200;
    std::vector<TActionKind> Actions;
    std::vector<TCheck> Checks;
};

} // namespace questionnaire::testing
