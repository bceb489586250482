// Opening a program's windows and answering its items, untimed.
#include "respondent.h"

#include "clicker.h"
#include "measure.h"
#include "questionnaire/windowlayer.h"

#include <QWindow>

#include <algorithm>

namespace benchmark {

using questionnaire::TForm;
using questionnaire::testing::TProgramDescription;

void Open(TForm &window, bool onXServer)
{
    window.show();
    // show() only requests the window, so the loop handles events until the platform reports it
    // exposed; settling earlier could end before the first paint.
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    Settle(QuietNs(onXServer));
}

std::vector<std::vector<QWidget *>> HoldersOf(const TForm &window)
{
    // holders and parents grow in step: a cell whose parent is already known joins the group at
    // that parent's index, and a new parent opens a new group.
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

void AnswerAll(const std::vector<std::vector<QWidget *>> &holders)
{
    // The remainder keeps the column within the row: with seven cells, item 0 takes cell 0, item 6
    // cell 6 and item 7 cell 0 again.
    for (std::size_t item = 0; item < holders.size(); ++item)
        Click(holders[item][item % holders[item].size()]);
}

TAnswered AnsweredRun(const TProgramDescription &program, bool onXServer)
{
    TAnswered answered{program.NewWindows()};
    TForm &questionnaire = answered.Windows->Questionnaire();
    Open(questionnaire, onXServer);
    AnswerAll(HoldersOf(questionnaire));
    Click(questionnaire.findChild<QWidget *>(program.NextControl));
    Open(answered.Windows->Results(), onXServer);
    // The button belongs to the results window, so this pointer is valid only while Windows lives.
    answered.Result = answered.Windows->Results().findChild<QWidget *>(program.ResultButton);
    return answered;
}

} // namespace benchmark
