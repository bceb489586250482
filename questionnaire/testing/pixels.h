// What the screen shows of a control, pixel by pixel: the area around it grabbed, WCAG's
// luminance and contrast, and whether a focus mark stands out.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QColor;
class QWidget;

namespace questionnaire::testing {

// WCAG's relative luminance of a colour, and the contrast ratio of two, from 1 to 21.
double RelativeLuminance(const QColor &color);
double ContrastRatio(const QColor &a, const QColor &b);

// What lies around a control, as the screen shows it with the control and whatever lies
// over it: the control's place grown by `margin` on every side, within the nearest
// ancestor that fills its background. `place` receives the control's place in the image,
// in the image's pixels.
QImage GrabAround(const QWidget *control, int margin, QRect *place);

// Whether `marked` shows a focus mark on the control at `place` that `plain`, the same
// area without it, does not. The mark is what changes by at least 3:1 of contrast (by
// WCAG's relative luminance) from `plain`; it must enclose the control's centre on all
// four sides, and of the pixels that border it all but one in twenty must have, within
// three pixels (scaled to the images' device-pixel ratio), a pixel of the mark that
// contrasts with it by 3:1.
bool MarkStandsOut(const QImage &plain, const QImage &marked, const QRect &place, QString *why);

} // namespace questionnaire::testing
