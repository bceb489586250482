// Every program's windows in a Wayland session (run inside tests/waylandsession), where Qt
// draws the windows' frames itself, thicker than a window manager on X11 does: each window
// has its designed outer size, its client area being what that frame leaves of it, and the
// questionnaire window opens with "Далее" in view.
#include "questionnaire/windowlayer.h"
#include "questionnaire/testing/description.h"
#include "questionnaire/testing/views.h"
#include "questionnaire/testing/windowsystem.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>
#include <tuple>

using questionnaire::TForm;
using questionnaire::testing::TProgramDescription;
using questionnaire::testing::TWindowsUnderTest;
using questionnaire::testing::WindowSystemTimeout;

namespace {

enum class TWindow { Questionnaire, Results };

TForm &WindowOf(TWindowsUnderTest &windows, TWindow window)
{
    return window == TWindow::Questionnaire ? windows.Questionnaire() : windows.Results();
}

// Waits until the compositor is done with a window just shown: its size, its frame and its
// view.
bool Settles(const TForm &form, QString *why)
{
    return questionnaire::testing::Settles([&form] {
        const QScrollBar *bar = form.ScrollBox()->verticalScrollBar();
        return std::tuple(form.size(), form.windowHandle()->frameMargins(), bar->value(), bar->maximum());
    }, why);
}

} // namespace

class TestWaylandWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowHasItsDesignedClientArea_data();
    void windowHasItsDesignedClientArea();
    void opensWithNextInView_data();
    void opensWithNextInView();
};

void TestWaylandWindows::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    questionnaire::InitializeApplication();
}

void TestWaylandWindows::windowHasItsDesignedClientArea_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<TWindow>("window");
    QTest::addColumn<QRect>("designed");
    for (const TProgramDescription &program : questionnaire::testing::Programs()) {
        QTest::addRow("%s questionnaire window", qPrintable(program.Name))
                << program.Name << TWindow::Questionnaire << program.QuestionnaireOuter;
        QTest::addRow("%s results window", qPrintable(program.Name))
                << program.Name << TWindow::Results << program.ResultsOuter;
    }
}

// The design's outer size includes the frame, so the client area is that size less the
// frame's margins, whatever the scroll box would rather have for its scroll bars.
void TestWaylandWindows::windowHasItsDesignedClientArea()
{
    QFETCH(QString, program);
    QFETCH(TWindow, window);
    QFETCH(QRect, designed);
    QVERIFY2(designed.isValid(), "the program's description states no designed outer geometry");

    const std::unique_ptr<TWindowsUnderTest> windows = questionnaire::testing::ProgramNamed(program)->NewWindows();
    TForm &form = WindowOf(*windows, window);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, WindowSystemTimeout));
    QString why;
    QVERIFY2(Settles(form, &why), qPrintable(why));

    const QSize available = form.screen()->availableGeometry().size();
    QVERIFY2(designed.width() <= available.width() && designed.height() <= available.height(),
             "the design is to fit the session's screen, so that it is not reduced");
    const QMargins frame = form.windowHandle()->frameMargins();
    QVERIFY2(form.size() == designed.size().shrunkBy(frame),
             qPrintable(QStringLiteral("client area %1 × %2 inside a frame of %3, %4, %5, %6 (left, top, right, bottom), not the %7 × %8 that the designed %9 × %10 leaves")
                                .arg(form.width()).arg(form.height())
                                .arg(frame.left()).arg(frame.top()).arg(frame.right()).arg(frame.bottom())
                                .arg(designed.width() - frame.left() - frame.right())
                                .arg(designed.height() - frame.top() - frame.bottom())
                                .arg(designed.width()).arg(designed.height())));
}

void TestWaylandWindows::opensWithNextInView_data()
{
    QTest::addColumn<QString>("program");
    for (const TProgramDescription &program : questionnaire::testing::Programs())
        QTest::addRow("%s", qPrintable(program.Name)) << program.Name;
}

// Every design opens with "Далее" in view, at the bottom of its content; a frame thicker
// than the design's, which leaves a shorter view, does not push it out of view.
void TestWaylandWindows::opensWithNextInView()
{
    QFETCH(QString, program);

    const TProgramDescription *description = questionnaire::testing::ProgramNamed(program);
    const std::unique_ptr<TWindowsUnderTest> windows = description->NewWindows();
    TForm &form = windows->Questionnaire();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, WindowSystemTimeout));
    QString why;
    QVERIFY2(Settles(form, &why), qPrintable(why));

    const auto *next = form.Client()->findChild<QWidget *>(description->NextControl);
    QVERIFY(next);
    QVERIFY2(questionnaire::testing::HeightInView(next, form.ScrollBox(), &why), qPrintable(why));
}

QTEST_MAIN(TestWaylandWindows)
#include "tst_wayland_windows.moc"
