/*
 * Holds the constant tables behind the trial score: answer columns, statements, points per item
 * and the result bands. An answer's points come from its item's key, and the band that holds the
 * total names the text whose lines ResultLines returns.
 */
#include "scoring.h"

namespace trial {

using questionnaire::AtLeast;
using questionnaire::Below;

const std::array<questionnaire::TAnswerColumn, ColumnCount> AnswerColumns{{
        {"Да", 1},
        {"Нет", 2},
}};

const std::array<std::string_view, ItemCount> Statements{
        "Мне нравится узнавать новое.",
        "Я легко нахожу общий язык с одноклассниками.",
        "Я часто откладываю дела на потом.",
};

namespace {

// «Да» counts for the first two statements, «Нет» for the third.
constexpr questionnaire::TItemKey<ColumnCount> YesKey{{1, 0}};
// Entries stand in the order of AnswerColumns, so this one gives 0 for column 1 and 1 for column
// 2.
constexpr questionnaire::TItemKey<ColumnCount> NoKey{{0, 1}};

constexpr std::array<std::string_view, 2> Memo1Lines{
        "Вы охотно учитесь",
        "и легко ладите с людьми.",
};

constexpr std::array<std::string_view, 2> Memo2Lines{
        "Вам стоит больше верить в себя",
        "и не откладывать важное.",
};

} // namespace

const std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> ItemKeys{{YesKey, YesKey, NoKey}};

// The bands meet at 2 with neither gap nor overlap: «Да» three times makes 1 + 1 + 0 = 2 and
// selects Memo1, while a total of 1 selects Memo2.
const std::array<questionnaire::TResultBand<TResultText>, 2> ResultBands{{
        {AtLeast(2), std::nullopt, TResultText::Memo1},
        {std::nullopt, Below(2), TResultText::Memo2},
}};

std::span<const std::string_view> ResultLines(TResultText text)
{
    // The order must follow TResultText, whose value is the index; at() throws for a value outside
    // it. The array is local, but the returned span views the static lines and stays valid.
    const std::array<std::span<const std::string_view>, 2> lines{Memo1Lines, Memo2Lines};
    return lines.at(std::size_t(text));
}

} // namespace trial
