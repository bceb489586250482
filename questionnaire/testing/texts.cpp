// The checks of texts, with the part of code page 1251 beyond ASCII and the short words
// that never end a line.
#include "texts.h"

#include "controls.h"
#include "questionnaire/appearance.h"
#include "windowsystem.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace questionnaire::testing {

namespace {

// The upper half of code page 1251 outside the contiguous Cyrillic range А..я.
constexpr std::array<char16_t, 63> Cp1251Extra = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401,
    0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0,
    0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451,
    0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// The words that never end a line of running text: they lead into the word after them.
const QStringList ShortWords{
    QStringLiteral("а"), QStringLiteral("и"), QStringLiteral("но"), QStringLiteral("да"),
    QStringLiteral("или"), QStringLiteral("либо"), QStringLiteral("не"), QStringLiteral("ни"),
    QStringLiteral("в"), QStringLiteral("во"), QStringLiteral("на"), QStringLiteral("с"),
    QStringLiteral("со"), QStringLiteral("к"), QStringLiteral("ко"), QStringLiteral("о"),
    QStringLiteral("об"), QStringLiteral("обо"), QStringLiteral("от"), QStringLiteral("ото"),
    QStringLiteral("по"), QStringLiteral("за"), QStringLiteral("из"), QStringLiteral("изо"),
    QStringLiteral("у"), QStringLiteral("для"), QStringLiteral("без"), QStringLiteral("до"),
    QStringLiteral("под"), QStringLiteral("при"), QStringLiteral("про"), QStringLiteral("над"),
    QStringLiteral("что"), QStringLiteral("чтобы"), QStringLiteral("чем"), QStringLiteral("как"),
    QStringLiteral("же"), QStringLiteral("ли"), QStringLiteral("бы"), QStringLiteral("ведь"),
    QStringLiteral("уж"),
};

// The rows of an image's area that hold ink: a pixel far from the colour at the row's
// left end, which lies in the background.
int InkRows(const QImage &image, const QRect &area)
{
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Sampling the background anew in each row keeps a fill that changes from top to bottom
        // from counting as ink. It relies on the leftmost column of the area being free of ink.
        const QColor background = image.pixelColor(area.left(), y);
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int difference = std::max({std::abs(c.red() - background.red()),
                                             std::abs(c.green() - background.green()),
                                             std::abs(c.blue() - background.blue())});
            // The channel that differs most decides, so faint smoothing at the edge of a glyph
            // stays out: grey 200 on a background of 240 differs by 40 and is no ink, grey 100
            // differs by 140 and is.
            if (difference > 64) {
                if (first < 0)
                    first = y;
                last = y;
                // One inked pixel settles the row.
                break;
            }
        }
    }
    // This is the span from the first to the last inked row, with blank rows between them
    // included: ink in rows 4 and 12 gives 9. An area without ink gives 0, which a caller must not
    // divide by.
    return first < 0 ? 0 : last - first + 1;
}

bool InCp1251(QChar c)
{
    // A character outside the Basic Multilingual Plane arrives as two surrogates, and neither is
    // accepted below, so such a text fails.
    const char16_t u = c.unicode();
    // Of the control characters only the line feed and the tab pass; a carriage return or 0x7F
    // does not.
    if (u == u'\n' || u == u'\t' || (u >= 0x20 && u < 0x7F))
        return true;
    // Ё and ё lie outside this range and are found in the table instead, as 0x0401 and 0x0451.
    if (u >= 0x0410 && u <= 0x044F)
        return true;
    return std::find(Cp1251Extra.begin(), Cp1251Extra.end(), u) != Cp1251Extra.end();
}

} // namespace

bool RepresentableInCp1251(const QString &text)
{
    // An empty text passes.
    return std::all_of(text.begin(), text.end(), InCp1251);
}

QStringList TextsOf(const QWidget *window)
{
    QStringList texts{window->windowTitle()};
    // findChildren searches all levels below the window and ignores visibility, so texts of hidden
    // controls are collected too.
    for (const QAction *action : window->findChildren<QAction *>())
        texts << action->text();
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        texts << memo->toPlainText();
    // Separators and controls without a caption yield empty strings, which are dropped here. Texts
    // that occur more than once stay in the list.
    texts.removeAll(QString());
    return texts;
}

bool CaptionFits(const QLabel *panel, QString *why)
{
    const QFontMetrics metrics(panel->font());
    // The contents rectangle leaves out the frame, so the bevel's width is already taken off.
    const QRect inside = panel->contentsRect();
    const int width = metrics.horizontalAdvance(panel->text());
    // The line break is tested apart from the width, since one measured advance says nothing about
    // several lines. A caption exactly as wide as the inside still fits: 120 px in 120 passes, 121
    // does not.
    const bool fits = !panel->text().contains(QLatin1Char('\n')) && width <= inside.width();
    if (!fits && why) {
        *why = QStringLiteral("%1: caption %2 px wide in %3 px: %4")
                       .arg(panel->objectName()).arg(width).arg(inside.width()).arg(panel->text());
    }
    return fits;
}

bool LinesFit(const QPlainTextEdit *memo, QString *why)
{
    if (!memo->isVisible()) {
        if (why)
            *why = memo->objectName() + QStringLiteral(" is not shown, so it has not wrapped");
        return false;
    }
    const QTextDocument *document = memo->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const qreal margin = document->documentMargin();
    const QFontMetricsF metrics(memo->font());
    // The document keeps its margin on both sides: a viewport 300 px wide with a margin of 4
    // leaves 292 for the text.
    const qreal width = memo->viewport()->width() - 2 * margin;
    // The sum starts with the top and bottom margins, and each block then adds its own height.
    qreal height = 2 * margin;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Asking for the rectangle makes the plain text layout lay the block out if it has not yet
        // done so, so this must come before the line count is read.
        height += layout->blockBoundingRect(block).height();
        // The line count catches a block that has wrapped; the measured width catches one that
        // stays a single line but runs past the edge, as when wrapping is off. An empty line
        // passes both tests.
        if (block.layout()->lineCount() != 1 || metrics.horizontalAdvance(block.text()) > width) {
            if (why) {
                *why = QStringLiteral("%1: line %2 wraps: %3")
                               .arg(memo->objectName()).arg(block.blockNumber() + 1).arg(block.text());
            }
            return false;
        }
    }
    // Five lines of 16 px with margins of 4 need 88 px, so a viewport 88 px high passes and one of
    // 87 does not.
    if (height > memo->viewport()->height()) {
        if (why) {
            *why = QStringLiteral("%1: lines need %2 px of %3")
                           .arg(memo->objectName()).arg(height).arg(memo->viewport()->height());
        }
        return false;
    }
    return true;
}

QStringList LinesEndingOnAShortWord(std::span<const std::string_view> lines)
{
    // An opening quote or bracket leaves the word after it as short; a comma or a full
    // stop after a word closes the clause, and the word may end the line.
    static const QRegularExpression opening(QStringLiteral("^[«„\"(]+"));
    QStringList found;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // The bytes are read as UTF-8, with the length given because a string_view need not end in
        // a null character.
        const QString line = QString::fromUtf8(lines[index].data(), qsizetype(lines[index].size()));
        // Splitting at blanks alone leaves punctuation on its word, so «не,» does not match the
        // short word «не» and may end a line.
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList hanging;
        // Words are taken from the end until one is not short: «знаю, а не» gives up «не», then
        // «а», and stops at «знаю,». Prepending restores the reading order. Lower case and the
        // removed opening mark let «В match as well, and the test for emptiness ends the loop on a
        // line made up of short words only.
        while (!words.isEmpty() && ShortWords.contains(words.last().toLower().remove(opening)))
            hanging.prepend(words.takeLast());
        if (!hanging.isEmpty()) {
            // Passing both texts to one arg call keeps a percent sign in the first from being
            // taken for a place marker of the second.
            found << QStringLiteral("line %1 ends with «%2»: %3")
                             .arg(index + 1).arg(hanging.join(QLatin1Char(' ')), line);
        }
    }
    return found;
}

bool InkScalesWithTheScreen(QWidget *window, const QString &name, const TFont &design,
                            QString *why)
{
    window->show();
    auto *control = window->findChild<QWidget *>(name);
    if (!QTest::qWaitForWindowExposed(window, WindowSystemTimeout) || !control) {
        if (why)
            *why = name + QStringLiteral(" is not shown");
        return false;
    }
    const QString caption = CaptionOf(control);
    // The grabbed image is measured in device pixels: a control of 100 x 20 at ratio 1.5 gives 150
    // x 30.
    const QImage drawn = control->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    // The inset keeps the control's edges out of the count and leaves the left column to the
    // background, as InkRows needs.
    const QRect inside = control->contentsRect().adjusted(3, 2, -3, -2);
    // The rectangle is in logical pixels and the image in device pixels, so it is scaled first: at
    // ratio 2 a corner at (3, 2) becomes (6, 4).
    const QRect scaledInside(inside.topLeft() * ratio, inside.size() * ratio);
    const int ink = InkRows(drawn, scaledInside);

    // A new image has a device-pixel ratio of 1, so the reference is measured with the unscaled
    // rectangle.
    QImage reference(control->size(), QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    painter.setFont(ResolveFont(design, 1.0));
    painter.setPen(Qt::black);
    painter.drawText(control->contentsRect(), Qt::AlignCenter, caption);
    painter.end();
    const int referenceInk = InkRows(reference, inside);

    // A reference without ink gives a scale of 0, which fails the test below instead of dividing
    // by zero.
    const qreal scale = referenceInk > 0 ? qreal(ink) / referenceInk : 0;
    // The tolerance is a quarter of the ratio, for rounding and hinting: at ratio 2 with 10
    // reference rows, 15 to 25 rows of ink pass, while an unscaled caption with 10 fails.
    const bool scales = qAbs(scale - ratio) <= 0.25 * ratio;
    if (!scales && why) {
        *why = QStringLiteral("%1: ink %2 device pixels tall at ratio %3, %4 at ratio 1: %5")
                       .arg(control->objectName()).arg(ink).arg(ratio).arg(referenceInk).arg(caption);
    }
    return scales;
}

} // namespace questionnaire::testing
