// A questionnaire program's objects for one respondent after another: the score state that
// its two windows share, and the windows themselves, made and destroyed in the order the
// program's main() needs.
#pragma once

#include "questionnaire/windowlayer.h"

namespace questionnaire {

// A program's two windows, whatever the program.
class TWindowPair
{
public:
    virtual ~TWindowPair() = default;
    virtual TForm &Questionnaire() = 0;
    virtual TForm &Results() = 0;
};

// The results window is made first, on the state, so that the questionnaire window can open
// and reset it, and it is destroyed last; the questionnaire window is the main one all the
// same.
template <typename State, typename QuestionnaireForm, typename ResultsForm>
struct TProgramWindows final : TWindowPair
{
    TForm &Questionnaire() override { return Form1; }
    TForm &Results() override { return Form2; }

    State state;
    ResultsForm Form2{state};
    QuestionnaireForm Form1{state, Form2};
};

} // namespace questionnaire
