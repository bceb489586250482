// Controls found by their names, by their types and by where they lie in the client area.
#include "controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace questionnaire::testing {

// A null pointer, or a control of none of these types, gives an empty string.
QString CaptionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    return {};
}

// `ancestor` must be a parent of the widget at some level, as mapTo requires. The centre rounds
// down: a width of 10 gives x 4.
QPoint CentreIn(const QWidget *widget, const QWidget *ancestor)
{
    return widget->mapTo(ancestor, widget->rect().center());
}

// The cell's centre must lie within the heading's width, edges included, and below its bottom
// edge. A heading at x 100, 50 wide, covers centres 100 to 149. If several match, the first in the
// list wins, not the nearest.
QWidget *HeadingAbove(const QList<QWidget *> &headings, const QWidget *cell,
                      const QWidget *client)
{
    const QPoint centre = CentreIn(cell, client);
    for (QWidget *heading : headings) {
        const QRect area(heading->mapTo(client, QPoint(0, 0)), heading->size());
        if (area.left() <= centre.x() && centre.x() <= area.right() && area.bottom() < centre.y())
            return heading;
    }
    return nullptr;
}

// The number is the caption's place in `columns`, not the heading's place on screen. 0 means
// either no heading above the cell or a caption that `columns` lacks, since indexOf then gives -1.
int ColumnUnderHeading(const QStringList &columns, const QList<QWidget *> &headings,
                       const QWidget *cell, const QWidget *client)
{
    const QWidget *heading = HeadingAbove(headings, cell, client);
    return heading ? int(columns.indexOf(CaptionOf(heading))) + 1 : 0;
}

// Compares heights only, so a candidate may lie on either side of the cell; the first match in the
// list wins.
QWidget *BesideInRow(const QList<QWidget *> &candidates, const QWidget *cell,
                     const QWidget *client)
{
    const QPoint centre = CentreIn(cell, client);
    for (QWidget *candidate : candidates) {
        const QRect area(candidate->mapTo(client, QPoint(0, 0)), candidate->size());
        if (area.top() <= centre.y() && centre.y() <= area.bottom())
            return candidate;
    }
    return nullptr;
}

// Tests the statement's centre against the holder's height, the reverse of BesideInRow, so that
// one tall holder can gather several statements. A holder at y 40, 30 high, takes centres 40 to
// 69. The sort makes the result independent of the order of `statements`.
QList<QWidget *> StatementsBeside(const QList<QWidget *> &statements, const QWidget *holder,
                                  const QWidget *client)
{
    const int top = holder->mapTo(client, QPoint(0, 0)).y();
    const int bottom = top + holder->height() - 1;
    QList<QWidget *> beside;
    for (QWidget *statement : statements) {
        const int centre = CentreIn(statement, client).y();
        if (top <= centre && centre <= bottom)
            beside << statement;
    }
    std::sort(beside.begin(), beside.end(), [client](const QWidget *a, const QWidget *b) {
        return a->mapTo(client, QPoint(0, 0)).y() < b->mapTo(client, QPoint(0, 0)).y();
    });
    return beside;
}

// Finds the holders through their radio buttons, at any depth; the cells of one holder share a
// parent, which is listed once. Sorting by height replaces the order in which the controls were
// created.
QList<QWidget *> AnswerHolders(const QWidget *client)
{
    QList<QWidget *> holders;
    for (const QRadioButton *cell : client->findChildren<QRadioButton *>()) {
        if (!holders.contains(cell->parentWidget()))
            holders << cell->parentWidget();
    }
    std::sort(holders.begin(), holders.end(), [client](const QWidget *a, const QWidget *b) {
        return a->mapTo(client, QPoint(0, 0)).y() < b->mapTo(client, QPoint(0, 0)).y();
    });
    return holders;
}

// Widgets at the same height share a place: with tops at 10, 40 and 40, both lower ones get 2.
int PlaceFromTop(const QList<QWidget *> &widgets, const QWidget *widget, const QWidget *client)
{
    const int y = widget->mapTo(client, QPoint(0, 0)).y();
    return 1 + int(std::count_if(widgets.begin(), widgets.end(), [&](const QWidget *other) {
               return other->mapTo(client, QPoint(0, 0)).y() < y;
           }));
}

QList<QWidget *> PanelsWhere(const QWidget *client, const std::function<bool(const QLabel *)> &which)
{
    QList<QWidget *> panels;
    // Direct children only, so a label nested inside another control is not offered to `which`.
    for (QLabel *panel : client->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (which(panel))
            panels << panel;
    }
    return panels;
}

// Takes the first descendant of that name; `root` itself is not searched. True says that a click
// was sent to the widget's centre, not that it had an effect.
bool ClickNamed(const QWidget *root, const QString &name)
{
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
        // Asks whether the widget would be seen once its window is shown, so the answer also holds
        // for a window not yet shown, and a hidden parent in between counts as hidden.
        if (widget->isVisibleTo(widget->window()))
            names << widget->objectName();
    }
    return names;
}

QStringList MenuCommands(const QMainWindow &window)
{
    QStringList commands;
    for (const QAction *command : window.menuBar()->actions()) {
        // An entry that opens a submenu ends in " >", which tells it from a plain command: name
        // "N1" and text "File" give "N1 File >".
        commands << command->objectName() + QLatin1Char(' ') + command->text()
                        + (command->menu() ? QStringLiteral(" >") : QString());
    }
    return commands;
}

} // namespace questionnaire::testing
