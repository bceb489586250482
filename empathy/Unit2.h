// The results window: four result texts on one place and the buttons that reveal the
// text for the current score and close the window.
#pragma once

#include "scoring.h"

#include "questionnaire/forms.h"

#include <array>

namespace empathy {

class TForm2 : public questionnaire::TForm
{
    Q_OBJECT

public:
    explicit TForm2(TScoreState &state);

    // Shows the text that the current score selects and hides the others, so the window
    // never shows a level that the score contradicts.
    void Button1Click();
    // Only hides the window; the texts stay as they are.
    void Button2Click();

    questionnaire::TMemo *Memo(TResultText text) const;

private:
    TScoreState &m_state;
    questionnaire::TButton *m_result = nullptr;
    std::array<questionnaire::TMemo *, 4> m_memos{};
};

} // namespace empathy
