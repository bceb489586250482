// Start-up and run of a program: title, message box, translations, look, event loop.
#include "forms.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace questionnaire {

namespace {

QString &StoredTitle()
{
    static QString title;
    return title;
}

// Centred on the screen rather than over the window that asked for it; placed once the
// box has taken its final size, which happens as it is shown.
class TMessageBox : public QMessageBox
{
public:
    explicit TMessageBox(const QString &text)
        : QMessageBox(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok)
    {
        setObjectName(QStringLiteral("Message"));
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect area = geometry();
            area.moveCenter(screen->geometry().center());
            setGeometry(area);
        }
    }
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

void ShowMessage(const QString &text)
{
    TMessageBox box(text);
    box.exec();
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

void RequireGraphicalSession(const char *program)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    }
    const QByteArray name = QFileInfo(QString::fromLocal8Bit(program)).fileName().toLocal8Bit();
    std::fprintf(stderr, "%s: нужен графический сеанс (X11 или Wayland) / needs a graphical "
                         "session (X11 or Wayland)\n", name.constData());
    std::exit(1);
}

void InitializeApplication()
{
    LoadToolkitTranslations();
    // Every program carries its own icon under this one resource name, so that its windows
    // show it without an icon theme (tests carry none); the desktop file name lets a Wayland
    // desktop match the windows with the program's menu entry and its icon.
    const QString icon = QStringLiteral(":/questionnaire/icon.svg");
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUESTIONNAIRE_ID_PREFIX ".")
                                        + QCoreApplication::applicationName());
    // One look on every desktop, so that controls keep their designed proportions.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Only the main window's closing ends a run; another window closed only hides.
    QApplication::setQuitOnLastWindowClosed(false);
}

int RunApplication(TForm &mainForm)
{
    QObject::connect(&mainForm, &TForm::Closed, qApp, [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::quit();
    });
    mainForm.show();
    return QApplication::exec();
}

} // namespace questionnaire
