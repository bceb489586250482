#include "scoring.h"

namespace cooperation {

using questionnaire::AtLeast;
using questionnaire::Below;

const std::array<questionnaire::TAnswerColumn, ColumnCount> AnswerColumns{{
        {"Никогда", 1},
        {"Очень редко", 2},
        {"Редко", 3},
        {"Иногда", 4},
        {"Часто", 5},
        {"Очень часто", 6},
        {"Всегда", 7},
}};

const std::array<std::string_view, StatementLineCount> StatementLines{
        "Я обсуждаю с учениками цели и задачи нашей совместной учебной работы.",
        "Выбирая, в какой форме провести урок, я советуюсь с учениками.",
        "На уроках я выстраиваю с учениками доверительные личные отношения.",
        "Я стремлюсь к тому, чтобы мы с учениками поближе узнали друг друга.",
        "На моих уроках ученики сами выступают в роли учителя.",
        "За один урок я ставлю некоторым ученикам по нескольку оценок.",
        "Я признаю за учеником право на ошибку.",
        "На уроке я предлагаю ученикам проверить работы друг друга.",
        "Я ставлю ученикам оценки по заслугам, не завышая их.",
        "Нерадивым ученикам я выставляю в журнал двойки.",
        "Побуждая учеников учиться, я опираюсь прежде всего на оценки.",
        "О нарушении дисциплины или неподготовленности ученика к уроку я сразу же",
        "сообщаю администрации школы и родителям.",
};

std::span<const std::string_view> StatementOf(int item)
{
    const auto lines = std::span(StatementLines);
    // Item 5 gets subspan(4, 1), item 12 subspan(11, 2). The item must lie in 1 to 12, since
    // subspan does not check that the range fits the array.
    return item < ItemCount ? lines.subspan(std::size_t(item - 1), 1)
                            : lines.subspan(std::size_t(item - 1), 2);
}

namespace {

// Items 1 to 8 name cooperative practices: the more often, the more points.
constexpr questionnaire::TItemKey<ColumnCount> ForwardKey{{0, 0, 1, 0, 2, 0, 3}};
// Items 10 to 12 name marks and sanctions: the more rarely, the more points.
constexpr questionnaire::TItemKey<ColumnCount> ReverseKey{{3, 0, 2, 0, 1, 0, 0}};
// Item 9 is reversed too, but a fair mark given often is worth as much as given rarely.
constexpr questionnaire::TItemKey<ColumnCount> FairMarksKey{{3, 0, 2, 0, 2, 0, 0}};

constexpr std::array<std::string_view, 4> Memo1Lines{
        "Вы — убеждённый",
        "сторонник",
        "педагогического",
        "сотрудничества.",
};

constexpr std::array<std::string_view, 3> Memo2Lines{
        "Вы умеренно относитесь",
        "к сотрудничеству",
        "с учениками на уроках.",
};

constexpr std::array<std::string_view, 4> Memo3Lines{
        "Вы отрицательно относитесь",
        "к организации совместной",
        "деятельности с учениками",
        "в обучении.",
};

} // namespace

// Entry item - 1 is the item's key. Each key peaks at 3 points, so one answer to each of the
// twelve items gives at most 36.
const std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> ItemKeys{{
        ForwardKey, ForwardKey, ForwardKey, ForwardKey,
        ForwardKey, ForwardKey, ForwardKey, ForwardKey,
        FairMarksKey, ReverseKey, ReverseKey, ReverseKey,
}};

// Every score from 0 to 36 lies in exactly one band: band 2 starts at 12, so that a
// respondent who finishes with 12 gets a result too.
const std::array<questionnaire::TResultBand<TResultText>, 3> ResultBands{{
        {AtLeast(24), std::nullopt, TResultText::Memo1},
        {AtLeast(12), Below(24), TResultText::Memo2},
        {std::nullopt, Below(12), TResultText::Memo3},
}};

std::span<const std::string_view> ResultLines(TResultText text)
{
    // The order must follow TResultText, whose value is the index. The spans point into constants
    // that live as long as the program, so the one returned outlives this local array.
    const std::array<std::span<const std::string_view>, 3> lines{Memo1Lines, Memo2Lines, Memo3Lines};
    return lines.at(std::size_t(text));
}

} // namespace cooperation
