// The questionnaire window's scroll view and the screen: scroll positions, what lies in
// view, a mouse answer that keeps the view, and a window that fits its screen's free area.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

class QScrollArea;
class QWidget;

namespace questionnaire {
class TForm;
} // namespace questionnaire

namespace questionnaire::testing {

// The view's scroll position, horizontal and vertical.
QPoint ScrollPosition(const QScrollArea *box);

// Scrolls the view to the given share of each scroll range (0 the start, 1 the end) and
// returns the position reached.
QPoint ScrollToShare(QScrollArea *box, const QPointF &share);

// Whether the whole of the widget lies inside the view.
bool LiesInView(const QWidget *widget, const QScrollArea *box);

// Whether all of `target`'s height and some of its width lie inside the view; if not,
// `why` says where it lies and where the view is scrolled.
bool HeightInView(const QWidget *target, const QScrollArea *box, QString *why = nullptr);

// Scrolls the view to the given share of its ranges and clicks the answer cell with the
// mouse, its window being active, so that the press gives the cell the focus and hiding
// its row passes the focus on. True if the row went and the view stayed where it was.
bool MouseAnswerKeepsView(QWidget *cell, QScrollArea *box, const QPointF &view,
                          QString *why = nullptr);

// Whether a shown window lies within the available area of its screen, with the outer
// geometry `designed` where that fits there, moved and reduced no more than it must
// elsewhere; and whether scrolling its content to the end brings all of `target`'s height
// and some of its width into view.
bool FitsTheScreenAndReaches(TForm &form, const QRect &designed, const QWidget *target,
                             QString *why);

} // namespace questionnaire::testing
