// The results window: three result headings on one place and the buttons that reveal
// the heading for the current difference of the tallies and close the window.
#pragma once

#include "scoring.h"

#include "questionnaire/results.h"

namespace selfesteem {

class TForm2 : public questionnaire::TResultsForm<TResultText, questionnaire::TPanel, 3>
{
    Q_OBJECT

public:
    explicit TForm2(TScoreState &state);

    // Shows the heading that the current difference selects and hides the others, so an
    // earlier heading never lies over the current one.
    void BitBtn1Click();
    void BitBtn2Click();

    // Hides every heading, so the next respondent does not see the last result.
    using TResultsForm::HideResultTexts;

private:
    TScoreState &m_state;
};

} // namespace selfesteem
