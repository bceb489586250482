// The empathy questionnaire: its six answer columns, 36 statements, item keys, running
// score and the four result bands with their texts.
#pragma once

#include "questionnaire/scoring.h"

#include <array>
#include <span>
#include <string_view>

namespace empathy {

inline constexpr int ItemCount = 36;
inline constexpr int ColumnCount = 6;

extern const std::array<questionnaire::TAnswerColumn, ColumnCount> AnswerColumns;

// Statement of each item, in display order (item n at index n - 1).
extern const std::array<std::string_view, ItemCount> Statements;

extern const std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> ItemKeys;

// The result texts, named after the text boxes that show them.
enum class TResultText { Memo1, Memo2, Memo3, Memo4 };

extern const std::array<questionnaire::TResultBand<TResultText>, 4> ResultBands;

// The lines of a result text, with its line breaks where they are shown.
std::span<const std::string_view> ResultLines(TResultText text);

// The score of one run, shared by both windows: AddAnswer takes item 1..36, column 1..6.
// Nothing sets it back: a new respondent starts the program afresh.
class TScoreState : public questionnaire::TScoreOf<ItemKeys, ResultBands, questionnaire::TReset::None>
{
};

} // namespace empathy
