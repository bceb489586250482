#include "description.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QLabel>

using namespace questionnaire::testing;

namespace selfesteem::testing {

namespace {

std::vector<int> TalliesOf(const TScoreState &state)
{
    return {state.OddTally, state.EvenTally};
}

} // namespace

// "Да" adds one to the odd items' tally or to the even items' one; the difference of the
// odd tally less the even one selects the heading: up to -4 low, -3 to 3 medium, 4 and
// above high.
TProgramDescription Description()
{
    TProgramDescription program;
    program.Name = "selfesteem";
    program.QuestionnaireOuter = QRect(305, 6, 701, 726);
    program.ResultsOuter = QRect(654, 349, 362, 94);
    program.Columns = {"Да", "Нет", "Не знаю"};
    program.IsStatement = [](const QLabel *panel) { return panel->x() <= 8 && panel->y() > 0; };
    program.TallyCount = 2;
    program.Points = [](int item, int column) {
        const int yes = column == 1 ? 1 : 0;
        return item % 2 == 1 ? std::vector<int>{yes, 0} : std::vector<int>{0, yes};
    };
    program.TextFor = [](const std::vector<int> &tallies) {
        const int difference = tallies[0] - tallies[1];
        return difference <= -4 ? "Panel1" : difference <= 3 ? "Panel2" : "Panel3";
    };
    program.NextControl = "BitBtn1";
    program.ResultButton = "BitBtn1";
    program.ExitButton = "BitBtn2";
    program.ResultTexts = {"Panel1", "Panel2", "Panel3"};
    program.ResetCommand = "N3";
    program.AuthorCommand = "N1";
    program.ResetHidesResultsWindow = true;
    program.ResetHidesTexts = true;
    program.NewWindows = WindowsOf<TScoreState, TForm1, TForm2>(TalliesOf);
    return program;
}

} // namespace selfesteem::testing
