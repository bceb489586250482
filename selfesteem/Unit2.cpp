/*
 * Builds a small window whose three result panels lie on nearly the same spot above two buttons
 * and start hidden. The window keeps no result of its own: a press of the result button asks the
 * shared score state for the headings that apply now and reveals them, so a later press follows
 * answers given since. The other button and Escape both close the window.
 */
#include "Unit2.h"

#include <QShortcut>

namespace selfesteem {

using namespace questionnaire;

namespace {

struct THeadingDesign
{
    TResultText Text;
    const char *Name;
    // Panel3 starts 8 further left but is 8 wider, so all three end at x 353 (-8 + 361).
    QRect Place;
};

// Created in this order, so Panel3 lies uppermost and Panel1 lowest.
const std::array<THeadingDesign, 3> HeadingDesigns{{
        {TResultText::Panel1, "Panel1", {0, 0, 353, 41}},
        {TResultText::Panel2, "Panel2", {0, 0, 353, 41}},
        {TResultText::Panel3, "Panel3", {-8, 0, 361, 41}},
}};

constexpr TFont HeadingFont{"MS Sans Serif", 13, true};
constexpr TFont ButtonFont{"MS Sans Serif", 13, false, clGreen};

const TFormDesign FormDesign{.Name = QStringLiteral("Form2"),
                             .Caption = QStringLiteral("Form2"),
                             .Outer = {654, 349, 362, 94},
                             .Content = {353, 65},
                             .AccessibleName = QStringLiteral("Результаты — Опросник самооценки")};

} // namespace

TForm2::TForm2(TScoreState &state)
    : TForm(FormDesign), m_state(state)
{
    for (const THeadingDesign &design : HeadingDesigns) {
        auto *heading = new TPanel(Client(), QString::fromLatin1(design.Name), design.Place,
                                   ToQString(ResultHeading(design.Text)));
        heading->SetFont(HeadingFont);
        heading->hide();
        // Indexed by the enumerator's value, so an enumerator beyond the three would need a larger
        // m_headings.
        m_headings[std::size_t(design.Text)] = heading;
    }

    m_result = new TButton(Client(), QStringLiteral("BitBtn1"), QRect(0, 40, 177, 25),
                           QStringLiteral("Результат"));
    auto *exit = new TButton(Client(), QStringLiteral("BitBtn2"), QRect(176, 40, 177, 25),
                             QStringLiteral("Выход"));
    m_result->SetFont(ButtonFont);
    exit->SetFont(ButtonFont);
    connect(m_result, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(exit, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    connect(AddKeyCommand({Qt::Key_Escape}), &QShortcut::activated, this, &TForm2::BitBtn2Click);
}

void TForm2::BitBtn1Click()
{
    RevealOnly(m_headings, m_state.RevealedTexts(), m_result);
}

void TForm2::BitBtn2Click()
{
    close();
}

void TForm2::HideResultTexts()
{
    // Leaves the tallies alone; TForm1::N3Click resets those separately.
    for (TPanel *heading : m_headings)
        heading->hide();
}

TPanel *TForm2::Heading(TResultText text) const
{
    // Throws std::out_of_range for a value outside the enumeration.
    return m_headings.at(std::size_t(text));
}

} // namespace selfesteem
