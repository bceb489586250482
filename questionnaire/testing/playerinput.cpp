/*
 * Sends keys, text and clicks to a window's native handle, which must exist by then, and finds
 * where a click can land. PointOn uses PlaceIn to cut a widget down to its visible part and
 * returns a point in the window's coordinates, as ClickAt takes it.
 */
#include "playerinput.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace questionnaire::testing {

QRect PlaceIn(const QWidget *widget, const QWidget *ancestor)
{
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

void Activate(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    // Activation arrives as events, which must be handled before a key relies on it.
    QCoreApplication::processEvents();
}

void Key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void KeyDown(QWidget *window, Qt::Key key)
{
    const char ascii = QTest::keyToAscii(key);
    QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier,
                         ascii ? QString(QLatin1Char(ascii)) : QString(), false);
}

void TypeText(QWidget *window, const QString &text)
{
    for (const QChar c : text) {
        // The key code comes from the capital, the text from the character itself: "a" is sent as
        // Key_A with the text "a".
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
    }
}

std::optional<QPoint> PointOn(const QWidget *widget, quint32 pick)
{
    const QWidget *window = widget->window();
    QRect area = PlaceIn(widget, window);
    for (const QWidget *ancestor = widget->parentWidget(); ancestor && ancestor != window;
         ancestor = ancestor->parentWidget()) {
        // A 40 pixel high widget with 10 pixels inside its scroll area keeps only those 10.
        area &= PlaceIn(ancestor, window);
    }
    if (area.isEmpty())
        return std::nullopt;
    // Seeded with pick, so the same pick and layout try the same points.
    QRandomGenerator random(pick);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QPoint point(area.left() + int(random.bounded(area.width())),
                           area.top() + int(random.bounded(area.height())));
        const QWidget *hit = window->childAt(point);
        // A null point would mean the window's centre to the test library.
        if (!point.isNull() && hit && (hit == widget || widget->isAncestorOf(hit)))
            return point;
    }
    return std::nullopt;
}

void ClickAt(QWidget *window, QPoint point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace questionnaire::testing
