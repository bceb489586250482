/*
 * Describes the trial program to the shared tests as plain values and small functions. The
 * expected points and result text are worked out here without the scoring tables, so a wrong table
 * entry shows up as a mismatch.
 */
#include "description.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QLabel>

using namespace questionnaire::testing;

namespace trial::testing {

// Items 1 and 2 add 1 for "Да", item 3 adds 1 for "Нет"; 2 and above selects Memo1, less
// Memo2.
TProgramDescription Description()
{
    TProgramDescription program;
    program.Name = "trial";
    program.QuestionnaireOuter = QRect(200, 150, 593, 215);
    program.ResultsOuter = QRect(300, 250, 313, 151);
    program.Columns = {"Да", "Нет"};
    // Requiring y above 0 leaves out a panel in the heading row, which lies at y 0.
    program.IsStatement = [](const QLabel *panel) {
        return panel->x() == 0 && panel->width() == 473 && panel->y() > 0;
    };
    // Item and column count from 1. The vector has one entry, for the single running score: item 3
    // gives {0} for column 1 and {1} for column 2.
    program.Points = [](int item, int column) {
        return std::vector<int>{(item < 3 ? column == 1 : column == 2) ? 1 : 0};
    };
    program.TextFor = [](const std::vector<int> &tallies) { return tallies[0] >= 2 ? "Memo1" : "Memo2"; };
    program.NextControl = "Button1";
    program.ResultButton = "Button1";
    program.ExitButton = "Button2";
    program.ResultTexts = {"Memo1", "Memo2"};
    program.ResetCommand = "N1";
    program.AuthorCommand = "N2";
    program.ResetHidesTexts = true;
    program.NewWindows = WindowsOf<TScoreState, TForm1, TForm2>(ScoreOf<TScoreState>);
    return program;
}

} // namespace trial::testing
