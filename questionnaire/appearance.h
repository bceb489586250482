// Colours and fonts of the questionnaire windows, in one place: which palette role stands
// for each system colour, and which installed face renders each design font.
#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QPalette>
#include <QString>

class QWidget;

namespace questionnaire {

// Either a system colour, which follows the desktop's colour scheme through a palette
// role, or a fixed RGB value.
class TColor
{
public:
    constexpr TColor(QPalette::ColorRole role) : m_role(role), m_system(true) { }
    constexpr TColor(int red, int green, int blue) : m_rgb(qRgb(red, green, blue)) { }

    QColor Resolve() const;
    bool IsSystem() const { return m_system; }
    QPalette::ColorRole Role() const { return m_role; }

    friend constexpr bool operator==(const TColor &, const TColor &) = default;

private:
    QPalette::ColorRole m_role = QPalette::NoRole;
    QRgb m_rgb = 0;
    bool m_system = false;
};

inline constexpr TColor clBtnFace{QPalette::Button};
inline constexpr TColor cl3DLight{QPalette::Midlight};
inline constexpr TColor clActiveCaption{QPalette::Highlight};
inline constexpr TColor clScrollBar{QPalette::Mid};
inline constexpr TColor clWindow{QPalette::Base};
inline constexpr TColor clWindowText{QPalette::WindowText};

inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clLime{0, 255, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clTeal{0, 128, 128};
inline constexpr TColor clPurple{128, 0, 128};

// A design font: a face name, a character height in pixels (the height of the glyphs
// without internal leading, as the windows were drawn at 96 dots per inch), a weight
// and a text colour.
struct TFont
{
    const char *Name = "MS Sans Serif";
    int Height = 11;
    bool Bold = false;
    TColor Color = clWindowText;
};

inline constexpr TFont DefaultFont{};

// The installed face that renders a design face on a screen of the given device-pixel
// ratio. "MS Sans Serif" exists only as a regular bitmap at a character height of 11 at
// one device pixel a pixel, so every other height, weight or ratio of it is drawn in
// Tahoma, its scalable look-alike; "Times New Roman" is drawn in its metric twin
// Liberation Serif.
QString RenderedFamily(const TFont &font, qreal devicePixelRatio = 1);

// The QFont that draws a design font at its character height and weight, in pixels of
// the layout, on screens of the given device-pixel ratio; by default that of the sharpest
// screen. Registers the bundled Windows faces with Qt on first use.
QFont ResolveFont(const TFont &font, qreal devicePixelRatio);
QFont ResolveFont(const TFont &font);

// Gives a widget a design font and its colour as the colour of the widget's text. The
// widget keeps the design font, so that it can be drawn anew for another screen.
void ApplyFont(QWidget *widget, const TFont &font);

// Draws the design fonts of a window and its controls for a screen of the given
// device-pixel ratio.
void ApplyFontsForScreen(QWidget *window, qreal devicePixelRatio);

// Fills the widget's background with a colour.
void ApplyBackground(QWidget *widget, TColor color);

} // namespace questionnaire

Q_DECLARE_METATYPE(questionnaire::TFont)
