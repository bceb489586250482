// The window layer of the questionnaires: forms and standard controls on top of Qt
// Widgets, with the behaviour the programs rely on wherever Qt's own default differs.
// Every control is placed at fixed pixel coordinates and carries its design name as
// its object name.
#pragma once

#include "appearance.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QScrollArea;

namespace questionnaire {

// The programs keep their texts as UTF-8 in plain tables.
QString ToQString(std::string_view text);
QStringList ToQStringList(std::span<const std::string_view> lines);

// A raised, bevelled panel whose caption is drawn on one line, centred both ways. It
// reacts to a mouse click and never takes the keyboard focus. It may hold other controls.
class TPanel : public QLabel
{
    Q_OBJECT

public:
    TPanel(QWidget *parent, const QString &name, const QRect &geometry,
           const QString &caption = {});

    void SetColor(TColor color);
    void SetFont(const TFont &font);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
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
};

// A caption-less radio button. Click is raised only when the button becomes checked,
// whether by the user or the program, after its siblings have been unchecked; it is never
// raised on becoming unchecked. Buttons with the same parent exclude each other.
class TRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    TRadioButton(QWidget *parent, const QString &name, const QRect &geometry);

    bool Checked() const { return isChecked(); }
    // Unchecking works also on the checked button of an exclusive set, which Qt ignores.
    void SetChecked(bool checked);

signals:
    void Click();

protected:
    // The whole rectangle reacts to the mouse, not only the indicator.
    bool hitButton(const QPoint &pos) const override;
};

// A multi-line text box: editable, word-wrapped, without scroll bars, sunken border.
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

// A push button; its click event is QAbstractButton::clicked.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    TButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption);

    void SetFont(const TFont &font);
};

// Creates the text boxes of a results window on one place, hidden until revealed: one
// per result text, the text's enumerator i giving the box Memo(i + 1), its font fonts[i]
// and its lines linesOf(text). They are created in that order, so the last lies uppermost.
template <typename Text, std::size_t Count, typename LinesOf>
std::array<TMemo *, Count> CreateResultMemos(QWidget *parent, const QRect &place,
                                            const std::array<TFont, Count> &fonts, LinesOf linesOf)
{
    std::array<TMemo *, Count> memos{};
    for (std::size_t i = 0; i < Count; ++i) {
        memos[i] = new TMemo(parent, QStringLiteral("Memo%1").arg(i + 1), place,
                             ToQStringList(linesOf(Text(i))));
        memos[i]->SetFont(fonts[i]);
        memos[i]->hide();
    }
    return memos;
}

// The controls that show one item: its statement panel(s) and its answer holder. Each
// program hides and shows them in its own order, so this only names them.
struct TItemRow
{
    std::vector<QWidget *> Statements;
    QWidget *Holder = nullptr;
};

// Makes the controls of the selected texts visible and hides the others, so that a
// results window shows the result of the current score alone. `controls` is indexed by
// the texts' enumerators.
template <typename Text, typename Control, std::size_t Count>
void ShowOnly(const std::array<Control *, Count> &controls, const std::vector<Text> &selected)
{
    for (std::size_t i = 0; i < Count; ++i)
        controls[i]->setVisible(std::find(selected.begin(), selected.end(), Text(i)) != selected.end());
}

struct TFormDesign
{
    QString Name;
    QString Caption;
    // Screen position and outer size, frame, caption bar and menu bar included.
    QRect Outer;
    // The extent of the controls; the client area scrolls as far as it needs to show it.
    QSize Content;
    // Scroll position asked for when the window opens; lowered to what the range allows.
    QPoint InitialScroll;
    bool ToolWindow = false;
    TColor Color = clBtnFace;
    TFont Font = DefaultFont;
};

// A top-level window with an optional menu bar of commands and a scrolling client area
// that holds the controls. Windows are independent top-level windows that none owns. The
// view moves only when the respondent scrolls it, or to bring into sight a control that
// the keyboard has given the focus; nothing done with the mouse moves it.
class TForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm(const TFormDesign &design);

    // Parent of the window's controls, in content coordinates.
    QWidget *Client() const { return m_client; }
    QScrollArea *ScrollBox() const { return m_scrollBox; }

    // A command placed directly on the menu bar, without a submenu.
    QAction *AddMenuCommand(const QString &name, const QString &caption);

    // Showing a visible window again does nothing: it is neither raised nor activated.
    void SetVisible(bool visible);
    bool Visible() const { return isVisible(); }

signals:
    void Closed();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The design geometry and the opening scroll are applied when the window is first
    // shown, and once more if the window manager tells the frame's margins only after
    // that; from then on, moving, resizing, maximizing and full screen are the user's.
    enum class TOpening { NotShown, AwaitingFrame, Done };

    void ApplyDesignSize();
    void ApplyDesignGeometry();
    void ApplyOpeningScroll();

    TFormDesign m_design;
    QScrollArea *m_scrollBox = nullptr;
    QWidget *m_client = nullptr;
    TOpening m_opening = TOpening::NotShown;
};

// The application's title heads the authorship message; unless a program sets one it is
// the executable's name.
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// A modal message with one OK button and no icon, centred on the screen and titled with
// the application's title; the other windows take no input until it is dismissed.
void ShowMessage(const QString &text);

// Without a display to open windows on, Qt would abort with a core dump and a hint to
// reinstall; instead the program says in one line, in Russian and English, that it needs
// a graphical session, and exits with status 1. Call first in main, before the
// QApplication exists; `program` is argv[0].
void RequireGraphicalSession(const char *program);

// Sets up the look of the windows; call once after the QApplication exists.
void InitializeApplication();

// Shows the main window and runs the event loop until the main window closes; closing
// it ends the run even while other windows are open.
int RunApplication(TForm &mainForm);

} // namespace questionnaire
