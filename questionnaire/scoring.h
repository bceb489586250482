// Types shared by the scoring of every questionnaire: answer columns, item keys and
// result bands. Plain data and the standard library only, so a program's scoring links
// without Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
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

} // namespace questionnaire
