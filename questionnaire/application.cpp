// Start-up and run of a program: title, message box, translations, look, event loop.
#include "windowlayer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>
#include <QtPlugin>
#include <qpa/qplatformnativeinterface.h>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// The style's images, the window icon and any other PNG file are read by Qt's own decoder
// without loading every image-format plugin first (pngimages.cpp).
Q_IMPORT_PLUGIN(TPngImagePlugin)

namespace questionnaire {

namespace {

QString &StoredTitle()
{
    static QString title;
    return title;
}

// The screen of the window that asks for a message: the active one, or the primary screen
// where none is.
QScreen *ScreenAsking()
{
    const QWidget *asking = QApplication::activeWindow();
    return asking && asking->screen() ? asking->screen() : QGuiApplication::primaryScreen();
}

// Centred on the screen of the window that asked for it rather than over that window, so
// that on two screens it opens where the respondent looks; placed once the box has taken
// its final size, which happens as it is shown.
class TMessageBox : public QMessageBox
{
public:
    TMessageBox(const QString &text, const QString &accessibleName)
        : QMessageBox(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok)
    {
        setObjectName(QStringLiteral("Message"));
        // A screen reader would call the box by its title, the program's Latin name.
        setAccessibleName(accessibleName);
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (m_screen) {
            QRect area = geometry();
            area.moveCenter(m_screen->geometry().center());
            setGeometry(area);
        }
    }

private:
    QPointer<QScreen> m_screen = ScreenAsking();
};

} // namespace

QString ApplicationTitle()
{
    if (!StoredTitle().isEmpty())
        return StoredTitle();
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void SetApplicationTitle(const QString &title)
{
    StoredTitle() = title;
}

void ShowMessage(const QString &text, const QString &accessibleName)
{
    TMessageBox box(text, accessibleName);
    box.exec();
}

void ShowAuthorshipNote(std::string_view note)
{
    ShowMessage(ToQString(note), QStringLiteral("Об авторе"));
}

void LoadToolkitTranslations()
{
    // The programs speak Russian only, so the toolkit's own texts (a text box's context
    // menu, a message's button) do too, whatever the desktop's language.
    static QTranslator translator;
    if (translator.isEmpty()
        && translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
}

namespace {

// Why a window system could not be opened, in Russian and in English.
struct TUnopened
{
    QString Russian;
    QString English;
};

// Whether an X server answers on DISPLAY, as Qt's X11 platform would connect to it.
std::optional<TUnopened> ProbeX11()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return TUnopened{QStringLiteral("дисплей X11 не задан (DISPLAY)"),
                         QStringLiteral("no X11 display is set (DISPLAY)")};
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (opened)
        return std::nullopt;
    return TUnopened{QStringLiteral("дисплей X11 «%1» не открывается").arg(display),
                     QStringLiteral("the X11 display \"%1\" cannot be opened").arg(display)};
}

// Whether a compositor listens on the Wayland socket that Qt's Wayland platform would
// connect to: WAYLAND_DISPLAY, or wayland-0, in XDG_RUNTIME_DIR unless it is a path.
std::optional<TUnopened> ProbeWayland()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return std::nullopt;
    const QString name = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            ? QStringLiteral("wayland-0") : qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!name.startsWith(QLatin1Char('/')) && runtime.isEmpty())
        return TUnopened{QStringLiteral("сокет Wayland «%1» не найти без XDG_RUNTIME_DIR").arg(name),
                         QStringLiteral("the Wayland socket \"%1\" cannot be found without XDG_RUNTIME_DIR").arg(name)};
    const QString path = name.startsWith(QLatin1Char('/')) ? name : runtime + QLatin1Char('/') + name;
    const QByteArray file = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool opened = false;
    if (std::size_t(file.size()) < sizeof address.sun_path) {
        std::memcpy(address.sun_path, file.constData(), std::size_t(file.size()));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        opened = socket >= 0
                && ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        if (socket >= 0)
            ::close(socket);
    }
    if (opened)
        return std::nullopt;
    return TUnopened{QStringLiteral("сокет Wayland «%1» не открывается").arg(path),
                     QStringLiteral("the Wayland socket \"%1\" cannot be opened").arg(path)};
}

// The platforms that Qt tries, in its order: those QT_QPA_PLATFORM lists; without it,
// Wayland where the session names it, and X11.
QStringList PlatformsTried()
{
    const QString forced = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!forced.isEmpty()) {
        QStringList names;
        for (const QString &entry : forced.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            names << entry.section(QLatin1Char(':'), 0, 0);
        return names;
    }
    QStringList names;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
        names << QStringLiteral("wayland");
    }
    return names << QStringLiteral("xcb");
}

} // namespace

// Qt ends with a core dump when no platform opens. Only X11 and Wayland are probed: any
// other platform named (offscreen, minimal, a frame buffer) is Qt's to open.
void RequireGraphicalSession(const char *program)
{
    const QByteArray name = QFileInfo(QString::fromLocal8Bit(program)).fileName().toLocal8Bit();
    const bool anySession = !qEnvironmentVariableIsEmpty("DISPLAY")
            || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
            || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (!anySession) {
        std::fprintf(stderr, "%s: нужен графический сеанс (X11 или Wayland) / needs a graphical "
                             "session (X11 or Wayland)\n", name.constData());
        std::exit(1);
    }
    QStringList russian;
    QStringList english;
    for (const QString &platform : PlatformsTried()) {
        std::optional<TUnopened> unopened;
        if (platform == QLatin1String("xcb"))
            unopened = ProbeX11();
        else if (platform.startsWith(QLatin1String("wayland")))
            unopened = ProbeWayland();
        else
            return;
        if (!unopened)
            return;
        if (!russian.contains(unopened->Russian)) {
            russian << unopened->Russian;
            english << unopened->English;
        }
    }
    std::fprintf(stderr, "%s: не удаётся открыть графический сеанс: %s / cannot open a graphical "
                         "session: %s\n", name.constData(),
                 russian.join(QStringLiteral("; ")).toUtf8().constData(),
                 english.join(QStringLiteral("; ")).toUtf8().constData());
    std::exit(1);
}

void InitializeApplication()
{
    LoadToolkitTranslations();
    // Every program carries its own icon as :/questionnaire/icon-<size>.png, drawn from its
    // icon.svg when it is built, so that its windows show it without an icon theme (tests
    // carry none) and without Qt's SVG support; the desktop file name lets a Wayland desktop
    // match the windows with the program's menu entry and its icon.
    const QDir resources(QStringLiteral(":/questionnaire"));
    QStringList sizes = resources.entryList({QStringLiteral("icon-*.png")});
    // Smallest first, the order in which Qt hands a window manager the sizes of an SVG icon.
    std::sort(sizes.begin(), sizes.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    QIcon icon;
    for (const QString &file : sizes)
        icon.addFile(resources.filePath(file));
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUESTIONNAIRE_ID_PREFIX ".")
                                        + QCoreApplication::applicationName());
    // One look on every desktop, so that controls keep their designed proportions.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Only the main window's closing ends a run; another window closed only hides.
    QApplication::setQuitOnLastWindowClosed(false);
}

namespace {

// Qt 6.4's Wayland platform reads the compositor's messages on two threads: one that the main
// thread prepares each read for, and one for frame callbacks, and a read is done only once
// every thread prepared for it has come to it. A read prepared as the event loop ends can be
// left untaken, its thread told to stop before it gets to it; as Qt then closes the
// connection, the frame thread waits for that read for good and the program never ends. A
// round trip from the main thread, once the loop is over and no read is prepared any more,
// reads too, and so returns only when each thread has taken up the read prepared for it.
void SettleWaylandConnection()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    void *display = native ? native->nativeResourceForIntegration("wl_display") : nullptr;
    // The platform's own Wayland client library, which it has loaded; the programs link none.
    void *client = display ? dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD) : nullptr;
    if (!client)
        return;
    using TRoundTrip = int (*)(void *);
    if (const auto roundTrip = reinterpret_cast<TRoundTrip>(dlsym(client, "wl_display_roundtrip")))
        roundTrip(display);
    dlclose(client);
}

} // namespace

int ExecApplication(TForm &mainForm)
{
    QObject::connect(&mainForm, &TForm::Closed, qApp, [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::quit();
    });
    mainForm.show();
    const int status = QApplication::exec();
    SettleWaylandConnection();
    return status;
}

} // namespace questionnaire
