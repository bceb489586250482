// How the player's steps reach the windows: where a widget lies, a point where a click
// reaches it, and keys and clicks delivered as the window system delivers them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace questionnaire::testing {

// Where a widget lies in the coordinates of one of its ancestors.
QRect PlaceIn(const QWidget *widget, const QWidget *ancestor);

// A point of the window where a click reaches `widget`: on the part of it that its
// ancestors show, not covered by another control. None if the tries find no such point.
std::optional<QPoint> PointOn(const QWidget *widget, quint32 pick);

// The window system activates the window that the respondent clicks or types into.
void Activate(QWidget *window);

// Keys and clicks reach a window the way the window system delivers them, so that an open
// modal message keeps them from the other windows.
void Key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key going down and staying down, until RepeatAndReleaseKeyOn lets it go.
void KeyDown(QWidget *window, Qt::Key key);
void TypeText(QWidget *window, const QString &text);
void ClickAt(QWidget *window, QPoint point);

} // namespace questionnaire::testing
