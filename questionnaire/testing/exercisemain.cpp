// The test case of a program's random exercise, and its main function.
#include "exercise.h"

#include "windowsystem.h"

#include <QApplication>
#include <QObject>
#include <QTest>
#include <QThreadPool>

namespace questionnaire::testing {

namespace {

QtMessageHandler TestLibraryHandler = nullptr;

// The test library's watchdog ends a test function that runs past its limit
// (QTEST_FUNCTION_TIMEOUT) with a fatal message; that message then also says where the
// exercise had got to, so that the sequence can be replayed.
void SayWhereTheExerciseWas(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString position = type == QtFatalMsg ? ExercisePosition() : QString();
    TestLibraryHandler(type, context,
                       position.isEmpty() ? message : message + QStringLiteral("; the exercise was ") + position);
}

class TestExercise : public QObject
{
    Q_OBJECT

public:
    explicit TestExercise(TProgramDescription model) : m_model(std::move(model))
    {
    }

private slots:
    void initTestCase()
    {
        IgnoreOffscreenPlatformNotes();
        TestLibraryHandler = qInstallMessageHandler(SayWhereTheExerciseWas);
    }

    void randomRespondentsAgreeWithTheModel()
    {
        QVERIFY2(Exercise(m_model, ExerciseOptions(200, 200)),
                 "the windows disagree with the model, as printed above");
    }

private:
    TProgramDescription m_model;
};

} // namespace

int ExerciseMain(int argc, char **argv, const std::function<TProgramDescription()> &program)
{
    QApplication application(argc, argv);
    // As the test library's own main does, so that fonts have their sizes at 96 dpi.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    // The raster engine hands the spans of a large fill to the global thread pool's
    // threads. With a part of the exercise on every core, waking them costs more than the
    // fills, so one thread beside the painting one takes them all.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    TestExercise test(program());
    return QTest::qExec(&test, argc, argv);
}

} // namespace questionnaire::testing

#include "exercisemain.moc"
