// The child modes: a program's start, a floor's start and a program's first "Результат",
// each reporting to the parent on its standard output.
#include "children.h"

#include "clicker.h"
#include "measure.h"
#include "respondent.h"
#include "questionnaire/windowlayer.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QStyleFactory>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace benchmark {

using questionnaire::TForm;
using questionnaire::testing::TProgramDescription;
using questionnaire::testing::TWindowsUnderTest;

namespace {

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

} // namespace

int RunProgramChild(int argc, char *argv[], const TProgramDescription &program)
{
    questionnaire::RequireGraphicalSession(argv[0]);
    QApplication application(argc, argv);
    questionnaire::InitializeApplication();
    const std::unique_ptr<TWindowsUnderTest> windows = program.NewWindows();
    TForm &window = windows->Questionnaire();
    TPaintProbe probe;
    probe.Watch(&window, [&window] {
        ReportPainted(window.Client()->findChildren<QWidget *>().size());
        window.close();
    });
    return questionnaire::ExecApplication(window);
}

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

} // namespace benchmark
