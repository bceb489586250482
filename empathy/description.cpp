#include "description.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QLabel>

using namespace questionnaire::testing;

namespace empathy::testing {

// "не знаю" adds nothing and the other columns 1 to 5, except that item 1's "всегда"
// adds 0 and item 2's "почти всегда" 5. Up to 11 selects Memo4, 12 to 36 Memo3, 37 to 62
// Memo2 and 63 and above Memo1. There is no reset.
TProgramDescription Description()
{
    TProgramDescription program;
    program.Name = "empathy";
    program.QuestionnaireOuter = QRect(0, 109, 1026, 630);
    program.ResultsOuter = QRect(192, 114, 412, 340);
    program.Columns = {"не знаю", "нет, никогда", "иногда", "часто", "почти всегда", "всегда"};
    program.IsStatement = [](const QLabel *panel) { return panel->x() + panel->width() == 641 && panel->y() > 0; };
    program.Points = [](int item, int column) {
        if (item == 1 && column == 6)
            return std::vector<int>{0};
        if (item == 2 && column == 5)
            return std::vector<int>{5};
        return std::vector<int>{column - 1};
    };
    program.TextFor = [](const std::vector<int> &tallies) {
        const int score = tallies[0];
        return score <= 11 ? "Memo4" : score <= 36 ? "Memo3" : score <= 62 ? "Memo2" : "Memo1";
    };
    program.NextControl = "Button1";
    program.ResultButton = "Button1";
    program.ExitButton = "Button2";
    program.ResultTexts = {"Memo1", "Memo2", "Memo3", "Memo4"};
    program.AuthorCommand = "N1";
    program.NewWindows = WindowsOf<TScoreState, TForm1, TForm2>(ScoreOf<TScoreState>);
    return program;
}

} // namespace empathy::testing
