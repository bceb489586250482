// The cooperation questionnaire: its seven answer columns, twelve statements, item keys,
// running score and the three result bands with their texts.
#pragma once

#include "questionnaire/scoring.h"

#include <array>
#include <span>
#include <string_view>

namespace cooperation {

inline constexpr int ItemCount = 12;
inline constexpr int ColumnCount = 7;
// Item 12 is too long for one line and is shown on two statement panels.
inline constexpr int StatementLineCount = 13;

extern const std::array<questionnaire::TAnswerColumn, ColumnCount> AnswerColumns;

// The statements line by line, one statement panel a line, top to bottom: items 1 to 11
// take one line each, item 12 the last two.
extern const std::array<std::string_view, StatementLineCount> StatementLines;

// The lines of one item's statement; item 1..12.
std::span<const std::string_view> StatementOf(int item);

extern const std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> ItemKeys;

// The result texts, named after the text boxes that show them.
enum class TResultText { Memo1, Memo2, Memo3 };

extern const std::array<questionnaire::TResultBand<TResultText>, 3> ResultBands;

// The lines of a result text, with its line breaks where they are shown.
std::span<const std::string_view> ResultLines(TResultText text);

// The score of one run, shared by both windows: AddAnswer takes item 1..12, column 1..7;
// ResetScore starts over; RevealedTexts gives exactly one text for every score from 0 to 36.
class TScoreState : public questionnaire::TScoreOf<ItemKeys, ResultBands>
{
};

} // namespace cooperation
