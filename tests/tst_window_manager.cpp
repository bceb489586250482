// The questionnaire windows of the four programs on a real X server with a window manager
// (run inside tests/xsession): they open at their designed place and size once the window
// manager has framed them, and then keep whatever geometry the window manager gives them,
// with the scroll position the respondent left.
#include "cooperation/Unit1.h"
#include "cooperation/Unit2.h"
#include "empathy/Unit1.h"
#include "empathy/Unit2.h"
#include "selfassessment/Unit1.h"
#include "selfassessment/Unit2.h"
#include "selfesteem/Unit1.h"
#include "selfesteem/Unit2.h"

#include "questionnaire/forms.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstring>
#include <functional>
#include <memory>

using questionnaire::TForm;

namespace {

// One program's two windows on a fresh score state, as its main() builds them.
struct TRun
{
    virtual ~TRun() = default;
    virtual TForm &Main() = 0;
};

template <typename State, typename Results, typename Questionnaire>
struct TRunOf : TRun
{
    State state;
    Results results{state};
    Questionnaire questionnaire{state, results};
    TForm &Main() override { return questionnaire; }
};

std::unique_ptr<TRun> Start(const QString &program)
{
    if (program == QLatin1String("selfassessment"))
        return std::make_unique<TRunOf<selfassessment::TScoreState, selfassessment::TForm2, selfassessment::TForm1>>();
    if (program == QLatin1String("empathy"))
        return std::make_unique<TRunOf<empathy::TScoreState, empathy::TForm2, empathy::TForm1>>();
    if (program == QLatin1String("selfesteem"))
        return std::make_unique<TRunOf<selfesteem::TScoreState, selfesteem::TForm2, selfesteem::TForm1>>();
    return std::make_unique<TRunOf<cooperation::TScoreState, cooperation::TForm2, cooperation::TForm1>>();
}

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

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowKeepsWhatTheWindowManagerGives_data();
    void windowKeepsWhatTheWindowManagerGives();
};

void TestWindowManager::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    questionnaire::InitializeApplication();
}

void TestWindowManager::windowKeepsWhatTheWindowManagerGives_data()
{
    QTest::addColumn<QString>("program");
    // The questionnaire window's outer geometry, frame and caption included, as designed.
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<TStep>("step");

    const struct
    {
        const char *Program;
        QRect Designed;
    } programs[] = {
        {"selfassessment", QRect(174, 49, 814, 681)},
        {"empathy", QRect(0, 109, 1026, 630)},
        {"selfesteem", QRect(305, 6, 701, 726)},
        {"cooperation", QRect(118, 100, 913, 535)},
    };
    const struct
    {
        const char *Name;
        TStep Step;
    } steps[] = {
        {"maximized", TStep::Maximize},
        {"full screen", TStep::FullScreen},
        {"moved", TStep::Move},
    };
    // CTest runs each program's rows as a test of its own.
    const QByteArray only = qgetenv("QUESTIONNAIRE_PROGRAM");
    for (const auto &program : programs) {
        if (!only.isEmpty() && only != program.Program)
            continue;
        for (const auto &step : steps) {
            // openbox offers no full screen to a tool window, which selfassessment's
            // questionnaire window is.
            if (step.Step == TStep::FullScreen && std::strcmp(program.Program, "selfassessment") == 0)
                continue;
            QTest::addRow("%s %s", program.Program, step.Name)
                    << QString::fromLatin1(program.Program) << program.Designed << step.Step;
        }
    }
}

void TestWindowManager::windowKeepsWhatTheWindowManagerGives()
{
    QFETCH(QString, program);
    QFETCH(QRect, designed);
    QFETCH(TStep, step);

    const std::unique_ptr<TRun> run = Start(program);
    TForm &form = run->Main();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(FrameOnScreen(form), designed);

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
        expected = designed.translated(60, 40);
        QVERIFY(AskWindowManager(form, {QStringLiteral("-e"),
                                        QStringLiteral("1,%1,%2,-1,-1").arg(expected.x()).arg(expected.y())}));
        break;
    }
    QTRY_COMPARE(FrameOnScreen(form), expected);
    // The scroll range follows once Qt has taken the new size too.
    QTRY_COMPARE(form.geometry(), ClientOnScreen(form));
    QCOMPARE(ScrollOf(form), KeptScroll(form, scrolled));
    QString why;
    QVERIFY2(Stays(form, expected, KeptScroll(form, scrolled), &why), qPrintable(why));
}

QTEST_MAIN(TestWindowManager)
#include "tst_window_manager.moc"
