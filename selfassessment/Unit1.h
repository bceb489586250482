// The questionnaire window: a header row, one row per item with its number cell,
// statement and five answer cells, and the "Далее" bar that opens the results window.
#pragma once

#include "scoring.h"

#include "questionnaire/windowlayer.h"

#include <array>

namespace selfassessment {

class TForm2;

class TForm1 : public questionnaire::TForm
{
    Q_OBJECT

public:
    TForm1(TScoreState &state, TForm2 &results);

    // Scores the answer and removes the item's statement and cells from view; the number
    // cell stays, and nothing moves into the gap.
    void AnswerCellClick(questionnaire::TRadioButton *cell, int item, int column);
    void Panel72Click();
    // The menu's commands, left to right: N1 «Новое тестирование», N3 «Автор», N2 «Выход».
    void N1Click();
    void N3Click();
    void N2Click();

private:
    TScoreState &m_state;
    TForm2 &m_results;
    std::array<questionnaire::TItemRow, ItemCount> m_rows;
    std::array<QWidget *, ItemCount> m_holders{};
    std::array<questionnaire::TRadioButton *, ItemCount * ColumnCount> m_cells{};
};

} // namespace selfassessment
