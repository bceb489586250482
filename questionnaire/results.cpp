/*
 * Builds a result text as a box of lines or a caption panel; the explicit hide() keeps it unseen
 * when its parent is shown, until ShowOnly makes it visible.
 */
#include "results.h"

namespace questionnaire {

TMemo *CreateResultText(QWidget *parent, const TResultTextDesign &design,
                        std::span<const std::string_view> lines)
{
    auto *memo = new TMemo(parent, QString::fromLatin1(design.Name), design.Place, ToQStringList(lines));
    memo->SetFont(design.Font);
    memo->hide();
    return memo;
}

TPanel *CreateResultText(QWidget *parent, const TResultTextDesign &design, std::string_view caption)
{
    auto *heading = new TPanel(parent, QString::fromLatin1(design.Name), design.Place, ToQString(caption));
    heading->SetFont(design.Font);
    heading->hide();
    return heading;
}

} // namespace questionnaire
