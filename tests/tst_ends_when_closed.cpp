// Every program in a Wayland session (run inside tests/waylandsession), started over and
// over with close_probe loaded, which closes its window as the close box does: each run
// ends by itself, with status 0, once its window has closed. A program that has nothing
// left to do ends in about a tenth of a second; the deadline is far longer, so that a
// loaded machine, or a sanitizer's leak check at exit, only makes a run take longer. What
// fails is a program that never ends, as one caught in Qt's Wayland threads did.
#include "questionnaire/testing/description.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

constexpr int Runs = 10;
constexpr int EndDeadline = 30000;
// For the window to be shown; its start is not what the test is about.
constexpr int StartDeadline = 60000;

// The executable of each program, from QUESTIONNAIRE_EXECUTABLES, a list of paths separated
// by colons, as CTest hands it over.
QString ExecutableOf(const QString &program)
{
    for (const QString &path : qEnvironmentVariable("QUESTIONNAIRE_EXECUTABLES").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QFileInfo(path).fileName() == program)
            return path;
    }
    return {};
}

// How one run went: whether its window was closed, and whether it then ended by itself in
// time with status 0; what it wrote, for a run that did not.
struct TRun
{
    bool Closed = false;
    bool Ended = false;
    QString Why;
};

TRun RunOnce(const QString &executable, const QString &closeAt)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), qEnvironmentVariable("QUESTIONNAIRE_CLOSE_PROBE"));
    environment.insert(QStringLiteral("QUESTIONNAIRE_CLOSE_AT"), closeAt);
    // A sanitized program wants its sanitizer's runtime loaded ahead of the module, and its
    // leak check to unwind in full, so that a suppression can name a library built without
    // frame pointers (as packaging/run_shown.sh has it).
    const auto append = [&environment](const QString &name, const QString &option) {
        const QString options = environment.value(name);
        environment.insert(name, options.isEmpty() ? option : options + QLatin1Char(':') + option);
    };
    append(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    append(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("fast_unwind_on_malloc=0"));
    process.setProcessEnvironment(environment);
    process.start(executable, {});
    TRun run;
    QElapsedTimer start;
    start.start();
    QByteArray output;
    while (!run.Closed && process.state() != QProcess::NotRunning && start.elapsed() < StartDeadline) {
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
        run.Closed = output.contains("closed\n");
    }
    if (!run.Closed) {
        run.Why = QStringLiteral("its window was never closed");
    } else if (!process.waitForFinished(EndDeadline)) {
        run.Why = QStringLiteral("it was still running %1 s after its window closed").arg(EndDeadline / 1000);
    } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        run.Why = QStringLiteral("it ended with status %1").arg(process.exitCode());
    } else {
        run.Ended = true;
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (!run.Ended && !errors.isEmpty())
        run.Why += QStringLiteral(", writing: ") + errors;
    return run;
}

} // namespace

class TestEndsWhenClosed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void endsOnceItsWindowCloses_data();
    void endsOnceItsWindowCloses();
};

void TestEndsWhenClosed::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
             "the test is to run in a Wayland session, inside tests/waylandsession");
    QVERIFY2(QFileInfo(qEnvironmentVariable("QUESTIONNAIRE_CLOSE_PROBE")).isFile(),
             "QUESTIONNAIRE_CLOSE_PROBE is to name the close probe module");
}

void TestEndsWhenClosed::endsOnceItsWindowCloses_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("closeAt");
    for (const auto &program : questionnaire::testing::Programs()) {
        const QString executable = ExecutableOf(program.Name);
        QTest::addRow("%s closed as soon as shown", qPrintable(program.Name))
                << executable << QStringLiteral("shown");
        QTest::addRow("%s closed once exposed", qPrintable(program.Name))
                << executable << QStringLiteral("exposed");
    }
}

void TestEndsWhenClosed::endsOnceItsWindowCloses()
{
    QFETCH(QString, executable);
    QFETCH(QString, closeAt);
    QVERIFY2(!executable.isEmpty(), "QUESTIONNAIRE_EXECUTABLES names no executable of the program");

    int ended = 0;
    QString firstWhy;
    // A run that does not end fails the row at once: the next would only wait as long.
    for (int i = 0; i < Runs && firstWhy.isEmpty(); ++i) {
        const TRun run = RunOnce(executable, closeAt);
        if (run.Ended)
            ++ended;
        else
            firstWhy = QStringLiteral("run %1: %2").arg(i + 1).arg(run.Why);
    }
    QVERIFY2(ended == Runs, qPrintable(QStringLiteral("%1 of %2 runs ended by themselves once their window closed; %3")
                                              .arg(ended).arg(Runs).arg(firstWhy)));
}

QTEST_GUILESS_MAIN(TestEndsWhenClosed)
#include "tst_ends_when_closed.moc"
