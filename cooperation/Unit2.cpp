#include "Unit2.h"

namespace cooperation {

using namespace questionnaire;

namespace {

struct TMemoDesign
{
    TResultText Text;
    const char *Name;
    TFont Font;
};

// Created in this order, so Memo3 lies uppermost and Memo1 lowest.
constexpr std::array<TMemoDesign, 3> MemoDesigns{{
        {TResultText::Memo1, "Memo1", {"Tahoma", 24, true, clRed}},
        {TResultText::Memo2, "Memo2", {"Tahoma", 19, true, clRed}},
        {TResultText::Memo3, "Memo3", {"Tahoma", 19, true, clRed}},
}};

const QRect MemoPlace(0, 0, 305, 129);

TFormDesign Design()
{
    TFormDesign design;
    design.Name = QStringLiteral("Form2");
    design.Caption = QStringLiteral("Form2");
    design.Outer = QRect(401, 235, 317, 198);
    design.Content = QSize(305, 161);
    return design;
}

} // namespace

TForm2::TForm2(TScoreState &state)
    : TForm(Design()), m_state(state)
{
    for (const TMemoDesign &design : MemoDesigns) {
        auto *memo = new TMemo(Client(), QString::fromLatin1(design.Name), MemoPlace,
                               ToQStringList(ResultLines(design.Text)));
        memo->SetFont(design.Font);
        memo->hide();
        m_memos[std::size_t(design.Text)] = memo;
    }

    auto *result = new TButton(Client(), QStringLiteral("Button1"), QRect(0, 128, 161, 33),
                               QStringLiteral("Результат "));
    auto *exit = new TButton(Client(), QStringLiteral("Button2"), QRect(160, 128, 145, 33),
                             QStringLiteral("Выход"));
    connect(result, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(exit, &QPushButton::clicked, this, &TForm2::Button2Click);
}

void TForm2::Button1Click()
{
    ShowOnly(m_memos, m_state.RevealedTexts(m_state.Score));
}

void TForm2::Button2Click()
{
    SetVisible(false);
}

void TForm2::HideResultTexts()
{
    for (TMemo *memo : m_memos)
        memo->hide();
}

TMemo *TForm2::Memo(TResultText text) const
{
    return m_memos.at(std::size_t(text));
}

} // namespace cooperation
