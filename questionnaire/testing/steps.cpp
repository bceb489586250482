// The catalogue's tables and the names they give.
#include "steps.h"

namespace questionnaire::testing {

// Holds the names and relative weights of the exercise's actions and the names of its checks, and
// turns an enum value into its name by searching the table. The weights add up to 183, so
// ClickCell with 60 makes up about a third of the total. The sizes are written out: an entry
// removed without lowering the size leaves a zeroed one at the end, with a null name and the kind
// ClickCell.
constexpr std::array<TActionInfo, 20> ActionInfos{{
        {TActionKind::ClickCell, "ClickCell", 60},
        {TActionKind::KeyAnswer, "KeyAnswer", 12},
        {TActionKind::KeySpace, "KeySpace", 14},
        {TActionKind::KeyMove, "KeyMove", 12},
        {TActionKind::FocusMove, "FocusMove", 6},
        {TActionKind::Next, "Next", 8},
        {TActionKind::KeyButton, "KeyButton", 6},
        {TActionKind::KeyReturn, "KeyReturn", 4},
        {TActionKind::MenuKeys, "MenuKeys", 3},
        {TActionKind::Result, "Result", 14},
        {TActionKind::Exit, "Exit", 5},
        {TActionKind::CloseBox, "CloseBox", 5},
        {TActionKind::Escape, "Escape", 5},
        {TActionKind::Reset, "Reset", 5},
        {TActionKind::Author, "Author", 2},
        {TActionKind::Type, "Type", 3},
        {TActionKind::Paste, "Paste", 2},
        {TActionKind::Scroll, "Scroll", 12},
        {TActionKind::Resize, "Resize", 3},
        {TActionKind::Maximize, "Maximize", 2},
}};

constexpr std::array<std::pair<TCheck, const char *>, 11> CheckNames{{
        {TCheck::Score, "Score"},
        {TCheck::Rows, "Rows"},
        {TCheck::Cells, "Cells"},
        {TCheck::Windows, "Windows"},
        {TCheck::ResultSeen, "ResultSeen"},
        {TCheck::Focus, "Focus"},
        {TCheck::View, "View"},
        {TCheck::Message, "Message"},
        {TCheck::Typing, "Typing"},
        {TCheck::Repaints, "Repaints"},
        {TCheck::Rendering, "Rendering"},
}};

QString ActionName(TActionKind kind)
{
    for (const TActionInfo &info : ActionInfos) {
        if (info.Kind == kind)
            return QString::fromLatin1(info.Name);
    }
    // A kind that the table lacks gives a null string, so a new enumerator needs its entry here.
    return {};
}

QString CheckName(TCheck check)
{
    for (const auto &[value, name] : CheckNames) {
        if (value == check)
            return QString::fromLatin1(name);
    }
    return {};
}

} // namespace questionnaire::testing
