// Windows follow their screens while a program runs: a screen that shrinks (a resolution
// changed, a panel added), a window that lands on a smaller screen, a screen unplugged. The
// offscreen platform changes its screens at run time as a desktop does; the message of the
// "Автор" command opens on the screen of the window that asked for it.
#include "questionnaire/windowlayer.h"
#include "questionnaire/testing/windowsystem.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

using namespace questionnaire;

namespace {

struct TScreen
{
    const char *Name;
    QRect Geometry;
};

// Replaces the offscreen platform's screens: a screen of a name it had changes its
// geometry, one it did not have is plugged in, one left out is unplugged.
bool SetScreens(std::initializer_list<TScreen> screens)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using TSetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto set = native ? reinterpret_cast<TSetConfiguration>(
                             native->nativeResourceForIntegration("setConfiguration"))
                            : nullptr;
    if (!set)
        return false;
    QJsonArray list;
    for (const TScreen &screen : screens) {
        list.append(QJsonObject{{"name", screen.Name},
                                {"x", screen.Geometry.x()},
                                {"y", screen.Geometry.y()},
                                {"width", screen.Geometry.width()},
                                {"height", screen.Geometry.height()},
                                {"logicalDpi", 96},
                                {"dpr", 1}});
    }
    set(QJsonObject{{"screens", list}}, native);
    return true;
}

QScreen *ScreenNamed(const char *name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

TFormDesign Design(const QRect &outer, const QSize &content, const QPoint &scroll)
{
    TFormDesign design;
    design.Name = QStringLiteral("Form1");
    design.Caption = QStringLiteral("Form1");
    design.Outer = outer;
    design.Content = content;
    design.InitialScroll = scroll;
    return design;
}

// A questionnaire window as large as the largest program's, with content taller than the
// window, opened at the end of its range.
const QRect Designed(174, 49, 814, 681);
const QSize Content(793, 1200);

} // namespace

class TestScreenChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowFollowsItsScreenAsItShrinks_data();
    void windowFollowsItsScreenAsItShrinks();
    void windowLandingOnASmallerScreenIsFitted_data();
    void windowLandingOnASmallerScreenIsFitted();
    void messageOpensOnTheScreenOfTheAskingWindow();
};

void TestScreenChanges::initTestCase()
{
    questionnaire::testing::IgnoreOffscreenPlatformNotes();
    QVERIFY2(SetScreens({{"main", {0, 0, 1280, 1024}}}), "needs the offscreen platform");
}

void TestScreenChanges::init()
{
    QVERIFY(SetScreens({{"main", {0, 0, 1280, 1024}}}));
    QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 1024));
}

void TestScreenChanges::windowFollowsItsScreenAsItShrinks_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<QRect>("fitted");
    QTest::newRow("still large enough, the window stays")
            << QRect(0, 0, 1024, 768) << false << Designed;
    QTest::newRow("narrower than the window's right edge, the window moves left")
            << QRect(0, 0, 900, 800) << false << QRect(86, 49, 814, 681);
    QTest::newRow("smaller than the window, it is reduced to the screen")
            << QRect(0, 0, 800, 600) << false << QRect(0, 0, 800, 600);
    QTest::newRow("smaller than a window the respondent scrolled, it is reduced to the screen")
            << QRect(0, 0, 800, 600) << true << QRect(0, 0, 800, 600);
}

// What a respondent sees when the screen shrinks under a running program: the window lies
// inside the screen again, moved and reduced no more than it must, and its view stays
// where it was: at the end of the range where the respondent has not scrolled yet, where
// the respondent left it otherwise.
void TestScreenChanges::windowFollowsItsScreenAsItShrinks()
{
    QFETCH(QRect, screen);
    QFETCH(bool, scrolled);
    QFETCH(QRect, fitted);

    TForm form(Design(Designed, Content, QPoint(0, 5000)));
    form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.frameGeometry(), Designed);
    QScrollBar *bar = form.ScrollBox()->verticalScrollBar();
    if (scrolled)
        bar->setValue(100);

    QVERIFY(SetScreens({{"main", screen}}));
    QTRY_COMPARE(form.screen()->availableGeometry(), screen);
    QTRY_COMPARE(form.frameGeometry(), fitted);
    QCOMPARE(bar->value(), scrolled ? 100 : bar->maximum());
}

void TestScreenChanges::windowLandingOnASmallerScreenIsFitted_data()
{
    QTest::addColumn<bool>("unplugged");
    QTest::addColumn<QRect>("fitted");
    // A projector of 800 x 600 to the right of the main screen.
    QTest::newRow("moved onto it, the window is reduced to it") << false << QRect(1280, 0, 800, 600);
    QTest::newRow("its own screen unplugged, the window is brought onto it and reduced")
            << true << QRect(1280, 0, 800, 600);
}

void TestScreenChanges::windowLandingOnASmallerScreenIsFitted()
{
    QFETCH(bool, unplugged);
    QFETCH(QRect, fitted);
    QVERIFY(SetScreens({{"main", {0, 0, 1280, 1024}}, {"projector", {1280, 0, 800, 600}}}));
    QTRY_VERIFY(ScreenNamed("projector"));

    TForm form(Design(Designed, Content, QPoint(0, 5000)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.frameGeometry(), Designed);
    if (unplugged) {
        QVERIFY(SetScreens({{"projector", {1280, 0, 800, 600}}}));
        QTRY_VERIFY(!ScreenNamed("main"));
    } else {
        form.move(1400, 20);
    }
    QTRY_COMPARE(form.screen(), ScreenNamed("projector"));
    QTRY_COMPARE(form.frameGeometry(), fitted);
    const QScrollBar *bar = form.ScrollBox()->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
}

// On two screens, a message centred on the other screen than the window's would leave the
// program looking frozen: the window takes no input while the message is open.
void TestScreenChanges::messageOpensOnTheScreenOfTheAskingWindow()
{
    QVERIFY(SetScreens({{"main", {0, 0, 1280, 1024}}, {"second", {1280, 0, 1920, 1080}}}));
    QTRY_VERIFY(ScreenNamed("second"));
    QScreen *second = ScreenNamed("second");

    TForm form(Design(QRect(1500, 100, 400, 300), QSize(380, 200), QPoint()));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.screen(), second);
    QRect shown;
    QTimer::singleShot(0, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->geometry();
            box->button(QMessageBox::Ok)->click();
        }
    });
    QTimer::singleShot(5000, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    ShowMessage(QStringLiteral("Автор: ученик 10 класса"));
    QVERIFY(!shown.isEmpty());
    const QPoint offCentre = shown.center() - second->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("the message's centre lies %1, %2 off the second screen's")
                                .arg(offCentre.x()).arg(offCentre.y())));
}

QTEST_MAIN(TestScreenChanges)
#include "tst_screen_changes.moc"
