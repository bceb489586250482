// The window system under the tests: how long a test waits for it, the offscreen
// platform's notes kept from the test runner, and a window shown and made active.
#pragma once

class QWidget;

namespace questionnaire::testing {

// How long a test waits for the window system to show, activate or move a window, in
// milliseconds: generous, for a loaded machine, where an X server and its window manager
// may take seconds; a wait that succeeds ends as soon as it can.
constexpr int WindowSystemTimeout = 60000;

// Silences the offscreen platform's notes on window operations it has no use for
// (raising a window, passing size hints to a window manager); every other message
// still reaches the test runner. Call from initTestCase().
void IgnoreOffscreenPlatformNotes();

// Shows a window and makes it the active one, so that a click gives the focus as on a
// desktop; false if it does not become active.
bool ShowActive(QWidget *window);

} // namespace questionnaire::testing
