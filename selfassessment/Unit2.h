// The results window: three result texts on one place and the buttons that reveal the
// text for the current score and close the window.
#pragma once

#include "scoring.h"

#include "questionnaire/forms.h"

#include <array>

namespace selfassessment {

class TForm2 : public questionnaire::TForm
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
    void HideResultTexts();

    questionnaire::TMemo *Memo(TResultText text) const;

private:
    TScoreState &m_state;
    std::array<questionnaire::TMemo *, 3> m_memos{};
    questionnaire::TButton *m_result = nullptr;
};

} // namespace selfassessment
