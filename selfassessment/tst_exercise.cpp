#include "Unit1.h"
#include "Unit2.h"

#include "questionnaire/exercise.h"

using namespace selfassessment;
using namespace questionnaire::testing;

namespace {

// Every item adds 4, 3, 2, 1 or 0 from "Очень часто" to "Никогда"; up to 25 is a high
// level of self-esteem, 26 to 45 a middle one, 46 and above a low one.
TProgramModel Model()
{
    TProgramModel model;
    model.Columns = {"Очень часто", "Часто", "Иногда", "Редко", "Никогда"};
    // The statement column; the number cells lie left of it.
    model.IsStatement = [](const QLabel *panel) { return panel->x() == 48 && panel->y() > 0; };
    model.Points = [](int, int column) { return std::vector<int>{5 - column}; };
    model.TextFor = [](const std::vector<int> &tallies) {
        const int score = tallies[0];
        return score <= 25 ? "Memo1" : score <= 45 ? "Memo2" : "Memo3";
    };
    model.NextControl = "Panel72";
    model.ResultButton = "BitBtn1";
    model.ExitButton = "BitBtn3";
    model.ResultTexts = {"Memo1", "Memo2", "Memo3"};
    model.ResetCommand = "N1";
    model.AuthorCommand = "N3";
    model.ResetHidesTexts = true;
    // "Далее" is a panel that takes no focus, so the window's Return stands in for it.
    model.ReturnIsNext = true;
    return model;
}

} // namespace

int main(int argc, char **argv)
{
    return ExerciseMain(argc, argv, Model, RunsOf<TScoreState, TForm1, TForm2>(ScoreOf<TScoreState>));
}
