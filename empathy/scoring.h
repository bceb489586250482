// The empathy questionnaire: its six answer columns, 36 statements, item keys, running
// score and the four result bands with their texts.
#pragma once

#include "questionnaire/scoring.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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

// The score of one run, shared by both windows. Nothing sets it back: a new respondent
// starts the program afresh.
class TScoreState
{
public:
    std::int32_t Score = 0;

    // Adds the item key's points for the answer; item 1..36, column 1..6.
    void AddAnswer(int item, int column);
    // The texts whose band holds for the score, in band order; never hides a text.
    std::vector<TResultText> RevealedTexts(std::int32_t score) const;
};

} // namespace empathy
