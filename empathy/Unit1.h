// The questionnaire window: the heading row, one row per item with its statement and six
// answer cells, and the "Далее >>>" button that opens the results window.
#pragma once

#include "scoring.h"

#include "questionnaire/windowlayer.h"

#include <array>

namespace empathy {

class TForm2;

class TForm1 : public questionnaire::TForm
{
    Q_OBJECT

public:
    TForm1(TScoreState &state, TForm2 &results);

    // Scores the answer and removes the item's statement and cells from view for the rest
    // of the run; nothing moves into the gap.
    void AnswerCellClick(questionnaire::TRadioButton *cell, int item, int column);
    void Button1Click();
    // The menu's commands, left to right: N1 «Автор», N2 «Выход».
    void N1Click();
    void N2Click();

private:
    TScoreState &m_state;
    TForm2 &m_results;
    std::array<questionnaire::TItemRow, ItemCount> m_rows;
};

} // namespace empathy
