// What a modal message box showed, recorded as an action opened it.
#pragma once

#include <QString>

#include <functional>

namespace questionnaire::testing {

// What a modal message box showed.
struct TMessageSeen
{
    bool Shown = false;
    QString Title;
    // What a screen reader calls it.
    QString AccessibleName;
    QString Text;
    int ButtonCount = 0;
    bool OkOnly = false;
    bool NoIcon = false;
    bool ApplicationModal = false;
};

// Runs `action`, which is expected to open a modal message box, records the box and
// dismisses it with its OK button.
TMessageSeen MessageShownBy(const std::function<void()> &action);

} // namespace questionnaire::testing
