#include "Unit2.h"

namespace cooperation {

using namespace questionnaire;

namespace {

const QRect MemoPlace(0, 0, 305, 129);

const TResultsDesign<3> Design{
        // The caption is the form's own name, "Form2", as the window was designed; what the
        // window is for is in its name for the screen reader.
        .Form = {.Name = QStringLiteral("Form2"),
                 .Caption = QStringLiteral("Form2"),
                 .Outer = {401, 235, 317, 198},
                 .Content = {305, 161},
                 .AccessibleName = QStringLiteral("Результаты — Сотрудничество на уроке")},
        // Memo1 to Memo3, created in this order, so Memo3 lies uppermost and Memo1 lowest.
        .Texts = {{
                {"Memo1", MemoPlace, {"Tahoma", 24, true, clRed}},
                {"Memo2", MemoPlace, {"Tahoma", 19, true, clRed}},
                {"Memo3", MemoPlace, {"Tahoma", 19, true, clRed}},
        }},
        // «Результат » ends in a blank, as the button was designed; it is not to be trimmed.
        .Result = {"Button1", {0, 128, 161, 33}, "Результат "},
        .Exit = {"Button2", {160, 128, 145, 33}, "Выход"},
};

} // namespace

TForm2::TForm2(TScoreState &state)
    : TResultsForm(Design, ResultLines), m_state(state)
{
    ConnectCommands(&TForm2::Button1Click, &TForm2::Button2Click);
}

void TForm2::Button1Click()
{
    RevealOnly(m_state.RevealedTexts(m_state.Score));
}

// Made invisible rather than closed, as this window's «Выход» was designed; either way
// the window is only hidden, with its texts as they were.
void TForm2::Button2Click()
{
    SetVisible(false);
}

} // namespace cooperation
