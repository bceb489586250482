// A test-only module that the package tests load into a program with LD_PRELOAD: when the
// program's first window is shown, it prints what the test checks about that window and
// ends the run. The programs themselves thus need no option or setting for being tested.
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

// Reports the window's caption, its window class (what X11's WM_CLASS names and a desktop
// entry's StartupWMClass must match), the sizes at which its icon draws, which of the faces
// the windows are drawn with are known to the program, and the Qt platform it runs on.
void Report(const QWidget &window)
{
    QStringList iconSizes;
    for (int size : {16, 256}) {
        if (!window.windowIcon().pixmap(size).isNull())
            iconSizes << QString::number(size);
    }
    QStringList faces;
    const QStringList families = QFontDatabase::families();
    for (const char *face : {"MS Sans Serif", "Tahoma", "Liberation Serif"}) {
        if (families.contains(QLatin1String(face)))
            faces << QLatin1String(face);
    }
    std::printf("shown: %s\nclass: %s\nicon: %s\nfonts: %s\nplatform: %s\n",
                qPrintable(window.windowTitle()), qPrintable(QCoreApplication::applicationName()),
                qPrintable(iconSizes.join(QLatin1Char(' '))), qPrintable(faces.join(QLatin1Char(';'))),
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
}

// Reports the first window when it is shown and ends the run once the platform has put
// that window on the screen (its first expose): a Wayland compositor has then configured
// it. Qt 6.4's Wayland client can hang at exit when the run ends before that, with the
// compositor's first answers still on their way.
class TShowProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_reported && event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_reported = true;
            m_window = static_cast<QWidget *>(watched)->windowHandle();
            Report(*static_cast<QWidget *>(watched));
        } else if (m_window && watched == m_window && event->type() == QEvent::Expose
                   && m_window->isExposed()) {
            m_window = nullptr;
            // The quit waits for the event loop, which the window may be shown before.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_reported = false;
    QPointer<QWindow> m_window;
};

void InstallShowProbe()
{
    qApp->installEventFilter(new TShowProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallShowProbe)
