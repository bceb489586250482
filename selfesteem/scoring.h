// The self-esteem questionnaire: its three answer columns, 20 statements, item keys, the
// two tallies that "Да" answers feed and the three result bands with their headings.
#pragma once

#include "questionnaire/scoring.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace selfesteem {

inline constexpr int ItemCount = 20;
inline constexpr int ColumnCount = 3;

extern const std::array<questionnaire::TAnswerColumn, ColumnCount> AnswerColumns;

// Statement of each item, in display order (item n at index n - 1).
extern const std::array<std::string_view, ItemCount> Statements;

// "Да" is worth one point; odd-numbered items feed OddTally, even-numbered ones EvenTally.
extern const std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> ItemKeys;

// The result headings, named after the panels of the results window that show them.
enum class TResultText { Panel1, Panel2, Panel3 };

extern const std::array<questionnaire::TResultBand<TResultText>, 3> ResultBands;

// The one-line caption of a result heading.
std::string_view ResultHeading(TResultText text);

// The tallies of one run, shared by both windows.
class TScoreState
{
public:
    std::int32_t OddTally = 0;
    std::int32_t EvenTally = 0;
    // OddTally minus EvenTally, as the last evaluation found it.
    std::int32_t TallyDifference = 0;

    // Adds the item key's points to the item's tally; item 1..20, column 1..3.
    void AddAnswer(int item, int column);
    void ResetScore();
    // Stores the difference of the tallies and returns the headings whose band holds for
    // it, in band order. Changes nothing but TallyDifference.
    std::vector<TResultText> RevealedTexts();
};

} // namespace selfesteem
