#include "Unit2.h"

namespace selfesteem {

using namespace questionnaire;

namespace {

constexpr TFont HeadingFont{"MS Sans Serif", 13, true};
constexpr TFont ButtonFont{"MS Sans Serif", 13, false, clGreen};

const TResultsDesign<3> Design{
        // The caption is the form's own name, "Form2", as the window was designed; what the
        // window is for is in its name for the screen reader.
        .Form = {.Name = QStringLiteral("Form2"),
                 .Caption = QStringLiteral("Form2"),
                 .Outer = {654, 349, 362, 94},
                 .Content = {353, 65},
                 .AccessibleName = QStringLiteral("Результаты — Опросник самооценки")},
        // Created in this order, so Panel3 lies uppermost and Panel1 lowest.
        .Texts = {{
                {"Panel1", {0, 0, 353, 41}, HeadingFont},
                {"Panel2", {0, 0, 353, 41}, HeadingFont},
                {"Panel3", {-8, 0, 361, 41}, HeadingFont},
        }},
        .Result = {"BitBtn1", {0, 40, 177, 25}, "Результат", ButtonFont},
        .Exit = {"BitBtn2", {176, 40, 177, 25}, "Выход", ButtonFont},
};

} // namespace

TForm2::TForm2(TScoreState &state)
    : TResultsForm(Design, ResultHeading), m_state(state)
{
    ConnectCommands(&TForm2::BitBtn1Click, &TForm2::BitBtn2Click);
}

void TForm2::BitBtn1Click()
{
    RevealOnly(m_state.RevealedTexts());
}

void TForm2::BitBtn2Click()
{
    close();
}

} // namespace selfesteem
