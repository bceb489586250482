// Finding a window's controls and reading its table as it lies on screen: the heading
// above a cell and its column, the statements and holders of a row, controls by name and
// the commands of the menu bar.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QMainWindow;

namespace questionnaire::testing {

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

// The panels placed directly on a window's client area that satisfy `which`.
QList<QWidget *> PanelsWhere(const QWidget *client, const std::function<bool(const QLabel *)> &which);

// The descendant of `root` with the given object name and type; null if there is none.
template <typename T>
T *Named(const QWidget *root, const QString &name)
{
    return root->findChild<T *>(name);
}

// Clicks the named descendant of `root` as a user would; false if there is none.
bool ClickNamed(const QWidget *root, const QString &name);

// The object names of the widgets that are visible within their window.
QStringList VisibleNames(const QList<QWidget *> &widgets);

// The commands on a window's menu bar, left to right, as "name caption"; a command that
// opens a submenu is marked with " >".
QStringList MenuCommands(const QMainWindow &window);

} // namespace questionnaire::testing
