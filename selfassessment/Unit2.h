// The results window: three result texts on one place and the buttons that reveal the
// text for the current score and close the window.
#pragma once

#include "scoring.h"

#include "questionnaire/results.h"

namespace selfassessment {

class TForm2 : public questionnaire::TResultsForm<TResultText, questionnaire::TMemo, 3>
{
    Q_OBJECT

public:
    explicit TForm2(TScoreState &state);

    // Shows the text that the current score selects and hides the others, so the window
    // never shows a level that the score contradicts.
    void BitBtn1Click();
    void BitBtn3Click();

    // Hides every result text and gives it back its own lines, so the next respondent sees
    // neither the last result nor what was typed into it.
    using TResultsForm::HideResultTexts;

private:
    TScoreState &m_state;
};

} // namespace selfassessment
