#include "appearance.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QWidget>

#include <cstring>
#include <mutex>

namespace questionnaire {

namespace {

// The faces of the Windows desktop that the windows were drawn with, as Debian's
// fonts-wine installs them. They lie outside fontconfig's path, so Qt learns of them here.
// Its bold Tahoma has the regular strokes on wider spacing, so it is left out: Qt then
// emboldens the regular face, which really draws bold.
const char *const WineFontFolder = "/usr/share/wine/fonts";
const char *const WineFontFiles[] = {"ms_sans_serif.ttf", "tahoma.ttf"};

void RegisterWineFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QDir folder(QString::fromLatin1(WineFontFolder));
        for (const char *file : WineFontFiles)
            QFontDatabase::addApplicationFont(folder.filePath(QString::fromLatin1(file)));
    });
}

// The bitmap "MS Sans Serif" has a single strike, the 8-point one: a cell 13 pixels high
// whose character height (the cell less its internal leading) is 11 pixels. It has no
// bold strike.
constexpr int BitmapCharacterHeight = 11;
constexpr int BitmapCellHeight = 13;

// The widget property that keeps a widget's design font.
const char *const DesignFontProperty = "designFont";

bool IsFace(const TFont &font, const char *name)
{
    return std::strcmp(font.Name, name) == 0;
}

// The strike is drawn one device pixel a pixel; on a denser screen Qt would keep its
// glyphs at that size and only spread them apart.
bool IsBitmapStrike(const TFont &font, qreal devicePixelRatio)
{
    return IsFace(font, "MS Sans Serif") && font.Height == BitmapCharacterHeight && !font.Bold
            && devicePixelRatio <= 1;
}

} // namespace

QColor TColor::Resolve() const
{
    return m_system ? QGuiApplication::palette().color(QPalette::Active, m_role) : QColor(m_rgb);
}

QString RenderedFamily(const TFont &font, qreal devicePixelRatio)
{
    if (IsFace(font, "MS Sans Serif"))
        return IsBitmapStrike(font, devicePixelRatio) ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma");
    if (IsFace(font, "Times New Roman"))
        return QStringLiteral("Liberation Serif");
    return QString::fromLatin1(font.Name);
}

QFont ResolveFont(const TFont &font, qreal devicePixelRatio)
{
    RegisterWineFonts();
    QFont resolved(RenderedFamily(font, devicePixelRatio));
    // Qt sizes a scalable face by its em, which is the character height; the bitmap strike
    // is known to Qt by its cell height.
    resolved.setPixelSize(IsBitmapStrike(font, devicePixelRatio) ? BitmapCellHeight : font.Height);
    resolved.setBold(font.Bold);
    return resolved;
}

QFont ResolveFont(const TFont &font)
{
    return ResolveFont(font, QGuiApplication::instance() ? qGuiApp->devicePixelRatio() : 1.0);
}

void ApplyFont(QWidget *widget, const TFont &font)
{
    widget->setProperty(DesignFontProperty, QVariant::fromValue(font));
    widget->setFont(ResolveFont(font));
    QPalette palette = widget->palette();
    const QColor color = font.Color.Resolve();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

void ApplyFontsForScreen(QWidget *window, qreal devicePixelRatio)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        const QVariant design = widget->property(DesignFontProperty);
        if (design.isValid())
            widget->setFont(ResolveFont(design.value<TFont>(), devicePixelRatio));
    }
}

void ApplyBackground(QWidget *widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color.Resolve());
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace questionnaire
