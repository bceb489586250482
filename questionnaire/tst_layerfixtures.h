// What the window layer's tests build their windows from: a window's design, and a holder of
// three answer cells.
#pragma once

#include "windowlayer.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace questionnaire::layerfixtures {

inline TFormDesign Design(const QString &name, const QRect &outer, const QSize &content = {100, 100},
                          const QPoint &scroll = {})
{
    TFormDesign design;
    design.Name = name;
    design.Caption = name;
    design.Outer = outer;
    design.Content = content;
    design.InitialScroll = scroll;
    return design;
}

// Three cells in one holder, as an item's answer cells are laid out.
struct Holder
{
    explicit Holder(QWidget *parent)
        : box(parent, QStringLiteral("GroupBox1"), QRect(0, 0, 200, 40))
    {
        for (int i = 0; i < 3; ++i) {
            cells[i] = new TRadioButton(&box, QStringLiteral("RadioButton%1").arg(i + 1),
                                        QRect(10 + 60 * i, 8, 17, 17));
        }
    }
    TGroupBox box;
    TRadioButton *cells[3];
};

} // namespace questionnaire::layerfixtures
