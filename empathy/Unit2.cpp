/*
 * Stacks four result memos on one rectangle above two buttons and reveals what the score selects.
 * The score is read from the referenced state at each press of the result button, so answers given
 * afterwards change the text only at the next press. That state must outlive the window.
 */
#include "Unit2.h"

#include <QShortcut>

namespace empathy {

using namespace questionnaire;

namespace {

// Memo1 to Memo4, created in this order, so Memo4 lies uppermost and Memo1 lowest.
constexpr TFont MemoFont{"MS Sans Serif", 11, true, clWindowText};
constexpr std::array<TFont, 4> MemoFonts{MemoFont, MemoFont, MemoFont, MemoFont};

// Reaches down to y 273 while the buttons start at 272; on the shared pixel line the buttons,
// created later, lie on top.
const QRect MemoPlace(0, 0, 401, 273);

const TFormDesign FormDesign{.Name = QStringLiteral("Form2"),
                             .Caption = QStringLiteral("Form2"),
                             .Outer = {192, 114, 412, 340},
                             .Content = {401, 305},
                             .AccessibleName = QStringLiteral("Результаты — Эмпатия")};

} // namespace

TForm2::TForm2(TScoreState &state)
    : TForm(FormDesign), m_state(state)
{
    m_memos = CreateResultMemos<TResultText>(Client(), MemoPlace, MemoFonts, ResultLines);

    m_result = new TButton(Client(), QStringLiteral("Button1"), QRect(0, 272, 201, 33),
                           QStringLiteral("Результат"));
    auto *exit = new TButton(Client(), QStringLiteral("Button2"), QRect(200, 272, 201, 33),
                             QStringLiteral("Выход"));
    connect(m_result, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(exit, &QPushButton::clicked, this, &TForm2::Button2Click);
    // Escape takes the same path as the exit button.
    connect(AddKeyCommand({Qt::Key_Escape}), &QShortcut::activated, this, &TForm2::Button2Click);
}

void TForm2::Button1Click()
{
    RevealOnly(m_memos, m_state.RevealedTexts(m_state.Score), m_result);
}

void TForm2::Button2Click()
{
    close();
}

TMemo *TForm2::Memo(TResultText text) const
{
    // The enum value is the index, 0 to 3; at() throws std::out_of_range for others.
    return m_memos.at(std::size_t(text));
}

} // namespace empathy
