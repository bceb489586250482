#include "scoring.h"

#include <cstddef>

namespace selfesteem {

using questionnaire::AtLeast;
using questionnaire::AtMost;
using questionnaire::TTally;

const std::array<questionnaire::TAnswerColumn, ColumnCount> AnswerColumns{{
        {"Да", 1},
        {"Нет", 2},
        {"Не знаю", 3},
}};

const std::array<std::string_view, ItemCount> Statements{
        "Берясь за новое дело, я обычно рассчитываю на успех.",
        "Большую часть времени у меня подавленное настроение.",
        "Большинство сверстников обращаются ко мне за советом.",
        "Мне не хватает уверенности в себе.",
        "По способностям и находчивости я не уступаю большинству одноклассников.",
        "Иногда мне кажется, что во мне никто не нуждается.",
        "Я хорошо справляюсь с любым заданием.",
        "Думаю, что после школы я ничего в жизни не добьюсь.",
        "По-моему, в любом вопросе правда на моей стороне.",
        "Я часто поступаю так, что потом жалею об этом.",
        "Когда кто-то из знакомых добивается успеха, я переживаю это как своё поражение.",
        "Мне кажется, что окружающие смотрят на меня с осуждением.",
        "Возможная неудача меня почти не тревожит.",
        "Меня сдерживают препятствия, с которыми я не в силах справиться.",
        "О своих поступках я жалею редко.",
        "По-моему, окружающие гораздо привлекательнее меня.",
        "Я чувствую, что во мне всегда кто-нибудь нуждается.",
        "Учусь я гораздо хуже, чем остальные ребята.",
        "Мне везёт чаще, чем не везёт.",
        "Я постоянно чего-нибудь боюсь.",
};

namespace {

constexpr std::array<std::int32_t, ColumnCount> YesPoints{1, 0, 0};

} // namespace

const std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> ItemKeys = [] {
    std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> keys{};
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const int item = int(index) + 1;
        keys[index] = {YesPoints, item % 2 == 1 ? TTally::OddTally : TTally::EvenTally};
    }
    return keys;
}();

// The odd-numbered statements but one speak well of oneself and all even-numbered ones
// ill, so the more odd statements agreed to beyond even ones, the higher the self-esteem.
// The exception is item 11, an acquaintance's success felt as one's own defeat: it speaks
// ill of oneself, yet its "Да" counts in the odd tally like that of every odd-numbered
// item. Every difference from -10 to 10 lies in exactly one band: band 3 takes in 4 and
// 10, which would otherwise lie in none and leave the respondent without a result.
const std::array<questionnaire::TResultBand<TResultText>, 3> ResultBands{{
        {AtLeast(-10), AtMost(-4), TResultText::Panel1},
        {AtLeast(-3), AtMost(3), TResultText::Panel2},
        {AtLeast(4), AtMost(10), TResultText::Panel3},
}};

std::string_view ResultHeading(TResultText text)
{
    switch (text) {
    case TResultText::Panel1:
        return "Низкий уровень самооценки";
    case TResultText::Panel2:
        return "Средний уровень самооценки";
    case TResultText::Panel3:
        return "Высокий уровень самооценки";
    }
    return {};
}

void TScoreState::AddAnswer(int item, int column)
{
    const questionnaire::TItemKey<ColumnCount> &key = questionnaire::KeyOf(ItemKeys, item);
    std::int32_t &tally = key.Tally == TTally::OddTally ? OddTally : EvenTally;
    tally += key.PointsFor(column);
}

void TScoreState::ResetScore()
{
    TallyDifference = 0;
    EvenTally = 0;
    OddTally = 0;
}

std::vector<TResultText> TScoreState::RevealedTexts()
{
    TallyDifference = OddTally - EvenTally;
    return questionnaire::TextsOfBands(ResultBands, TallyDifference);
}

} // namespace selfesteem
