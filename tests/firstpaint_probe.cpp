// A test-only module that a test loads into a program with LD_PRELOAD: once the first pass
// that paints one of the program's windows has ended, it writes "first paint done" on standard
// error, where the dynamic loader's log goes too, and ends the run.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class TFirstPaintProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_painted = true;
            // Queued, so that it runs once the whole pass has painted.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("first paint done\n", stderr);
                std::fflush(stderr);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};

void InstallFirstPaintProbe()
{
    qApp->installEventFilter(new TFirstPaintProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintProbe)
