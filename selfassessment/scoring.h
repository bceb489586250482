// The self-assessment questionnaire: its five answer columns, 32 statements, item keys,
// running score and the three result bands with their texts.
#pragma once

#include "questionnaire/scoring.h"

#include <array>
#include <span>
#include <string_view>

namespace selfassessment {

inline constexpr int ItemCount = 32;
inline constexpr int ColumnCount = 5;

extern const std::array<questionnaire::TAnswerColumn, ColumnCount> AnswerColumns;

// Statement of each item, in display order (item n at index n - 1).
extern const std::array<std::string_view, ItemCount> Statements;

extern const std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> ItemKeys;

// The result texts, named after the text boxes that show them.
enum class TResultText { Memo1, Memo2, Memo3 };

extern const std::array<questionnaire::TResultBand<TResultText>, 3> ResultBands;

// The lines of a result text, with its line breaks where they are shown.
std::span<const std::string_view> ResultLines(TResultText text);

// The score of one run, shared by both windows: AddAnswer takes item 1..32, column 1..5;
// ResetScore starts over.
class TScoreState : public questionnaire::TScoreOf<ItemKeys, ResultBands>
{
};

} // namespace selfassessment
