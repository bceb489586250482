// The filter of the offscreen platform's notes, and the wait for a window to become
// active.
#include "windowsystem.h"

#include <QString>
#include <QTest>
#include <QWidget>

namespace questionnaire::testing {

namespace {

QtMessageHandler RunnerHandler = nullptr;

void FilterOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    RunnerHandler(type, context, message);
}

} // namespace

void IgnoreOffscreenPlatformNotes()
{
    const QtMessageHandler previous = qInstallMessageHandler(FilterOffscreenNotes);
    if (previous != FilterOffscreenNotes)
        RunnerHandler = previous;
}

bool ShowActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, WindowSystemTimeout);
}

} // namespace questionnaire::testing
