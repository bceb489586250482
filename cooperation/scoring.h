// The cooperation questionnaire: its seven answer columns, twelve statements, item keys,
// running score and the three result bands with their texts.
#pragma once

#include "questionnaire/scoring.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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

// The score of one run, shared by both windows.
class TScoreState
{
public:
    std::int32_t Score = 0;

    // Adds the item key's points for the answer; item 1..12, column 1..7.
    void AddAnswer(int item, int column);
    void ResetScore();
    // The texts whose band holds for the score, in band order: exactly one for every
    // score from 0 to 36.
    std::vector<TResultText> RevealedTexts(std::int32_t score) const;
};

} // namespace cooperation
