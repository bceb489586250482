#include "description.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QLabel>

using namespace questionnaire::testing;

namespace selfassessment::testing {

// Every item adds 4, 3, 2, 1 or 0 from "Очень часто" to "Никогда"; up to 25 is a high
// level of self-esteem, 26 to 45 a middle one, 46 and above a low one.
TProgramDescription Description()
{
    TProgramDescription program;
    program.Name = "selfassessment";
    program.QuestionnaireOuter = QRect(174, 49, 814, 681);
    program.ResultsOuter = QRect(380, 183, 380, 256);
    program.Columns = {"Очень часто", "Часто", "Иногда", "Редко", "Никогда"};
    // The statement column; the number cells lie left of it.
    program.IsStatement = [](const QLabel *panel) { return panel->x() == 48 && panel->y() > 0; };
    program.Points = [](int, int column) { return std::vector<int>{5 - column}; };
    program.TextFor = [](const std::vector<int> &tallies) {
        const int score = tallies[0];
        return score <= 25 ? "Memo1" : score <= 45 ? "Memo2" : "Memo3";
    };
    program.NextControl = "Panel72";
    program.ResultButton = "BitBtn1";
    program.ExitButton = "BitBtn3";
    program.ResultTexts = {"Memo1", "Memo2", "Memo3"};
    program.ResetCommand = "N1";
    program.AuthorCommand = "N3";
    program.ResetHidesTexts = true;
    // Return on the window, where no control takes it, does what the "Далее" panel does.
    program.ReturnIsNext = true;
    program.NewWindows = WindowsOf<TScoreState, TForm1, TForm2>(ScoreOf<TScoreState>);
    return program;
}

} // namespace selfassessment::testing
