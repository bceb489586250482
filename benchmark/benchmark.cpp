// Measures each questionnaire against the toolkit's floor and prints one table: start-up
// and peak memory of whole processes, each sample a fresh child process running this
// executable in a helper mode, each program beside a floor of its own size; how long an
// answer, "Результат" (the first press in a fresh process and a press again) and the reset
// take from the click until the windows have repainted; and which libraries a start loads
// before its first paint. It measures; it judges nothing beyond printing each figure beside
// its target. This file holds the command line, the choice of a child mode and the order of
// a run.
//
//   benchmark [--repetitions N]
//
// The platform is the one Qt picks from QT_QPA_PLATFORM, offscreen when that is unset. On an
// X server the clicks go through the window system, with XTest, as a respondent's do.

#include "children.h"
#include "clicker.h"
#include "interaction.h"
#include "measure.h"
#include "report.h"
#include "startup.h"
#include "questionnaire/windowlayer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace benchmark;
using questionnaire::testing::ShippedPrograms;
using questionnaire::testing::TProgramDescription;

constexpr int DefaultRepetitions = 60;

// The offscreen platform notes each window operation that it has no use for; the table
// would drown in them.
QtMessageHandler StandardHandler = nullptr;

void DropOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    StandardHandler(type, context, message);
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
    for (const TProgramDescription &program : ShippedPrograms())
        loaded.emplace_back(program.Name, LoadedBeforeFirstPaint(self, StartArguments(program), scratch));

    TTimedApplication application(argc, argv);
    questionnaire::InitializeApplication();
    const bool onXServer = TClicker().OnXServer();
    std::vector<TInteraction> interaction;
    for (const TProgramDescription &program : ShippedPrograms())
        interaction.push_back(MeasureInteraction(program, repetitions));

    PrintTable(repetitions, startup, interaction, onXServer);
    PrintLoaded(loaded);
    rmdir(scratch);
    return 0;
}
