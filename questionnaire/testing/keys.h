// Keys as a respondent presses them: one key on the focused control or on a window, a key
// held down, and a questionnaire answered and finished with the keyboard alone.
#pragma once

#include <QStringList>

#include <functional>

class QWidget;

namespace questionnaire::testing {

// Presses and releases a key, with the keyboard, on the control with the focus, or on the
// active window where no control has it. Appends the key's name to `keys` if given.
void PressKey(Qt::Key key, QStringList *keys = nullptr);

// Answers every item of the active questionnaire window with the keyboard alone: Space on
// an answer cell with the focus, Tab elsewhere. False if a visible answer cell remains
// after `limit` keys.
bool AnswerEveryItemByKeys(const QWidget *window, int limit, QStringList *keys);

// Moves the focus with Tab until `target` has it; false if it does not within `limit` keys.
bool TabTo(const QWidget *target, int limit, QStringList *keys);

// Runs a questionnaire with the keyboard alone, from its shown questionnaire window to its
// result: answers every item, opens the results window with Return on `next`, or on the
// questionnaire window where `next` is null, reveals a result with Enter on `result`, and
// closes the results window with Escape. False, with the reason, where a step fails.
// `keys` receives every key pressed.
bool FinishByKeys(QWidget *questionnaire, QWidget *next, QWidget *results, QWidget *result,
                  const std::function<bool()> &revealed, QStringList *keys, QString *why);

// Presses and releases a key as the window system delivers it to a window: to the control
// with the focus there, after the window's key commands have had their say; nothing
// reaches a window that an open modal message blocks.
void PressKeyOn(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The auto-repeats of a key held down, `repeats` presses as the keyboard sends while the
// key stays down, and then its release, as the window system delivers them to a window.
void RepeatAndReleaseKeyOn(QWidget *window, Qt::Key key, int repeats);

} // namespace questionnaire::testing
