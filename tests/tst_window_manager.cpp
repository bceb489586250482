// The questionnaire window of the program that QUESTIONNAIRE_PROGRAM names, on a real X
// server with a window manager (run inside tests/xsession): it opens at its designed place
// and size once the window manager has framed it, with "Далее" in view on any screen, and
// then keeps whatever geometry the window manager gives it, with the scroll position the
// respondent left.
#include "questionnaire/windowlayer.h"
#include "questionnaire/testing/description.h"
#include "questionnaire/testing/views.h"
#include "questionnaire/testing/windowsystem.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <iterator>
#include <memory>
#include <tuple>

using questionnaire::TForm;
using questionnaire::testing::TProgramDescription;
using questionnaire::testing::TWindowsUnderTest;
using questionnaire::testing::WindowSystemTimeout;

namespace {

enum class TStep { Maximize, FullScreen, Move };

// Asks the window manager to change a window, as its title bar's buttons and the user's
// dragging do.
bool AskWindowManager(const QWidget &window, const QStringList &request)
{
    return QProcess::execute(QStringLiteral("wmctrl"),
                             QStringList{QStringLiteral("-i"), QStringLiteral("-r"),
                                         QString::number(window.winId())} + request) == 0;
}

QString Output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window's client area on the screen as the X server has it.
QRect ClientOnScreen(const QWidget &window)
{
    const QString info = Output(QStringLiteral("xwininfo"),
                                {QStringLiteral("-id"), QString::number(window.winId())});
    auto field = [&](const char *name) {
        const QRegularExpression pattern(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return pattern.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

// The window's frame: its client area widened by the frame extents that the window
// manager announces. Read from outside, since Qt may have measured the frame before the
// window manager finished it.
QRect FrameOnScreen(const QWidget &window)
{
    const QString extents = Output(QStringLiteral("xprop"),
                                   {QStringLiteral("-id"), QString::number(window.winId()),
                                    QStringLiteral("_NET_FRAME_EXTENTS")});
    // left, right, top, bottom
    const QRegularExpressionMatch match = QRegularExpression(
            QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    const QRect client = ClientOnScreen(window);
    if (!match.hasMatch())
        return client;
    return client.adjusted(-match.captured(1).toInt(), -match.captured(3).toInt(),
                           match.captured(2).toInt(), match.captured(4).toInt());
}

QPoint ScrollOf(const TForm &form)
{
    return {form.ScrollBox()->horizontalScrollBar()->value(),
            form.ScrollBox()->verticalScrollBar()->value()};
}

// Where the view must stay when the client area changes size: where it was, unless the
// scroll range has shrunk below it.
QPoint KeptScroll(const TForm &form, const QPoint &before)
{
    return {std::min(before.x(), form.ScrollBox()->horizontalScrollBar()->maximum()),
            std::min(before.y(), form.ScrollBox()->verticalScrollBar()->maximum())};
}

// Watches for a while that nothing moves the window or its view any more: a window layer
// that re-applies its design does so while handling the window manager's answer.
bool Stays(const TForm &form, const QRect &frame, const QPoint &scroll, QString *why)
{
    QElapsedTimer watch;
    watch.start();
    while (watch.elapsed() < 500) {
        QTest::qWait(20);
        if (FrameOnScreen(form) != frame || ScrollOf(form) != scroll) {
            const QRect now = FrameOnScreen(form);
            *why = QStringLiteral("frame %1,%2 %3x%4 and scroll %5,%6 after %7 ms, not frame %8,%9 %10x%11 and scroll %12,%13")
                           .arg(now.x()).arg(now.y()).arg(now.width()).arg(now.height())
                           .arg(ScrollOf(form).x()).arg(ScrollOf(form).y()).arg(watch.elapsed())
                           .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                           .arg(scroll.x()).arg(scroll.y());
            return false;
        }
    }
    return true;
}

// Waits until the window manager is done with a window just shown: its frame on screen,
// Qt's geometry of it and its view.
bool Settles(const TForm &form, QString *why)
{
    return questionnaire::testing::Settles([&form] {
        return std::tuple(FrameOnScreen(form), form.geometry(), ScrollOf(form),
                          form.ScrollBox()->verticalScrollBar()->maximum());
    }, why);
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowKeepsWhatTheWindowManagerGives_data();
    void windowKeepsWhatTheWindowManagerGives();
    void opensWithNextInView_data();
    void opensWithNextInView();

private:
    const TProgramDescription *m_program = nullptr;
    QRect m_designed;
};

// CTest runs each program as a test of its own, naming it in QUESTIONNAIRE_PROGRAM.
void TestWindowManager::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString name = qEnvironmentVariable("QUESTIONNAIRE_PROGRAM");
    QVERIFY2(!name.isEmpty(), "QUESTIONNAIRE_PROGRAM is to name the program under test");
    m_program = questionnaire::testing::ProgramNamed(name);
    QVERIFY2(m_program, qPrintable(QStringLiteral("QUESTIONNAIRE_PROGRAM names no program: \"%1\"").arg(name)));
    m_designed = m_program->QuestionnaireOuter;
    questionnaire::InitializeApplication();
}

void TestWindowManager::windowKeepsWhatTheWindowManagerGives_data()
{
    QTest::addColumn<TStep>("step");

    const struct
    {
        const char *Name;
        TStep Step;
    } steps[] = {
        {"maximized", TStep::Maximize},
        {"full screen", TStep::FullScreen},
        {"moved", TStep::Move},
    };
    // openbox offers no full screen to a tool window, as some questionnaire windows are.
    const bool toolWindow = m_program->NewWindows()->Questionnaire().windowType() == Qt::Tool;
    for (const auto &step : steps) {
        if (step.Step == TStep::FullScreen && toolWindow)
            continue;
        QTest::addRow("%s %s", qPrintable(m_program->Name), step.Name) << step.Step;
    }
}

void TestWindowManager::windowKeepsWhatTheWindowManagerGives()
{
    QFETCH(TStep, step);

    const std::unique_ptr<TWindowsUnderTest> windows = m_program->NewWindows();
    TForm &form = windows->Questionnaire();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, WindowSystemTimeout));
    QTRY_COMPARE_WITH_TIMEOUT(FrameOnScreen(form), m_designed, WindowSystemTimeout);

    // The respondent has scrolled half way, so that a view thrown back to its opening
    // position shows.
    for (QScrollBar *bar : {form.ScrollBox()->horizontalScrollBar(), form.ScrollBox()->verticalScrollBar()})
        bar->setValue(bar->maximum() / 2);
    const QPoint scrolled = ScrollOf(form);

    const QRect screen = form.screen()->geometry();
    QRect expected;
    switch (step) {
    case TStep::Maximize:
        QVERIFY(AskWindowManager(form, {QStringLiteral("-b"), QStringLiteral("add,maximized_vert,maximized_horz")}));
        expected = form.screen()->availableGeometry();
        break;
    case TStep::FullScreen:
        QVERIFY(AskWindowManager(form, {QStringLiteral("-b"), QStringLiteral("add,fullscreen")}));
        expected = screen;
        break;
    case TStep::Move:
        expected = m_designed.translated(60, 40);
        QVERIFY(AskWindowManager(form, {QStringLiteral("-e"),
                                        QStringLiteral("1,%1,%2,-1,-1").arg(expected.x()).arg(expected.y())}));
        break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(FrameOnScreen(form), expected, WindowSystemTimeout);
    // The scroll range follows once Qt has taken the new size too.
    QTRY_COMPARE_WITH_TIMEOUT(form.geometry(), ClientOnScreen(form), WindowSystemTimeout);
    QCOMPARE(ScrollOf(form), KeptScroll(form, scrolled));
    QString why;
    QVERIFY2(Stays(form, expected, KeptScroll(form, scrolled), &why), qPrintable(why));
}

void TestWindowManager::opensWithNextInView_data()
{
    QTest::addColumn<int>("start");
    for (int start = 1; start <= 6; ++start)
        QTest::addRow("%s start %d", qPrintable(m_program->Name), start) << start;
}

// Every design opens with "Далее" in view, at the bottom of its content. Whatever the window
// manager does to the window on its way to the screen, and wherever the window is reduced
// to fit a small screen, the window opens with "Далее" wholly in view from top to bottom.
void TestWindowManager::opensWithNextInView()
{
    const std::unique_ptr<TWindowsUnderTest> windows = m_program->NewWindows();
    TForm &form = windows->Questionnaire();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, WindowSystemTimeout));
    QString why;
    QVERIFY2(Settles(form, &why), qPrintable(why));

    const auto *next = form.Client()->findChild<QWidget *>(m_program->NextControl);
    QVERIFY(next);
    QVERIFY2(questionnaire::testing::HeightInView(next, form.ScrollBox(), &why), qPrintable(why));
}

QTEST_MAIN(TestWindowManager)
#include "tst_window_manager.moc"
