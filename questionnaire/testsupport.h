// Helpers for the window tests of every questionnaire: finding controls by name, reading
// the screen geometry of a control, and checking that texts fit and can be encoded.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QMainWindow;
class QPlainTextEdit;
class QScrollArea;

namespace questionnaire::testing {

// Silences the offscreen platform's notes on window operations it has no use for
// (raising a window, passing size hints to a window manager); every other message
// still reaches the test runner. Call from initTestCase().
void IgnoreOffscreenPlatformNotes();

// Whether every character of the text has a code in Windows code page 1251.
bool RepresentableInCp1251(const QString &text);

// Every text that a window shows: its caption, menu commands, panel and button captions
// and the lines of its text boxes.
QStringList TextsOf(const QWidget *window);

// The centre of a widget in the coordinates of one of its ancestors.
QPoint CentreIn(const QWidget *widget, const QWidget *ancestor);

// The heading whose horizontal extent holds the centre of the cell and that lies above
// it on screen; null if there is none. Headings and cell share the ancestor `client`.
QWidget *HeadingAbove(const QList<QWidget *> &headings, const QWidget *cell,
                      const QWidget *client);

// The widget whose rows (vertical extent, in client coordinates) hold the centre of the
// cell, among the given candidates; null if none does.
QWidget *BesideInRow(const QList<QWidget *> &candidates, const QWidget *cell,
                     const QWidget *client);

// Shows a window and makes it the active one, so that a click gives the focus as on a
// desktop; false if it does not become active.
bool ShowActive(QWidget *window);

// The view's scroll position, horizontal and vertical.
QPoint ScrollPosition(const QScrollArea *box);

// Scrolls the view to the given share of each scroll range (0 the start, 1 the end) and
// returns the position reached.
QPoint ScrollToShare(QScrollArea *box, const QPointF &share);

// Whether the whole of the widget lies inside the view.
bool LiesInView(const QWidget *widget, const QScrollArea *box);

// Scrolls the view to the given share of its ranges and clicks the answer cell with the
// mouse, its window being active, so that the press gives the cell the focus and hiding
// its row passes the focus on. True if the row went and the view stayed where it was.
bool MouseAnswerKeepsView(QWidget *cell, QScrollArea *box, const QPointF &view,
                          QString *why = nullptr);

// Whether a panel's caption is one line that fits inside the panel's bevel at its font.
bool CaptionFits(const QLabel *panel, QString *why = nullptr);

// Whether each line of a shown text box is laid out as one line, and all lines fit in
// the box's height. The box must have been shown, so that it has wrapped its text.
bool LinesFit(const QPlainTextEdit *memo, QString *why = nullptr);

// The panels placed directly on a window's client area that satisfy `which`.
QList<QWidget *> PanelsWhere(const QWidget *client, const std::function<bool(const QLabel *)> &which);

// Clicks the named descendant of `root` as a user would; false if there is none.
bool ClickNamed(const QWidget *root, const QString &name);

// The object names of the widgets that are visible within their window.
QStringList VisibleNames(const QList<QWidget *> &widgets);

// The commands on a window's menu bar, left to right, as "name caption"; a command that
// opens a submenu is marked with " >".
QStringList MenuCommands(const QMainWindow &window);

// What a modal message box showed.
struct TMessageSeen
{
    bool Shown = false;
    QString Title;
    QString Text;
    int ButtonCount = 0;
    bool OkOnly = false;
    bool NoIcon = false;
    bool ApplicationModal = false;
};

// Runs `action`, which is expected to open a modal message box, records the box and
// dismisses it with its OK button.
TMessageSeen MessageShownBy(const std::function<void()> &action);

// The descendant of `root` with the given object name and type; null if there is none.
template <typename T>
T *Named(const QWidget *root, const QString &name)
{
    return root->findChild<T *>(name);
}

} // namespace questionnaire::testing
