/*
 * Drives Qt windows with simulated mouse and key input and judges what they show: captions,
 * geometry, the accessibility tree and drawn pixels. Positions are compared after mapping both
 * widgets into a common ancestor, which must really be an ancestor of both. The checks return a
 * bool and explain a failure through an optional string. Keyboard helpers build on one key press
 * that goes to the focus widget, so the window has to be active before they run. The focus mark is
 * judged from two grabs of the same size and the control's place within them.
 */
#include "testsupport.h"

#include <QAbstractButton>
#include <QAccessibleInterface>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace questionnaire::testing {

namespace {

// The upper half of code page 1251 outside the contiguous Cyrillic range А..я.
constexpr std::array<char16_t, 63> Cp1251Extra = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401,
    0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0,
    0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451,
    0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// The words that never end a line of running text: they lead into the word after them.
const QStringList ShortWords{
    QStringLiteral("а"), QStringLiteral("и"), QStringLiteral("но"), QStringLiteral("да"),
    QStringLiteral("или"), QStringLiteral("либо"), QStringLiteral("не"), QStringLiteral("ни"),
    QStringLiteral("в"), QStringLiteral("во"), QStringLiteral("на"), QStringLiteral("с"),
    QStringLiteral("со"), QStringLiteral("к"), QStringLiteral("ко"), QStringLiteral("о"),
    QStringLiteral("об"), QStringLiteral("обо"), QStringLiteral("от"), QStringLiteral("ото"),
    QStringLiteral("по"), QStringLiteral("за"), QStringLiteral("из"), QStringLiteral("изо"),
    QStringLiteral("у"), QStringLiteral("для"), QStringLiteral("без"), QStringLiteral("до"),
    QStringLiteral("под"), QStringLiteral("при"), QStringLiteral("про"), QStringLiteral("над"),
    QStringLiteral("что"), QStringLiteral("чтобы"), QStringLiteral("чем"), QStringLiteral("как"),
    QStringLiteral("же"), QStringLiteral("ли"), QStringLiteral("бы"), QStringLiteral("ведь"),
    QStringLiteral("уж"),
};

// The handler that was installed before FilterOffscreenNotes and that it passes messages on to. It
// stays null until IgnoreOffscreenPlatformNotes has run.
QtMessageHandler RunnerHandler = nullptr;

void FilterOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both the level and the start of the text must match; the same words logged at another level
    // are passed on.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    RunnerHandler(type, context, message);
}

// The rows of an image's area that hold ink: a pixel far from the colour at the row's
// left end, which lies in the background.
int InkRows(const QImage &image, const QRect &area)
{
    // -1 means that no inked row has been met, since 0 is a valid row. The result spans the first
    // to the last inked row with the blank rows between them: ink in rows 5 and 9 gives 5.
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Taking the background anew for each row keeps a vertical gradient from counting as ink.
        // The area's left column must therefore be free of ink itself.
        const QColor background = image.pixelColor(area.left(), y);
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int difference = std::max({std::abs(c.red() - background.red()),
                                             std::abs(c.green() - background.green()),
                                             std::abs(c.blue() - background.blue())});
            // The channel that differs most decides. Black on white differs by 255 and counts,
            // while a grey of 200 on white differs by 55 and does not, which leaves out the faint
            // edges of smoothed letters.
            if (difference > 64) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

bool InCp1251(QChar c)
{
    // The test sees one UTF-16 unit at a time, so a character outside the basic plane fails on its
    // surrogates. A carriage return fails too, as only line feed and tab are accepted below 0x20.
    const char16_t u = c.unicode();
    if (u == u'\n' || u == u'\t' || (u >= 0x20 && u < 0x7F))
        return true;
    if (u >= 0x0410 && u <= 0x044F)
        return true;
    // Ё and ё lie outside the range А..я and are found here.
    return std::find(Cp1251Extra.begin(), Cp1251Extra.end(), u) != Cp1251Extra.end();
}

} // namespace

void IgnoreOffscreenPlatformNotes()
{
    const QtMessageHandler previous = qInstallMessageHandler(FilterOffscreenNotes);
    // On a second call the previous handler is the filter itself. Storing it would make the filter
    // call itself without end, so the handler saved first is kept.
    if (previous != FilterOffscreenNotes)
        RunnerHandler = previous;
}

bool RepresentableInCp1251(const QString &text)
{
    // An empty text passes, as it has no character that could fail.
    return std::all_of(text.begin(), text.end(), InCp1251);
}

QStringList TextsOf(const QWidget *window)
{
    // The texts come grouped by kind of object, not by their place on the screen. The searches go
    // through all levels of children and include hidden ones, and a text that occurs twice is
    // listed twice.
    QStringList texts{window->windowTitle()};
    for (const QAction *action : window->findChildren<QAction *>())
        texts << action->text();
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        texts << memo->toPlainText();
    // Drops the texts of separators, of captionless controls and of an untitled window.
    texts.removeAll(QString());
    return texts;
}

QString CaptionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    // Reached for a null control and for a widget of another kind; both give a null string.
    return {};
}

QPoint CentreIn(const QWidget *widget, const QWidget *ancestor)
{
    return widget->mapTo(ancestor, widget->rect().center());
}

QWidget *HeadingAbove(const QList<QWidget *> &headings, const QWidget *cell,
                      const QWidget *client)
{
    const QPoint centre = CentreIn(cell, client);
    // The first match in the list's order wins, not the nearest one. QRect's right edge is its
    // last column, so a heading at 100 that is 40 wide takes centres from 100 to 139, and a
    // neighbour starting at 140 does not overlap it.
    for (QWidget *heading : headings) {
        const QRect area(heading->mapTo(client, QPoint(0, 0)), heading->size());
        if (area.left() <= centre.x() && centre.x() <= area.right() && area.bottom() < centre.y())
            return heading;
    }
    return nullptr;
}

int ColumnUnderHeading(const QStringList &columns, const QList<QWidget *> &headings,
                       const QWidget *cell, const QWidget *client)
{
    const QWidget *heading = HeadingAbove(headings, cell, client);
    // Columns count from 1. The result is 0 both when no heading lies above and when its caption
    // is missing from the columns, because indexOf then gives -1.
    return heading ? int(columns.indexOf(CaptionOf(heading))) + 1 : 0;
}

QWidget *BesideInRow(const QList<QWidget *> &candidates, const QWidget *cell,
                     const QWidget *client)
{
    const QPoint centre = CentreIn(cell, client);
    for (QWidget *candidate : candidates) {
        const QRect area(candidate->mapTo(client, QPoint(0, 0)), candidate->size());
        // Only the vertical span is compared, so a candidate on either side and at any distance
        // matches; the first in the list's order is returned.
        if (area.top() <= centre.y() && centre.y() <= area.bottom())
            return candidate;
    }
    return nullptr;
}

QList<QWidget *> PanelsWhere(const QWidget *client, const std::function<bool(const QLabel *)> &which)
{
    QList<QWidget *> panels;
    // Labels nested deeper are left out. The panels keep the order of the client's child list,
    // which need not be their order on the screen.
    for (QLabel *panel : client->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (which(panel))
            panels << panel;
    }
    return panels;
}

bool ClickNamed(const QWidget *root, const QString &name)
{
    auto *widget = root->findChild<QWidget *>(name);
    if (!widget)
        return false;
    // Clicks the widget's centre. True tells that the widget was found, not that the click had an
    // effect.
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

QStringList VisibleNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets) {
        // Asks whether the widget would show once its window does, so the names are right even
        // before the window is shown.
        if (widget->isVisibleTo(widget->window()))
            names << widget->objectName();
    }
    return names;
}

QStringList MenuCommands(const QMainWindow &window)
{
    QStringList commands;
    // Lists the menu bar's top level only. A command with a submenu ends in " >", so one named
    // Open with the text File reads "Open File >".
    for (const QAction *command : window.menuBar()->actions()) {
        commands << command->objectName() + QLatin1Char(' ') + command->text()
                        + (command->menu() ? QStringLiteral(" >") : QString());
    }
    return commands;
}

TMessageSeen MessageShownBy(const std::function<void()> &action)
{
    TMessageSeen seen;
    // Fires inside the box's own event loop; if no box opens, it dies with this call.
    QTimer timer;
    // The timer has to be armed before the action runs: a modal box keeps the action from
    // returning, and only a callback inside the box's loop can read and close it.
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.Shown = true;
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.ButtonCount = int(box->buttons().size());
        // Compares the whole set of standard buttons, so Ok together with another standard button
        // does not count.
        seen.OkOnly = box->standardButtons() == QMessageBox::Ok;
        seen.NoIcon = box->icon() == QMessageBox::NoIcon;
        seen.ApplicationModal = box->windowModality() == Qt::ApplicationModal;
        // Comes last because the click ends the box's loop and lets the action go on, after which
        // the box may no longer exist.
        box->button(QMessageBox::Ok)->click();
    });
    timer.start(0);
    action();
    return seen;
}

QList<QWidget *> StatementsBeside(const QList<QWidget *> &statements, const QWidget *holder,
                                  const QWidget *client)
{
    const int top = holder->mapTo(client, QPoint(0, 0)).y();
    // The holder's last row: a top of 100 and a height of 50 cover 100 to 149. A statement centred
    // at 150 belongs to the next holder, so touching holders never share one.
    const int bottom = top + holder->height() - 1;
    QList<QWidget *> beside;
    for (QWidget *statement : statements) {
        const int centre = CentreIn(statement, client).y();
        if (top <= centre && centre <= bottom)
            beside << statement;
    }
    // Sorted from top to bottom so that callers can join captions and compare reading order,
    // however the list passed in was ordered.
    std::sort(beside.begin(), beside.end(), [client](const QWidget *a, const QWidget *b) {
        return a->mapTo(client, QPoint(0, 0)).y() < b->mapTo(client, QPoint(0, 0)).y();
    });
    return beside;
}

QList<QWidget *> AnswerHolders(const QWidget *client)
{
    QList<QWidget *> holders;
    for (const QRadioButton *cell : client->findChildren<QRadioButton *>()) {
        // Several cells share a holder; the test keeps one entry for each. Hidden cells count as
        // well, so the holders do not dwindle as rows disappear.
        if (!holders.contains(cell->parentWidget()))
            holders << cell->parentWidget();
    }
    std::sort(holders.begin(), holders.end(), [client](const QWidget *a, const QWidget *b) {
        return a->mapTo(client, QPoint(0, 0)).y() < b->mapTo(client, QPoint(0, 0)).y();
    });
    return holders;
}

int PlaceFromTop(const QList<QWidget *> &widgets, const QWidget *widget, const QWidget *client)
{
    const int y = widget->mapTo(client, QPoint(0, 0)).y();
    // Counts the widgets whose top lies strictly higher: with tops at 10, 50 and 90 the one at 50
    // is number 2. Widgets at the same height share a number.
    return 1 + int(std::count_if(widgets.begin(), widgets.end(), [&](const QWidget *other) {
               return other->mapTo(client, QPoint(0, 0)).y() < y;
           }));
}

QList<QWidget *> AccessibleChildren(QWidget *widget)
{
    QList<QWidget *> children;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; accessible && i < accessible->childCount(); ++i) {
        // A child that is no widget is added as a null pointer, so it still separates its
        // neighbours in the reading order that StatementsAreReadBeforeHolders compares.
        if (QAccessibleInterface *child = accessible->child(i))
            children << qobject_cast<QWidget *>(child->object());
    }
    return children;
}

bool CellTellsWhatTheTableShows(QRadioButton *cell, const QList<QWidget *> &headings,
                                const QList<QWidget *> &statements,
                                const QList<QWidget *> &holders, QString *why)
{
    // Relies on the nesting of cell, holder and client; the headings and statements must lie
    // within that same client.
    const QWidget *client = cell->parentWidget()->parentWidget();
    const QWidget *heading = HeadingAbove(headings, cell, client);
    QStringList captions;
    for (const QWidget *statement : StatementsBeside(statements, cell->parentWidget(), client))
        captions << CaptionOf(statement).simplified();
    // Without a heading or a statement there is no expected name to compare with, so the check
    // ends before it touches the accessible interface.
    if (!heading || captions.isEmpty()) {
        if (why)
            *why = cell->objectName() + QStringLiteral(" lies under no heading or beside no statement");
        return false;
    }
    // The expected number comes from the holder's height on the screen, not from its name or its
    // index in the list.
    const int item = PlaceFromTop(holders, cell->parentWidget(), client);
    const auto itemCount = holders.size();
    const QString itemName = QStringLiteral("%1. %2").arg(item).arg(captions.join(QLatin1Char(' ')));
    const QString cellName = CaptionOf(heading);
    // One more than the number of headings further left, so the order of the headings list does
    // not matter.
    const int column = 1 + int(std::count_if(headings.begin(), headings.end(), [&](const QWidget *other) {
                           return other->mapTo(client, QPoint(0, 0)).x() < heading->mapTo(client, QPoint(0, 0)).x();
                       }));
    const QString place = QStringLiteral("Вопрос %1 из %2, ответ %3 из %4")
                                  .arg(item).arg(itemCount).arg(column).arg(headings.size());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cell);
    QAccessibleInterface *holder = accessible ? accessible->parent() : nullptr;
    const QString said = accessible ? accessible->text(QAccessible::Name) : QString();
    QString fault;
    // The order of the tests matters: the first one rules out a null interface for those after it,
    // and the holder is tested for null before its name is read. Only the first fault found is
    // reported.
    if (!accessible || accessible->role() != QAccessible::RadioButton)
        fault = QStringLiteral("not a radio button");
    else if (said != cellName)
        fault = QStringLiteral("named \"%1\", not \"%2\"").arg(said, cellName);
    else if (accessible->text(QAccessible::Description) != place)
        fault = QStringLiteral("described as \"%1\", not \"%2\"").arg(accessible->text(QAccessible::Description), place);
    else if (!accessible->state().checkable || accessible->state().checked)
        fault = QStringLiteral("not an unchecked checkable cell");
    else if (!holder || holder->object() != cell->parentWidget() || holder->role() != QAccessible::Grouping)
        fault = QStringLiteral("not inside its holder's group");
    else if (holder->text(QAccessible::Name) != itemName)
        fault = QStringLiteral("holder named \"%1\", not \"%2\"").arg(holder->text(QAccessible::Name), itemName);
    if (fault.isEmpty()) {
        // The last test changes the cell: it is checked to see whether the accessible state
        // follows. The cell is not unchecked afterwards, and a cell that is already checked fails
        // the test for an unchecked one above.
        cell->setChecked(true);
        if (!accessible->state().checked)
            fault = QStringLiteral("not checked when checked");
    }
    if (!fault.isEmpty() && why)
        *why = cell->objectName() + QStringLiteral(": ") + fault;
    return fault.isEmpty();
}

bool ShowActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    // Activation arrives through the event loop, so keys sent before this wait ends could miss the
    // window. False means that the time ran out.
    return QTest::qWaitForWindowActive(window, WindowSystemTimeout);
}

QPoint ScrollPosition(const QScrollArea *box)
{
    return {box->horizontalScrollBar()->value(), box->verticalScrollBar()->value()};
}

QPoint ScrollToShare(QScrollArea *box, const QPointF &share)
{
    QScrollBar *across = box->horizontalScrollBar();
    QScrollBar *down = box->verticalScrollBar();
    // The share runs from 0 to 1 on each axis and assumes bars that start at 0. With a maximum of
    // 300, a share of 0.25 scrolls to 75.
    across->setValue(qRound(across->maximum() * share.x()));
    down->setValue(qRound(down->maximum() * share.y()));
    // Reads the bars back, since setValue keeps a value within the bar's range and the position
    // reached may differ from the one asked for.
    return ScrollPosition(box);
}

bool LiesInView(const QWidget *widget, const QScrollArea *box)
{
    const QRect place(widget->mapTo(box->viewport(), QPoint(0, 0)), widget->size());
    // The whole widget has to be inside; a single row or column cut off by the viewport's edge
    // gives false.
    return box->viewport()->rect().contains(place);
}

bool MouseAnswerKeepsView(QWidget *cell, QScrollArea *box, const QPointF &view, QString *why)
{
    // The position is taken after scrolling and before the click, so any later difference comes
    // from the answer.
    const QPoint scroll = ScrollToShare(box, view);
    QTest::mouseClick(cell, Qt::LeftButton);
    QString fault;
    // An answered row is expected to hide, so a cell that is still visible means the click did not
    // count as an answer.
    if (cell->isVisible())
        fault = QStringLiteral("the row stays");
    else if (!cell->window()->isAncestorOf(QApplication::focusWidget()))
        fault = QStringLiteral("the focus has left the window");
    else if (ScrollPosition(box) != scroll)
        fault = QStringLiteral("the view moves from (%1, %2) to (%3, %4)")
                        .arg(scroll.x()).arg(scroll.y())
                        .arg(ScrollPosition(box).x()).arg(ScrollPosition(box).y());
    // Written on success as well, where nothing follows the colon; the return value tells the
    // outcome.
    if (why)
        *why = cell->objectName() + QStringLiteral(": ") + fault;
    return fault.isEmpty();
}

bool StatementsAreReadBeforeHolders(QWidget *client, const QList<QWidget *> &holders,
                                    const QList<QWidget *> &statements, QString *why)
{
    const QList<QWidget *> order = AccessibleChildren(client);
    for (QWidget *holder : holders) {
        const QList<QWidget *> beside = StatementsBeside(statements, holder, client);
        const qsizetype at = order.indexOf(holder);
        // The statements must be the unbroken run just before the holder, from top to bottom: with
        // two statements and the holder at index 5 they are entries 3 and 4. A holder missing from
        // the order has index -1, which the size comparison catches before mid is called.
        if (beside.isEmpty() || at < beside.size() || order.mid(at - beside.size(), beside.size()) != beside) {
            if (why)
                *why = holder->objectName() + QStringLiteral(" is not read right after its statement");
            return false;
        }
    }
    return true;
}

void PressKey(Qt::Key key, QStringList *keys)
{
    // Without a focus widget the key goes to the active window. With neither, nothing is sent.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    // Noted before it is sent, so the list also holds a key that found no target.
    if (keys)
        *keys << QKeySequence(key).toString();
    // Qt gives the keypad's Enter its own key code, and a real press of it carries the keypad
    // modifier.
    if (target)
        QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

bool AnswerEveryItemByKeys(const QWidget *window, int limit, QStringList *keys)
{
    const auto cellsLeft = [window] {
        // Looks the cells up again each time, as every answer may hide some. Cells that are merely
        // scrolled out of view still count as left.
        const QList<QRadioButton *> cells = window->findChildren<QRadioButton *>();
        return std::any_of(cells.begin(), cells.end(),
                           [window](const QRadioButton *cell) { return cell->isVisibleTo(window); });
    };
    // The limit counts every key, Tab and Space alike, so an item takes at least one press and
    // usually more. It also ends the loop when the focus never reaches a cell. A window without
    // visible cells succeeds with no key pressed.
    for (int i = 0; i < limit && cellsLeft(); ++i) {
        const bool onCell = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        // Space answers with the cell that has the focus; from anywhere else Tab moves on.
        // Progress depends on an answered row hiding, because otherwise the focus would stay on
        // the cell and Space would repeat.
        PressKey(onCell ? Qt::Key_Space : Qt::Key_Tab, keys);
    }
    return !cellsLeft();
}

bool TabTo(const QWidget *target, int limit, QStringList *keys)
{
    // Presses nothing if the target already has the focus; otherwise at most as many Tabs as the
    // limit allows.
    for (int i = 0; i < limit && QApplication::focusWidget() != target; ++i)
        PressKey(Qt::Key_Tab, keys);
    return QApplication::focusWidget() == target;
}

bool FinishByKeys(QWidget *questionnaire, QWidget *next, QWidget *results, QWidget *result,
                  const std::function<bool()> &revealed, QStringList *keys, QString *why)
{
    // Joins the keys pressed so far into the reason, so a caller that passes why has to pass keys
    // too.
    const auto fail = [&](const QString &step) {
        if (why)
            *why = step + QStringLiteral(" after ") + keys->join(QLatin1Char(' '));
        return false;
    };
    if (!QTest::qWaitForWindowActive(questionnaire, WindowSystemTimeout))
        return fail(QStringLiteral("the questionnaire window is not active"));
    if (!AnswerEveryItemByKeys(questionnaire, 400, keys))
        return fail(QStringLiteral("answer cells are left"));
    // With no next button given, Return goes straight to the control that has the focus after the
    // last answer.
    if (next && !TabTo(next, 20, keys))
        return fail(QStringLiteral("the focus does not reach ") + next->objectName());
    PressKey(Qt::Key_Return, keys);
    // The window must be visible as soon as the key press returns; only its activation is waited
    // for, since the following Tabs depend on it.
    if (!results->isVisible() || !QTest::qWaitForWindowActive(results, WindowSystemTimeout))
        return fail(QStringLiteral("the results window is not open and active"));
    if (!TabTo(result, 10, keys))
        return fail(QStringLiteral("the focus does not reach ") + result->objectName());
    PressKey(Qt::Key_Enter, keys);
    if (!revealed())
        return fail(QStringLiteral("no result is revealed"));
    PressKey(Qt::Key_Escape, keys);
    // Escape must close the results window and leave the questionnaire open; both are tested
    // because closing the two together would satisfy the first half.
    if (results->isVisible() || !questionnaire->isVisible())
        return fail(QStringLiteral("Escape does not close the results window alone"));
    return true;
}

bool FitsTheScreenAndReaches(TForm &form, const QRect &designed, const QWidget *target,
                             QString *why)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, WindowSystemTimeout))
        return false;
    const QRect area = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    // Each side is cut to the screen's area separately: a design of 800 x 900 on an area of 1024 x
    // 768 becomes 800 x 768.
    const QSize size = designed.size().boundedTo(area.size());
    QString fault;
    // The frame must lie within the area in either case. If the designed rectangle fits there,
    // position and size must match it exactly; otherwise only the size is compared, as the window
    // had to move or shrink.
    if (!area.contains(frame))
        fault = QStringLiteral("lies outside the screen's area");
    else if (area.contains(designed) ? frame != designed : frame.size() != size)
        fault = QStringLiteral("is not as designed or fitted");

    QScrollArea *box = form.ScrollBox();
    // Scrolls to the far end both ways, so the check suits a target near the bottom of the form.
    box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    const QRect seen(target->mapTo(box->viewport(), QPoint(0, 0)), target->size());
    const QRect view = box->viewport()->rect();
    // Vertically the target has to be wholly in view, while horizontally an overlap is enough.
    if (fault.isEmpty() && (seen.top() < view.top() || seen.bottom() > view.bottom() || !view.intersects(seen)))
        fault = target->objectName() + QStringLiteral(" cannot be scrolled into view");
    if (!fault.isEmpty() && why) {
        *why = QStringLiteral("%1 at (%2, %3) %4 x %5 on an area (%6, %7) %8 x %9 %10")
                       .arg(form.objectName()).arg(frame.x()).arg(frame.y()).arg(frame.width())
                       .arg(frame.height()).arg(area.x()).arg(area.y()).arg(area.width())
                       .arg(area.height()).arg(fault);
    }
    return fault.isEmpty();
}

bool InkScalesWithTheScreen(QWidget *window, const QString &name, const TFont &design,
                            QString *why)
{
    window->show();
    auto *control = window->findChild<QWidget *>(name);
    if (!QTest::qWaitForWindowExposed(window, WindowSystemTimeout) || !control) {
        if (why)
            *why = name + QStringLiteral(" is not shown");
        return false;
    }
    const QString caption = CaptionOf(control);
    const QImage drawn = control->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    // The inset keeps the control's border out of the count and puts the left column, which
    // InkRows takes as background, beside the caption.
    const QRect inside = control->contentsRect().adjusted(3, 2, -3, -2);
    // The grab is in device pixels, the widget's rectangle in logical ones: at a ratio of 2 an
    // inset of 3 starts at column 6.
    const QRect scaledInside(inside.topLeft() * ratio, inside.size() * ratio);
    const int ink = InkRows(drawn, scaledInside);

    // The yardstick: the same caption in the design font at scale 1, black on white, in an image
    // with one pixel per logical pixel.
    QImage reference(control->size(), QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    painter.setFont(ResolveFont(design, 1.0));
    painter.setPen(Qt::black);
    painter.drawText(control->contentsRect(), Qt::AlignCenter, caption);
    painter.end();
    const int referenceInk = InkRows(reference, inside);

    // A caption without ink in the reference gives 0, which fails the comparison instead of
    // dividing by zero.
    const qreal scale = referenceInk > 0 ? qreal(ink) / referenceInk : 0;
    // Allows a quarter of the ratio for hinting and rounding. At a ratio of 2 the ink may be 1.5
    // to 2.5 times the reference; text drawn at its old height and left unscaled gives about 1 and
    // fails.
    const bool scales = qAbs(scale - ratio) <= 0.25 * ratio;
    if (!scales && why) {
        *why = QStringLiteral("%1: ink %2 device pixels tall at ratio %3, %4 at ratio 1: %5")
                       .arg(control->objectName()).arg(ink).arg(ratio).arg(referenceInk).arg(caption);
    }
    return scales;
}

bool CaptionFits(const QLabel *panel, QString *why)
{
    const QFontMetrics metrics(panel->font());
    const QRect inside = panel->contentsRect();
    const int width = metrics.horizontalAdvance(panel->text());
    // A line break fails at once, since the width is measured as for a single line. The height is
    // not looked at.
    const bool fits = !panel->text().contains(QLatin1Char('\n')) && width <= inside.width();
    if (!fits && why) {
        *why = QStringLiteral("%1: caption %2 px wide in %3 px: %4")
                       .arg(panel->objectName()).arg(width).arg(inside.width()).arg(panel->text());
    }
    return fits;
}

bool LinesFit(const QPlainTextEdit *memo, QString *why)
{
    // The layout wraps to the width the memo gets when shown, so line counts taken earlier would
    // mean nothing.
    if (!memo->isVisible()) {
        if (why)
            *why = memo->objectName() + QStringLiteral(" is not shown, so it has not wrapped");
        return false;
    }
    const QTextDocument *document = memo->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const qreal margin = document->documentMargin();
    const QFontMetricsF metrics(memo->font());
    // The document's margin takes room on both sides: a viewport 200 wide with a margin of 4
    // leaves 192 for text.
    const qreal width = memo->viewport()->width() - 2 * margin;
    qreal height = 2 * margin;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        height += layout->blockBoundingRect(block).height();
        // The line count catches a wrapped line. The width catches one that is too long where
        // wrapping is off, as it then stays a single line.
        if (block.layout()->lineCount() != 1 || metrics.horizontalAdvance(block.text()) > width) {
            if (why) {
                *why = QStringLiteral("%1: line %2 wraps: %3")
                               .arg(memo->objectName()).arg(block.blockNumber() + 1).arg(block.text());
            }
            return false;
        }
    }
    // The height holds all blocks and the margins above and below, so text that would need
    // vertical scrolling fails.
    if (height > memo->viewport()->height()) {
        if (why) {
            *why = QStringLiteral("%1: lines need %2 px of %3")
                           .arg(memo->objectName()).arg(height).arg(memo->viewport()->height());
        }
        return false;
    }
    return true;
}

QStringList LinesEndingOnAShortWord(std::span<const std::string_view> lines)
{
    // An opening quote or bracket leaves the word after it as short; a comma or a full
    // stop after a word closes the clause, and the word may end the line.
    static const QRegularExpression opening(QStringLiteral("^[«„\"(]+"));
    QStringList found;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const QString line = QString::fromUtf8(lines[index].data(), qsizetype(lines[index].size()));
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList hanging;
        // Takes words off the end until one is not short, so a line ending in «и не» reports both,
        // in their order. Case is ignored, and a word with a comma attached matches no entry and
        // stops the search.
        while (!words.isEmpty() && ShortWords.contains(words.last().toLower().remove(opening)))
            hanging.prepend(words.takeLast());
        if (!hanging.isEmpty()) {
            found << QStringLiteral("line %1 ends with «%2»: %3")
                             .arg(index + 1).arg(hanging.join(QLatin1Char(' ')), line);
        }
    }
    return found;
}

void PressKeyOn(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Goes to the native window rather than to a widget, so Qt picks the receiver as it does for
    // real input. The window needs a handle, which it has once it has been shown.
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void RepeatAndReleaseKeyOn(QWidget *window, Qt::Key key, int repeats)
{
    const QString text = QTest::keyToAscii(key) ? QString(QLatin1Char(QTest::keyToAscii(key))) : QString();
    // Imitates a held key: each repeat is a release and a press, both flagged as automatic. The
    // first press is not sent here. Two repeats send four such events, then the release below.
    for (int i = 0; i < repeats; ++i) {
        QTest::simulateEvent(window->windowHandle(), false, key, Qt::NoModifier, text, true);
        QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, text, true);
    }
    // The only release without the repeat flag, by which a receiver can tell that the key has
    // really been let go.
    QTest::simulateEvent(window->windowHandle(), false, key, Qt::NoModifier, text, false);
}

double RelativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        // Undoes the sRGB encoding, as light adds up only in linear values; the darkest channels
        // follow a straight line, the others a power curve.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Dividing the lighter by the darker makes the order of the colours irrelevant and the result
    // at least 1. Black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage GrabAround(const QWidget *control, int margin, QRect *place)
{
    // Drawn from the nearest ancestor that fills its background, as the screen shows it.
    QWidget *parent = control->parentWidget();
    // Stops at the window at the latest, so the walk ends there even if no ancestor fills its
    // background. The control itself must have a parent.
    while (!parent->autoFillBackground() && !parent->isWindow())
        parent = parent->parentWidget();
    const QRect geometry(control->mapTo(parent, QPoint(0, 0)), control->size());
    // Cut to the parent's edges, so the margin may be narrower on a side where the control lies
    // close to one.
    const QRect area = geometry.adjusted(-margin, -margin, margin, margin).intersected(parent->rect());
    const QImage image = parent->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    // Taken from the area actually grabbed, not from the margin: a control at x = 2 with a margin
    // of 6 is grabbed from 0 and lies at 2 in the image, not at 6.
    const QRect logical = geometry.translated(-area.topLeft());
    *place = QRect((QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize());
    return image;
}

bool MarkStandsOut(const QImage &plain, const QImage &marked, const QRect &place, QString *why)
{
    const auto fail = [why](const QString &fault) {
        if (why)
            *why = fault;
        return false;
    };
    // The two images are compared pixel by pixel, so they must cover the same area at the same
    // scale.
    if (plain.size() != marked.size() || marked.isNull())
        return fail(QStringLiteral("the images differ in size"));
    const int width = marked.width();
    const int height = marked.height();
    // The mark: the pixels that the focus changes by at least 3:1.
    std::vector<bool> mark(std::size_t(width * height));
    const auto inMark = [&](int x, int y) {
        // A point outside the image counts as unmarked, which lets the loops below look past the
        // edges without checks of their own.
        return x >= 0 && y >= 0 && x < width && y < height && mark[std::size_t(y * width + x)];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            mark[std::size_t(y * width + x)] = ContrastRatio(plain.pixelColor(x, y), marked.pixelColor(x, y)) >= 3;
    }

    const QPoint centre = place.center();
    const std::array<QPoint, 4> directions{QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
    for (const QPoint &step : directions) {
        QPoint at = centre;
        // Walks from the control's centre until it meets the mark or leaves the image. Meeting it
        // in all four directions is taken as enclosing, so a line under the control alone fails.
        while (at.x() >= 0 && at.y() >= 0 && at.x() < width && at.y() < height && !inMark(at.x(), at.y()))
            at += step;
        if (!inMark(at.x(), at.y()))
            return fail(QStringLiteral("no mark encloses the control towards (%1, %2)").arg(step.x()).arg(step.y()));
    }

    // Three logical pixels in device pixels, rounded up: a ratio of 1.5 gives 4.5 and so a reach
    // of 5.
    const int reach = int(std::ceil(3 * marked.devicePixelRatio()));
    int bordering = 0;
    int faint = 0;
    // Starts at the highest ratio there is, so any fainter pixel replaces it.
    double worst = 21;
    QPoint worstAt;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool borders = false;
            // A pixel borders the mark if it is outside it and one of its eight neighbours is
            // inside.
            for (int dy = -1; dy <= 1 && !borders && !inMark(x, y); ++dy) {
                for (int dx = -1; dx <= 1 && !borders; ++dx)
                    borders = inMark(x + dx, y + dy);
            }
            if (!borders)
                continue;
            const QColor around = marked.pixelColor(x, y);
            // The best contrast within reach counts, not that of the nearest mark pixel, so a
            // smoothed edge between the surroundings and a strong mark does no harm.
            double best = 1;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (inMark(x + dx, y + dy))
                        best = std::max(best, ContrastRatio(around, marked.pixelColor(x + dx, y + dy)));
                }
            }
            ++bordering;
            if (best < 3)
                ++faint;
            if (best < worst) {
                worst = best;
                worstAt = QPoint(x, y);
            }
        }
    }
    // Leaves room for what happens to touch the mark, such as a letter of a caption nearby.
    if (faint * 20 > bordering) {
        // More than one bordering pixel in twenty must be faint to get here: of 100, five pass and
        // six fail. The reason names the faintest pixel with its colour and place.
        return fail(QStringLiteral("the mark stands out by less than 3:1 from %1 of the %2 pixels around it, "
                                   "by %3:1 from %4 at (%5, %6)")
                            .arg(faint).arg(bordering).arg(worst, 0, 'f', 2)
                            .arg(marked.pixelColor(worstAt).name()).arg(worstAt.x()).arg(worstAt.y()));
    }
    return true;
}

TAccessibilityLog::TAccessibilityLog()
{
    // Filtering on the application shows the log the events of every widget, so the QApplication
    // must exist first and only what happens from now on is recorded.
    qApp->installEventFilter(this);
}

QStringList TAccessibilityLog::Announcements() const
{
    QStringList texts;
    for (const QString &entry : m_entries) {
        if (entry.startsWith(QStringLiteral("announce ")))
            texts << entry.mid(9);
    }
    return texts;
}

bool TAccessibilityLog::eventFilter(QObject *watched, QEvent *event)
{
    // Only widgets being shown or gaining the focus matter; everything else is passed over before
    // the accessible interface is queried.
    if (!watched->isWidgetType() || (event->type() != QEvent::Show && event->type() != QEvent::FocusIn))
        return false;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(watched);
    // A focus change is logged by object name even without an accessible interface. A shown widget
    // is logged only if its role is Notification, with the name it has at that moment.
    if (event->type() == QEvent::FocusIn)
        m_entries << QStringLiteral("focus ") + watched->objectName();
    else if (accessible && accessible->role() == QAccessible::Notification)
        m_entries << QStringLiteral("announce ") + accessible->text(QAccessible::Name);
    // False lets the event go on to its widget, so logging does not alter what is being tested.
    return false;
}

} // namespace questionnaire::testing
