// The results window: three result headings on one place and the buttons that reveal
// the heading for the current difference of the tallies and close the window.
#pragma once

#include "scoring.h"

#include "questionnaire/forms.h"

#include <array>

namespace selfesteem {

class TForm2 : public questionnaire::TForm
{
    Q_OBJECT

public:
    explicit TForm2(TScoreState &state);

    // Shows the heading that the current difference selects and hides the others, so an
    // earlier heading never lies over the current one.
    void BitBtn1Click();
    void BitBtn2Click();

    // Hides every heading, so the next respondent does not see the last result.
    void HideResultTexts();

    questionnaire::TPanel *Heading(TResultText text) const;

private:
    TScoreState &m_state;
    std::array<questionnaire::TPanel *, 3> m_headings{};
    questionnaire::TButton *m_result = nullptr;
};

} // namespace selfesteem
