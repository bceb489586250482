// The questionnaire window: a header row, one row per item with its statement and seven
// answer cells, and the "Далее" button that opens the results window.
#pragma once

#include "scoring.h"

#include "questionnaire/windowlayer.h"

#include <array>

namespace cooperation {

class TForm2;

class TForm1 : public questionnaire::TForm
{
    Q_OBJECT

public:
    TForm1(TScoreState &state, TForm2 &results);

    // Scores the answer and removes the item's statement and cells from view; nothing
    // moves into the gap.
    void AnswerCellClick(questionnaire::TRadioButton *cell, int item, int column);
    void Button1Click();
    // The menu's commands, left to right: N1 «Начать сначала», N2 «Автор», N3 «Выход».
    void N1Click();
    void N2Click();
    void N3Click();

private:
    TScoreState &m_state;
    TForm2 &m_results;
    std::array<questionnaire::TItemRow, ItemCount> m_rows;
    std::array<QWidget *, StatementLineCount> m_statements{};
    std::array<questionnaire::TRadioButton *, ItemCount * ColumnCount> m_cells{};
};

} // namespace cooperation
