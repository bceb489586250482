/*
 * Helpers that let the window tests drive Qt widgets and ask about them. Geometry questions map
 * widgets into the coordinates of a common ancestor or of a scroll area's viewport before
 * comparing rectangles. The fit and answer checks return a bool and explain a failure through an
 * optional string. The one state shared between calls is the message handler saved when the filter
 * is installed, so that must happen before the filter can pass anything on.
 */
#include "testsupport.h"

#include <QAbstractButton>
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
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <array>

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

// The handler that FilterOffscreenNotes passes messages on to; IgnoreOffscreenPlatformNotes() sets
// it.
QtMessageHandler RunnerHandler = nullptr;

void FilterOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both conditions must hold: other warnings, and messages of another type with the same words,
    // still go on to the runner.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    RunnerHandler(type, context, message);
}

bool InCp1251(QChar c)
{
    const char16_t u = c.unicode();
    // Newline and tab are the only control characters accepted; a carriage return or 0x7F makes
    // the text fail.
    if (u == u'\n' || u == u'\t' || (u >= 0x20 && u < 0x7F))
        return true;
    // These 64 code points run without a gap, but the letters Ё and ё lie outside them, so the
    // table has to be searched as well.
    if (u >= 0x0410 && u <= 0x044F)
        return true;
    return std::find(Cp1251Extra.begin(), Cp1251Extra.end(), u) != Cp1251Extra.end();
}

} // namespace

void IgnoreOffscreenPlatformNotes()
{
    const QtMessageHandler previous = qInstallMessageHandler(FilterOffscreenNotes);
    // On a second call the previous handler is the filter itself; saving it would make the filter
    // call itself without end.
    if (previous != FilterOffscreenNotes)
        RunnerHandler = previous;
}

bool RepresentableInCp1251(const QString &text)
{
    // The test runs over UTF-16 units, so a character stored as a surrogate pair fails on its
    // first half. An empty text passes.
    return std::all_of(text.begin(), text.end(), InCp1251);
}

QStringList TextsOf(const QWidget *window)
{
    // Texts come grouped by kind of control, not in screen order, and findChildren() also returns
    // hidden and deeply nested ones.
    QStringList texts{window->windowTitle()};
    for (const QAction *action : window->findChildren<QAction *>())
        texts << action->text();
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        texts << memo->toPlainText();
    // Controls without a caption add nothing to the list; repeated texts stay.
    texts.removeAll(QString());
    return texts;
}

QPoint CentreIn(const QWidget *widget, const QWidget *ancestor)
{
    return widget->mapTo(ancestor, widget->rect().center());
}

QWidget *HeadingAbove(const QList<QWidget *> &headings, const QWidget *cell,
                      const QWidget *client)
{
    const QPoint centre = CentreIn(cell, client);
    for (QWidget *heading : headings) {
        const QRect area(heading->mapTo(client, QPoint(0, 0)), heading->size());
        // QRect::right() is left + width - 1, so both ends are inclusive: a heading at 60 with
        // width 40 takes centres from 60 to 99. The first match in list order wins, not the
        // nearest heading.
        if (area.left() <= centre.x() && centre.x() <= area.right() && area.bottom() < centre.y())
            return heading;
    }
    return nullptr;
}

QWidget *BesideInRow(const QList<QWidget *> &candidates, const QWidget *cell,
                     const QWidget *client)
{
    const QPoint centre = CentreIn(cell, client);
    for (QWidget *candidate : candidates) {
        const QRect area(candidate->mapTo(client, QPoint(0, 0)), candidate->size());
        // Only the vertical extent counts, so a match may lie on either side of the cell, and a
        // list that holds the cell itself can return it.
        if (area.top() <= centre.y() && centre.y() <= area.bottom())
            return candidate;
    }
    return nullptr;
}

QList<QWidget *> PanelsWhere(const QWidget *client, const std::function<bool(const QLabel *)> &which)
{
    QList<QWidget *> panels;
    for (QLabel *panel : client->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (which(panel))
            panels << panel;
    }
    return panels;
}

bool ClickNamed(const QWidget *root, const QString &name)
{
    // True means that the widget was found, not that the click had an effect.
    auto *widget = root->findChild<QWidget *>(name);
    if (!widget)
        return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

QStringList VisibleNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets) {
        // Asking relative to the window gives the same answer while the window itself is hidden,
        // where isVisible() would be false for all its children.
        if (widget->isVisibleTo(widget->window()))
            names << widget->objectName();
    }
    return names;
}

QStringList MenuCommands(const QMainWindow &window)
{
    QStringList commands;
    for (const QAction *command : window.menuBar()->actions()) {
        // The parentheses are needed because ?: binds more loosely than +. A command named "N1"
        // with the caption "File" and a submenu gives "N1 File >".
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
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The timer fires once only, so if something other than a message box is the active modal
        // widget, Shown stays false.
        if (!box)
            return;
        seen.Shown = true;
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.ButtonCount = int(box->buttons().size());
        // The whole set of standard buttons is compared, so OK with Cancel gives false.
        // ButtonCount also counts custom buttons, which this set does not name.
        seen.OkOnly = box->standardButtons() == QMessageBox::Ok;
        seen.NoIcon = box->icon() == QMessageBox::NoIcon;
        seen.ApplicationModal = box->windowModality() == Qt::ApplicationModal;
        // The click comes last because it closes the box, which lets action() return. The box must
        // therefore have a standard OK button.
        box->button(QMessageBox::Ok)->click();
    });
    timer.start(0);
    action();
    return seen;
}

bool ShowActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    // Activation arrives as an event, so this runs the event loop until the window is active or
    // the wait times out.
    return QTest::qWaitForWindowActive(window);
}

QPoint ScrollPosition(const QScrollArea *box)
{
    return {box->horizontalScrollBar()->value(), box->verticalScrollBar()->value()};
}

QPoint ScrollToShare(QScrollArea *box, const QPointF &share)
{
    QScrollBar *across = box->horizontalScrollBar();
    QScrollBar *down = box->verticalScrollBar();
    // The share is taken of the maximum, which presumes a range starting at 0: a maximum of 320
    // and a share of 0.5 give 160.
    across->setValue(qRound(across->maximum() * share.x()));
    down->setValue(qRound(down->maximum() * share.y()));
    return ScrollPosition(box);
}

bool LiesInView(const QWidget *widget, const QScrollArea *box)
{
    // Mapping to the viewport rather than to the box leaves out the frame and scroll bars. A
    // widget flush with the edge still counts as inside.
    const QRect place(widget->mapTo(box->viewport(), QPoint(0, 0)), widget->size());
    return box->viewport()->rect().contains(place);
}

bool MouseAnswerKeepsView(QWidget *cell, QScrollArea *box, const QPointF &view, QString *why)
{
    const QPoint scroll = ScrollToShare(box, view);
    QTest::mouseClick(cell, Qt::LeftButton);
    QString fault;
    // The first fault found is the one reported. A cell is not visible once its row is hidden,
    // even if the cell itself was never hidden.
    if (cell->isVisible())
        fault = QStringLiteral("the row stays");
    else if (!cell->window()->isAncestorOf(QApplication::focusWidget()))
        fault = QStringLiteral("the focus has left the window");
    else if (ScrollPosition(box) != scroll)
        fault = QStringLiteral("the view moves from (%1, %2) to (%3, %4)")
                        .arg(scroll.x()).arg(scroll.y())
                        .arg(ScrollPosition(box).x()).arg(ScrollPosition(box).y());
    // This is written on success too, leaving just the name and a colon, so callers should read it
    // only after false.
    if (why)
        *why = cell->objectName() + QStringLiteral(": ") + fault;
    return fault.isEmpty();
}

bool CaptionFits(const QLabel *panel, QString *why)
{
    const QFontMetrics metrics(panel->font());
    // The contents rectangle excludes the frame: a panel 125 wide with a 2 pixel frame leaves 121,
    // so a caption of 121 fits and one of 122 does not.
    const QRect inside = panel->contentsRect();
    const int width = metrics.horizontalAdvance(panel->text());
    const bool fits = !panel->text().contains(QLatin1Char('\n')) && width <= inside.width();
    if (!fits && why) {
        *why = QStringLiteral("%1: caption %2 px wide in %3 px: %4")
                       .arg(panel->objectName()).arg(width).arg(inside.width()).arg(panel->text());
    }
    return fits;
}

bool LinesFit(const QPlainTextEdit *memo, QString *why)
{
    if (!memo->isVisible()) {
        if (why)
            *why = memo->objectName() + QStringLiteral(" is not shown, so it has not wrapped");
        return false;
    }
    const QTextDocument *document = memo->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const qreal margin = document->documentMargin();
    const QFontMetricsF metrics(memo->font());
    // The document margin lies on both sides: a viewport of 296 with a margin of 4 leaves 288 for
    // text.
    const qreal width = memo->viewport()->width() - 2 * margin;
    qreal height = 2 * margin;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Asking for the rectangle lays out a block that has no lines yet, so it has to come
        // before lineCount() is read.
        height += layout->blockBoundingRect(block).height();
        // A block is one line of the text as given. The line count catches wrapping; the width
        // catches a line that runs past the edge without being wrapped.
        if (block.layout()->lineCount() != 1 || metrics.horizontalAdvance(block.text()) > width) {
            if (why) {
                *why = QStringLiteral("%1: line %2 wraps: %3")
                               .arg(memo->objectName()).arg(block.blockNumber() + 1).arg(block.text());
            }
            return false;
        }
    }
    if (height > memo->viewport()->height()) {
        if (why) {
            *why = QStringLiteral("%1: lines need %2 px of %3")
                           .arg(memo->objectName()).arg(height).arg(memo->viewport()->height());
        }
        return false;
    }
    return true;
}

} // namespace questionnaire::testing
