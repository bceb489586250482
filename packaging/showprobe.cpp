// A test-only module that the package tests load into a program with LD_PRELOAD: when the
// program's first window is shown, it prints what the test checks about that window and
// ends the run. The programs themselves thus need no option or setting for being tested.
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Reports the window's caption, its window class (what X11's WM_CLASS names and a desktop
// entry's StartupWMClass must match), the sizes at which its icon draws and which of the
// faces the windows are drawn with are known to the program.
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
    std::printf("shown: %s\nclass: %s\nicon: %s\nfonts: %s\n", qPrintable(window.windowTitle()),
                qPrintable(QCoreApplication::applicationName()),
                qPrintable(iconSizes.join(QLatin1Char(' '))), qPrintable(faces.join(QLatin1Char(';'))));
    std::fflush(stdout);
}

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
            Report(*static_cast<QWidget *>(watched));
            // The window is shown before the event loop runs, so the quit waits for the loop.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_reported = false;
};

void InstallShowProbe()
{
    qApp->installEventFilter(new TShowProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallShowProbe)
