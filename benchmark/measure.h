// The clock, the instruments that tell inside one process when a window has repainted, and
// the end of a run that cannot be measured.
#pragma once

#include <QApplication>

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

class QWidget;

namespace benchmark {

// CLOCK_MONOTONIC is one clock for every process of the machine, so a child's reading
// can be set against the parent's reading taken just before the child was started.
inline std::int64_t NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline double Ms(std::int64_t ns)
{
    return double(ns) / 1e6;
}

// What cannot be measured ends the benchmark with a line that says why, and status 1.
[[noreturn]] void Fail(const std::string &message);

// Sees every paint event of the application and tells whether one has reached the watched
// window or one of its controls since Watch(). A window paints all its dirty controls in
// one pass of the event loop, so once that pass is over the window has repainted.
class TPaintProbe : public QObject
{
public:
    TPaintProbe() { qApp->installEventFilter(this); }

    // `painted`, if given, runs once, right after the pass that painted the window.
    void Watch(const QWidget *window, std::function<void()> painted = {})
    {
        m_window = window;
        m_seen = false;
        m_painted = std::move(painted);
    }
    bool Seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QWidget *m_window = nullptr;
    bool m_seen = false;
    std::function<void()> m_painted;
};

// The application of the interactions: notes when each repaint pass has ended (its paint
// events delivered and, for a window's pass, its image handed to the window system) and
// how many presses and releases of a mouse button have come from the window system.
class TTimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    std::int64_t LastRepaintNs() const { return m_lastRepaintNs; }
    int Presses() const { return m_presses; }
    int Releases() const { return m_releases; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::int64_t m_lastRepaintNs = 0;
    int m_presses = 0;
    int m_releases = 0;
};

inline TTimedApplication &App()
{
    return *static_cast<TTimedApplication *>(qApp);
}

// How long nothing may have painted before a window counts as settled: a pass of the
// event loop offscreen; on an X server also the way of the window system's events.
std::int64_t QuietNs(bool onXServer);

// Runs the event loop until nothing has painted for `quietNs`.
void Settle(std::int64_t quietNs);

} // namespace benchmark
