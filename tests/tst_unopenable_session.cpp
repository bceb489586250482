// Starts the program that QUESTIONNAIRE_EXECUTABLE names in sessions that cannot be opened:
// it says in one line, in Russian and English, what it could not open, and ends with status
// 1, not with a crash and a core dump. A platform that is neither X11 nor Wayland is left
// for Qt to open.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The variables by which Qt chooses and opens its platform; each case sets its own.
const char *const SessionVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                        "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"};

// An X display on which no server runs: Xvfb picks free numbers from the bottom up.
const QString NoServer = QStringLiteral(":64999");

} // namespace

class TestUnopenableSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saysWhatCannotBeOpened_data();
    void saysWhatCannotBeOpened();
    void otherPlatformsAreLeftToQt();

private:
    QProcessEnvironment Environment(const QStringList &assignments) const;

    QString m_program;
    QTemporaryDir m_runtime;
};

void TestUnopenableSession::initTestCase()
{
    m_program = qEnvironmentVariable("QUESTIONNAIRE_EXECUTABLE");
    QVERIFY2(QFileInfo(m_program).isExecutable(), "QUESTIONNAIRE_EXECUTABLE is to name the program under test");
    QVERIFY(m_runtime.isValid());
}

// The test's own environment without any session, with the given NAME=VALUE assignments;
// XDG_RUNTIME_DIR is an empty folder of the test's unless an assignment says otherwise.
QProcessEnvironment TestUnopenableSession::Environment(const QStringList &assignments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : SessionVariables)
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    for (const QString &assignment : assignments) {
        const QString value = assignment.section(QLatin1Char('='), 1);
        if (value.isEmpty())
            environment.remove(assignment.section(QLatin1Char('='), 0, 0));
        else
            environment.insert(assignment.section(QLatin1Char('='), 0, 0), value);
    }
    return environment;
}

void TestUnopenableSession::saysWhatCannotBeOpened_data()
{
    QTest::addColumn<QStringList>("session");
    QTest::addColumn<QString>("message");

    const QString name = QFileInfo(m_program).fileName();
    // What could not be opened, in Russian and English, as the line tells it.
    struct TWhat
    {
        QString Russian;
        QString English;
    };
    const auto line = [&name](std::initializer_list<TWhat> what) {
        QStringList russian;
        QStringList english;
        for (const TWhat &w : what) {
            russian << w.Russian;
            english << w.English;
        }
        return QStringLiteral("%1: не удаётся открыть графический сеанс: %2 / cannot open a graphical session: %3\n")
                .arg(name, russian.join("; "), english.join("; "));
    };
    const TWhat x11{QStringLiteral("дисплей X11 «%1» не открывается").arg(NoServer),
                    QStringLiteral("the X11 display \"%1\" cannot be opened").arg(NoServer)};
    const TWhat noDisplay{QStringLiteral("дисплей X11 не задан (DISPLAY)"),
                          QStringLiteral("no X11 display is set (DISPLAY)")};
    const auto wayland = [this](const QString &socket) {
        const QString path = m_runtime.path() + QLatin1Char('/') + socket;
        return TWhat{QStringLiteral("сокет Wayland «%1» не открывается").arg(path),
                     QStringLiteral("the Wayland socket \"%1\" cannot be opened").arg(path)};
    };
    const QString absent = QStringLiteral("wayland-questionnaire");

    QTest::newRow("no session at all") << QStringList{}
            << name + QStringLiteral(": нужен графический сеанс (X11 или Wayland) / needs a graphical session (X11 or Wayland)\n");
    QTest::newRow("an X display that does not answer")
            << QStringList{"DISPLAY=" + NoServer} << line({x11});
    QTest::newRow("a Wayland socket that is not there")
            << QStringList{"WAYLAND_DISPLAY=" + absent} << line({wayland(absent), noDisplay});
    QTest::newRow("neither the Wayland socket nor the X display")
            << QStringList{"WAYLAND_DISPLAY=" + absent, "DISPLAY=" + NoServer}
            << line({wayland(absent), x11});
    QTest::newRow("a Wayland session type without its socket")
            << QStringList{"XDG_SESSION_TYPE=wayland"} << line({wayland("wayland-0"), noDisplay});
    QTest::newRow("X11 forced without a display")
            << QStringList{"QT_QPA_PLATFORM=xcb"} << line({noDisplay});
    QTest::newRow("X11 forced on a display that does not answer")
            << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + NoServer} << line({x11});
    QTest::newRow("Wayland forced without a compositor")
            << QStringList{"QT_QPA_PLATFORM=wayland"} << line({wayland("wayland-0")});
    QTest::newRow("Wayland forced without a runtime folder")
            << QStringList{"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR="}
            << line({{QStringLiteral("сокет Wayland «wayland-0» не найти без XDG_RUNTIME_DIR"),
                      QStringLiteral("the Wayland socket \"wayland-0\" cannot be found without XDG_RUNTIME_DIR")}});
    QTest::newRow("both forced, neither there")
            << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=" + NoServer}
            << line({wayland("wayland-0"), x11});
}

void TestUnopenableSession::saysWhatCannotBeOpened()
{
    QFETCH(QStringList, session);
    QFETCH(QString, message);

    QProcess program;
    program.setProcessEnvironment(Environment(session));
    program.start(m_program, {});
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end by itself");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), message);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// The offscreen platform needs no server; the program runs on it until it is stopped.
void TestUnopenableSession::otherPlatformsAreLeftToQt()
{
    QProcess program;
    program.setProcessEnvironment(Environment({QStringLiteral("QT_QPA_PLATFORM=offscreen")}));
    program.start(m_program, {});
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(1500);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(!ended, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
}

QTEST_GUILESS_MAIN(TestUnopenableSession)
#include "tst_unopenable_session.moc"
