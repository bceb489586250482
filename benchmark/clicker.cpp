// The untimed and the timed clicks, and XTest's fake input on Qt's X connection.
#include "clicker.h"

#include "measure.h"
#include "questionnaire/windowlayer.h"

#include <QAction>
#include <QMenuBar>
#include <QMouseEvent>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xtest.h>

#include <cstdlib>

namespace benchmark {

// sendEvent() runs the handlers before it returns, so the control has acted by the end of the
// call, while its repaint may still wait for the event loop. These events are not spontaneous, so
// TTimedApplication does not count them.
void Click(QWidget *control)
{
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

TClicker::TClicker()
{
    // The offscreen platform may answer for X11 too, without a connection of its own.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    m_connection = x11->connection();
    // The reply belongs to the connection's cache and must not be freed here.
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
    if (!xtest || !xtest->present)
        Fail("the X server has no XTEST extension, through which the benchmark clicks");
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

std::optional<double> TClicker::TimedClick(QWidget *control, QRect area)
{
    if (!OnXServer())
        return Timed([control] { Click(control); });
    if (area.isEmpty())
        area = control->rect();
    // Qt's logical coordinates become the device pixels that XTest expects: at a ratio of 2, (150,
    // 40) becomes (300, 80).
    const QPointF native = QPointF(control->mapToGlobal(area.center())) * control->devicePixelRatioF();
    Fake(XCB_MOTION_NOTIFY, 0, native.toPoint());
    // Moving the pointer may repaint the control under it; that has to be over before the button
    // goes down.
    Settle(QuietNs(true));
    const int presses = App().Presses();
    Fake(XCB_BUTTON_PRESS, 1);
    const std::int64_t pressed = NowNs();
    // The press comes back through the event loop, so its arrival is awaited before settling. On
    // failure the button is released first, or the X server would keep it down.
    while (App().Presses() == presses) {
        QCoreApplication::processEvents();
        if (NowNs() - pressed > 1'000'000'000) {
            Fake(XCB_BUTTON_RELEASE, 1);
            Fail("a click through the X server reached no window of the program");
        }
    }
    // The control's pressed look is painted here, outside the timed part.
    Settle(QuietNs(true));
    return Timed([this] { Fake(XCB_BUTTON_RELEASE, 1); });
}

std::optional<double> TClicker::TimedCommand(questionnaire::TForm &window, QAction *command)
{
    if (!OnXServer())
        return Timed([command] { command->trigger(); });
    QMenuBar *bar = window.menuBar();
    // actionGeometry() is in the menu bar's own coordinates, as TimedClick() expects of its area.
    return TimedClick(bar, bar->actionGeometry(command));
}

std::optional<double> TClicker::Timed(const std::function<void()> &input)
{
    const int releases = App().Releases();
    const std::int64_t start = NowNs();
    input();
    for (;;) {
        QCoreApplication::processEvents();
        const std::int64_t now = NowNs();
        const std::int64_t last = App().LastRepaintNs();
        // On an X server a repaint counts only once the release has arrived, so that a stray one
        // cannot end the timing early.
        const bool arrived = !OnXServer() || App().Releases() > releases;
        // The quiet time proves that a repaint was the last but is left out of the figure.
        // Offscreen, with repaints ending 3 and 6 ms after the start, the 3 ms gap is under the 5
        // ms limit, so the loop goes on to about 11 ms and returns 6.
        if (arrived && last > start && now - last >= QuietNs(OnXServer()))
            return Ms(last - start);
        if (now - start > 1'000'000'000)
            return std::nullopt;
    }
}

// `root` matters for motion only, where detail 0 means an absolute position; for a button, detail
// is its number, 1 being the left.
void TClicker::Fake(std::uint8_t type, std::uint8_t detail, QPoint root)
{
    xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME,
                        type == XCB_MOTION_NOTIFY ? m_root : XCB_NONE, std::int16_t(root.x()),
                        std::int16_t(root.y()), 0);
    // A round trip: the server has acted on the input before the reply comes.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

} // namespace benchmark
