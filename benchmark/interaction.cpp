// Many clicks of each kind on one program's windows, each timed until the windows have
// repainted.
#include "interaction.h"

#include "clicker.h"
#include "measure.h"
#include "respondent.h"
#include "questionnaire/windowlayer.h"

#include <QAction>
#include <QScrollArea>

#include <memory>
#include <optional>
#include <string>

namespace benchmark {

using questionnaire::TForm;
using questionnaire::testing::TProgramDescription;
using questionnaire::testing::TWindowsUnderTest;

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
        const std::unique_ptr<TWindowsUnderTest> windows = program.NewWindows();
        TForm &questionnaire = windows->Questionnaire();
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
    TForm &questionnaire = answered.Windows->Questionnaire();
    TForm &results = answered.Windows->Results();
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

} // namespace benchmark
