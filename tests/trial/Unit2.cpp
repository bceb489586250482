/*
 * Lays out the results window and reveals the text for the score. The score is read from the
 * shared state at each click, so answers given while the window is open count at the next one.
 */
#include "Unit2.h"

namespace trial {

using namespace questionnaire;

namespace {

// Both texts fill this one rectangle, so only one may be visible at a time.
const QRect MemoPlace(0, 0, 305, 65);

const TResultsDesign<2> Design{
        .Form = {.Name = QStringLiteral("Form2"),
                 .Caption = QStringLiteral("Результаты"),
                 .Outer = {300, 250, 313, 151},
                 .Content = {305, 97},
                 .AccessibleName = QStringLiteral("Результаты — Пробный опросник")},
        .Texts = {{
                {"Memo1", MemoPlace, DefaultFont},
                {"Memo2", MemoPlace, DefaultFont},
        }},
        .Result = {"Button1", {0, 64, 153, 33}, "Результат"},
        .Exit = {"Button2", {152, 64, 153, 33}, "Выход"},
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

} // namespace trial
