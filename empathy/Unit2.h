// The results window: four result texts on one place and the buttons that reveal the
// text for the current score and close the window.
#pragma once

#include "scoring.h"

#include "questionnaire/results.h"

namespace empathy {

// It has no HideResultTexts: nothing starts the questionnaire over, so a revealed text
// stays for the rest of the run.
class TForm2 : public questionnaire::TResultsForm<TResultText, questionnaire::TMemo, 4>
{
    Q_OBJECT

public:
    explicit TForm2(TScoreState &state);

    // Shows the text that the current score selects and hides the others, so the window
    // never shows a level that the score contradicts.
    void Button1Click();
    // Only hides the window; the texts stay as they are.
    void Button2Click();

private:
    TScoreState &m_state;
};

} // namespace empathy
