// The clicks: untimed ones sent straight to a control, and the timed ones, through the X
// server with XTest where there is one.
#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <functional>
#include <optional>

#include <xcb/xcb.h>

class QAction;
class QWidget;

namespace questionnaire {
class TForm;
}

namespace benchmark {

// Presses and releases the left mouse button in the middle of a control, the events sent
// straight to it.
void Click(QWidget *control);

// Gives the clicks that are timed. On an X server they go through the window system as a
// respondent's do: XTest moves the pointer onto the control and presses the button, the
// window settles, and the release, which runs the command, starts the clock. Elsewhere the
// press and the release are sent straight to the control, or the menu command triggered,
// and both are timed. Each click is timed until the end of the last repaint that follows
// it; nothing, if none follows within a second.
class TClicker
{
public:
    TClicker();

    bool OnXServer() const { return m_connection != nullptr; }

    // Clicks the centre of `area` of `control`, its whole rectangle when `area` is empty.
    std::optional<double> TimedClick(QWidget *control, QRect area = {});

    // Runs a command on the window's menu bar as the respondent does: a click on it on an
    // X server, its action triggered elsewhere.
    std::optional<double> TimedCommand(questionnaire::TForm &window, QAction *command);

private:
    std::optional<double> Timed(const std::function<void()> &input);

    void Fake(std::uint8_t type, std::uint8_t detail, QPoint root = {});

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

} // namespace benchmark
