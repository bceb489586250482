// A questionnaire made only for the tests: three statements answered «Да» or «Нет», one
// running score and two results. It never ships; it is the smallest table the shared tests
// run on, with fewer columns than any program that ships.
#pragma once

#include "questionnaire/scoring.h"

#include <array>
#include <span>
#include <string_view>

namespace trial {

inline constexpr int ItemCount = 3;
inline constexpr int ColumnCount = 2;

extern const std::array<questionnaire::TAnswerColumn, ColumnCount> AnswerColumns;

// Statement of each item, in display order (item n at index n - 1).
extern const std::array<std::string_view, ItemCount> Statements;

extern const std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> ItemKeys;

// The result texts, named after the text boxes that show them.
enum class TResultText { Memo1, Memo2 };

extern const std::array<questionnaire::TResultBand<TResultText>, 2> ResultBands;

// The lines of a result text, with its line breaks where they are shown.
std::span<const std::string_view> ResultLines(TResultText text);

// The score of one run, shared by both windows: AddAnswer takes item 1..3, column 1..2.
class TScoreState : public questionnaire::TScoreOf<ItemKeys, ResultBands>
{
};

} // namespace trial
