#include "description.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QLabel>

using namespace questionnaire::testing;

namespace cooperation::testing {

// Items 1 to 8 add 1, 2 and 3 for "Редко", "Часто" and "Всегда"; items 9 to 12 add 3 and 2
// for "Никогда" and "Редко", and for "Часто" 2 in item 9, 1 in the others. 24 and above
// selects Memo1, 12 to 23 Memo2, up to 11 Memo3.
TProgramDescription Description()
{
    TProgramDescription program;
    program.Name = "cooperation";
    program.QuestionnaireOuter = QRect(118, 100, 913, 535);
    program.ResultsOuter = QRect(401, 235, 317, 198);
    program.Columns = {"Никогда", "Очень редко", "Редко", "Иногда", "Часто", "Очень часто", "Всегда"};
    program.IsStatement = [](const QLabel *panel) {
        return panel->x() == 0 && panel->width() == 473 && panel->y() > 0;
    };
    program.Points = [](int item, int column) {
        if (item <= 8)
            return std::vector<int>{column == 3 ? 1 : column == 5 ? 2 : column == 7 ? 3 : 0};
        const int often = item == 9 ? 2 : 1;
        return std::vector<int>{column == 1 ? 3 : column == 3 ? 2 : column == 5 ? often : 0};
    };
    program.TextFor = [](const std::vector<int> &tallies) {
        const int score = tallies[0];
        return score >= 24 ? "Memo1" : score >= 12 ? "Memo2" : "Memo3";
    };
    program.NextControl = "Button1";
    program.ResultButton = "Button1";
    program.ExitButton = "Button2";
    program.ResultTexts = {"Memo1", "Memo2", "Memo3"};
    program.ResetCommand = "N1";
    program.AuthorCommand = "N2";
    program.ResetHidesTexts = true;
    program.NewWindows = WindowsOf<TScoreState, TForm1, TForm2>(ScoreOf<TScoreState>);
    return program;
}

} // namespace cooperation::testing
