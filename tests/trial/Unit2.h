// The results window: two result texts on one place and the buttons that reveal the text
// for the current score and close the window.
#pragma once

#include "scoring.h"

#include "questionnaire/results.h"

namespace trial {

class TForm2 : public questionnaire::TResultsForm<TResultText, questionnaire::TMemo, 2>
{
    Q_OBJECT

public:
    explicit TForm2(TScoreState &state);

    // Shows the text that the current score selects and hides the other.
    void Button1Click();
    void Button2Click();

    // Hides both result texts and gives them back their own lines, for a new start.
    using TResultsForm::HideResultTexts;

private:
    TScoreState &m_state;
};

} // namespace trial
