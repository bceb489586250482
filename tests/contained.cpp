// Runs an end-to-end test's command so that nothing it starts outlives it, and gives it a
// runtime folder of its own:
//   contained RUNTIME-PARENT COMMAND [ARGUMENT...]
// The command runs with XDG_RUNTIME_DIR set to a new folder in RUNTIME-PARENT that only its
// owner may enter, removed again at the end. This process is the subreaper of everything the
// command starts, so a daemon that detaches itself (a D-Bus daemon, a speech server, an X
// server) stays below it instead of passing to init. When the command ends, or this process
// is asked to end (SIGTERM, SIGINT, SIGHUP), every process left below it gets SIGTERM, and
// after a short grace SIGKILL, until none is left. Ends with the command's status, or
// 128 + the signal that ended it.
// When CTest's timeout kills a test, it kills the test's process tree from the top, and the
// detached daemons are in that tree too, being this process's children.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Long enough for a daemon to write its log and remove its socket, short beside any test's
// timeout.
constexpr int GraceMilliseconds = 3000;

pid_t ParentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return -1;
    // The command name, in parentheses, may hold blanks and parentheses itself.
    const auto end = line.rfind(')');
    if (end == std::string::npos)
        return -1;
    char state = 0;
    int parent = -1;
    if (std::sscanf(line.c_str() + end + 1, " %c %d", &state, &parent) != 2)
        return -1;
    return parent;
}

// Every living process below this one, zombies waiting to be reaped left out.
std::vector<pid_t> Descendants()
{
    std::vector<std::pair<pid_t, pid_t>> processes;
    if (DIR *proc = opendir("/proc")) {
        while (const dirent *entry = readdir(proc)) {
            char *end = nullptr;
            const long pid = std::strtol(entry->d_name, &end, 10);
            if (*end || pid <= 0)
                continue;
            const pid_t parent = ParentOf(pid_t(pid));
            if (parent > 0)
                processes.emplace_back(pid_t(pid), parent);
        }
        closedir(proc);
    }
    std::vector<pid_t> below{getpid()};
    for (std::size_t i = 0; i < below.size(); ++i) {
        for (const auto &[pid, parent] : processes) {
            if (parent == below[i])
                below.push_back(pid);
        }
    }
    below.erase(below.begin());
    return below;
}

void Reap(pid_t command, int &commandStatus, bool &commandEnded)
{
    int status = 0;
    pid_t pid;
    while ((pid = waitpid(-1, &status, WNOHANG)) > 0) {
        if (pid == command) {
            commandStatus = status;
            commandEnded = true;
        }
    }
}

// Signals every process below, until none is left: SIGTERM first, SIGKILL once the grace is
// over. New processes started meanwhile are signalled in the next round.
void EndEverythingBelow(pid_t command, int &commandStatus, bool &commandEnded)
{
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        Reap(command, commandStatus, commandEnded);
        const std::vector<pid_t> left = Descendants();
        if (left.empty())
            return;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long elapsed = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        const int signal = elapsed < GraceMilliseconds ? SIGTERM : SIGKILL;
        for (const pid_t pid : left)
            kill(pid, signal);
        // A stopped process takes SIGTERM only once it runs again.
        if (signal == SIGTERM) {
            for (const pid_t pid : left)
                kill(pid, SIGCONT);
        }
        const timespec pause{0, 50 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

int Fail(const char *what)
{
    std::fprintf(stderr, "contained: %s: %s\n", what, std::strerror(errno));
    return 125;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: contained RUNTIME-PARENT COMMAND [ARGUMENT...]\n");
        return 125;
    }
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0)
        return Fail("cannot become the subreaper of the command's processes");

    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    std::string runtime = std::string(argv[1]) + "/run.XXXXXX";
    if (!mkdtemp(runtime.data()))
        return Fail("cannot make a runtime folder");
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    // The signals that end the run are taken one at a time below, never by a handler.
    sigset_t awaited;
    sigemptyset(&awaited);
    for (const int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP})
        sigaddset(&awaited, signal);
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &awaited, &previous);

    const pid_t command = fork();
    if (command < 0)
        return Fail("cannot start the command");
    if (command == 0) {
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "contained: cannot run %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }

    int commandStatus = 0;
    bool commandEnded = false;
    int endedBy = 0;
    while (!commandEnded && !endedBy) {
        siginfo_t info{};
        const int signal = sigwaitinfo(&awaited, &info);
        if (signal == SIGCHLD)
            Reap(command, commandStatus, commandEnded);
        else if (signal > 0)
            endedBy = signal;
    }
    EndEverythingBelow(command, commandStatus, commandEnded);
    std::filesystem::remove_all(runtime, error);

    if (endedBy)
        return 128 + endedBy;
    if (WIFSIGNALED(commandStatus))
        return 128 + WTERMSIG(commandStatus);
    return WEXITSTATUS(commandStatus);
}
