// The questionnaire window: a header row, one row per item with its statement and three
// answer cells, and the "Далее" button that opens the results window.
#pragma once

#include "scoring.h"

#include "questionnaire/windowlayer.h"

#include <array>

namespace selfesteem {

class TForm2;

class TForm1 : public questionnaire::TForm
{
    Q_OBJECT

public:
    TForm1(TScoreState &state, TForm2 &results);

    // Records a checked "Да" and removes the item's row from view; nothing moves into the
    // gap. The other columns are worth nothing and only remove the row.
    void AnswerCellClick(questionnaire::TRadioButton *cell, int item, int column);
    void BitBtn1Click();
    // The menu's commands, left to right: N3 «Сначала», N1 «Автор», N2 «Выход».
    void N3Click();
    void N1Click();
    void N2Click();

private:
    TScoreState &m_state;
    TForm2 &m_results;
    std::array<questionnaire::TItemRow, ItemCount> m_rows;
    std::array<questionnaire::TRadioButton *, ItemCount * ColumnCount> m_cells{};
};

} // namespace selfesteem
