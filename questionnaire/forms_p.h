// Shared inside the window layer: the client area with its reading order, and the accessibility hook.
#pragma once

#include "forms.h"

#include <QList>
#include <QWidget>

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
            if (!widget || widget->isWindow() || order.contains(widget))
                continue;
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

} // namespace questionnaire
