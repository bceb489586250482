#include "Unit1.h"
#include "Unit2.h"

#include "questionnaire/exercise.h"

using namespace cooperation;
using namespace questionnaire::testing;

namespace {

// Items 1 to 8 add 1, 2 and 3 for "Редко", "Часто" and "Всегда"; items 9 to 12 add 3 and 2
// for "Никогда" and "Редко", and for "Часто" 2 in item 9, 1 in the others. 24 and above
// selects Memo1, 12 to 23 Memo2, up to 11 Memo3.
TProgramModel Model()
{
    TProgramModel model;
    model.Columns = {"Никогда", "Очень редко", "Редко", "Иногда", "Часто", "Очень часто", "Всегда"};
    model.IsStatement = [](const QLabel *panel) {
        return panel->x() == 0 && panel->width() == 473 && panel->y() > 0;
    };
    model.Points = [](int item, int column) {
        if (item <= 8)
            return std::vector<int>{column == 3 ? 1 : column == 5 ? 2 : column == 7 ? 3 : 0};
        const int often = item == 9 ? 2 : 1;
        return std::vector<int>{column == 1 ? 3 : column == 3 ? 2 : column == 5 ? often : 0};
    };
    model.TextFor = [](const std::vector<int> &tallies) {
        const int score = tallies[0];
        return score >= 24 ? "Memo1" : score >= 12 ? "Memo2" : "Memo3";
    };
    model.NextControl = "Button1";
    model.ResultButton = "Button1";
    model.ExitButton = "Button2";
    model.ResultTexts = {"Memo1", "Memo2", "Memo3"};
    model.ResetCommand = "N1";
    model.AuthorCommand = "N2";
    model.ResetHidesTexts = true;
    return model;
}

} // namespace

int main(int argc, char **argv)
{
    return ExerciseMain(argc, argv, Model, RunsOf<TScoreState, TForm1, TForm2>(ScoreOf<TScoreState>));
}
