#include "Unit1.h"
#include "Unit2.h"

#include "questionnaire/exercise.h"

using namespace selfesteem;
using namespace questionnaire::testing;

namespace {

std::vector<int> TalliesOf(const TScoreState &state)
{
    return {state.OddTally, state.EvenTally};
}

// "Да" adds one to the odd items' tally or to the even items' one; the difference of the
// odd tally less the even one selects the heading: up to -4 low, -3 to 3 medium, 4 and
// above high.
TProgramModel Model()
{
    TProgramModel model;
    model.Columns = {"Да", "Нет", "Не знаю"};
    model.IsStatement = [](const QLabel *panel) { return panel->x() <= 8 && panel->y() > 0; };
    model.TallyCount = 2;
    model.Points = [](int item, int column) {
        const int yes = column == 1 ? 1 : 0;
        return item % 2 == 1 ? std::vector<int>{yes, 0} : std::vector<int>{0, yes};
    };
    model.TextFor = [](const std::vector<int> &tallies) {
        const int difference = tallies[0] - tallies[1];
        return difference <= -4 ? "Panel1" : difference <= 3 ? "Panel2" : "Panel3";
    };
    model.NextControl = "BitBtn1";
    model.ResultButton = "BitBtn1";
    model.ExitButton = "BitBtn2";
    model.ResultTexts = {"Panel1", "Panel2", "Panel3"};
    model.ResetCommand = "N3";
    model.AuthorCommand = "N1";
    model.ResetHidesResultsWindow = true;
    model.ResetHidesTexts = true;
    return model;
}

} // namespace

int main(int argc, char **argv)
{
    return ExerciseMain(argc, argv, Model, RunsOf<TScoreState, TForm1, TForm2>(TalliesOf));
}
