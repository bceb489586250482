// The window system under the tests: how long a test waits for it, the offscreen
// platform's notes kept from the test runner, a window shown and made active, and the
// wait until the window system is done with a window.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTest>

class QWidget;

namespace questionnaire::testing {

// How long a test waits for the window system to show, activate or move a window, in
// milliseconds: generous, for a loaded machine, where an X server and its window manager
// may take seconds; a wait that succeeds ends as soon as it can.
constexpr int WindowSystemTimeout = 60000;

// Silences the offscreen platform's notes on window operations it has no use for
// (raising a window, passing size hints to a window manager); every other message
// still reaches the test runner. Call from initTestCase().
void IgnoreOffscreenPlatformNotes();

// Shows a window and makes it the active one, so that a click gives the focus as on a
// desktop; false if it does not become active.
bool ShowActive(QWidget *window);

// Waits until the window system is done with a window just shown: `state()`, what the
// caller sees of the window (its size, its frame, its view), has not changed for half a
// second. False, with the reason in `why`, if it is still changing after 15 s.
template <typename State>
bool Settles(State state, QString *why)
{
    QElapsedTimer watch;
    watch.start();
    QElapsedTimer still;
    still.start();
    auto last = state();
    while (watch.elapsed() < 15000) {
        QTest::qWait(20);
        const auto now = state();
        if (now != last) {
            last = now;
            still.restart();
        } else if (still.elapsed() >= 500) {
            return true;
        }
    }
    *why = QStringLiteral("the window was still changing after 15 s");
    return false;
}

} // namespace questionnaire::testing
