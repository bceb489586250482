// Measures each questionnaire against the toolkit's floor and prints one table:
// start-up and peak memory of whole processes, each sample a fresh child process running
// this executable in a helper mode, and how long an answer, "Результат" and the reset
// take from the event until the window has repainted. It measures; it judges nothing
// beyond printing each figure beside its target.
//
//   benchmark [--repetitions N]
//
// The platform is the one Qt picks from QT_QPA_PLATFORM, offscreen when that is unset.

#include "questionnaire/forms.h"
#include "questionnaire/testing/description.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyleFactory>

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
#include <functional>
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

// Targets on this kind of machine, offscreen.
constexpr double StartupRatioTarget = 1.3;
constexpr double MemoryOverFloorTarget = 8.0; // MiB
constexpr double AnswerMedianTarget = 1.0;    // ms, also "Результат"
constexpr double AnswerWorstTarget = 4.0;
constexpr double ResetMedianTarget = 2.0;
constexpr double ResetWorstTarget = 5.0;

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

// The columns of the table and of its samples: the floor, then each program in the order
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
    std::int64_t LastPaintNs() const { return m_lastPaintNs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        m_lastPaintNs = NowNs();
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
    std::int64_t m_lastPaintNs = 0;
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

// What a start-up child tells its parent, on one line of its standard output.
void Report(std::int64_t paintEndNs, qsizetype controls)
{
    std::printf("%lld %lld %s\n", static_cast<long long>(paintEndNs), static_cast<long long>(controls),
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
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
        Report(NowNs(), window.Client()->findChildren<QWidget *>().size());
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
        Report(NowNs(), labels);
        window.close();
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}

struct TStartSample
{
    double PaintMs = 0;
    double ExitMs = 0;
    double PeakMiB = 0;
    int Controls = 0;
    std::string Platform;
};

// Starts this executable with `arguments`, waits for it and reads its report. The parent
// starts its children before it has built any window of its own, since a child's peak
// resident size counts the parent's as it was when the child was started.
TStartSample RunChild(const std::string &self, const std::vector<std::string> &arguments)
{
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        std::perror("benchmark: pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);

    std::vector<char *> argv{const_cast<char *>(self.c_str())};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    const std::int64_t started = NowNs();
    const int error = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (error != 0) {
        std::fprintf(stderr, "benchmark: cannot start %s: %s\n", self.c_str(), std::strerror(error));
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    const std::int64_t exited = NowNs();

    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(n));
    close(channel[0]);

    long long paintEnd = 0;
    long long controls = 0;
    char platform[64] = {};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(report.c_str(), "%lld %lld %63s", &paintEnd, &controls, platform) != 3) {
        std::fprintf(stderr, "benchmark: child \"%s\" failed\n", arguments.at(1).c_str());
        std::exit(1);
    }
    return {Ms(paintEnd - started), Ms(exited - started), double(usage.ru_maxrss) / 1024.0,
            int(controls), platform};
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

// Start-up samples of the floor (index 0) and of each program (1 on), one entry per
// column of the table.
struct TStartup
{
    std::vector<std::vector<double>> PaintMs = std::vector<std::vector<double>>(Columns());
    std::vector<std::vector<double>> ExitMs = std::vector<std::vector<double>>(Columns());
    std::vector<std::vector<double>> PeakMiB = std::vector<std::vector<double>>(Columns());
    std::vector<int> Controls = std::vector<int>(Columns());
    std::string Platform;
};

std::vector<std::string> StartArguments(const TProgramDescription &program)
{
    return {"--start", program.Name.toStdString()};
}

// Round after round, the floor and every program each once, in an order that turns by
// one every round, so that a drift of the machine falls on all of them alike.
TStartup MeasureStartup(const std::string &self, int repetitions)
{
    TStartup startup;
    // A first round warms the file cache and learns the size of the largest window.
    for (std::size_t p = 0; p < Programs().size(); ++p) {
        const TStartSample sample = RunChild(self, StartArguments(Programs()[p]));
        startup.Controls[p + 1] = sample.Controls;
        startup.Platform = sample.Platform;
    }
    const int floorLabels = *std::max_element(startup.Controls.begin() + 1, startup.Controls.end());
    startup.Controls[0] = floorLabels;
    const std::vector<std::string> floorArguments{"--floor", std::to_string(floorLabels)};
    RunChild(self, floorArguments);

    for (int round = 0; round < repetitions; ++round) {
        for (std::size_t k = 0; k < Columns(); ++k) {
            const std::size_t i = (k + std::size_t(round)) % Columns();
            const TStartSample sample = i == 0 ? RunChild(self, floorArguments)
                                               : RunChild(self, StartArguments(Programs()[i - 1]));
            startup.PaintMs[i].push_back(sample.PaintMs);
            startup.ExitMs[i].push_back(sample.ExitMs);
            startup.PeakMiB[i].push_back(sample.PeakMiB);
        }
    }
    return startup;
}

// Presses and releases the left mouse button in the middle of a control, as a user does.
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

// Runs the event loop until nothing has painted for a few milliseconds.
void Settle(const TPaintProbe &probe)
{
    constexpr std::int64_t QuietNs = 5'000'000;
    const std::int64_t start = NowNs();
    do
        QCoreApplication::processEvents();
    while (NowNs() - std::max(start, probe.LastPaintNs()) < QuietNs);
}

// Runs `event` and the event loop until `window` has repainted; the time that took, or
// nothing if the window did not repaint within a second. Earlier repaints are to have
// settled.
std::optional<double> TimeUntilPainted(TPaintProbe &probe, const QWidget &window,
                                       const std::function<void()> &event)
{
    probe.Watch(&window);
    const std::int64_t start = NowNs();
    event();
    while (!probe.Seen()) {
        QCoreApplication::processEvents();
        if (NowNs() - start > 1'000'000'000)
            return std::nullopt;
    }
    return Ms(NowNs() - start);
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

void Open(TPaintProbe &probe, TForm &window)
{
    probe.Watch(&window);
    window.show();
    while (!probe.Seen())
        QCoreApplication::processEvents();
}

// Answers every item, each in a column that changes from item to item.
void AnswerAll(const std::vector<std::vector<QWidget *>> &holders)
{
    for (std::size_t item = 0; item < holders.size(); ++item)
        Click(holders[item][item % holders[item].size()]);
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
    TPaintProbe probe;
    const auto keep = [](std::vector<double> &into, std::optional<double> sample) {
        if (sample)
            into.push_back(*sample);
    };

    // One cell of each item in turn, the item's row scrolled into view first; a fresh pair
    // of windows whenever every item has been answered.
    while (int(samples.Answer.size()) < repetitions) {
        const std::unique_ptr<TProgramRun> run = program.NewRun();
        TForm &questionnaire = run->Questionnaire();
        Open(probe, questionnaire);
        const auto holders = HoldersOf(questionnaire);
        for (std::size_t item = 0; item < holders.size() && int(samples.Answer.size()) < repetitions;
             ++item) {
            questionnaire.ScrollBox()->ensureWidgetVisible(holders[item].front()->parentWidget());
            QWidget *cell = holders[item][item % holders[item].size()];
            Settle(probe);
            keep(samples.Answer, TimeUntilPainted(probe, questionnaire, [cell] { Click(cell); }));
        }
    }

    const std::unique_ptr<TProgramRun> run = program.NewRun();
    TForm &questionnaire = run->Questionnaire();
    TForm &results = run->Results();
    Open(probe, questionnaire);
    const auto holders = HoldersOf(questionnaire);
    QWidget *next = questionnaire.findChild<QWidget *>(program.NextControl);
    QWidget *result = results.findChild<QWidget *>(program.ResultButton);

    // "Результат" with every item answered; what it revealed is hidden again between presses.
    AnswerAll(holders);
    probe.Watch(&results);
    Click(next);
    while (!probe.Seen())
        QCoreApplication::processEvents();
    const QList<QWidget *> resultControls = results.Client()->findChildren<QWidget *>(
            Qt::FindDirectChildrenOnly);
    for (int i = 0; i < repetitions; ++i) {
        std::vector<QWidget *> hidden;
        for (QWidget *control : resultControls) {
            if (control->isHidden())
                hidden.push_back(control);
        }
        Settle(probe);
        keep(samples.Result, TimeUntilPainted(probe, results, [result] { Click(result); }));
        for (QWidget *control : hidden)
            control->hide();
    }

    // The reset after every item has been answered and the result revealed.
    if (!program.ResetCommand.isEmpty()) {
        QAction *reset = questionnaire.findChild<QAction *>(program.ResetCommand);
        for (int i = 0; i < repetitions; ++i) {
            AnswerAll(holders);
            Click(next);
            Click(result);
            Settle(probe);
            keep(samples.Reset, TimeUntilPainted(probe, questionnaire, [reset] { reset->trigger(); }));
        }
    }
    return samples;
}

// The table: one column per program after the floor's, one line per figure.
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
    static constexpr int LabelWidth = 32;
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

void PrintTable(int repetitions, const TStartup &startup, const std::vector<TInteraction> &interaction)
{
    TTable table;
    std::vector<QString> header{QStringLiteral("floor")};
    for (const TProgramDescription &program : Programs())
        header.push_back(program.Name);
    table.Row({}, header, QStringLiteral("target"));

    std::vector<QString> cells(Columns());
    for (std::size_t i = 0; i < Columns(); ++i)
        cells[i] = QString::number(startup.Controls[i]);
    table.Row(QStringLiteral("controls"), cells);

    std::vector<TSummary> paint(Columns());
    std::vector<TSummary> exit(Columns());
    std::vector<TSummary> peak(Columns());
    for (std::size_t i = 0; i < Columns(); ++i) {
        paint[i] = *Summarise(startup.PaintMs[i]);
        exit[i] = *Summarise(startup.ExitMs[i]);
        peak[i] = *Summarise(startup.PeakMiB[i]);
    }
    const auto startupRows = [&](const QString &label, const std::vector<TSummary> &figures) {
        for (std::size_t i = 0; i < Columns(); ++i)
            cells[i] = Figure(figures[i].Median);
        table.Row(label + QStringLiteral(", median ms"), cells);
        for (std::size_t i = 0; i < Columns(); ++i)
            cells[i] = Spread(figures[i]);
        table.Row(QStringLiteral("  quartiles ms"), cells);
    };
    startupRows(QStringLiteral("start to first paint"), paint);
    startupRows(QStringLiteral("start to exit"), exit);

    const QString none = QStringLiteral("-");
    cells[0] = none;
    for (std::size_t i = 1; i < Columns(); ++i) {
        const double ratio = exit[i].Median / exit[0].Median;
        cells[i] = Judged(ratio, ratio <= StartupRatioTarget, 2);
    }
    table.Row(QStringLiteral("  exit to floor's exit"), cells,
              QStringLiteral("<= %1").arg(StartupRatioTarget));

    for (std::size_t i = 0; i < Columns(); ++i)
        cells[i] = Figure(peak[i].Median);
    table.Row(QStringLiteral("peak memory, MiB"), cells);
    cells[0] = none;
    for (std::size_t i = 1; i < Columns(); ++i) {
        const double over = peak[i].Median - peak[0].Median;
        cells[i] = Judged(over, over <= MemoryOverFloorTarget);
    }
    table.Row(QStringLiteral("  over the floor, MiB"), cells,
              QStringLiteral("<= %1").arg(MemoryOverFloorTarget));

    const auto interactionRows = [&](const QString &label, std::vector<double> TInteraction::*samples,
                                     double medianTarget, double worstTarget) {
        std::vector<QString> medians{none};
        std::vector<QString> worsts{none};
        for (std::size_t p = 0; p < Programs().size(); ++p) {
            const std::optional<TSummary> summary = Summarise(interaction[p].*samples);
            medians.push_back(summary ? Judged(summary->Median, summary->Median <= medianTarget, 2) : none);
            worsts.push_back(summary ? Judged(summary->Worst, summary->Worst <= worstTarget, 2) : none);
        }
        table.Row(label + QStringLiteral(", median ms"), medians, QStringLiteral("<= %1").arg(medianTarget));
        table.Row(QStringLiteral("  worst ms"), worsts, QStringLiteral("<= %1").arg(worstTarget));
    };
    interactionRows(QStringLiteral("answer one cell"), &TInteraction::Answer, AnswerMedianTarget,
                    AnswerWorstTarget);
    interactionRows(QStringLiteral("\"Результат\""), &TInteraction::Result,
                    AnswerMedianTarget, AnswerWorstTarget);
    interactionRows(QStringLiteral("reset"), &TInteraction::Reset, ResetMedianTarget,
                    ResetWorstTarget);

    std::printf("Questionnaires against the toolkit's floor: platform %s, %d repetitions, %s build\n\n",
                startup.Platform.c_str(), repetitions, QUESTIONNAIRE_BUILD_TYPE);
    table.Print();
}

std::string ExecutablePath()
{
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0) {
        std::perror("benchmark: /proc/self/exe");
        std::exit(1);
    }
    path.resize(std::size_t(length));
    return path;
}

int Usage()
{
    std::fprintf(stderr, "usage: benchmark [--repetitions N]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    StandardHandler = qInstallMessageHandler(DropOffscreenNotes);
    if (argc == 3 && std::strcmp(argv[1], "--start") == 0) {
        const TProgramDescription *program = questionnaire::testing::ProgramNamed(QString::fromLocal8Bit(argv[2]));
        if (!program) {
            std::fprintf(stderr, "benchmark: there is no program named \"%s\"\n", argv[2]);
            return 2;
        }
        return RunProgramChild(argc, argv, *program);
    }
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
    // Qt wants a private runtime folder and warns on every start without one.
    char runtimeFolder[] = "/tmp/benchmark-runtime-XXXXXX";
    const bool ownRuntimeFolder = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtimeFolder);
    if (ownRuntimeFolder)
        setenv("XDG_RUNTIME_DIR", runtimeFolder, 1);

    const TStartup startup = MeasureStartup(ExecutablePath(), repetitions);

    QApplication application(argc, argv);
    questionnaire::InitializeApplication();
    std::vector<TInteraction> interaction;
    for (const TProgramDescription &program : Programs())
        interaction.push_back(MeasureInteraction(program, repetitions));

    PrintTable(repetitions, startup, interaction);
    if (ownRuntimeFolder)
        rmdir(runtimeFolder);
    return 0;
}
