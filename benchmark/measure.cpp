// The paint probe, the timed application's notes of repaints and presses, and settling.
#include "measure.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace benchmark {

void Fail(const std::string &message)
{
    std::fprintf(stderr, "benchmark: %s\n", message.c_str());
    std::exit(1);
}

// Returns false on every path, so the probe only observes and each event still reaches its
// receiver.
bool TPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    if (m_seen || static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    m_seen = true;
    // The exchange empties m_painted, so it cannot run twice; the queued call waits for the event
    // loop instead of running inside the first paint event.
    if (m_painted)
        QMetaObject::invokeMethod(this, std::exchange(m_painted, {}), Qt::QueuedConnection);
    return false;
}

bool TTimedApplication::notify(QObject *receiver, QEvent *event)
{
    // Type and origin are read before delivery, since a handler may delete the receiver.
    const QEvent::Type type = event->type();
    // The window system's events reach the window first and the control after it.
    const bool fromWindowSystem = event->spontaneous() && receiver->isWindowType();
    const bool handled = QApplication::notify(receiver, event);
    switch (type) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::Expose:
        m_lastRepaintNs = NowNs();
        break;
    case QEvent::MouseButtonPress:
        // Adds 1 for the window's event and 0 for the control's copy, so one press counts once.
        m_presses += fromWindowSystem;
        break;
    case QEvent::MouseButtonRelease:
        m_releases += fromWindowSystem;
        break;
    default:
        break;
    }
    return handled;
}

std::int64_t QuietNs(bool onXServer)
{
    return onXServer ? 20'000'000 : 5'000'000;
}

void Settle(std::int64_t quietNs)
{
    const std::int64_t start = NowNs();
    // Counting from the later of the two times gives pending repaints a full quiet period to
    // appear, even when the last repaint is long past.
    do
        QCoreApplication::processEvents();
    while (NowNs() - std::max(start, App().LastRepaintNs()) < quietNs);
}

} // namespace benchmark
