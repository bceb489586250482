// Helpers for the window tests of every questionnaire: finding controls by name, reading
// the screen geometry of a control, checking that texts fit, scale and can be encoded,
// driving a window by keys and watching what assistive technology is told.
#pragma once

#include "questionnaire/appearance.h"
#include "questionnaire/forms.h"

#include <QAccessible>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <span>
#include <string_view>

class QLabel;
class QRadioButton;
class QMainWindow;
class QPlainTextEdit;
class QScrollArea;

namespace questionnaire::testing {

// How long a test waits for the window system to show, activate or move a window, in
// milliseconds: generous, for a loaded machine, where an X server and its window manager
// may take seconds; a wait that succeeds ends as soon as it can.
constexpr int WindowSystemTimeout = 60000;

// Silences the offscreen platform's notes on window operations it has no use for
// (raising a window, passing size hints to a window manager); every other message
// still reaches the test runner. Call from initTestCase().
void IgnoreOffscreenPlatformNotes();

// Whether every character of the text has a code in Windows code page 1251.
bool RepresentableInCp1251(const QString &text);

// Every text that a window shows: its caption, menu commands, panel and button captions
// and the lines of its text boxes.
QStringList TextsOf(const QWidget *window);

// What a control shows as its text: a panel's or a button's caption, a text box's lines.
QString CaptionOf(const QWidget *control);

// The centre of a widget in the coordinates of one of its ancestors.
QPoint CentreIn(const QWidget *widget, const QWidget *ancestor);

// The heading whose horizontal extent holds the centre of the cell and that lies above
// it on screen; null if there is none. Headings and cell share the ancestor `client`.
QWidget *HeadingAbove(const QList<QWidget *> &headings, const QWidget *cell,
                      const QWidget *client);

// The answer column, from 1, whose heading among `columns` is the one above the cell; 0
// where none is.
int ColumnUnderHeading(const QStringList &columns, const QList<QWidget *> &headings,
                       const QWidget *cell, const QWidget *client);

// The widget whose rows (vertical extent, in client coordinates) hold the centre of the
// cell, among the given candidates; null if none does.
QWidget *BesideInRow(const QList<QWidget *> &candidates, const QWidget *cell,
                     const QWidget *client);

// The statement panels that lie beside an answer holder: those whose centre lies within
// the holder's vertical extent, top to bottom.
QList<QWidget *> StatementsBeside(const QList<QWidget *> &statements, const QWidget *holder,
                                  const QWidget *client);

// The controls that hold the answer cells of the client, one an item, top to bottom.
QList<QWidget *> AnswerHolders(const QWidget *client);

// The 1-based place of a widget among others, counted from the top of `client`.
int PlaceFromTop(const QList<QWidget *> &widgets, const QWidget *widget, const QWidget *client);

// The widgets that assistive technology lists as the children of `widget`, in its order.
QList<QWidget *> AccessibleChildren(QWidget *widget);

// Whether assistive technology tells of an unchecked answer cell what the table shows,
// the statement once: a radio button named "<heading>", described as "Вопрос <item> из
// <items>, ответ <column> из <columns>", that turns checked when checked, inside a group
// named "<item>. <statements>". The heading is the one above the cell, its column its
// place from the left among the headings, the statements the panels beside its holder,
// their captions joined by a blank, and the item the holder's place from the top among
// all holders.
bool CellTellsWhatTheTableShows(QRadioButton *cell, const QList<QWidget *> &headings,
                                const QList<QWidget *> &statements,
                                const QList<QWidget *> &holders, QString *why);

// Whether assistive technology reads, just before each holder, the statement panels
// beside it, top to bottom.
bool StatementsAreReadBeforeHolders(QWidget *client, const QList<QWidget *> &holders,
                                    const QList<QWidget *> &statements, QString *why);

// Presses and releases a key, with the keyboard, on the control with the focus, or on the
// active window where no control has it. Appends the key's name to `keys` if given.
void PressKey(Qt::Key key, QStringList *keys = nullptr);

// Answers every item of the active questionnaire window with the keyboard alone: Space on
// an answer cell with the focus, Tab elsewhere. False if a visible answer cell remains
// after `limit` keys.
bool AnswerEveryItemByKeys(const QWidget *window, int limit, QStringList *keys);

// Moves the focus with Tab until `target` has it; false if it does not within `limit` keys.
bool TabTo(const QWidget *target, int limit, QStringList *keys);

// Runs a questionnaire with the keyboard alone, from its shown questionnaire window to its
// result: answers every item, opens the results window with Return on `next`, or on the
// questionnaire window where `next` is null, reveals a result with Enter on `result`, and
// closes the results window with Escape. False, with the reason, where a step fails.
// `keys` receives every key pressed.
bool FinishByKeys(QWidget *questionnaire, QWidget *next, QWidget *results, QWidget *result,
                  const std::function<bool()> &revealed, QStringList *keys, QString *why);

// Whether a shown window lies within the available area of its screen, with the outer
// geometry `designed` where that fits there, moved and reduced no more than it must
// elsewhere; and whether scrolling its content to the end brings all of `target`'s height
// and some of its width into view.
bool FitsTheScreenAndReaches(TForm &form, const QRect &designed, const QWidget *target,
                             QString *why);

// Whether the ink of the caption of a window's named control, as the control draws itself
// in the shown window at its screen's device-pixel ratio, is about that ratio times as
// tall as the caption drawn in `design` at one device pixel a pixel. Shows the window.
bool InkScalesWithTheScreen(QWidget *window, const QString &name, const TFont &design,
                            QString *why);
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

// The lines of a text, numbered from 1, that end on a short preposition, conjunction or
// particle, which belongs on the next line with the word it leads into; each entry names
// the line and the words that hang ("а не" as a whole). Empty where every line ends on a
// full word or on punctuation.
QStringList LinesEndingOnAShortWord(std::span<const std::string_view> lines);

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

// What the windows tell assistive technology while it lives, in order: "announce <text>"
// for each control of the notification role that appears, which a screen reader speaks
// as it appears, and "focus <object name>" for each control that gets the focus. Read from
// the controls' own events and accessible interfaces, since the offscreen platform passes
// no accessibility events on.
class TAccessibilityLog : public QObject
{
public:
    TAccessibilityLog();

    QStringList Entries() const { return m_entries; }
    // The texts announced, in order.
    QStringList Announcements() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_entries;
};

// The descendant of `root` with the given object name and type; null if there is none.
template <typename T>
T *Named(const QWidget *root, const QString &name)
{
    return root->findChild<T *>(name);
}

// Presses and releases a key as the window system delivers it to a window: to the control
// with the focus there, after the window's key commands have had their say; nothing
// reaches a window that an open modal message blocks.
void PressKeyOn(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The auto-repeats of a key held down, `repeats` presses as the keyboard sends while the
// key stays down, and then its release, as the window system delivers them to a window.
void RepeatAndReleaseKeyOn(QWidget *window, Qt::Key key, int repeats);

// WCAG's relative luminance of a colour, and the contrast ratio of two, from 1 to 21.
double RelativeLuminance(const QColor &color);
double ContrastRatio(const QColor &a, const QColor &b);

// What lies around a control, as the screen shows it with the control and whatever lies
// over it: the control's place grown by `margin` on every side, within the nearest
// ancestor that fills its background. `place` receives the control's place in the image,
// in the image's pixels.
QImage GrabAround(const QWidget *control, int margin, QRect *place);

// Whether `marked` shows a focus mark on the control at `place` that `plain`, the same
// area without it, does not. The mark is what changes by at least 3:1 of contrast (by
// WCAG's relative luminance) from `plain`; it must enclose the control's centre on all
// four sides, and of the pixels that border it all but one in twenty must have, within
// three pixels (scaled to the images' device-pixel ratio), a pixel of the mark that
// contrasts with it by 3:1.
bool MarkStandsOut(const QImage &plain, const QImage &marked, const QRect &place, QString *why);

} // namespace questionnaire::testing
