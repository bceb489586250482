// The window layer of the questionnaires: forms and standard controls on top of Qt
// Widgets, with the behaviour the programs rely on wherever Qt's own default differs.
// Every control is placed at fixed pixel coordinates and carries its design name as
// its object name.
#pragma once

#include "appearance.h"
#include "scoring.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QScreen;
class QScrollArea;
class QShortcut;

namespace questionnaire {

// The programs keep their texts as UTF-8 in plain tables.
QString ToQString(std::string_view text);
QStringList ToQStringList(std::span<const std::string_view> lines);

// A raised, bevelled panel whose caption is drawn on one line, centred both ways. It
// reacts to a mouse click. A panel that something listens to for clicks is pressable: it
// takes the keyboard focus from Tab and Backtab, never from a click, and Space, Return and
// Enter press it as a click does, on their release, before the window's key commands see
// them. It may hold other controls. Assistive technology sees a pressable panel as a push
// button it can press, a panel that holds controls as a group, and any other as a text.
class TPanel : public QLabel
{
    Q_OBJECT

public:
    TPanel(QWidget *parent, const QString &name, const QRect &geometry,
           const QString &caption = {});

    void SetColor(TColor color);
    void SetFont(const TFont &font);

    // Clicks the panel as the mouse does; assistive technology's "press" lands here.
    void Press();
    // Whether anything reacts to the panel's clicks.
    bool Pressable() const;

signals:
    void Click();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
    // The key that went down on the panel and presses it when it comes up; 0 if none.
    int m_keyDown = 0;
};

// A panel as a window's design gives it.
struct TPanelDesign
{
    const char *Name;
    std::string_view Caption;
    QRect Place;
    TFont Font = DefaultFont;
    TColor Color = clBtnFace;
};

TPanel *CreatePanel(QWidget *parent, const TPanelDesign &design);

// A framed group box without a caption, holding the answer cells of one item.
class TGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    TGroupBox(QWidget *parent, const QString &name, const QRect &geometry);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A caption-less radio button. Click is raised only when the button becomes checked,
// whether by the user or the program, after its siblings have been unchecked; it is never
// raised on becoming unchecked. Buttons with the same parent exclude each other.
// No key acts on a cell that the respondent cannot see has the focus: where the focus came
// to it unseen, or it lies out of view, the first of Space and the moving keys brings it
// into view, marks it and does nothing else. Otherwise Space checks it; Left and Right move
// between the cells of its row; Up and Down to the cell in the same column of the previous
// and next row shown, PageUp and PageDown by about a view's height of rows, Home and End to
// the first and last row; the cell that has the focus is always brought into view.
class TRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    TRadioButton(QWidget *parent, const QString &name, const QRect &geometry);

    bool Checked() const { return isChecked(); }
    // Unchecking works also on the checked button of an exclusive set, which Qt ignores.
    void SetChecked(bool checked);
    // Announced to assistive technology whenever the button becomes checked, before Click
    // is raised, so that it is said before whatever Click does to the focus; nothing is
    // announced while it is empty.
    void SetConfirmation(const QString &text) { m_confirmation = text; }

signals:
    void Click();

protected:
    // The whole rectangle reacts to the mouse, not only the indicator.
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_confirmation;
};

// A multi-line text box: editable, word-wrapped, without scroll bars, sunken border. Tab
// and Backtab move the focus on rather than type. Assistive technology reads its whole text
// once as the box gets the focus, wherever the cursor is, where it would otherwise read
// only the line at the cursor.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    TMemo(QWidget *parent, const QString &name, const QRect &geometry, const QStringList &lines);

    QStringList Lines() const;
    // Puts back the lines the box was made with, dropping whatever was typed into it.
    void RestoreLines();
    void SetFont(const TFont &font);
    void SetColor(TColor color);

private:
    QString m_ownText;
};

// A push button; its click event is QAbstractButton::clicked. With the focus it is
// pressed by Return and Enter as by Space, and it keeps those keys from the window's
// key commands.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    TButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption);

    void SetFont(const TFont &font);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A push button as a window's design gives it; without a font of its own it keeps the
// window's.
struct TButtonDesign
{
    const char *Name;
    QRect Place;
    std::string_view Caption;
    std::optional<TFont> Font = std::nullopt;
};

TButton *CreateButton(QWidget *parent, const TButtonDesign &design);

// Tells assistive technology what an answer holder and an answer cell stand for, so that
// a screen reader says an item's statement once, as the focus enters its row, and then
// only the answer under the focus: the holder is named "12. <statement>", a cell by its
// column's caption. Their descriptions give the item's place among all items and the
// cell's among the answers. A cell that becomes checked announces "<caption> — записано".
// item counts from 1, column is a position in `columns` counting from 1.
void DescribeAnswerHolder(QWidget *holder, int item, int itemCount, const QString &statement,
                          std::span<const TAnswerColumn> columns);
void DescribeAnswerCell(TRadioButton *cell, int item, int itemCount,
                        std::span<const TAnswerColumn> columns, int column);

// Has a screen reader speak the text at once, in full: a notification with the text as
// its name appears for a moment in the control's window, where it shows nothing and takes
// no input. The same text announced again is spoken again.
void Announce(QWidget *control, const QString &text);

// Announces a result just revealed by a command; nothing where none is seen. What the
// windows show does not change.
void AnnounceRevealed(QWidget *command, const QString &text);

// The controls that show one item: its statement panel(s) and its answer holder. Each
// program hides and shows them in its own order, so this only names them.
struct TItemRow
{
    std::vector<QWidget *> Statements;
    QWidget *Holder = nullptr;
};

struct TFormDesign
{
    QString Name;
    QString Caption;
    // Screen position and outer size, frame, caption bar and menu bar included: the client
    // area is what the window system's frame leaves of it.
    QRect Outer;
    // The extent of the controls; the client area scrolls as far as it needs to show it.
    QSize Content;
    // Scroll position asked for when the window opens; lowered to what the range allows.
    // Where it reaches the end of the range that Outer gives, the window opens at the end
    // of its own range, also where it was reduced to fit its screen, and where the window
    // system draws a thicker frame than the design's.
    QPoint InitialScroll = {};
    bool ToolWindow = false;
    TColor Color = clBtnFace;
    TFont Font = DefaultFont;
    // What assistive technology calls the window, where its caption does not say what the
    // window is for; empty to go by the caption.
    QString AccessibleName;
};

// Where a window with the given outer geometry is placed within the available area of a
// screen: where it is, if it fits; otherwise moved and, where it is larger, reduced to lie
// wholly inside.
QRect FitIntoArea(const QRect &outer, const QRect &available);

// A top-level window with an optional menu bar of commands and a scrolling client area
// that holds the controls. Windows are independent top-level windows that none owns. The
// view moves only when the respondent scrolls it, or to bring into sight a control that
// the keyboard has given the focus; nothing done with the mouse moves it. Where the
// keyboard has moved the focus, an answer cell, push button or pressable panel that has it
// shows a mark that stands out against any colour; a click shows none. The scroll box
// itself takes no focus: a window opens with the focus on the first control that Tab
// reaches in it, unless a shown control of it has the focus already, and opening leaves
// the view where the design puts it. A key acts only in the window where it went down:
// its auto-repeats and its release in another window, such as the one behind a message it
// dismissed, are swallowed. A window keeps its design's outer geometry where that fits the
// available area of its screen; elsewhere it is fitted into it and its content scrolls. It
// is fitted again, by the same rule, whenever its screen's available area shrinks or it
// lands on a smaller screen.
class TMenuBar;

class TForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm(const TFormDesign &design);

    // Parent of the window's controls, in content coordinates.
    QWidget *Client() const { return m_client; }
    QScrollArea *ScrollBox() const { return m_scrollBox; }

    // A command placed directly on the menu bar, without a submenu. F10 opens the menu bar
    // for the keyboard, its first command active, as Alt does; a command made active from
    // the keyboard takes Return, Enter and Space before the window's key commands.
    QAction *AddMenuCommand(const QString &name, const QString &caption);

    // A command run by the given keys anywhere in the active window, unless the control
    // with the focus takes the key (a push button or pressable panel takes Return and
    // Enter, a text box Return, a menu bar opened for the keyboard Return and Enter); its
    // event is QShortcut::activated. It runs once for a key held down, never on its
    // auto-repeats. Enter on the keypad is the screen reader's, which uses it to tell where
    // the focus is, and runs no key command.
    QShortcut *AddKeyCommand(const QList<QKeySequence> &keys);

    // Assistive technology goes through each item's statement panels and then its answer
    // holder, in item order, wherever those controls stand in the order of creation.
    void SetReadingOrder(std::span<const TItemRow> rows);
    // Tells assistive technology which items of the rows given to SetReadingOrder are left
    // unanswered, their holders still shown, as the description of `next`, the control that
    // leads on to the results («Без ответа: вопрос 1»), kept up as rows go and come back;
    // empty once every item is answered. A sighted respondent sees those rows standing.
    void TellUnansweredItemsOn(QWidget *next);

    // Showing a visible window again does nothing: it is neither raised nor activated.
    void SetVisible(bool visible);
    bool Visible() const { return isVisible(); }

signals:
    void Closed();

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The design geometry and the opening scroll are applied when the window is first
    // shown, and once more if the window manager tells the frame's margins only after
    // that; from then on, moving, resizing, maximizing and full screen are the user's.
    enum class TOpening { NotShown, AwaitingFrame, Done };

    void ApplyDesignGeometry();
    QPoint OpeningScroll() const;
    void ApplyOpeningScroll();
    void FollowScreen(QScreen *screen);
    void FitIntoScreen();
    void FocusFirstControl();

    TFormDesign m_design;
    TMenuBar *m_menuBar = nullptr;
    QScrollArea *m_scrollBox = nullptr;
    QWidget *m_client = nullptr;
    TOpening m_opening = TOpening::NotShown;
    // From the first show the view keeps its opening scroll position, applied again each
    // time the scroll ranges change, until anything else scrolls it: a window manager may
    // resize the window more than once before it has framed it.
    bool m_holdingOpeningScroll = false;
    bool m_applyingOpeningScroll = false;
    QMetaObject::Connection m_screenArea;
};

// Holds back the repaints of the controls that a command brings back into view while it
// changes many of them, so that the window repaints once, after the command, rather than
// scheduling repaint work for each show. Meanwhile no control shown is told that the pointer
// entered it, so the window system is not asked where the pointer is once per control; the
// control under a pointer left still learns of it when the pointer next moves.
class TPointerHold;

class TRepaintOnce
{
public:
    explicit TRepaintOnce(TForm &form);
    ~TRepaintOnce();

    TRepaintOnce(const TRepaintOnce &) = delete;
    TRepaintOnce &operator=(const TRepaintOnce &) = delete;

private:
    std::vector<QWidget *> m_held;
    // Has the mouse for the command, so that showing the controls asks nothing of the
    // window system.
    std::unique_ptr<TPointerHold> m_pointerHold;
};

// The application's title heads the authorship message; unless a program sets one it is
// the executable's name.
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// A modal message with one OK button and no icon, centred on the screen of the active
// window and titled with the application's title; the other windows take no input until
// it is dismissed. A key held down from before it opened does nothing in it, and the key
// that dismisses it does nothing in the window behind it. A screen reader calls it by
// `accessibleName`, whatever its title.
void ShowMessage(const QString &text, const QString &accessibleName = QStringLiteral("Сообщение"));

// The authorship note of a program's «Автор» command, in a message that a screen reader
// calls «Об авторе».
void ShowAuthorshipNote(std::string_view note);

// Loads the toolkit's Russian translations, once.
void LoadToolkitTranslations();

// Where no window system can be opened (no session at all, an X display that does not
// answer, a Wayland socket that is not there, a platform forced without its server), Qt
// would abort with a core dump and a hint to reinstall; instead the program says in one
// line, in Russian and English, what it could not open, and exits with status 1. Call
// first in main, before the QApplication exists; `program` is argv[0].
void RequireGraphicalSession(const char *program);

// Sets up the look and the language of the windows; call once after the QApplication
// exists.
void InitializeApplication();

// Shows the main window and runs the event loop until the main window closes; closing
// it ends the program even while other windows are open, at once.
int ExecApplication(TForm &mainForm);

} // namespace questionnaire
