#include "Unit2.h"

namespace empathy {

using namespace questionnaire;

namespace {

constexpr TFont MemoFont{"MS Sans Serif", 11, true, clWindowText};
// Reaches down to y 273 while the buttons start at 272; on the shared pixel line the buttons,
// created later, lie on top.
const QRect MemoPlace(0, 0, 401, 273);

const TResultsDesign<4> Design{
        // The caption is the form's own name, "Form2", as the window was designed; what the
        // window is for is in its name for the screen reader.
        .Form = {.Name = QStringLiteral("Form2"),
                 .Caption = QStringLiteral("Form2"),
                 .Outer = {192, 114, 412, 340},
                 .Content = {401, 305},
                 .AccessibleName = QStringLiteral("Результаты — Эмпатия")},
        // Memo1 to Memo4, created in this order, so Memo4 lies uppermost and Memo1 lowest.
        .Texts = {{
                {"Memo1", MemoPlace, MemoFont},
                {"Memo2", MemoPlace, MemoFont},
                {"Memo3", MemoPlace, MemoFont},
                {"Memo4", MemoPlace, MemoFont},
        }},
        .Result = {"Button1", {0, 272, 201, 33}, "Результат"},
        .Exit = {"Button2", {200, 272, 201, 33}, "Выход"},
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

void TForm2::Button2Click()
{
    close();
}

} // namespace empathy
