// A test-only module that tst_ends_when_closed loads into a program with LD_PRELOAD: it
// closes the program's first window as the window's close box does, as soon as the window
// is shown, before the compositor has answered, or once it is first exposed, as
// QUESTIONNAIRE_CLOSE_AT says ("shown" or "exposed"), and then writes "closed" on standard
// output. It also has the threads on which Qt's Wayland platform reads the compositor's
// messages come back from every wait 50 ms late, as a thread woken on a busy machine may:
// where the end of a run depends on how soon they run, the run then shows it every time
// rather than once in a while.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// The name that Qt's Wayland platform gives its reading threads, as the kernel keeps it
// (15 characters).
constexpr char ReadingThread[] = "WaylandEventThr";

bool OnReadingThread()
{
    char name[16] = {};
    prctl(PR_GET_NAME, name);
    return std::strncmp(name, ReadingThread, sizeof ReadingThread - 1) == 0;
}

class TCloseProbe : public QObject
{
public:
    explicit TCloseProbe(QObject *parent)
        : QObject(parent), m_atShow(qEnvironmentVariable("QUESTIONNAIRE_CLOSE_AT") == QLatin1String("shown"))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_window && !m_closing && event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_window = static_cast<QWidget *>(watched)->windowHandle();
            if (m_atShow)
                CloseSoon();
        } else if (!m_closing && m_window && watched == m_window && event->type() == QEvent::Expose
                   && m_window->isExposed()) {
            CloseSoon();
        }
        return false;
    }

private:
    // Closes once the event that the module saw has been handled.
    void CloseSoon()
    {
        m_closing = true;
        QTimer::singleShot(0, this, [this] {
            if (m_window)
                m_window->close();
            std::printf("closed\n");
            std::fflush(stdout);
        });
    }

    const bool m_atShow;
    bool m_closing = false;
    QPointer<QWindow> m_window;
};

void InstallCloseProbe()
{
    qApp->installEventFilter(new TCloseProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallCloseProbe)

// Stands in for the C library's, for every wait of the process; a reading thread, once woken,
// lets its mutex go and comes back 50 ms later.
extern "C" int pthread_cond_wait(pthread_cond_t *condition, pthread_mutex_t *mutex)
{
    using TWait = int (*)(pthread_cond_t *, pthread_mutex_t *);
    static const TWait wait = [] {
        void *found = dlvsym(RTLD_NEXT, "pthread_cond_wait", "GLIBC_2.3.2");
        return reinterpret_cast<TWait>(found ? found : dlsym(RTLD_NEXT, "pthread_cond_wait"));
    }();
    const int result = wait(condition, mutex);
    if (result == 0 && OnReadingThread()) {
        pthread_mutex_unlock(mutex);
        usleep(50000);
        pthread_mutex_lock(mutex);
    }
    return result;
}
