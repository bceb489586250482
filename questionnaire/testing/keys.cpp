// Keys sent through the test library, to the control with the focus or to a window's
// handle as the window system sends them.
#include "keys.h"

#include "windowsystem.h"

#include <QApplication>
#include <QKeySequence>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace questionnaire::testing {

void PressKey(Qt::Key key, QStringList *keys)
{
    // Looked up anew for each key, since the key before may have moved the focus or opened another
    // window. With neither widget the key is still recorded but goes nowhere.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (keys)
        *keys << QKeySequence(key).toString();
    // Qt tells the keypad's Enter from Return, and the modifier makes the event complete as a
    // keypad key.
    if (target)
        QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

bool AnswerEveryItemByKeys(const QWidget *window, int limit, QStringList *keys)
{
    // Visibility is judged relative to the window, so cells do not count as answered merely
    // because the window itself is hidden.
    const auto cellsLeft = [window] {
        const QList<QRadioButton *> cells = window->findChildren<QRadioButton *>();
        return std::any_of(cells.begin(), cells.end(),
                           [window](const QRadioButton *cell) { return cell->isVisibleTo(window); });
    };
    // The limit counts Tab and Space alike, and the focus is read again before each key.
    for (int i = 0; i < limit && cellsLeft(); ++i) {
        const bool onCell = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        PressKey(onCell ? Qt::Key_Space : Qt::Key_Tab, keys);
    }
    return !cellsLeft();
}

bool TabTo(const QWidget *target, int limit, QStringList *keys)
{
    // No key is pressed if the target already has the focus, and reaching it with the last allowed
    // key still counts.
    for (int i = 0; i < limit && QApplication::focusWidget() != target; ++i)
        PressKey(Qt::Key_Tab, keys);
    return QApplication::focusWidget() == target;
}

// The steps build on each other, and the first that fails ends the run. `keys` must not be null,
// because the reason lists them; `why` may be.
bool FinishByKeys(QWidget *questionnaire, QWidget *next, QWidget *results, QWidget *result,
                  const std::function<bool()> &revealed, QStringList *keys, QString *why)
{
    const auto fail = [&](const QString &step) {
        if (why)
            *why = step + QStringLiteral(" after ") + keys->join(QLatin1Char(' '));
        return false;
    };
    if (!QTest::qWaitForWindowActive(questionnaire, WindowSystemTimeout))
        return fail(QStringLiteral("the questionnaire window is not active"));
    if (!AnswerEveryItemByKeys(questionnaire, 400, keys))
        return fail(QStringLiteral("answer cells are left"));
    if (next && !TabTo(next, 20, keys))
        return fail(QStringLiteral("the focus does not reach ") + next->objectName());
    // Goes to `next`, which has just received the focus, or without it to whatever holds the focus
    // after the last answer.
    PressKey(Qt::Key_Return, keys);
    // Visibility is asked first, so a window that never opened fails at once instead of after the
    // timeout.
    if (!results->isVisible() || !QTest::qWaitForWindowActive(results, WindowSystemTimeout))
        return fail(QStringLiteral("the results window is not open and active"));
    if (!TabTo(result, 10, keys))
        return fail(QStringLiteral("the focus does not reach ") + result->objectName());
    PressKey(Qt::Key_Enter, keys);
    if (!revealed())
        return fail(QStringLiteral("no result is revealed"));
    PressKey(Qt::Key_Escape, keys);
    if (results->isVisible() || !questionnaire->isVisible())
        return fail(QStringLiteral("Escape does not close the results window alone"));
    return true;
}

void PressKeyOn(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void RepeatAndReleaseKeyOn(QWidget *window, Qt::Key key, int repeats)
{
    // A key without a character sends an empty text rather than a text of one null character.
    const QString text = QTest::keyToAscii(key) ? QString(QLatin1Char(QTest::keyToAscii(key))) : QString();
    for (int i = 0; i < repeats; ++i) {
        // Each repeat is a release and a press, both flagged as auto-repeat. The first press is
        // left to the caller: three repeats send six events, and the closing release, not flagged,
        // is the seventh.
        QTest::simulateEvent(window->windowHandle(), false, key, Qt::NoModifier, text, true);
        QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, text, true);
    }
    QTest::simulateEvent(window->windowHandle(), false, key, Qt::NoModifier, text, false);
}

} // namespace questionnaire::testing
