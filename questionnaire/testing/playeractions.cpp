// The player's actions: each does what a respondent does with the mouse and the keyboard,
// on the target its step's choices pick, tells the model what it means and writes the
// step's log.
#include "player.h"

#include "keys.h"
#include "playerinput.h"
#include "questionnaire/windowlayer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace questionnaire::testing {

namespace {

// Words a respondent might type or paste into a result text.
const std::array<QString, 6> Words{
        QStringLiteral("да"), QStringLiteral("Не согласен!"), QStringLiteral("ok"),
        QStringLiteral(" Ёлка "), QStringLiteral("42"), QStringLiteral("Иванова Юля")};

// Takes the remainder, so a pick fits however many candidates there are: 17 among 5 gives index 2.
// The candidates must not be empty, as the remainder by zero is undefined.
template <typename Candidates>
auto Choose(const Candidates &candidates, quint32 pick)
{
    return candidates[pick % candidates.size()];
}

QString Describe(const QWidget *widget)
{
    return widget ? widget->objectName() : QStringLiteral("nothing");
}

} // namespace

// Hands each action the step's picks, which fix its choices, so replaying a step on windows in the
// same state does the same thing. False means that the action found no target.
bool TPlayer::Perform(const TStep &step)
{
    const TPick &pick = step.Pick;
    switch (step.Kind) {
    case TActionKind::ClickCell:
        return ClickCell(pick);
    case TActionKind::KeyAnswer:
        return KeyAnswer(pick);
    case TActionKind::KeySpace:
        return KeySpace();
    case TActionKind::KeyMove:
        return KeyMove(pick);
    case TActionKind::FocusMove:
        return FocusMove(pick);
    case TActionKind::Next:
        return Next(pick);
    case TActionKind::KeyButton:
        return KeyButton(pick);
    case TActionKind::KeyReturn:
        return KeyReturn(pick);
    case TActionKind::MenuKeys:
        return MenuKeys(pick);
    case TActionKind::Result:
        return Result(pick);
    case TActionKind::Exit:
        return Exit(pick);
    case TActionKind::CloseBox:
        return CloseBox(pick);
    case TActionKind::Escape:
        return Escape();
    case TActionKind::Reset:
        return Reset(pick);
    case TActionKind::Author:
        return Author(pick);
    case TActionKind::Type:
        return Type(pick);
    case TActionKind::Paste:
        return Paste(pick);
    case TActionKind::Scroll:
        return Scroll(pick);
    case TActionKind::Resize:
        return Resize(pick);
    case TActionKind::Maximize:
        return Maximize();
    }
    return false;
}

bool TPlayer::ClickCell(const TPick &pick)
{
    const std::vector<const TCell *> cells = CellsInView();
    if (cells.empty())
        return false;
    const TCell *cell = Choose(cells, pick[0]);
    ActivateWindow(&m_questionnaire);
    const std::optional<QPoint> point = PointOn(cell->Button, pick[1]);
    if (!point)
        return false;
    ClickAt(&m_questionnaire, *point);
    PointerMovedTo(m_questionnaire, *point);
    Answer(*cell);
    // The press gave the cell the focus; hiding its row passed it on where none looks.
    m_focusShown = false;
    m_stepLog = QStringLiteral("clicks %1 at (%2, %3)").arg(CellName(*cell)).arg(point->x()).arg(point->y());
    return true;
}

bool TPlayer::Next(const TPick &pick)
{
    return ClickButton(m_questionnaire, m_next, pick[0]);
}

bool TPlayer::Result(const TPick &pick)
{
    return ClickButton(m_results, m_resultButton, pick[0]);
}

bool TPlayer::Exit(const TPick &pick)
{
    return ClickButton(m_results, m_exitButton, pick[0]);
}

bool TPlayer::ClickButton(TForm &window, QWidget *control, quint32 pick)
{
    if (!window.isVisible())
        return false;
    ActivateWindow(&window);
    const std::optional<QPoint> point = PointOn(control, pick);
    if (!point)
        return false;
    ClickAt(&window, *point);
    PointerMovedTo(window, *point);
    Press(control);
    // A push button takes the focus from the press, where the respondent sees it.
    if (QApplication::focusWidget() == control)
        m_focusShown = true;
    m_stepLog = QStringLiteral("clicks %1/%2 at (%3, %4)").arg(window.objectName(), control->objectName()).arg(point->x()).arg(point->y());
    return true;
}

bool TPlayer::CloseBox(const TPick &pick)
{
    // An odd pick closes through the native window, an even one through the widget. The model
    // expects the same outcome from both ways.
    const bool platform = pick[0] % 2;
    if (!m_results.isVisible())
        return false;
    if (platform)
        m_results.windowHandle()->close();
    else
        m_results.close();
    m_resultsVisible = false;
    m_stepLog = platform ? QStringLiteral("closes Form2 as the window system does") : QStringLiteral("closes Form2");
    return true;
}

bool TPlayer::Escape()
{
    if (!m_results.isVisible())
        return false;
    ActivateWindow(&m_results);
    Key(&m_results, Qt::Key_Escape);
    m_resultsVisible = false;
    // The focus is asked of the window itself, which still remembers it after the key has closed
    // it.
    m_stepLog = QStringLiteral("presses Escape on Form2, focus on %1").arg(Describe(m_results.focusWidget()));
    return true;
}

bool TPlayer::Reset(const TPick &pick)
{
    if (!m_resetCommand)
        return false;
    ActivateWindow(&m_questionnaire);
    // Without a click there is no reset, so the model is cleared only after the command was really
    // hit.
    if (!ClickCommand(m_resetCommand, pick[0]))
        return false;
    ModelReset();
    m_stepLog = QStringLiteral("clicks the menu's %1").arg(m_model.ResetCommand);
    return true;
}

bool TPlayer::Author(const TPick &pick)
{
    ActivateWindow(&m_questionnaire);
    // Written before the message opens, because PlayMessage and BlockedInput append to it, the
    // latter while the click may still be waiting for the message to close.
    m_stepLog = QStringLiteral("clicks the menu's %1").arg(m_model.AuthorCommand);
    // A command that the narrowed menu bar has moved into its overflow is not there to click.
    return PlayMessage(pick, [&] { return ClickCommand(m_authorCommand, pick[0]); });
}

// The picks have fixed uses: the first places the click in Author, the second seeds the blocked
// input, the third chooses the dismissing key and the fourth the repeats. Because opening may not
// return until the message closes, the work on the message is done in a timer's callback.
bool TPlayer::PlayMessage(const TPick &pick, const std::function<bool()> &open)
{
    const std::array<std::pair<Qt::Key, const char *>, 4> keys{
            {{Qt::Key_Escape, "Escape"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"},
             {Qt::Key_Space, "Space"}}};
    const auto key = Choose(keys, pick[2]);
    // Held down, a key sends auto-repeats before its release.
    const int repeats = pick[3] % 3 == 0 ? 0 : 1 + int(pick[3] % 4);
    // What the windows show with the message open, which nothing may change until it is
    // dismissed and the window behind is active again.
    TSnapshot before;
    bool shown = false;
    bool dismissed = false;
    bool releasedOnBox = false;
    // Fires inside the message's own event loop, or after a message that runs none has
    // opened; dies with this step if none opens.
    QTimer timer;
    // The callback uses this method's locals by reference. The timer is one of them, so no call
    // can come after they are gone.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The key that dismisses the message may also delete it. A QPointer then turns null, which
        // is why the box is tested again after the key.
        QPointer<QMessageBox> box;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *message = qobject_cast<QMessageBox *>(window); message && message->isVisible())
                box = message;
        }
        // The timer fires again on each pass of the event loop until a message is visible.
        if (!box)
            return;
        // Stopped first, so that events processed further down cannot start this callback a second
        // time.
        timer.stop();
        shown = true;
        before = Snapshot();
        BlockedInput(pick);
        if (const QString changes = Changes(before, Snapshot()); !changes.isEmpty())
            Fail(TCheck::Message, QStringLiteral("input to the other windows while the message is open: ") + changes);
        // Uses the plain Activate and not ActivateWindow, so the message does not enter the list
        // of windows seen activated.
        Activate(box);
        KeyDown(box, key.first);
        // Space presses the message's button as it comes up; the other keys dismiss the
        // message as they go down, and their repeats and release reach the window behind.
        releasedOnBox = box && box->isVisible();
        if (releasedOnBox)
            RepeatAndReleaseKeyOn(box, key.first, repeats);
        dismissed = !box || !box->isVisible();
        // A message still open would keep its event loop running and open() would not return, so
        // it is closed by force; the failure is reported further down.
        if (!dismissed)
            box->done(QMessageBox::Ok);
    });
    // Must start before open(), which may block in the message's own loop.
    timer.start(0);
    if (!open())
        return false;
    // For a message that runs no loop of its own, open() has returned already and the timer needs
    // a few rounds here to fire.
    for (int round = 0; round < 3 && !shown; ++round)
        QCoreApplication::processEvents();
    m_stepLog += QStringLiteral(", %1 %2").arg(repeats > 0 ? "holds" : "presses", key.second);
    if (repeats > 0)
        m_stepLog += QStringLiteral(" (%1 repeats)").arg(repeats);
    if (!shown) {
        Fail(TCheck::Message, QStringLiteral("no message opened"));
        // The command was clicked, so the step counts as done and its log stays; the failure tells
        // the rest.
        return true;
    }
    if (!dismissed)
        Fail(TCheck::Message, QStringLiteral("%1 did not dismiss the message").arg(key.second));
    // The window behind is active again, and gives the focus back where none looks.
    Activate(&m_questionnaire);
    // Set directly and not through NoteActivation, which returns early if it sees the same window
    // as before and would then leave m_focusShown as it was.
    m_activeWindow = QApplication::activeWindow();
    m_focusShown = false;
    // Where the message closed on the key going down, the repeats and the release are still due
    // and go to the questionnaire window, as they would from a key held too long. Otherwise the
    // box has had them already.
    if (!releasedOnBox) {
        RepeatAndReleaseKeyOn(&m_questionnaire, key.first, repeats);
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        // Compared with the state while the message was open, so a leftover key that answers a
        // cell, scrolls or moves the focus shows up as a change.
        if (const QString changes = Changes(before, Snapshot()); !changes.isEmpty()) {
            Fail(TCheck::Message, QStringLiteral("the %1 that dismissed the message, in the window behind it: %2")
                                          .arg(key.second, changes));
        }
    }
    return true;
}

bool TPlayer::ClickCommand(QAction *command, quint32 pick)
{
    QMenuBar *bar = m_questionnaire.menuBar();
    const QRect area = bar->actionGeometry(command).translated(bar->mapTo(&m_questionnaire, QPoint(0, 0)));
    if (area.isEmpty())
        return false;
    QRandomGenerator random(pick);
    // Before the click, which runs the command: a message it opens may see clicks of its own.
    m_blockedPointer.reset();
    m_barMissedLeave = false;
    ClickAt(&m_questionnaire, {area.left() + int(random.bounded(area.width())),
                               area.top() + int(random.bounded(area.height()))});
    m_pointedCommand = command;
    return true;
}

// A click that `window` sees, away from the menu bar: on the questionnaire window the
// pointer's move there tells the bar that the pointer left it, unless the bar missed that.
void TPlayer::PointerMovedTo(const TForm &window, QPoint point)
{
    if (&window == &m_questionnaire) {
        if (point == m_blockedPointer)
            m_barMissedLeave = true;
        if (!m_barMissedLeave)
            m_pointedCommand = nullptr;
    }
    m_blockedPointer.reset();
}

// Clicks and keys that the open message must keep from the other windows.
void TPlayer::BlockedInput(const TPick &pick)
{
    std::vector<QWidget *> targets;
    for (const TCell *cell : CellsInView())
        targets.push_back(cell->Button);
    targets.push_back(m_next);
    if (m_results.isVisible()) {
        targets.push_back(m_resultButton);
        targets.push_back(m_exitButton);
    }
    const std::array<std::pair<Qt::Key, const char *>, 6> keys{
            {{Qt::Key_Space, "Space"}, {Qt::Key_Down, "Down"}, {Qt::Key_Tab, "Tab"},
             {Qt::Key_Return, "Return"}, {Qt::Key_Escape, "Escape"}, {Qt::Key_F10, "F10"}}};
    QRandomGenerator random(pick[1]);
    const int inputs = 1 + int(random.bounded(4));
    for (int i = 0; i < inputs; ++i) {
        if (random.bounded(2) == 0) {
            QWidget *target = targets[random.bounded(quint32(targets.size()))];
            if (const std::optional<QPoint> point = PointOn(target, random.generate())) {
                ClickAt(target->window(), *point);
                if (target->window() == &m_questionnaire)
                    m_blockedPointer = *point;
                else
                    m_blockedPointer.reset();
                m_stepLog += QStringLiteral(", clicks %1").arg(Describe(target));
            }
        } else {
            QWidget *window = m_results.isVisible() && random.bounded(2) == 0 ? static_cast<QWidget *>(&m_results)
                                                                              : &m_questionnaire;
            const auto key = keys[random.bounded(quint32(keys.size()))];
            Key(window, key.first);
            m_stepLog += QStringLiteral(", presses %1 on %2").arg(key.second, window->objectName());
        }
    }
    if (m_resetCommand && random.bounded(2) == 0) {
        // The bar does not see this click either.
        QAction *pointed = m_pointedCommand;
        const bool missedLeave = m_barMissedLeave;
        ClickCommand(m_resetCommand, random.generate());
        m_pointedCommand = pointed;
        m_barMissedLeave = missedLeave;
        m_stepLog += QStringLiteral(", clicks %1").arg(m_model.ResetCommand);
    }
}

bool TPlayer::Type(const TPick &pick)
{
    return EditSeenText(pick, false);
}

bool TPlayer::Paste(const TPick &pick)
{
    return EditSeenText(pick, true);
}

bool TPlayer::EditSeenText(const TPick &pick, bool paste)
{
    auto *memo = qobject_cast<QPlainTextEdit *>(SeenText());
    if (!memo)
        return false;
    ActivateWindow(&m_results);
    const std::optional<QPoint> point = PointOn(memo->viewport(), pick[0]);
    if (!point)
        return false;
    // Typing lays the text out again at every key, so what is typed is kept short.
    QString words = Words[pick[1] % Words.size()];
    if (paste)
        words += Words[pick[2] % Words.size()];
    const QString before = memo->toPlainText();
    ClickAt(&m_results, *point);
    PointerMovedTo(m_results, *point);
    m_focusShown = true;
    if (paste) {
        QGuiApplication::clipboard()->setText(words);
        Key(&m_results, Qt::Key_V, Qt::ControlModifier);
    } else {
        TypeText(&m_results, words);
    }
    m_stepLog = QStringLiteral("%1 \"%2\" into %3 at (%4, %5)")
                        .arg(paste ? "pastes" : "types", words, memo->objectName())
                        .arg(point->x()).arg(point->y());
    InsertedInto(memo->objectName(), before, memo->toPlainText(), words);
    return true;
}

bool TPlayer::Scroll(const TPick &pick)
{
    QScrollArea *box = m_questionnaire.ScrollBox();
    QScrollBar *bar = pick[0] % 2 ? box->horizontalScrollBar() : box->verticalScrollBar();
    // A bar without a range cannot move, so the other one is tried. If neither has a range, the
    // step changes nothing but still counts as done.
    if (bar->maximum() == 0)
        bar = bar == box->verticalScrollBar() ? box->horizontalScrollBar() : box->verticalScrollBar();
    const std::array<QAbstractSlider::SliderAction, 4> moves{
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
    // Remainders 0 to 3 index the four moves and 4 jumps to a value. Adding 1 to the maximum makes
    // the end reachable and avoids a remainder by zero: with a maximum of 120, pick 250 gives 250
    // % 121 = 8.
    if (pick[1] % 5 == 4)
        bar->setValue(int(pick[2] % quint32(bar->maximum() + 1)));
    else
        bar->triggerAction(moves[pick[1] % 5]);
    // Tells the checks that a moved view is expected after this step.
    m_viewMayMove = true;
    m_stepLog = QStringLiteral("scrolls %1 to %2")
                        .arg(bar->orientation() == Qt::Horizontal ? "across" : "down").arg(bar->value());
    return true;
}

bool TPlayer::Resize(const TPick &pick)
{
    if (m_questionnaire.isMaximized())
        return false;
    // Gives widths from 300 to 1199 and heights from 200 to 999: picks 1000 and 900 make 400 ×
    // 300.
    const QSize size(300 + int(pick[0] % 900), 200 + int(pick[1] % 800));
    m_questionnaire.resize(size);
    // A new size can change the scroll position as well as the window's geometry, so both are
    // allowed to differ.
    m_viewMayMove = m_windowMayChange = true;
    m_stepLog = QStringLiteral("resizes Form1 to %1 × %2").arg(size.width()).arg(size.height());
    return true;
}

bool TPlayer::Maximize()
{
    // Read before the change, since the log needs to tell which way the window went.
    const bool restore = m_questionnaire.isMaximized();
    if (restore)
        m_questionnaire.showNormal();
    else
        m_questionnaire.showMaximized();
    m_viewMayMove = m_windowMayChange = true;
    m_stepLog = restore ? QStringLiteral("restores Form1") : QStringLiteral("maximizes Form1");
    return true;
}

} // namespace questionnaire::testing
