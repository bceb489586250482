// What the scoring of every questionnaire shares: answer columns, item keys, result bands
// and the running score over a program's key and bands. Plain data and the standard library
// only, so a program's scoring links without Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace questionnaire {

// One choice of a questionnaire's answer scale; Position counts from 1 at the left.
struct TAnswerColumn
{
    std::string_view Caption;
    int Position;
};

// Which part of the score state an item's points go to. Only one questionnaire keeps
// two tallies; every other one adds to its single Score.
enum class TTally { Score, OddTally, EvenTally };

// The points that each answer column of one item adds, 0 included.
template <std::size_t ColumnCount>
struct TItemKey
{
    std::array<std::int32_t, ColumnCount> Points;
    TTally Tally = TTally::Score;

    constexpr std::int32_t PointsFor(int column) const { return Points.at(std::size_t(column - 1)); }
};

struct TBound
{
    std::int32_t Value;
    bool Inclusive;
};

// A score range and the result text it reveals. Either bound may be open (nullopt).
template <typename Text>
struct TResultBand
{
    std::optional<TBound> Lower;
    std::optional<TBound> Upper;
    Text Result;

    constexpr bool Holds(std::int32_t score) const
    {
        if (Lower && (Lower->Inclusive ? score < Lower->Value : score <= Lower->Value))
            return false;
        if (Upper && (Upper->Inclusive ? score > Upper->Value : score >= Upper->Value))
            return false;
        return true;
    }
};

constexpr TBound AtLeast(std::int32_t value) { return {value, true}; }
constexpr TBound Above(std::int32_t value) { return {value, false}; }
constexpr TBound AtMost(std::int32_t value) { return {value, true}; }
constexpr TBound Below(std::int32_t value) { return {value, false}; }

// Tests every band on its own, in band order, and returns the texts of those that hold.
// No test depends on another, so overlapping bands would each contribute.
template <typename Text, std::size_t BandCount>
std::vector<Text> TextsOfBands(const std::array<TResultBand<Text>, BandCount> &bands,
                               std::int32_t score)
{
    std::vector<Text> texts;
    for (const auto &band : bands) {
        if (band.Holds(score))
            texts.push_back(band.Result);
    }
    return texts;
}

// The key of `item` (from 1) in a program's key table; an item outside the table throws
// std::out_of_range, as a column outside the key does in PointsFor.
template <std::size_t ColumnCount, std::size_t ItemCount>
const TItemKey<ColumnCount> &KeyOf(const std::array<TItemKey<ColumnCount>, ItemCount> &keys, int item)
{
    return keys.at(std::size_t(item - 1));
}

// Whether a questionnaire's score can be set back during a run. One that cannot says so,
// and its score then has no ResetScore to call.
enum class TReset { Offered, None };

// The running Score of a questionnaire that adds every answer to one total: the state that
// its two windows share. ItemKeys and ResultBands are the program's tables, std::arrays of
// TItemKey and TResultBand that live as long as the program.
template <const auto &ItemKeys, const auto &ResultBands, TReset Reset = TReset::Offered>
class TScoreOf
{
public:
    using TText = decltype(std::remove_cvref_t<decltype(ResultBands)>::value_type::Result);

    std::int32_t Score = 0;

    // Adds the item key's points for the answer, 0 included. An item or a column outside
    // the key throws std::out_of_range and adds nothing.
    void AddAnswer(int item, int column) { Score += KeyOf(ItemKeys, item).PointsFor(column); }

    void ResetScore()
        requires(Reset == TReset::Offered)
    {
        Score = 0;
    }

    // The texts whose band holds for `score`, in band order; never hides a text. The score
    // is the argument, not the state's own.
    std::vector<TText> RevealedTexts(std::int32_t score) const
    {
        return TextsOfBands(ResultBands, score);
    }
};

} // namespace questionnaire
