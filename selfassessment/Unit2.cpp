/*
 * Builds the results window and shows in it one of three texts, picked by the score in the state
 * that the constructor receives by reference. The memos lie on one place, so visibility alone
 * decides what is read. BitBtn1Click reveals by the score of the moment, and HideResultTexts
 * empties the place for the next respondent.
 */
#include "Unit2.h"

#include <QShortcut>

namespace selfassessment {

using namespace questionnaire;

namespace {

// Memo1 to Memo3, created in this order, so Memo3 lies uppermost and Memo1 lowest.
constexpr std::array<TFont, 3> MemoFonts{{
        {"Times New Roman", 13, true, clNavy},
        {"Times New Roman", 13, true, clTeal},
        {"Times New Roman", 16, true, clRed},
}};

const QRect MemoPlace(0, 0, 345, 161);

const TFormDesign FormDesign{.Name = QStringLiteral("Form2"),
                             .Caption = QStringLiteral("Результаты тестирования"),
                             .Outer = {380, 183, 380, 256},
                             .Content = {345, 209},
                             .AccessibleName = QStringLiteral("Результаты — Самооценка старшеклассника")};

} // namespace

TForm2::TForm2(TScoreState &state)
    : TForm(FormDesign), m_state(state)
{
    m_memos = CreateResultMemos<TResultText>(Client(), MemoPlace, MemoFonts, ResultLines);

    m_result = new TButton(Client(), QStringLiteral("BitBtn1"), QRect(0, 168, 161, 41),
                           QStringLiteral("Результат"));
    auto *exit = new TButton(Client(), QStringLiteral("BitBtn3"), QRect(168, 168, 169, 41),
                             QStringLiteral("Выход"));
    connect(m_result, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(exit, &QPushButton::clicked, this, &TForm2::BitBtn3Click);
    connect(AddKeyCommand({Qt::Key_Escape}), &QShortcut::activated, this, &TForm2::BitBtn3Click);
}

void TForm2::BitBtn1Click()
{
    RevealOnly(m_memos, m_state.RevealedTexts(m_state.Score), m_result);
}

void TForm2::BitBtn3Click()
{
    close();
}

void TForm2::HideResultTexts()
{
    // The memos can be edited, so hiding alone would bring typed words back with the next result.
    for (TMemo *memo : m_memos) {
        memo->hide();
        memo->RestoreLines();
    }
}

TMemo *TForm2::Memo(TResultText text) const
{
    // The enum value is the index, so TResultText must keep the creation order of the memos; at()
    // throws for a value beyond the third.
    return m_memos.at(std::size_t(text));
}

} // namespace selfassessment
