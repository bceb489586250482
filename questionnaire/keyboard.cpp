// The keyboard focus: how it was reached, whether the respondent can see it, its mark, the
// moves between answer rows, and the keys held across windows.
#include "windowlayer.h"
#include "windowlayer_p.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace questionnaire {

namespace {

// The scroll box whose content holds the control; null if there is none.
QScrollArea *ScrollBoxOf(const QWidget *control)
{
    for (QWidget *ancestor = control->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *box = qobject_cast<QScrollArea *>(ancestor); box && box->widget()
            && box->widget()->isAncestorOf(control)) {
            return box;
        }
    }
    return nullptr;
}

// Wholly in view; along a direction in which the control is as large as the view or
// larger, over all of the view's extent but perhaps its first or last pixel, as the view
// centres such a control and the centring rounds.
bool LiesInView(const QWidget *control)
{
    const QScrollArea *box = ScrollBoxOf(control);
    if (!box)
        return true;
    const QRect place(control->mapTo(box->viewport(), QPoint(0, 0)), control->size());
    const QSize view = box->viewport()->size();
    const auto inView = [](int start, int size, int viewSize) {
        if (size < viewSize)
            return start >= 0 && start + size <= viewSize;
        return std::min(start + size, viewSize) - std::max(start, 0) >= viewSize - 1;
    };
    return inView(place.left(), place.width(), view.width()) && inView(place.top(), place.height(), view.height());
}

// What a screen reader is told when a key only brings the focused control into view, so
// that the respondent knows what the next key acts on: the answer and its item for an
// answer cell («Очень часто, вопрос 1 из 32, ответ 1 из 5»), else the control's name and
// description.
QString WhereTheFocusIs(const QWidget *control)
{
    const QString name = control->accessibleName().isEmpty() ? control->property("text").toString()
                                                            : control->accessibleName();
    QString description = control->accessibleDescription();
    if (description.isEmpty())
        return name.simplified();
    if (qobject_cast<const TRadioButton *>(control)) {
        description[0] = description[0].toLower();
        return name + QStringLiteral(", ") + description;
    }
    return name.simplified() + QStringLiteral(". ") + description;
}

void BringIntoView(QWidget *control)
{
    if (QScrollArea *box = ScrollBoxOf(control))
        box->ensureWidgetVisible(control);
}

void FillFrame(QPainter &painter, const QRect &outer, int width, const QColor &color)
{
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), color);
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), color);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), color);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), color);
}

// The mark of a focus that the keyboard gave: a 2-pixel black outline with a white line
// inside it, so that one of the two stands out against any colour around it. An answer
// cell is too small to hold it, so the mark lies around the cell, on its holder; a button
// or a panel holds it along its own edges. Assistive technology passes over it, as over
// every focus frame, and the mouse goes through it.
class TFocusMark : public QFocusFrame
{
public:
    static constexpr int CellMargin = 4;

    explicit TFocusMark(QWidget *parent) : QFocusFrame(parent) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        FillFrame(painter, rect(), 2, Qt::black);
        FillFrame(painter, rect().adjusted(2, 2, -2, -2), 1, Qt::white);
    }
};

// How the control with the focus came by it, which decides whether the respondent can be
// taken to know where the focus is.
enum class TReach {
    Unseen,   // passed on by a click that hid the focused row, or given back to a window
    Opening,  // held as the window first opened
    Mouse,    // pressed on
    Keyboard, // moved there by a key, or shown by one
};

// Watches the application's input: key and mouse events go to the controls, not to the
// windows, and a focus change does not tell which of them caused it.
class TKeyboardFocus : public QObject
{
public:
    static TKeyboardFocus &Instance()
    {
        static QPointer<TKeyboardFocus> instance;
        if (!instance)
            instance = new TKeyboardFocus;
        return *instance;
    }

    bool ActsOnKeys(const QWidget *control) const
    {
        return control == m_focus && m_reach != TReach::Unseen && LiesInView(control);
    }

    void Show(QWidget *control)
    {
        const bool seen = ActsOnKeys(control);
        m_focus = control;
        m_reach = TReach::Keyboard;
        // A control already in view stays where the respondent sees it.
        if (!LiesInView(control))
            BringIntoView(control);
        UpdateMark();
        if (!seen)
            Announce(control, WhereTheFocusIs(control));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            m_lastInputIsKeyboard = true;
            return watched->isWidgetType()
                    && SwallowedElsewhere(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
            // A press on the control that has the focus already gives it no focus event,
            // but the respondent now sees where the focus is, as with any press; so too on
            // a pressable panel, which a press gives no focus of its own.
            if (watched == m_focus) {
                m_reach = TReach::Mouse;
                UpdateMark();
            }
            m_lastInputIsKeyboard = false;
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            m_lastInputIsKeyboard = false;
            break;
        case QEvent::FocusOut:
            if (watched->isWidgetType()) {
                // Qt passes the focus on from a control that is being hidden.
                const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
                m_passing = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                             || reason == Qt::OtherFocusReason)
                        && !static_cast<QWidget *>(watched)->isVisible();
                UpdateMark();
            }
            break;
        case QEvent::FocusIn:
            if (watched->isWidgetType())
                Reached(static_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event)->reason());
            break;
        default:
            break;
        }
        return false;
    }

private:
    TKeyboardFocus() : QObject(qApp) { qApp->installEventFilter(this); }

    void Reached(QWidget *widget, Qt::FocusReason reason)
    {
        const bool passing = std::exchange(m_passing, false);
        switch (reason) {
        case Qt::MouseFocusReason:
            m_focus = widget;
            m_reach = TReach::Mouse;
            break;
        case Qt::ActiveWindowFocusReason:
            m_focus = widget;
            m_reach = OpensFirst(widget->window()) ? TReach::Opening : TReach::Unseen;
            break;
        case Qt::MenuBarFocusReason:
        case Qt::PopupFocusReason:
        case Qt::NoFocusReason:
            // A menu takes the focus for a while and hands it back as it was.
            if (qobject_cast<QMenuBar *>(widget) || qobject_cast<QMenu *>(widget))
                break;
            if (widget != m_focus) {
                m_focus = widget;
                m_reach = TReach::Unseen;
            }
            break;
        default:
            m_focus = widget;
            if (passing && !m_lastInputIsKeyboard) {
                m_reach = TReach::Unseen;
            } else {
                m_reach = TReach::Keyboard;
                BringIntoView(widget);
            }
            break;
        }
        UpdateMark();
    }

    // Whether the window is being activated for the first time.
    bool OpensFirst(QWidget *window)
    {
        m_opened.removeAll(nullptr);
        if (m_opened.contains(window))
            return false;
        m_opened << window;
        return true;
    }

    // A key acts only in the window where it went down: its auto-repeats and its release
    // reaching another window, such as the one behind a message it dismissed, or a message
    // it opened, are swallowed, and so is an auto-repeat of a key not seen to go down, or
    // seen to come up already. A fresh press counts wherever it lands.
    bool SwallowedElsewhere(QWidget *receiver, QKeyEvent *event)
    {
        const int key = event->key();
        QWidget *window = receiver->window();
        if (event->type() != QEvent::KeyRelease && !event->isAutoRepeat()) {
            m_wentDown[key] = window;
            return false;
        }
        const auto held = m_wentDown.find(key);
        if (held == m_wentDown.end()) {
            if (!event->isAutoRepeat())
                return false;
            event->accept();
            return true;
        }
        const bool elsewhere = held->second != window;
        if (event->type() == QEvent::KeyRelease && !event->isAutoRepeat())
            m_wentDown.erase(held);
        if (elsewhere)
            event->accept();
        return elsewhere;
    }

    // The mark shows on the layer's own controls while the keyboard's focus is on them.
    void UpdateMark()
    {
        QWidget *marked = nullptr;
        if (m_reach == TReach::Keyboard && m_focus && m_focus->hasFocus())
            marked = m_focus;
        const bool cell = qobject_cast<TRadioButton *>(marked);
        if (marked && !cell && !qobject_cast<TButton *>(marked) && !qobject_cast<TPanel *>(marked))
            marked = nullptr;
        QWidget *host = cell ? marked->parentWidget() : marked;
        if (m_mark && (!marked || m_mark->parentWidget() != host)) {
            m_mark->hide();
            m_mark->deleteLater();
            m_mark = nullptr;
        }
        if (!marked)
            return;
        if (!m_mark)
            m_mark = new TFocusMark(host);
        const int margin = TFocusMark::CellMargin;
        m_mark->setGeometry(cell ? marked->geometry().adjusted(-margin, -margin, margin, margin)
                                 : marked->rect());
        m_mark->raise();
        m_mark->show();
    }

    bool m_lastInputIsKeyboard = false;
    bool m_passing = false;
    QPointer<QWidget> m_focus;
    TReach m_reach = TReach::Unseen;
    QList<QPointer<QWidget>> m_opened;
    std::map<int, QPointer<QWidget>> m_wentDown;
    QPointer<TFocusMark> m_mark;
};

struct TRow
{
    int Top;
    QList<TRadioButton *> Cells;
};

// The answer rows that can take the focus, top to bottom: the holders of visible, enabled
// cells, by where they lie in the window.
std::vector<TRow> RowsOf(const QWidget *window)
{
    std::map<QWidget *, TRow> byHolder;
    for (TRadioButton *cell : window->findChildren<TRadioButton *>()) {
        if (!cell->isVisibleTo(window) || !cell->isEnabled())
            continue;
        TRow &row = byHolder[cell->parentWidget()];
        row.Top = cell->parentWidget()->mapTo(window, QPoint(0, 0)).y();
        row.Cells << cell;
    }
    std::vector<TRow> rows;
    for (auto &[holder, row] : byHolder)
        rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const TRow &a, const TRow &b) { return a.Top < b.Top; });
    return rows;
}

// The row that a key moves to from row `at`; `at` itself where none lies that way.
std::size_t RowToward(const std::vector<TRow> &rows, std::size_t at, int key, int page)
{
    const std::size_t last = rows.size() - 1;
    switch (key) {
    case Qt::Key_Up:
        return at > 0 ? at - 1 : at;
    case Qt::Key_Down:
        return std::min(at + 1, last);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    case Qt::Key_PageUp: {
        std::size_t to = at > 0 ? at - 1 : at;
        while (to > 0 && rows[at].Top - rows[to - 1].Top <= page)
            --to;
        return to;
    }
    case Qt::Key_PageDown: {
        std::size_t to = std::min(at + 1, last);
        while (to < last && rows[to + 1].Top - rows[at].Top <= page)
            ++to;
        return to;
    }
    default:
        return at;
    }
}

int CentreX(const QWidget *cell)
{
    return cell->mapTo(cell->window(), cell->rect().center()).x();
}

} // namespace

void WatchKeyboardFocus()
{
    TKeyboardFocus::Instance();
}

bool FocusActsOnKeys(const QWidget *control)
{
    return TKeyboardFocus::Instance().ActsOnKeys(control);
}

void ShowKeyboardFocus(QWidget *control)
{
    TKeyboardFocus::Instance().Show(control);
}

bool IsNavigationKey(const QKeyEvent *event)
{
    const int key = event->key();
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && (MovesBetweenRows(key) || key == Qt::Key_Left || key == Qt::Key_Right);
}

bool MovesBetweenRows(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
}

void MoveBetweenRows(TRadioButton *from, int key)
{
    const std::vector<TRow> rows = RowsOf(from->window());
    const auto at = std::find_if(rows.begin(), rows.end(),
                                 [from](const TRow &row) { return row.Cells.contains(from); });
    if (at == rows.end()) {
        ShowKeyboardFocus(from);
        return;
    }
    const QScrollArea *box = ScrollBoxOf(from);
    const int page = box ? box->viewport()->height() : from->window()->height();
    const TRow &row = rows[RowToward(rows, std::size_t(at - rows.begin()), key, page)];
    if (row.Cells.contains(from)) {
        ShowKeyboardFocus(from);
        return;
    }
    const int x = CentreX(from);
    TRadioButton *to = *std::min_element(row.Cells.begin(), row.Cells.end(),
                                         [x](const QWidget *a, const QWidget *b) {
                                             return std::abs(CentreX(a) - x) < std::abs(CentreX(b) - x);
                                         });
    const bool back = key == Qt::Key_Up || key == Qt::Key_PageUp || key == Qt::Key_Home;
    to->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

} // namespace questionnaire
