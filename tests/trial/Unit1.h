// The questionnaire window: a header row, one row per item with its statement and two
// answer cells, and the "Далее" button that opens the results window.
#pragma once

#include "scoring.h"

#include "questionnaire/windowlayer.h"

#include <array>

namespace trial {

class TForm2;

class TForm1 : public questionnaire::TForm
{
    Q_OBJECT

public:
    TForm1(TScoreState &state, TForm2 &results);

    // Scores the answer and removes the item's statement and cells from view.
    void AnswerCellClick(questionnaire::TRadioButton *cell, int item, int column);
    void Button1Click();
    // The menu's commands: N1 «Новое тестирование», N2 «Автор», N3 «Выход».
    void N1Click();
    void N2Click();
    void N3Click();

private:
    TScoreState &m_state;
    TForm2 &m_results;
    std::array<questionnaire::TItemRow, ItemCount> m_rows;
    std::array<questionnaire::TRadioButton *, ItemCount * ColumnCount> m_cells{};
};

} // namespace trial
