/*
 * Lays out the results window as one constant design and gives the base form its texts through
 * ResultLines. The constructor connects both buttons: one reveals the text for the shared score,
 * the other closes the window.
 */
#include "Unit2.h"

namespace selfassessment {

using namespace questionnaire;

namespace {

// One place for all three memos, so only one can be read at a time; it ends at y 161, above the
// buttons at 168.
const QRect MemoPlace(0, 0, 345, 161);

const TResultsDesign<3> Design{
        .Form = {.Name = QStringLiteral("Form2"),
                 .Caption = QStringLiteral("Результаты тестирования"),
                 .Outer = {380, 183, 380, 256},
                 .Content = {345, 209},
                 .AccessibleName = QStringLiteral("Результаты — Самооценка старшеклассника")},
        // Memo1 to Memo3, created in this order, so Memo3 lies uppermost and Memo1 lowest.
        .Texts = {{
                {"Memo1", MemoPlace, {"Times New Roman", 13, true, clNavy}},
                {"Memo2", MemoPlace, {"Times New Roman", 13, true, clTeal}},
                {"Memo3", MemoPlace, {"Times New Roman", 16, true, clRed}},
        }},
        .Result = {"BitBtn1", {0, 168, 161, 41}, "Результат"},
        .Exit = {"BitBtn3", {168, 168, 169, 41}, "Выход"},
};

} // namespace

TForm2::TForm2(TScoreState &state)
    : TResultsForm(Design, ResultLines), m_state(state)
{
    ConnectCommands(&TForm2::BitBtn1Click, &TForm2::BitBtn3Click);
}

void TForm2::BitBtn1Click()
{
    // The score is read at each click, so answers given since the last click count.
    RevealOnly(m_state.RevealedTexts(m_state.Score));
}

void TForm2::BitBtn3Click()
{
    close();
}

} // namespace selfassessment
