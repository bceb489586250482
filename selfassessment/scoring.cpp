/*
 * Holds the questionnaire's data: answer columns, statements, the points for each answer, the
 * score bands and their texts. The score class in the header takes the keys and bands as template
 * arguments, so the scoring follows these tables. An answer's column selects points from the
 * item's key, the points add to the score, a band turns the score into a TResultText, and
 * ResultLines turns that into the lines to show.
 */
#include "scoring.h"

namespace selfassessment {

using questionnaire::AtMost;
using questionnaire::AtLeast;
using questionnaire::Above;
using questionnaire::Below;

// The numbers run from 1 in the order of the entries in FrequencyKey, so column 1 is worth 4
// points and column 5 none; reordering one table without the other would change the scores.
const std::array<questionnaire::TAnswerColumn, ColumnCount> AnswerColumns{{
        {"Очень часто", 1},
        {"Часто", 2},
        {"Иногда", 3},
        {"Редко", 4},
        {"Никогда", 5},
}};

const std::array<std::string_view, ItemCount> Statements{
        "Мне хочется, чтобы друзья подбадривали меня.",
        "Я постоянно чувствую ответственность за свою работу.",
        "Я беспокоюсь о своём будущем.",
        "Мне кажется, что многие люди меня ненавидят.",
        "Инициативы у меня меньше, чем у других.",
        "Я тревожусь о своём душевном состоянии.",
        "Я боюсь выглядеть смешно в глазах других.",
        "Мне кажется, что другие выглядят гораздо лучше меня.",
        "Мне страшно выступать с речью перед незнакомыми людьми.",
        "Я часто допускаю ошибки.",
        "Жаль, что я не умею как следует разговаривать с людьми.",
        "Жаль, что мне не хватает уверенности в себе.",
        "Мне хочется, чтобы окружающие чаще одобряли мои поступки.",
        "Мне свойственна излишняя скромность.",
        "Моя жизнь кажется мне бесполезной.",
        "Многие люди судят обо мне неверно.",
        "Мне не с кем поделиться своими мыслями.",
        "Люди ждут от меня очень многого.",
        "Люди мало интересуются моими успехами.",
        "Я немного смущаюсь.",
        "Мне кажется, что многие меня не понимают.",
        "Я не чувствую себя в безопасности.",
        "Я часто волнуюсь, причём понапрасну.",
        "Мне неловко входить в комнату, где уже собрались люди.",
        "Я чувствую себя скованно.",
        "Мне кажется, что за моей спиной обо мне говорят.",
        "По-моему, другие почти ко всему относятся легче, чем я.",
        "Мне кажется, что со мной непременно случится что-то плохое.",
        "Меня волнует, как ко мне относятся люди.",
        "Жаль, что мне не хватает общительности.",
        "В споре я высказываюсь, только когда не сомневаюсь в своей правоте.",
        "Я думаю о том, чего ждут от меня окружающие.",
};

namespace {

// Every item is keyed alike: the more often the statement holds, the more points.
constexpr questionnaire::TItemKey<ColumnCount> FrequencyKey{{4, 3, 2, 1, 0}};

constexpr std::array<std::string_view, 4> Memo1Lines{
        "Высокий уровень самооценки. Вас не тяготит",
        "комплекс неполноценности, вы правильно",
        "реагируете на замечания окружающих и редко",
        "сомневаетесь в своих поступках.",
};

// The window tests expect this opening with the blank before its full stop, and three lines, so a
// change here needs the same change in ResultTextShapes.
constexpr std::array<std::string_view, 3> Memo2Lines{
        "Средний уровень самооценки . Вы редко",
        "страдаете от комплекса неполноценности,",
        "но порой стараетесь подстроиться под чужое мнение.",
};

constexpr std::array<std::string_view, 7> Memo3Lines{
        "Низкий уровень самооценки.",
        "Вы болезненно воспринимаете",
        "критику в свой адрес, всегда",
        "стараетесь подчиняться мнению",
        "окружающих и часто страдаете",
        "от комплекса",
        "неполноценности.",
};

} // namespace

// Filled by a lambda called on the spot, because ItemKeys is const and fill needs an array that
// can still change. All 32 items get the same key, so the highest score is 32 * 4 = 128.
const std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> ItemKeys = [] {
    std::array<questionnaire::TItemKey<ColumnCount>, ItemCount> keys{};
    keys.fill(FrequencyKey);
    return keys;
}();

// Every score from 0 to 128 lies in exactly one band: band 3 starts at 46, so that a
// respondent who finishes with 46 gets a result too.
const std::array<questionnaire::TResultBand<TResultText>, 3> ResultBands{{
        {std::nullopt, AtMost(25), TResultText::Memo1},
        {Above(25), Below(46), TResultText::Memo2},
        {AtLeast(46), std::nullopt, TResultText::Memo3},
}};

std::span<const std::string_view> ResultLines(TResultText text)
{
    // The order must match the enumerators, as the value is the index; a value outside them makes
    // at() throw std::out_of_range. The local array holds only spans, and the lines they point to
    // have static storage, so the returned span outlives the call.
    const std::array<std::span<const std::string_view>, 3> lines{Memo1Lines, Memo2Lines, Memo3Lines};
    return lines.at(std::size_t(text));
}

} // namespace selfassessment
