// The player of the random exercise: it does one step at a time on a program's two windows, as
// a respondent does it with the mouse and the keyboard, keeps a model of what the windows
// should show, made from the program's description, and compares the windows with it.
#pragma once

#include "questionnaire/testing/description.h"
#include "questionnaire/testing/steps.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QWidget;

namespace questionnaire {
class TForm;
class TRadioButton;
} // namespace questionnaire

namespace questionnaire::testing {

struct TFailure
{
    int Step = 0;
    TCheck Check = TCheck::Score;
    QString Detail;
};

// Plays steps on one run's windows, keeping the model of what they should show.
class TPlayer
{
public:
    TPlayer(const TProgramDescription &model, const TExerciseOptions &options, TWindowsUnderTest &windows);

    // Empty when the windows are laid out as the model expects.
    const QString &LayoutError() const { return m_layoutError; }

    bool Applicable(TActionKind kind) const;
    // Does the step and checks the windows.
    std::optional<TFailure> Play(const TStep &step);
    // What the last step did, in words.
    const QString &StepLog() const { return m_stepLog; }

private:
    struct TRow
    {
        std::vector<QWidget *> Controls; // statement panels and answer holder
        std::vector<QRect> Places;
        std::vector<TRadioButton *> Cells;
    };

    struct TCell
    {
        TRadioButton *Button;
        int Item;
        int Column;
    };

    struct TView
    {
        QPoint Scroll;
        QRect Questionnaire;
    };

    // What the windows show that input blocked by a message must leave as it is.
    struct TSnapshot
    {
        std::vector<int> Tallies;
        std::vector<bool> RowsShown;
        bool ResultsVisible;
        QPoint Scroll;
        const QWidget *Focus; // of the questionnaire window
        const QWidget *Seen;  // the result text seen
    };

    // What a key does where the focus is, as the model has it.
    enum class TKeyEffect {
        Nothing,     // changes nothing, the focus stays
        Reveals,     // brings the focused cell into view and marks it, and nothing else
        Answers,     // answers the focused cell; the focus passes on as the keyboard moves it
        MovesTo,     // moves the focus to the cell the model names
        MovesOn,     // moves the focus along the window's order
        Presses,     // presses the focused button or panel
        Runs,        // runs a key command of the window
        Scrolls,     // scrolls the view, the focus left where it is
        Types,       // types into the focused text box
    };

    void MapLayout();
    void FindControls();

    std::vector<const TCell *> CellsInView() const;
    std::vector<const TCell *> VisibleCells() const;
    const TCell *CellOf(const QWidget *widget) const;
    QString CellName(const TCell &cell) const;
    QString NameOf(const QWidget *control) const;
    QString FocusName() const;
    QWidget *SeenText() const;
    std::vector<QAbstractButton *> PushButtons() const;
    TView View() const;
    TSnapshot Snapshot() const;
    QString Changes(const TSnapshot &from, const TSnapshot &to) const;

    // The actions, one for each kind; false when the windows offer the action no target.
    bool Perform(const TStep &step);
    bool ClickCell(const TPick &pick);
    bool KeyAnswer(const TPick &pick);
    bool KeySpace();
    bool KeyMove(const TPick &pick);
    bool FocusMove(const TPick &pick);
    bool Next(const TPick &pick);
    bool KeyButton(const TPick &pick);
    bool KeyReturn(const TPick &pick);
    bool MenuKeys(const TPick &pick);
    bool Result(const TPick &pick);
    bool Exit(const TPick &pick);
    bool CloseBox(const TPick &pick);
    bool Escape();
    bool Reset(const TPick &pick);
    bool Author(const TPick &pick);
    bool Type(const TPick &pick);
    bool Paste(const TPick &pick);
    bool Scroll(const TPick &pick);
    bool Resize(const TPick &pick);
    bool Maximize();

    bool ClickButton(TForm &window, QWidget *control, quint32 pick);
    void PointerMovedTo(const TForm &window, QPoint point);
    bool ClickCommand(QAction *command, quint32 pick);
    bool EditSeenText(const TPick &pick, bool paste);
    // Plays the message that `open` opens: input to the other windows while it is open, the
    // key that dismisses it, perhaps held, and what that key leaves behind.
    bool PlayMessage(const TPick &pick, const std::function<bool()> &open);
    void BlockedInput(const TPick &pick);

    // Keys as the respondent presses them, on the window that is active: the model tells
    // what each does where the focus is, takes in what it means and checks at once where the
    // focus went.
    QWidget *KeyWindow();
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    TKeyEffect KeyEffect(const QWidget *window, const QWidget *focus, Qt::Key key,
                         Qt::KeyboardModifiers modifiers, const TCell **target) const;
    const TCell *CellToward(const TCell &from, Qt::Key key) const;
    // The key that brings the focus a step nearer to `target`; Space once it is there.
    std::pair<Qt::Key, Qt::KeyboardModifiers> KeyToward(const TCell &target, bool back) const;

    // Takes in a change of the active window that the window system reports: a window
    // activated for the first time opens with its focus shown; activated again, it gives
    // the focus back where none looks.
    void NoteActivation();
    // Activates the window as the respondent does by clicking it or typing into it.
    void ActivateWindow(QWidget *window);
    // Whether a control with the keyboard's focus must lie in the questionnaire's view: an
    // answer cell, push button or pressable panel of its client.
    bool FollowedIntoView(const QWidget *control) const;
    bool WhollyInView(const QWidget *control) const;
    // The same in the view of the control's own window.
    bool WhollyInItsView(const QWidget *control) const;
    static bool WhollyInView(const QWidget *control, const TForm &window);
    QString PlaceInView(const QWidget *control) const;

    // What the model makes of the actions.
    void Answer(const TCell &cell);
    void Press(const QWidget *control);
    void ModelReset();

    // The checks that compare the windows with the model after a step.
    void Fail(TCheck check, const QString &detail);
    std::optional<TFailure> Check() const;
    bool Checks(TCheck check) const;
    std::optional<TFailure> CheckScore() const;
    std::optional<TFailure> CheckRows() const;
    std::optional<TFailure> CheckWindows() const;
    std::optional<TFailure> CheckResultSeen() const;
    std::optional<TFailure> CheckView() const;
    std::optional<TFailure> CheckRepaints() const;
    std::optional<TFailure> CheckRendering() const;
    bool InsertedInto(const QString &name, const QString &before, const QString &after,
                      const QString &words);

    const TProgramDescription &m_model;
    const TExerciseOptions &m_options;
    TForm &m_questionnaire;
    TForm &m_results;
    TWindowsUnderTest &m_windows;
    QString m_layoutError;
    std::vector<TRow> m_rows;
    std::vector<TCell> m_cells;
    std::map<QString, QString> m_ownTexts;
    QWidget *m_next = nullptr;
    QWidget *m_resultButton = nullptr;
    QWidget *m_exitButton = nullptr;
    QPoint m_textsMiddle;
    QAction *m_resetCommand = nullptr;
    QAction *m_authorCommand = nullptr;

    // The model.
    std::vector<int> m_answers; // answer column of each item, 0 while unanswered
    std::vector<int> m_tallies;
    bool m_resultsVisible = false;
    QString m_seen;
    std::map<QString, QString> m_texts;
    // Whether the respondent knows where the focus is: the keyboard moved or showed it, the
    // mouse pressed on it, or it held it as its window first opened; not where a mouse
    // answer passed it on, nor where a window activated again gave it back.
    bool m_focusShown = true;
    // The window last seen active, and every window seen activated.
    const QWidget *m_activeWindow = nullptr;
    std::vector<const QWidget *> m_activated;
    // The menu command on which the pointer may rest since a click on it, which the bar
    // may keep active; F10 may open the bar there.
    QAction *m_pointedCommand = nullptr;
    // Where a click that an open message kept from the questionnaire window left the
    // pointer: the window system moved it there, but the menu bar never learnt that it left,
    // and a later click at that same point, being no move, does not tell it either. From
    // then on the bar is no longer the control that last saw the pointer, so no click away
    // from it tells it, until it is clicked again.
    std::optional<QPoint> m_blockedPointer;
    bool m_barMissedLeave = false;

    // What the step may change, what it did and what it found wrong itself.
    bool m_viewMayMove = false;
    bool m_windowMayChange = false;
    // The control to which the step's last key moved the focus or which it showed.
    const QWidget *m_keyboardFocus = nullptr;
    // The cells whose renderings the step's end compares with the style's.
    std::vector<const QWidget *> m_renderedCells;
    QString m_stepLog;
    std::optional<TFailure> m_stepFailure;
    TView m_view;
    std::optional<QRect> m_resultsPlace;
};

} // namespace questionnaire::testing
