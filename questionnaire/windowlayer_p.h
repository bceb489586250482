// Shared inside the window layer: the client area with its reading order, the accessibility
// hook, and the keyboard focus.
#pragma once

#include "windowlayer.h"

#include <QFocusFrame>
#include <QKeyEvent>
#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

namespace questionnaire {

// The client area of a window, which assistive technology may be told to read in an
// order of its own.
class TClientArea : public QWidget
{
public:
    QList<QWidget *> ReadingOrder() const
    {
        QList<QWidget *> order;
        for (QObject *child : children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            // The mark of the keyboard's focus is a focus frame, which is no control.
            if (!widget || widget->isWindow() || qobject_cast<QFocusFrame *>(widget)
                || order.contains(widget)) {
                continue;
            }
            const auto row = std::find_if(Rows.begin(), Rows.end(), [widget](const TItemRow &r) {
                return r.Holder == widget
                        || std::find(r.Statements.begin(), r.Statements.end(), widget) != r.Statements.end();
            });
            if (row == Rows.end()) {
                order << widget;
                continue;
            }
            for (QWidget *statement : row->Statements)
                order << statement;
            order << row->Holder;
        }
        return order;
    }

    std::vector<TItemRow> Rows;
};

void InstallAccessibleFactory();

// While it lives, a widget that never has a window holds the mouse, if nothing else does.
// Qt asks the window system where the pointer is for each control shown or hidden while the
// pointer is in the window (a round trip to an X server each), so as to tell the one under
// it, unless some widget has the mouse; the window system itself sees no grab.
class TPointerHold
{
public:
    TPointerHold();
    ~TPointerHold();

    TPointerHold(const TPointerHold &) = delete;
    TPointerHold &operator=(const TPointerHold &) = delete;

private:
    std::unique_ptr<QWidget> m_holder;
};

// The keys that press a button: Space, Return and Enter.
inline bool IsPressKey(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Starts watching, once for the application, how the focus moves, so that a key acts only
// on a control that the respondent can be taken to see has the focus, and the keyboard's
// focus is marked.
void WatchKeyboardFocus();

// Whether a key on the control with the focus may act on it: the keyboard or the mouse
// gave it the focus, or it held the focus as its window opened, rather than being handed
// it unseen (a click hid the focused row, a window was activated again); and it lies
// wholly in view.
bool FocusActsOnKeys(const QWidget *control);

// Brings the control with the focus into view and marks it as the keyboard's focus, on
// which keys then act. Where keys did not yet act on it (its focus unseen, or it lay out of
// view), a screen reader is told where the focus now is.
void ShowKeyboardFocus(QWidget *control);

// Keeps the description of `next` telling which of the rows' items are unanswered, by
// whether their holders are shown (see TForm::TellUnansweredItemsOn).
void TellUnansweredItems(QWidget *next, std::span<const TItemRow> rows);

// Whether the key moves the focus or the view, as the arrow and page keys, Home and End do.
bool IsNavigationKey(const QKeyEvent *event);

// Up and Down move the focus to the answer cell in the same column of the previous and
// next answer row that is shown, PageUp and PageDown by about a view's height of rows,
// Home and End to the first and last row. Where no row lies that way, the cell keeps the
// focus and is brought into view.
bool MovesBetweenRows(int key);
void MoveBetweenRows(TRadioButton *from, int key);

} // namespace questionnaire
