// Scroll positions and places in the view, read from the scroll bars and the viewport, and
// a shown window's frame compared with its screen's free area.
#include "views.h"

#include "questionnaire/windowlayer.h"
#include "windowsystem.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace questionnaire::testing {

QPoint ScrollPosition(const QScrollArea *box)
{
    return {box->horizontalScrollBar()->value(), box->verticalScrollBar()->value()};
}

QPoint ScrollToShare(QScrollArea *box, const QPointF &share)
{
    QScrollBar *across = box->horizontalScrollBar();
    QScrollBar *down = box->verticalScrollBar();
    // With a maximum of 200 a share of 0.5 scrolls to 100. Where the content fits the view the
    // maximum is 0, and the position stays 0 whatever the share.
    across->setValue(qRound(across->maximum() * share.x()));
    down->setValue(qRound(down->maximum() * share.y()));
    // The position is read back from the bars, since rounding and clamping may make it differ from
    // the share asked for.
    return ScrollPosition(box);
}

bool LiesInView(const QWidget *widget, const QScrollArea *box)
{
    // Mapping to the viewport takes the current scroll position into account; the widget must be a
    // descendant of the viewport.
    const QRect place(widget->mapTo(box->viewport(), QPoint(0, 0)), widget->size());
    return box->viewport()->rect().contains(place);
}

bool MouseAnswerKeepsView(QWidget *cell, QScrollArea *box, const QPointF &view, QString *why)
{
    // The position actually reached is the baseline for the comparison after the click.
    const QPoint scroll = ScrollToShare(box, view);
    QTest::mouseClick(cell, Qt::LeftButton);
    QString fault;
    // The first failing condition is the one reported. Having no focus widget at all counts as the
    // focus having left the window. The scroll position is compared last, because passing the
    // focus on can itself make a scroll area move.
    if (cell->isVisible())
        fault = QStringLiteral("the row stays");
    else if (!cell->window()->isAncestorOf(QApplication::focusWidget()))
        fault = QStringLiteral("the focus has left the window");
    else if (ScrollPosition(box) != scroll)
        fault = QStringLiteral("the view moves from (%1, %2) to (%3, %4)")
                        .arg(scroll.x()).arg(scroll.y())
                        .arg(ScrollPosition(box).x()).arg(ScrollPosition(box).y());
    if (why)
        *why = cell->objectName() + QStringLiteral(": ") + fault;
    return fault.isEmpty();
}

bool HeightInView(const QWidget *target, const QScrollArea *box, QString *why)
{
    const QRect seen(target->mapTo(box->viewport(), QPoint(0, 0)), target->size());
    const QRect view = box->viewport()->rect();
    // QRect's bottom is the last row inside, so the comparison is inclusive: in a view 200 high, a
    // target 20 high at 180 ends on row 199 and passes. Sideways, any overlap is enough.
    if (seen.top() >= view.top() && seen.bottom() <= view.bottom() && view.intersects(seen))
        return true;
    if (why) {
        const QScrollBar *bar = box->verticalScrollBar();
        *why = QStringLiteral("%1 spans %2..%3 of a view 0..%4 high, the view scrolled to %5 of %6")
                       .arg(target->objectName()).arg(seen.top()).arg(seen.bottom() + 1)
                       .arg(view.height()).arg(bar->value()).arg(bar->maximum());
    }
    return false;
}

bool FitsTheScreenAndReaches(TForm &form, const QRect &designed, const QWidget *target,
                             QString *why)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, WindowSystemTimeout))
        return false;
    const QRect area = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    // Each dimension is limited on its own: 900 x 700 on an area of 1280 x 650 becomes 900 x 650.
    const QSize size = designed.size().boundedTo(area.size());
    QString fault;
    // Where the designed rectangle lies within the area, the frame must equal it in place and
    // size. Elsewhere only the size is compared, as the position is already bound by the frame
    // lying inside the area.
    if (!area.contains(frame))
        fault = QStringLiteral("lies outside the screen's area");
    else if (area.contains(designed) ? frame != designed : frame.size() != size)
        fault = QStringLiteral("is not as designed or fitted");

    QScrollArea *box = form.ScrollBox();
    box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    // The scroll check runs only when the frame is right, so an earlier fault is not overwritten.
    if (fault.isEmpty() && !HeightInView(target, box))
        fault = target->objectName() + QStringLiteral(" cannot be scrolled into view");
    if (!fault.isEmpty() && why) {
        *why = QStringLiteral("%1 at (%2, %3) %4 x %5 on an area (%6, %7) %8 x %9 %10")
                       .arg(form.objectName()).arg(frame.x()).arg(frame.y()).arg(frame.width())
                       .arg(frame.height()).arg(area.x()).arg(area.y()).arg(area.width())
                       .arg(area.height()).arg(fault);
    }
    return fault.isEmpty();
}

} // namespace questionnaire::testing
