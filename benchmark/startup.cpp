// Starting this executable in its child modes, reading what each child reports, and the
// rounds of start-up children; the loader's log of a start.
#include "startup.h"

#include "children.h"
#include "measure.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

extern char **environ;

namespace benchmark {

using questionnaire::testing::ShippedPrograms;
using questionnaire::testing::TProgramDescription;

namespace {

// StartedNs is kept because RunStartChild subtracts it from the paint time the child reports;
// parent and child must therefore read the same clock. ExitMs runs from just before the spawn
// until the wait returns.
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
    // Close-on-exec keeps both pipe ends out of the child; the copy that adddup2 makes on standard
    // output lacks the flag and survives the exec.
    if (pipe2(channel, O_CLOEXEC) != 0)
        Fail(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    if (errors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors, O_WRONLY | O_CREAT | O_TRUNC, 0600);

    // posix_spawn takes pointers to non-const characters but does not write through them. The
    // pointers borrow from the strings, which must outlive the call, and both arrays must end in a
    // null pointer.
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
    // The parent has to drop its own write end, or the read loop below would never see end of
    // file.
    close(channel[1]);
    if (error != 0)
        Fail("cannot start " + self + ": " + std::strerror(error));
    int status = 0;
    rusage usage{};
    // Waiting comes before reading, so ExitMs excludes the reading. The report must therefore fit
    // in the pipe's buffer: a child that filled it would block on writing and never exit. A wait
    // interrupted by a signal is repeated.
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    const std::int64_t exited = NowNs();

    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(n));
    close(channel[0]);
    // A silent child counts as failed even with exit status 0. The message uses the first two
    // arguments, so callers pass at least two.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty())
        Fail("child \"" + arguments.at(0) + ' ' + arguments.at(1) + "\" failed");
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB.
    return {started, report, Ms(exited - started), double(usage.ru_maxrss) / 1024.0};
}

TStartSample RunStartChild(const std::string &self, const std::vector<std::string> &arguments)
{
    const TChildRun run = RunChild(self, arguments);
    long long paintEnd = 0;
    long long controls = 0;
    char platform[64] = {};
    // The width 63 leaves room for the terminating null in platform; a report with fewer than
    // three fields ends the measurement.
    if (std::sscanf(run.Report.c_str(), "%lld %lld %63s", &paintEnd, &controls, platform) != 3)
        Fail("child \"" + arguments.at(1) + "\" reported \"" + run.Report + '"');
    return {Ms(paintEnd - run.StartedNs), run.ExitMs, run.PeakMiB, int(controls), platform};
}

} // namespace

std::vector<std::string> StartArguments(const TProgramDescription &program)
{
    return {"--start", program.Name.toStdString()};
}

std::vector<std::string> FloorArguments(int labels)
{
    return {"--floor", std::to_string(labels)};
}

TStartup MeasureStartup(const std::string &self, int repetitions)
{
    TStartup startup;
    // A first round warms the file cache and learns the size of each window.
    for (std::size_t p = 0; p < ShippedPrograms().size(); ++p) {
        const TStartSample sample = RunStartChild(self, StartArguments(ShippedPrograms()[p]));
        startup.Controls[p] = sample.Controls;
        startup.Platform = sample.Platform;
        // Indexing alone inserts an empty entry, so programs with equal control counts share one
        // floor. LargestFloor() relies on the map not being empty.
        startup.Floor[sample.Controls];
    }
    std::vector<std::function<void()>> children;
    for (auto &[labels, samples] : startup.Floor) {
        // This unrecorded run warms up the floor, as the first round did for the programs.
        RunStartChild(self, FloorArguments(labels));
        // The reference to samples stays valid because a std::map does not move its elements, and
        // no floor is added after this loop.
        children.push_back([&self, labels = labels, &samples = samples] {
            samples.Add(RunStartChild(self, FloorArguments(labels)));
        });
    }
    for (std::size_t p = 0; p < ShippedPrograms().size(); ++p) {
        children.push_back([&self, &startup, p] {
            startup.Program[p].Add(RunStartChild(self, StartArguments(ShippedPrograms()[p])));
        });
        children.push_back([&self, &startup, p] {
            const TChildRun run = RunChild(self, {"--first-result", ShippedPrograms()[p].Name.toStdString()});
            startup.FirstResult[p].push_back(std::atof(run.Report.c_str()));
        });
    }
    for (int round = 0; round < repetitions; ++round) {
        // With three children, round 0 runs 0, 1, 2 and round 1 runs 1, 2, 0.
        for (std::size_t k = 0; k < children.size(); ++k)
            children[(k + std::size_t(round)) % children.size()]();
    }
    return startup;
}

QStringList LoadedBeforeFirstPaint(const std::string &self, const std::vector<std::string> &arguments,
                                   const std::string &scratch)
{
    const std::string log = scratch + "/loader.log";
    // The loader writes its LD_DEBUG output to standard error, which RunChild sends to the log,
    // truncating any earlier one.
    RunChild(self, arguments, {"LD_DEBUG=files"}, log.c_str());
    QStringList loaded;
    std::ifstream lines(log);
    bool started = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(PaintedMark) != std::string::npos)
            break;
        // The loader logs this when it hands over to the program, so libraries mapped before it
        // are left out and only those loaded at run time count.
        if (line.find("transferring control:") != std::string::npos)
            started = true;
        const std::size_t file = line.find("file=");
        const std::size_t mapped = line.find(" [0];  generating link map");
        if (started && file != std::string::npos && mapped != std::string::npos) {
            // The 5 skips "file=". From "file=/usr/lib/libx.so [0];  generating link map" this
            // takes the path, and the next line keeps "libx.so"; without a slash, rfind gives
            // npos, and adding 1 wraps to 0, keeping the whole name.
            const std::string path = line.substr(file + 5, mapped - file - 5);
            loaded << QString::fromStdString(path.substr(path.rfind('/') + 1));
        }
    }
    std::remove(log.c_str());
    return loaded;
}

} // namespace benchmark
