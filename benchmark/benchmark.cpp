// Measures each questionnaire against the toolkit's floor and prints one table: start-up
// and peak memory of whole processes, each sample a fresh child process running this
// executable in a helper mode, each program beside a floor of its own size; how long an
// answer, "Результат" (the first press in a fresh process and a press again) and the reset
// take from the click until the windows have repainted; and which libraries a start loads
// before its first paint. It measures; it judges nothing beyond printing each figure beside
// its target.
//
//   benchmark [--repetitions N]
//
// The platform is the one Qt picks from QT_QPA_PLATFORM, offscreen when that is unset. On an
// X server the clicks go through the window system, with XTest, as a respondent's do.

#include "questionnaire/forms.h"
#include "questionnaire/testing/description.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyleFactory>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

using questionnaire::TForm;
using questionnaire::testing::Programs;
using questionnaire::testing::TProgramDescription;
using questionnaire::testing::TProgramRun;

constexpr int DefaultRepetitions = 60;

// Targets on this kind of machine; those of the interactions hold for offscreen readings.
constexpr double StartupRatioTarget = 1.3;
constexpr double MemoryOverFloorTarget = 8.0; // MiB
constexpr double AnswerMedianTarget = 1.0;    // ms, also "Результат" pressed again
constexpr double AnswerWorstTarget = 4.0;
constexpr double ResetMedianTarget = 2.0;
constexpr double ResetWorstTarget = 5.0;

// What a start-up child writes on its standard error at the end of its first paint when the
// dynamic loader logs to it, so that the log can be cut there.
constexpr char PaintedMark[] = "benchmark: first paint done";

// CLOCK_MONOTONIC is one clock for every process of the machine, so a child's reading
// can be set against the parent's reading taken just before the child was started.
std::int64_t NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double Ms(std::int64_t ns)
{
    return double(ns) / 1e6;
}

[[noreturn]] void Fail(const std::string &message)
{
    std::fprintf(stderr, "benchmark: %s\n", message.c_str());
    std::exit(1);
}

// The columns of the table: the largest window's floor, then each program in the order
// Programs() lists them.
std::size_t Columns()
{
    return Programs().size() + 1;
}

// Sees every paint event of the application and tells whether one has reached the watched
// window or one of its controls since Watch(). A window paints all its dirty controls in
// one pass of the event loop, so once that pass is over the window has repainted.
class TPaintProbe : public QObject
{
public:
    TPaintProbe() { qApp->installEventFilter(this); }

    // `painted`, if given, runs once, right after the pass that painted the window.
    void Watch(const QWidget *window, std::function<void()> painted = {})
    {
        m_window = window;
        m_seen = false;
        m_painted = std::move(painted);
    }
    bool Seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (m_seen || static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        m_seen = true;
        if (m_painted)
            QMetaObject::invokeMethod(this, std::exchange(m_painted, {}), Qt::QueuedConnection);
        return false;
    }

private:
    const QWidget *m_window = nullptr;
    bool m_seen = false;
    std::function<void()> m_painted;
};

// The application of the interactions: notes when each repaint pass has ended (its paint
// events delivered and, for a window's pass, its image handed to the window system) and
// how many presses and releases of a mouse button have come from the window system.
class TTimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    std::int64_t LastRepaintNs() const { return m_lastRepaintNs; }
    int Presses() const { return m_presses; }
    int Releases() const { return m_releases; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // The window system's events reach the window first and the control after it.
        const bool fromWindowSystem = event->spontaneous() && receiver->isWindowType();
        const bool handled = QApplication::notify(receiver, event);
        switch (type) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::Expose:
            m_lastRepaintNs = NowNs();
            break;
        case QEvent::MouseButtonPress:
            m_presses += fromWindowSystem;
            break;
        case QEvent::MouseButtonRelease:
            m_releases += fromWindowSystem;
            break;
        default:
            break;
        }
        return handled;
    }

private:
    std::int64_t m_lastRepaintNs = 0;
    int m_presses = 0;
    int m_releases = 0;
};

TTimedApplication &App()
{
    return *static_cast<TTimedApplication *>(qApp);
}

// How long nothing may have painted before a window counts as settled: a pass of the
// event loop offscreen; on an X server also the way of the window system's events.
std::int64_t QuietNs(bool onXServer)
{
    return onXServer ? 20'000'000 : 5'000'000;
}

// Runs the event loop until nothing has painted for `quietNs`.
void Settle(std::int64_t quietNs)
{
    const std::int64_t start = NowNs();
    do
        QCoreApplication::processEvents();
    while (NowNs() - std::max(start, App().LastRepaintNs()) < quietNs);
}

// Presses and releases the left mouse button in the middle of a control, the events sent
// straight to it.
void Click(QWidget *control)
{
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

// Gives the clicks that are timed. On an X server they go through the window system as a
// respondent's do: XTest moves the pointer onto the control and presses the button, the
// window settles, and the release, which runs the command, starts the clock. Elsewhere the
// press and the release are sent straight to the control, or the menu command triggered,
// and both are timed. Each click is timed until the end of the last repaint that follows
// it; nothing, if none follows within a second.
class TClicker
{
public:
    TClicker()
    {
        // The offscreen platform may answer for X11 too, without a connection of its own.
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
            return;
        m_connection = x11->connection();
        const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
        if (!xtest || !xtest->present)
            Fail("the X server has no XTEST extension, through which the benchmark clicks");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }

    bool OnXServer() const { return m_connection != nullptr; }

    // Clicks the centre of `area` of `control`, its whole rectangle when `area` is empty.
    std::optional<double> TimedClick(QWidget *control, QRect area = {})
    {
        if (!OnXServer())
            return Timed([control] { Click(control); });
        if (area.isEmpty())
            area = control->rect();
        const QPointF native = QPointF(control->mapToGlobal(area.center())) * control->devicePixelRatioF();
        Fake(XCB_MOTION_NOTIFY, 0, native.toPoint());
        Settle(QuietNs(true));
        const int presses = App().Presses();
        Fake(XCB_BUTTON_PRESS, 1);
        const std::int64_t pressed = NowNs();
        while (App().Presses() == presses) {
            QCoreApplication::processEvents();
            if (NowNs() - pressed > 1'000'000'000) {
                Fake(XCB_BUTTON_RELEASE, 1);
                Fail("a click through the X server reached no window of the program");
            }
        }
        Settle(QuietNs(true));
        return Timed([this] { Fake(XCB_BUTTON_RELEASE, 1); });
    }

    // Runs a command on the window's menu bar as the respondent does: a click on it on an
    // X server, its action triggered elsewhere.
    std::optional<double> TimedCommand(TForm &window, QAction *command)
    {
        if (!OnXServer())
            return Timed([command] { command->trigger(); });
        QMenuBar *bar = window.menuBar();
        return TimedClick(bar, bar->actionGeometry(command));
    }

private:
    std::optional<double> Timed(const std::function<void()> &input)
    {
        const int releases = App().Releases();
        const std::int64_t start = NowNs();
        input();
        for (;;) {
            QCoreApplication::processEvents();
            const std::int64_t now = NowNs();
            const std::int64_t last = App().LastRepaintNs();
            const bool arrived = !OnXServer() || App().Releases() > releases;
            if (arrived && last > start && now - last >= QuietNs(OnXServer()))
                return Ms(last - start);
            if (now - start > 1'000'000'000)
                return std::nullopt;
        }
    }

    void Fake(std::uint8_t type, std::uint8_t detail, QPoint root = {})
    {
        xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME,
                            type == XCB_MOTION_NOTIFY ? m_root : XCB_NONE, std::int16_t(root.x()),
                            std::int16_t(root.y()), 0);
        // A round trip: the server has acted on the input before the reply comes.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

// The offscreen platform notes each window operation that it has no use for; the table
// would drown in them.
QtMessageHandler StandardHandler = nullptr;

void DropOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    StandardHandler(type, context, message);
}

// What a child tells its parent, on one line of its standard output.
void Report(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// What a start-up child reports at the end of its first paint; under the dynamic loader's
// log it marks the place in that log too.
void ReportPainted(qsizetype controls)
{
    Report(std::to_string(NowNs()) + ' ' + std::to_string(controls) + ' '
           + QGuiApplication::platformName().toStdString());
    if (qEnvironmentVariableIsSet("LD_DEBUG")) {
        std::fprintf(stderr, "%s\n", PaintedMark);
        std::fflush(stderr);
    }
}

// A program as its main() runs it, closed as soon as its questionnaire window has painted.
int RunProgramChild(int argc, char *argv[], const TProgramDescription &program)
{
    questionnaire::RequireGraphicalSession(argv[0]);
    QApplication application(argc, argv);
    questionnaire::InitializeApplication();
    const std::unique_ptr<TProgramRun> run = program.NewRun();
    TForm &window = run->Questionnaire();
    TPaintProbe probe;
    probe.Watch(&window, [&window] {
        ReportPainted(window.Client()->findChildren<QWidget *>().size());
        window.close();
    });
    return questionnaire::RunApplication(window);
}

// The least that any window of as many controls costs: a scroll area of plain labels with
// a short Cyrillic text, in the application's one font and the programs' style.
int RunFloorChild(int argc, char *argv[], int labels)
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QScrollArea window;
    auto *content = new QWidget;
    constexpr int Columns = 8;
    constexpr QSize Cell(100, 24);
    content->resize(Columns * Cell.width(), (labels + Columns - 1) / Columns * Cell.height());
    for (int i = 0; i < labels; ++i) {
        auto *label = new QLabel(QStringLiteral("Ответ"), content);
        label->setGeometry(QRect(QPoint(i % Columns * Cell.width(), i / Columns * Cell.height()), Cell));
    }
    window.setWidget(content);
    window.resize(800, 640);
    TPaintProbe probe;
    probe.Watch(&window, [&window, labels] {
        ReportPainted(labels);
        window.close();
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}

// Shows a window, or lets one just shown be mapped, and runs the event loop until it has
// painted and settled.
void Open(TForm &window, bool onXServer)
{
    window.show();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    Settle(QuietNs(onXServer));
}

// The answer holders of a questionnaire window with their cells, in item order of
// creation.
std::vector<std::vector<QWidget *>> HoldersOf(const TForm &window)
{
    std::vector<std::vector<QWidget *>> holders;
    std::vector<QWidget *> parents;
    for (auto *cell : window.Client()->findChildren<questionnaire::TRadioButton *>()) {
        const auto found = std::find(parents.begin(), parents.end(), cell->parentWidget());
        if (found == parents.end()) {
            parents.push_back(cell->parentWidget());
            holders.push_back({cell});
        } else {
            holders[std::size_t(found - parents.begin())].push_back(cell);
        }
    }
    return holders;
}

// Answers every item, each in a column that changes from item to item.
void AnswerAll(const std::vector<std::vector<QWidget *>> &holders)
{
    for (std::size_t item = 0; item < holders.size(); ++item)
        Click(holders[item][item % holders[item].size()]);
}

// A fresh run with every item answered and its results window open.
struct TAnswered
{
    std::unique_ptr<TProgramRun> Run;
    QWidget *Result = nullptr;
};

TAnswered AnsweredRun(const TProgramDescription &program, bool onXServer)
{
    TAnswered answered{program.NewRun()};
    TForm &questionnaire = answered.Run->Questionnaire();
    Open(questionnaire, onXServer);
    AnswerAll(HoldersOf(questionnaire));
    Click(questionnaire.findChild<QWidget *>(program.NextControl));
    Open(answered.Run->Results(), onXServer);
    answered.Result = answered.Run->Results().findChild<QWidget *>(program.ResultButton);
    return answered;
}

// "Результат" pressed once in a fresh process, as a respondent presses it once a run: the
// program started, every item answered and the results window opened, then the one timed
// press.
int RunFirstResultChild(int argc, char *argv[], const TProgramDescription &program)
{
    TTimedApplication application(argc, argv);
    questionnaire::InitializeApplication();
    TClicker clicker;
    const TAnswered answered = AnsweredRun(program, clicker.OnXServer());
    const std::optional<double> sample = clicker.TimedClick(answered.Result);
    if (!sample)
        Fail("\"Результат\" of " + program.Name.toStdString() + " repainted nothing");
    Report(std::to_string(*sample));
    return 0;
}

struct TChildRun
{
    std::int64_t StartedNs = 0;
    std::string Report;
    double ExitMs = 0;
    double PeakMiB = 0;
};

// Starts this executable with `arguments`, waits for it and returns its report. Its
// standard error goes to `errors` if given. The parent starts its children before it has
// built any window of its own, since a child's peak resident size counts the parent's as
// it was when the child was started.
TChildRun RunChild(const std::string &self, const std::vector<std::string> &arguments,
                   const std::vector<std::string> &environment = {}, const char *errors = nullptr)
{
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        Fail(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    if (errors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors, O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char *> argv{const_cast<char *>(self.c_str())};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (char **variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    for (const std::string &variable : environment)
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);

    pid_t child = 0;
    const std::int64_t started = NowNs();
    const int error = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (error != 0)
        Fail("cannot start " + self + ": " + std::strerror(error));
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    const std::int64_t exited = NowNs();

    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(n));
    close(channel[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty())
        Fail("child \"" + arguments.at(0) + ' ' + arguments.at(1) + "\" failed");
    return {started, report, Ms(exited - started), double(usage.ru_maxrss) / 1024.0};
}

struct TStartSample
{
    double PaintMs = 0;
    double ExitMs = 0;
    double PeakMiB = 0;
    int Controls = 0;
    std::string Platform;
};

TStartSample RunStartChild(const std::string &self, const std::vector<std::string> &arguments)
{
    const TChildRun run = RunChild(self, arguments);
    long long paintEnd = 0;
    long long controls = 0;
    char platform[64] = {};
    if (std::sscanf(run.Report.c_str(), "%lld %lld %63s", &paintEnd, &controls, platform) != 3)
        Fail("child \"" + arguments.at(1) + "\" reported \"" + run.Report + '"');
    return {Ms(paintEnd - run.StartedNs), run.ExitMs, run.PeakMiB, int(controls), platform};
}

struct TSummary
{
    double Median = 0;
    double Q1 = 0;
    double Q3 = 0;
    double Worst = 0;
};

double Quantile(const std::vector<double> &sorted, double q)
{
    const double position = q * double(sorted.size() - 1);
    const auto below = std::size_t(position);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (position - double(below));
}

std::optional<TSummary> Summarise(std::vector<double> samples)
{
    if (samples.empty())
        return std::nullopt;
    std::sort(samples.begin(), samples.end());
    return TSummary{Quantile(samples, 0.5), Quantile(samples, 0.25), Quantile(samples, 0.75),
                    samples.back()};
}

// The samples of one kind of start-up child.
struct TStarts
{
    std::vector<double> PaintMs;
    std::vector<double> ExitMs;
    std::vector<double> PeakMiB;

    void Add(const TStartSample &sample)
    {
        PaintMs.push_back(sample.PaintMs);
        ExitMs.push_back(sample.ExitMs);
        PeakMiB.push_back(sample.PeakMiB);
    }
};

// Start-up samples of each program and of the floors, a floor for each size of window the
// programs have; and the first presses of "Результат", each in a process of its own.
struct TStartup
{
    std::vector<int> Controls = std::vector<int>(Programs().size());
    std::vector<TStarts> Program = std::vector<TStarts>(Programs().size());
    std::map<int, TStarts> Floor;
    std::vector<std::vector<double>> FirstResult = std::vector<std::vector<double>>(Programs().size());
    std::string Platform;

    int LargestFloor() const { return Floor.rbegin()->first; }
};

std::vector<std::string> StartArguments(const TProgramDescription &program)
{
    return {"--start", program.Name.toStdString()};
}

std::vector<std::string> FloorArguments(int labels)
{
    return {"--floor", std::to_string(labels)};
}

// Round after round, every floor, every program and every program's first "Результат"
// each once, in an order that turns by one every round, so that a drift of the machine
// falls on all of them alike.
TStartup MeasureStartup(const std::string &self, int repetitions)
{
    TStartup startup;
    // A first round warms the file cache and learns the size of each window.
    for (std::size_t p = 0; p < Programs().size(); ++p) {
        const TStartSample sample = RunStartChild(self, StartArguments(Programs()[p]));
        startup.Controls[p] = sample.Controls;
        startup.Platform = sample.Platform;
        startup.Floor[sample.Controls];
    }
    std::vector<std::function<void()>> children;
    for (auto &[labels, samples] : startup.Floor) {
        RunStartChild(self, FloorArguments(labels));
        children.push_back([&self, labels = labels, &samples = samples] {
            samples.Add(RunStartChild(self, FloorArguments(labels)));
        });
    }
    for (std::size_t p = 0; p < Programs().size(); ++p) {
        children.push_back([&self, &startup, p] {
            startup.Program[p].Add(RunStartChild(self, StartArguments(Programs()[p])));
        });
        children.push_back([&self, &startup, p] {
            const TChildRun run = RunChild(self, {"--first-result", Programs()[p].Name.toStdString()});
            startup.FirstResult[p].push_back(std::atof(run.Report.c_str()));
        });
    }
    for (int round = 0; round < repetitions; ++round) {
        for (std::size_t k = 0; k < children.size(); ++k)
            children[(k + std::size_t(round)) % children.size()]();
    }
    return startup;
}

// The files that a start loads after the program's own libraries and before the end of its
// first paint, by the dynamic loader's log (LD_DEBUG=files), by name.
QStringList LoadedBeforeFirstPaint(const std::string &self, const std::vector<std::string> &arguments,
                                   const std::string &scratch)
{
    const std::string log = scratch + "/loader.log";
    RunChild(self, arguments, {"LD_DEBUG=files"}, log.c_str());
    QStringList loaded;
    std::ifstream lines(log);
    bool started = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(PaintedMark) != std::string::npos)
            break;
        if (line.find("transferring control:") != std::string::npos)
            started = true;
        const std::size_t file = line.find("file=");
        const std::size_t mapped = line.find(" [0];  generating link map");
        if (started && file != std::string::npos && mapped != std::string::npos) {
            const std::string path = line.substr(file + 5, mapped - file - 5);
            loaded << QString::fromStdString(path.substr(path.rfind('/') + 1));
        }
    }
    std::remove(log.c_str());
    return loaded;
}

struct TInteraction
{
    std::vector<double> Answer;
    std::vector<double> Result;
    std::vector<double> Reset;
};

TInteraction MeasureInteraction(const TProgramDescription &program, int repetitions)
{
    TInteraction samples;
    TClicker clicker;
    const bool onXServer = clicker.OnXServer();
    const auto keep = [](std::vector<double> &into, std::optional<double> sample) {
        if (sample)
            into.push_back(*sample);
    };

    // One cell of each item in turn, the item's row scrolled into view first; a fresh pair
    // of windows whenever every item has been answered.
    while (int(samples.Answer.size()) < repetitions) {
        const std::unique_ptr<TProgramRun> run = program.NewRun();
        TForm &questionnaire = run->Questionnaire();
        Open(questionnaire, onXServer);
        const auto holders = HoldersOf(questionnaire);
        for (std::size_t item = 0; item < holders.size() && int(samples.Answer.size()) < repetitions;
             ++item) {
            questionnaire.ScrollBox()->ensureWidgetVisible(holders[item].front()->parentWidget());
            auto *cell = static_cast<questionnaire::TRadioButton *>(holders[item][item % holders[item].size()]);
            Settle(QuietNs(onXServer));
            keep(samples.Answer, clicker.TimedClick(cell));
            if (!cell->Checked())
                Fail("a click on an answer cell of " + program.Name.toStdString() + " did not answer");
        }
    }

    const TAnswered answered = AnsweredRun(program, onXServer);
    TForm &questionnaire = answered.Run->Questionnaire();
    TForm &results = answered.Run->Results();
    const auto holders = HoldersOf(questionnaire);
    QWidget *next = questionnaire.findChild<QWidget *>(program.NextControl);

    // "Результат" pressed again; what it revealed is hidden between presses.
    const QList<QWidget *> resultControls = results.Client()->findChildren<QWidget *>(
            Qt::FindDirectChildrenOnly);
    for (int i = 0; i < repetitions; ++i) {
        std::vector<QWidget *> hidden;
        for (QWidget *control : resultControls) {
            if (control->isHidden())
                hidden.push_back(control);
        }
        Settle(QuietNs(onXServer));
        keep(samples.Result, clicker.TimedClick(answered.Result));
        for (QWidget *control : hidden)
            control->hide();
    }

    // The reset after every item has been answered and the result revealed.
    if (!program.ResetCommand.isEmpty()) {
        QAction *reset = questionnaire.findChild<QAction *>(program.ResetCommand);
        QWidget *firstRow = holders.front().front()->parentWidget();
        for (int i = 0; i < repetitions; ++i) {
            AnswerAll(holders);
            Click(next);
            Click(answered.Result);
            if (results.isVisible())
                Open(results, onXServer);
            Settle(QuietNs(onXServer));
            keep(samples.Reset, clicker.TimedCommand(questionnaire, reset));
            if (firstRow->isHidden())
                Fail("the reset command of " + program.Name.toStdString() + " did not run");
        }
    }
    return samples;
}

// The table: one column per program after the largest floor's, one line per figure.
class TTable
{
public:
    void Row(const QString &label, const std::vector<QString> &cells, const QString &target = {})
    {
        QString line = label.leftJustified(LabelWidth);
        for (const QString &cell : cells)
            line += cell.rightJustified(CellWidth);
        if (!target.isEmpty())
            line += QStringLiteral("  ") + target;
        m_lines << line;
    }
    void Print() const
    {
        for (const QString &line : m_lines)
            std::printf("%s\n", qPrintable(line));
    }

private:
    static constexpr int LabelWidth = 42;
    static constexpr int CellWidth = 16;
    QStringList m_lines;
};

QString Figure(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

// A figure and whether it meets its target.
QString Judged(double value, bool met, int decimals = 1)
{
    return Figure(value, decimals) + (met ? QStringLiteral(" ok  ") : QStringLiteral(" MISS"));
}

QString Spread(const TSummary &summary)
{
    return Figure(summary.Q1) + QLatin1Char('-') + Figure(summary.Q3);
}

void PrintTable(int repetitions, const TStartup &startup, const std::vector<TInteraction> &interaction,
                bool onXServer)
{
    const QString none = QStringLiteral("-");
    const std::size_t programs = Programs().size();
    TTable table;
    std::vector<QString> header{QStringLiteral("largest floor")};
    for (const TProgramDescription &program : Programs())
        header.push_back(program.Name);
    table.Row({}, header, QStringLiteral("target"));

    std::vector<QString> cells(Columns());
    cells[0] = QString::number(startup.LargestFloor());
    for (std::size_t p = 0; p < programs; ++p)
        cells[p + 1] = QString::number(startup.Controls[p]);
    table.Row(QStringLiteral("controls"), cells);

    // Column 0 is the largest floor; each program's own floor is the one of its size.
    const auto starts = [&](std::size_t column) -> const TStarts & {
        return column == 0 ? startup.Floor.at(startup.LargestFloor()) : startup.Program[column - 1];
    };
    const auto ownFloor = [&](std::size_t column) -> const TStarts & {
        return startup.Floor.at(column == 0 ? startup.LargestFloor() : startup.Controls[column - 1]);
    };
    const auto medianOf = [](const std::vector<double> &samples) { return Summarise(samples)->Median; };
    const auto startupRows = [&](const QString &label, std::vector<double> TStarts::*samples) {
        for (std::size_t i = 0; i < Columns(); ++i)
            cells[i] = Figure(medianOf(starts(i).*samples));
        table.Row(label + QStringLiteral(", median ms"), cells);
        for (std::size_t i = 0; i < Columns(); ++i)
            cells[i] = Spread(*Summarise(starts(i).*samples));
        table.Row(QStringLiteral("  quartiles ms"), cells);
        cells[0] = none;
        for (std::size_t i = 1; i < Columns(); ++i)
            cells[i] = Figure(medianOf(ownFloor(i).*samples));
        table.Row(QStringLiteral("  own floor's, median ms"), cells);
    };
    startupRows(QStringLiteral("start to first paint"), &TStarts::PaintMs);
    startupRows(QStringLiteral("start to exit"), &TStarts::ExitMs);

    cells[0] = none;
    for (std::size_t i = 1; i < Columns(); ++i) {
        const double ratio = medianOf(starts(i).ExitMs) / medianOf(ownFloor(i).ExitMs);
        cells[i] = Judged(ratio, ratio <= StartupRatioTarget, 2);
    }
    table.Row(QStringLiteral("  exit to own floor's exit"), cells,
              QStringLiteral("<= %1").arg(StartupRatioTarget));
    for (std::size_t i = 1; i < Columns(); ++i)
        cells[i] = Figure(medianOf(starts(i).ExitMs) / medianOf(starts(0).ExitMs), 2);
    table.Row(QStringLiteral("  exit to largest floor's exit"), cells);

    for (std::size_t i = 0; i < Columns(); ++i)
        cells[i] = Figure(medianOf(starts(i).PeakMiB));
    table.Row(QStringLiteral("peak memory, median MiB"), cells);
    cells[0] = none;
    for (std::size_t i = 1; i < Columns(); ++i)
        cells[i] = Figure(medianOf(ownFloor(i).PeakMiB));
    table.Row(QStringLiteral("  own floor's, MiB"), cells);
    for (std::size_t i = 1; i < Columns(); ++i) {
        const double over = medianOf(starts(i).PeakMiB) - medianOf(ownFloor(i).PeakMiB);
        cells[i] = Judged(over, over <= MemoryOverFloorTarget);
    }
    table.Row(QStringLiteral("  over own floor, MiB"), cells,
              QStringLiteral("<= %1").arg(MemoryOverFloorTarget));

    // Interactions have targets offscreen only: on an X server they hold the window system's
    // part as well.
    const auto interactionRows = [&](const QString &label, const std::vector<std::vector<double>> &samples,
                                     std::optional<double> medianTarget, std::optional<double> worstTarget) {
        if (onXServer)
            medianTarget = worstTarget = std::nullopt;
        std::vector<QString> medians{none};
        std::vector<QString> worsts{none};
        for (std::size_t p = 0; p < programs; ++p) {
            const std::optional<TSummary> summary = Summarise(samples[p]);
            const auto judged = [](double value, std::optional<double> target) {
                return target ? Judged(value, value <= *target, 2) : Figure(value, 2);
            };
            medians.push_back(summary ? judged(summary->Median, medianTarget) : none);
            worsts.push_back(summary ? judged(summary->Worst, worstTarget) : none);
        }
        const auto target = [](std::optional<double> value) {
            return value ? QStringLiteral("<= %1").arg(*value) : QString();
        };
        table.Row(label + QStringLiteral(", median ms"), medians, target(medianTarget));
        table.Row(QStringLiteral("  worst ms"), worsts, target(worstTarget));
    };
    const auto each = [&](std::vector<double> TInteraction::*kind) {
        std::vector<std::vector<double>> samples;
        for (const TInteraction &program : interaction)
            samples.push_back(program.*kind);
        return samples;
    };
    interactionRows(QStringLiteral("answer one cell"), each(&TInteraction::Answer), AnswerMedianTarget,
                    AnswerWorstTarget);
    interactionRows(QStringLiteral("\"Результат\" in a fresh process"), startup.FirstResult,
                    std::nullopt, std::nullopt);
    interactionRows(QStringLiteral("\"Результат\" again"), each(&TInteraction::Result),
                    AnswerMedianTarget, AnswerWorstTarget);
    interactionRows(QStringLiteral("reset"), each(&TInteraction::Reset), ResetMedianTarget,
                    ResetWorstTarget);

    std::printf("Questionnaires against the toolkit's floor: platform %s, %d repetitions, %s build\n",
                startup.Platform.c_str(), repetitions, QUESTIONNAIRE_BUILD_TYPE);
    std::printf(onXServer ? "Clicks through the X server (XTest), the pointer on the control, timed "
                            "from the release to the end of the last repaint\n\n"
                          : "Clicks sent to the control, timed from the press to the end of the "
                            "last repaint\n\n");
    table.Print();
}

std::string ExecutablePath()
{
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0)
        Fail(std::string("/proc/self/exe: ") + std::strerror(errno));
    path.resize(std::size_t(length));
    return path;
}

int Usage()
{
    std::fprintf(stderr, "usage: benchmark [--repetitions N]\n");
    return 2;
}

const TProgramDescription &NamedProgram(const char *name)
{
    const TProgramDescription *program = questionnaire::testing::ProgramNamed(QString::fromLocal8Bit(name));
    if (!program) {
        std::fprintf(stderr, "benchmark: there is no program named \"%s\"\n", name);
        std::exit(2);
    }
    return *program;
}

} // namespace

int main(int argc, char *argv[])
{
    StandardHandler = qInstallMessageHandler(DropOffscreenNotes);
    if (argc == 3 && std::strcmp(argv[1], "--start") == 0)
        return RunProgramChild(argc, argv, NamedProgram(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--first-result") == 0)
        return RunFirstResultChild(argc, argv, NamedProgram(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--floor") == 0)
        return RunFloorChild(argc, argv, std::atoi(argv[2]));

    int repetitions = DefaultRepetitions;
    if (argc == 3 && std::strcmp(argv[1], "--repetitions") == 0)
        repetitions = std::atoi(argv[2]);
    else if (argc != 1)
        return Usage();
    if (repetitions < 1)
        return Usage();

    // The children inherit the platform, so that the whole run is on one.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt wants a private runtime folder and warns on every start without one; the loader's
    // logs are written there too.
    char scratch[] = "/tmp/benchmark-runtime-XXXXXX";
    if (!mkdtemp(scratch))
        Fail(std::string("cannot make a scratch folder: ") + std::strerror(errno));
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", scratch, 1);

    const std::string self = ExecutablePath();
    const TStartup startup = MeasureStartup(self, repetitions);
    std::vector<std::pair<QString, QStringList>> loaded{
        {QStringLiteral("largest floor"), LoadedBeforeFirstPaint(self, FloorArguments(startup.LargestFloor()), scratch)}};
    for (const TProgramDescription &program : Programs())
        loaded.emplace_back(program.Name, LoadedBeforeFirstPaint(self, StartArguments(program), scratch));

    TTimedApplication application(argc, argv);
    questionnaire::InitializeApplication();
    const bool onXServer = TClicker().OnXServer();
    std::vector<TInteraction> interaction;
    for (const TProgramDescription &program : Programs())
        interaction.push_back(MeasureInteraction(program, repetitions));

    PrintTable(repetitions, startup, interaction, onXServer);
    // The floor's list first; a program's shows what it loads beyond that.
    std::printf("\nLoaded after the executable's own libraries, before the end of the first paint "
                "(LD_DEBUG=files):\n");
    const QStringList &floorLoads = loaded.front().second;
    for (const auto &[name, files] : loaded) {
        QStringList shown = files;
        if (&files != &floorLoads)
            shown.removeIf([&floorLoads](const QString &file) { return floorLoads.contains(file); });
        const QString beyond = &files == &floorLoads ? QString() : QStringLiteral("beyond the floor's: ");
        std::printf("  %-16s %s%s\n", qPrintable(name), qPrintable(beyond),
                    shown.isEmpty() ? "nothing" : qPrintable(shown.join(QLatin1Char(' '))));
    }
    rmdir(scratch);
    return 0;
}
