// Grabs of what the screen shows, their contrast by WCAG's formulas, and the search for a
// focus mark in them.
#include "pixels.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace questionnaire::testing {

// Weighs the channels after undoing their sRGB encoding, from 0 for black to 1 for white. Alpha
// plays no part.
double RelativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The order of the colours does not matter. Equal colours give 1, black and white 1.05 / 0.05 =
// 21, and the added 0.05 keeps black from dividing by zero.
double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage GrabAround(const QWidget *control, int margin, QRect *place)
{
    // Drawn from the nearest ancestor that fills its background, as the screen shows it.
    QWidget *parent = control->parentWidget();
    // Ends at the window at the latest. The control itself must have a parent.
    while (!parent->autoFillBackground() && !parent->isWindow())
        parent = parent->parentWidget();
    const QRect geometry(control->mapTo(parent, QPoint(0, 0)), control->size());
    // Clipped to the parent, so the margin may be narrower on a side where the control lies near
    // the edge.
    const QRect area = geometry.adjusted(-margin, -margin, margin, margin).intersected(parent->rect());
    const QImage image = parent->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    // The control's place within the clipped area, scaled next to image pixels. A control at (4,
    // 30) of 100 by 20 with margin 10 gives an area from (0, 20) and the place (4, 10), which at a
    // ratio of 2 becomes (8, 20) of 200 by 40.
    const QRect logical = geometry.translated(-area.topLeft());
    *place = QRect((QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize());
    return image;
}

// Finds the mark by comparing both images, looks for it in four directions from the control's
// centre, then measures it against the pixels around it in the marked image alone.
bool MarkStandsOut(const QImage &plain, const QImage &marked, const QRect &place, QString *why)
{
    const auto fail = [why](const QString &fault) {
        if (why)
            *why = fault;
        return false;
    };
    if (plain.size() != marked.size() || marked.isNull())
        return fail(QStringLiteral("the images differ in size"));
    const int width = marked.width();
    const int height = marked.height();
    // The mark: the pixels that the focus changes by at least 3:1.
    std::vector<bool> mark(std::size_t(width * height));
    // False outside the image, so the searches below need not clip their coordinates.
    const auto inMark = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && mark[std::size_t(y * width + x)];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            mark[std::size_t(y * width + x)] = ContrastRatio(plain.pixelColor(x, y), marked.pixelColor(x, y)) >= 3;
    }

    const QPoint centre = place.center();
    const std::array<QPoint, 4> directions{QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
    // Each walk stops at the first mark pixel, inside the control's place or beyond it; leaving
    // the image without one fails.
    for (const QPoint &step : directions) {
        QPoint at = centre;
        while (at.x() >= 0 && at.y() >= 0 && at.x() < width && at.y() < height && !inMark(at.x(), at.y()))
            at += step;
        if (!inMark(at.x(), at.y()))
            return fail(QStringLiteral("no mark encloses the control towards (%1, %2)").arg(step.x()).arg(step.y()));
    }

    // Three logical pixels, rounded up in image pixels: a ratio of 1.25 gives 3.75 and so 4.
    const int reach = int(std::ceil(3 * marked.devicePixelRatio()));
    int bordering = 0;
    int faint = 0;
    double worst = 21;
    QPoint worstAt;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool borders = false;
            // Pixels of the mark are passed over; others border it if one of their eight
            // neighbours belongs to it.
            for (int dy = -1; dy <= 1 && !borders && !inMark(x, y); ++dy) {
                for (int dx = -1; dx <= 1 && !borders; ++dx)
                    borders = inMark(x + dx, y + dy);
            }
            if (!borders)
                continue;
            const QColor around = marked.pixelColor(x, y);
            // The best contrast within reach counts, not that of the touching pixel, so a blended
            // edge or a mark of two tones passes where one part stands out.
            double best = 1;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (inMark(x + dx, y + dy))
                        best = std::max(best, ContrastRatio(around, marked.pixelColor(x + dx, y + dy)));
                }
            }
            ++bordering;
            if (best < 3)
                ++faint;
            if (best < worst) {
                worst = best;
                worstAt = QPoint(x, y);
            }
        }
    }
    // Leaves room for what happens to touch the mark, such as a letter of a caption nearby.
    if (faint * 20 > bordering) {
        // Reached when more than one bordering pixel in twenty is faint: of 200, 10 still pass and
        // 11 fail.
        return fail(QStringLiteral("the mark stands out by less than 3:1 from %1 of the %2 pixels around it, "
                                   "by %3:1 from %4 at (%5, %6)")
                            .arg(faint).arg(bordering).arg(worst, 0, 'f', 2)
                            .arg(marked.pixelColor(worstAt).name()).arg(worstAt.x()).arg(worstAt.y()));
    }
    return true;
}

} // namespace questionnaire::testing
