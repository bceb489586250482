/*
 * Shows the result of a run in three text boxes stacked on one place, of which a click on the
 * result button reveals those whose band holds for the score. The score is read from the shared
 * state at each click, so answers given while this window is open count at the next one. Leaving
 * the window hides it and touches neither the score nor the texts.
 */
#include "Unit2.h"

#include <QShortcut>

namespace cooperation {

using namespace questionnaire;

namespace {

// Memo1 to Memo3, created in this order, so Memo3 lies uppermost and Memo1 lowest.
constexpr std::array<TFont, 3> MemoFonts{{
        {"Tahoma", 24, true, clRed},
        {"Tahoma", 19, true, clRed},
        {"Tahoma", 19, true, clRed},
}};

const QRect MemoPlace(0, 0, 305, 129);

const TFormDesign FormDesign{.Name = QStringLiteral("Form2"),
                             .Caption = QStringLiteral("Form2"),
                             .Outer = {401, 235, 317, 198},
                             .Content = {305, 161},
                             .AccessibleName = QStringLiteral("Результаты — Сотрудничество на уроке")};

} // namespace

TForm2::TForm2(TScoreState &state)
    : TForm(FormDesign), m_state(state)
{
    m_memos = CreateResultMemos<TResultText>(Client(), MemoPlace, MemoFonts, ResultLines);

    m_result = new TButton(Client(), QStringLiteral("Button1"), QRect(0, 128, 161, 33),
                           QStringLiteral("Результат "));
    auto *exit = new TButton(Client(), QStringLiteral("Button2"), QRect(160, 128, 145, 33),
                             QStringLiteral("Выход"));
    connect(m_result, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(exit, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(AddKeyCommand({Qt::Key_Escape}), &QShortcut::activated, this, &TForm2::Button2Click);
}

void TForm2::Button1Click()
{
    RevealOnly(m_memos, m_state.RevealedTexts(m_state.Score), m_result);
}

void TForm2::Button2Click()
{
    SetVisible(false);
}

void TForm2::HideResultTexts()
{
    for (TMemo *memo : m_memos) {
        memo->hide();
        // Hiding alone would keep whatever was typed into the box for the next respondent.
        memo->RestoreLines();
    }
}

TMemo *TForm2::Memo(TResultText text) const
{
    // The enum value is the index, so m_memos must stay in the order Memo1, Memo2, Memo3.
    return m_memos.at(std::size_t(text));
}

} // namespace cooperation
