// The player's keys: what a key does where the focus is, as the model has it, and the
// actions a respondent makes of keys. The model knows whether the respondent has seen where
// the focus is from what the steps did (a keyboard move, a mouse answer, a window activated
// again), not from the window layer.
#include "player.h"

#include "controls.h"
#include "keys.h"
#include "playerinput.h"
#include "questionnaire/windowlayer.h"
#include "views.h"

#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace questionnaire::testing {

namespace {

using TKeyPress = std::pair<Qt::Key, Qt::KeyboardModifiers>;

template <typename Candidates>
auto Choose(const Candidates &candidates, quint32 pick)
{
    return candidates[pick % candidates.size()];
}

QString KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Enter)
        return modifiers & Qt::KeypadModifier ? QStringLiteral("keypad Enter") : QStringLiteral("Enter");
    if (key == Qt::Key_Backtab)
        return QStringLiteral("Shift+Tab");
    return QKeySequence(key).toString();
}

// What a key types into a text box.
QString TextOfKey(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\n");
    default:
        return {};
    }
}

bool MovesOnCell(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

bool IsArrow(Qt::Key key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

} // namespace

QWidget *TPlayer::KeyWindow()
{
    QWidget *active = QApplication::activeWindow();
    if (active == &m_questionnaire || active == &m_results)
        return active;
    ActivateWindow(&m_questionnaire);
    return &m_questionnaire;
}

// The rules the respondent meets: no control takes a key until the respondent has been
// shown where the focus is and it lies in view, and the first key only shows it. On a cell
// Space then answers, and the arrow, page, Home and End keys move between the cells shown.
// Tab and Shift+Tab move on from any control, or, where no other control takes the focus,
// show it where it is. A push button or pressable panel is pressed by Space, Return and
// Enter; a button's arrows move on as Tab and Shift+Tab do, and the other navigation keys
// only show the focus where it is. A text box takes what else is typed. Return, and Enter
// off the keypad, reach the questionnaire window's command where no control takes them;
// Escape closes the results window.
TPlayer::TKeyEffect TPlayer::KeyEffect(const QWidget *window, const QWidget *focus, Qt::Key key,
                                       Qt::KeyboardModifiers modifiers, const TCell **target) const
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    const bool pressing = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool windowReturn = key == Qt::Key_Return || (key == Qt::Key_Enter && !keypad);
    const bool questionnaire = window == &m_questionnaire;
    if (key == Qt::Key_Escape)
        return questionnaire ? TKeyEffect::Nothing : TKeyEffect::Runs;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return TKeyEffect::MovesOn;
    if (qobject_cast<const QPlainTextEdit *>(focus))
        return TKeyEffect::Types;
    if (const TCell *cell = questionnaire ? CellOf(focus) : nullptr) {
        if (key == Qt::Key_Space || MovesOnCell(key)) {
            if (!m_focusShown || !LiesInView(cell->Button, m_questionnaire.ScrollBox()))
                return TKeyEffect::Reveals;
            if (key == Qt::Key_Space)
                return TKeyEffect::Answers;
            *target = CellToward(*cell, key);
            return TKeyEffect::MovesTo;
        }
        return windowReturn && m_model.ReturnIsNext ? TKeyEffect::Runs : TKeyEffect::Nothing;
    }
    const bool button = qobject_cast<const TButton *>(focus);
    const auto *panel = qobject_cast<const TPanel *>(focus);
    if (button || (panel && panel->Pressable())) {
        if (pressing)
            return m_focusShown && WhollyInItsView(focus) ? TKeyEffect::Presses : TKeyEffect::Reveals;
        if (button && IsArrow(key))
            return TKeyEffect::MovesOn;
        return MovesOnCell(key) ? TKeyEffect::Reveals : TKeyEffect::Nothing;
    }
    return questionnaire && windowReturn && m_model.ReturnIsNext ? TKeyEffect::Runs : TKeyEffect::Nothing;
}

// Left and Right: the next cell of the row that way. Up and Down: the cell of the same
// column in the previous and next row shown; PageUp and PageDown: the farthest row that
// way whose top lies within a view's height of the row's, but at least the next; Home and
// End: the first and last rows shown. The cell itself where no row or cell lies that way.
const TPlayer::TCell *TPlayer::CellToward(const TCell &from, Qt::Key key) const
{
    const QWidget *client = m_questionnaire.Client();
    const auto x = [client](const TCell &cell) { return CentreIn(cell.Button, client).x(); };
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const TCell *next = &from;
        for (const TCell &cell : m_cells) {
            const int d = x(cell) - x(from);
            const bool thatWay = cell.Item == from.Item && (key == Qt::Key_Left ? d < 0 : d > 0);
            if (thatWay && (next == &from || std::abs(d) < std::abs(x(*next) - x(from))))
                next = &cell;
        }
        return next;
    }
    std::vector<int> shown;
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        if (m_answers[i] == 0)
            shown.push_back(int(i) + 1);
    }
    const auto top = [this](int item) { return m_rows[std::size_t(item - 1)].Places.back().top(); };
    const std::size_t at = std::size_t(std::find(shown.begin(), shown.end(), from.Item) - shown.begin());
    const std::size_t last = shown.size() - 1;
    const int page = m_questionnaire.ScrollBox()->viewport()->height();
    std::size_t to = at;
    switch (key) {
    case Qt::Key_Up:
        to = at > 0 ? at - 1 : at;
        break;
    case Qt::Key_Down:
        to = std::min(at + 1, last);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    case Qt::Key_PageUp:
        to = at > 0 ? at - 1 : at;
        while (to > 0 && top(shown[at]) - top(shown[to - 1]) <= page)
            --to;
        break;
    case Qt::Key_PageDown:
        to = std::min(at + 1, last);
        while (to < last && top(shown[to + 1]) - top(shown[at]) <= page)
            ++to;
        break;
    default:
        break;
    }
    if (at >= shown.size() || to == at)
        return &from;
    const TCell *nearest = nullptr;
    for (const TCell &cell : m_cells) {
        if (cell.Item != shown[to])
            continue;
        if (cell.Column == from.Column)
            return &cell;
        if (!nearest || std::abs(x(cell) - x(from)) < std::abs(x(*nearest) - x(from)))
            nearest = &cell;
    }
    return nearest ? nearest : &from;
}

// As a respondent goes: Tab (or Shift+Tab) until a cell has the focus, then many rows at a
// time with Home, End and the page keys, row by row with Up and Down, along the row with
// Left and Right, and Space on the cell.
std::pair<Qt::Key, Qt::KeyboardModifiers> TPlayer::KeyToward(const TCell &target, bool back) const
{
    const TCell *cell = QApplication::activeWindow() == &m_questionnaire ? CellOf(QApplication::focusWidget()) : nullptr;
    if (!cell)
        return back ? TKeyPress{Qt::Key_Backtab, Qt::ShiftModifier} : TKeyPress{Qt::Key_Tab, Qt::NoModifier};
    if (cell == &target)
        return {Qt::Key_Space, Qt::NoModifier};
    const auto rank = [this](int item) {
        return std::count(m_answers.begin(), m_answers.begin() + (item - 1), 0);
    };
    const auto at = rank(cell->Item);
    const auto to = rank(target.Item);
    const auto shown = std::count(m_answers.begin(), m_answers.end(), 0);
    // A page key where it leaves fewer rows to go, even if it goes past the row.
    const auto page = [&](Qt::Key key) {
        return std::abs(rank(CellToward(*cell, key)->Item) - to) + 1 < std::abs(to - at);
    };
    if (to < at) {
        if (to == 0 && at > 1)
            return {Qt::Key_Home, Qt::NoModifier};
        return {page(Qt::Key_PageUp) ? Qt::Key_PageUp : Qt::Key_Up, Qt::NoModifier};
    }
    if (to > at) {
        if (to == shown - 1 && to - at > 1)
            return {Qt::Key_End, Qt::NoModifier};
        return {page(Qt::Key_PageDown) ? Qt::Key_PageDown : Qt::Key_Down, Qt::NoModifier};
    }
    return {target.Column < cell->Column ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier};
}

void TPlayer::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *window = KeyWindow();
    QWidget *focus = QApplication::focusWidget();
    const QString name = KeyName(key, modifiers);
    const QString focusName = FocusName();
    const TCell *target = nullptr;
    const TKeyEffect effect = KeyEffect(window, focus, key, modifiers, &target);
    const auto *memo = qobject_cast<const QPlainTextEdit *>(focus);
    const QString textBefore = memo ? memo->toPlainText() : QString();
    Key(window, key, modifiers);
    QWidget *now = QApplication::focusWidget();
    const bool questionnaire = window == &m_questionnaire;
    QString done;
    const auto stays = [&] {
        if (now != focus)
            Fail(TCheck::Focus, QStringLiteral("%1 on %2 moved the focus to %3").arg(name, focusName, FocusName()));
    };
    // The keyboard has moved or shown the focus: the view follows it.
    const auto shown = [&] {
        m_focusShown = true;
        m_keyboardFocus = now;
        m_viewMayMove = m_viewMayMove || questionnaire;
        if (FollowedIntoView(now) && !WhollyInView(now)) {
            Fail(TCheck::View, QStringLiteral("%1 on %2 leaves the keyboard's focus on %3 out of view, %4")
                                       .arg(name, focusName, FocusName(), PlaceInView(now)));
        }
    };
    switch (effect) {
    case TKeyEffect::Nothing:
        done = QStringLiteral("nothing");
        stays();
        break;
    case TKeyEffect::Reveals:
        done = QStringLiteral("shows it");
        if (m_windows.Tallies() != m_tallies || !focus->isVisible()) {
            Fail(m_windows.Tallies() != m_tallies ? TCheck::Score : TCheck::Rows,
                 QStringLiteral("%1 on %2, which has the focus unseen or out of view, answered it").arg(name, focusName));
        }
        if (m_resultsVisible != m_results.isVisible()) {
            Fail(TCheck::Windows, QStringLiteral("%1 on %2, which has the focus unseen or out of view, pressed it")
                                          .arg(name, focusName));
        }
        stays();
        shown();
        break;
    case TKeyEffect::Answers:
        done = QStringLiteral("answers, focus on ") + FocusName();
        Answer(*CellOf(focus));
        shown();
        break;
    case TKeyEffect::MovesTo:
        done = QStringLiteral("to ") + FocusName();
        if (now != target->Button) {
            Fail(TCheck::Focus, QStringLiteral("%1 on %2 moved the focus to %3, not to %4")
                                        .arg(name, focusName, FocusName(), CellName(*target)));
        }
        shown();
        break;
    case TKeyEffect::MovesOn:
        // Where the window's order holds no other control, the focus stays as it was, and
        // is shown there.
        if (now == focus) {
            done = QStringLiteral("stays");
            shown();
            break;
        }
        done = QStringLiteral("to ") + FocusName();
        shown();
        break;
    case TKeyEffect::Presses:
        done = QStringLiteral("presses it");
        Press(focus);
        m_keyboardFocus = nullptr;
        break;
    case TKeyEffect::Runs:
        done = QStringLiteral("runs the window's command");
        m_resultsVisible = questionnaire;
        m_keyboardFocus = nullptr;
        break;
    case TKeyEffect::Scrolls:
        done = QStringLiteral("scrolls");
        stays();
        m_viewMayMove = m_viewMayMove || questionnaire;
        m_keyboardFocus = nullptr;
        break;
    case TKeyEffect::Types:
        done = QStringLiteral("types");
        stays();
        InsertedInto(memo->objectName(), textBefore, memo->toPlainText(), TextOfKey(key));
        m_keyboardFocus = nullptr;
        break;
    }
    if (!m_stepLog.isEmpty() && !m_stepLog.endsWith(QLatin1Char(' ')))
        m_stepLog += QStringLiteral("; ");
    m_stepLog += QStringLiteral("%1 on %2: %3").arg(name, focusName, done);
}

bool TPlayer::KeyAnswer(const TPick &pick)
{
    const std::vector<const TCell *> cells = VisibleCells();
    if (cells.empty())
        return false;
    const TCell *target = Choose(cells, pick[0]);
    const bool back = pick[1] % 2;
    ActivateWindow(&m_questionnaire);
    m_stepLog = QStringLiteral("aims at %1: ").arg(CellName(*target));
    // Far more than any way to a cell takes.
    for (int keys = 0; keys < 60 && !m_stepFailure && target->Button->isVisibleTo(&m_questionnaire); ++keys) {
        const auto [key, modifiers] = KeyToward(*target, back);
        PressKey(key, modifiers);
    }
    if (target->Button->isVisibleTo(&m_questionnaire) && !m_stepFailure)
        m_stepLog += QStringLiteral("; does not get there");
    return true;
}

bool TPlayer::KeySpace()
{
    PressKey(Qt::Key_Space);
    return true;
}

bool TPlayer::KeyMove(const TPick &pick)
{
    const std::array<Qt::Key, 8> keys{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                      Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
    PressKey(Choose(keys, pick[0]));
    return true;
}

bool TPlayer::FocusMove(const TPick &pick)
{
    const bool back = pick[0] % 2;
    const int presses = 1 + int(pick[1] % 3);
    for (int i = 0; i < presses; ++i)
        PressKey(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return true;
}

bool TPlayer::KeyReturn(const TPick &pick)
{
    const std::array<TKeyPress, 3> keys{{{Qt::Key_Return, Qt::NoModifier},
                                         {Qt::Key_Enter, Qt::NoModifier},
                                         {Qt::Key_Enter, Qt::KeypadModifier}}};
    const auto [key, modifiers] = Choose(keys, pick[0]);
    PressKey(key, modifiers);
    return true;
}

// A respondent reaches a button of the questionnaire window from the rows by End and Tab.
bool TPlayer::KeyButton(const TPick &pick)
{
    const std::vector<QAbstractButton *> buttons = PushButtons();
    if (buttons.empty())
        return false;
    QAbstractButton *button = Choose(buttons, pick[0]);
    const std::array<TKeyPress, 4> keys{{{Qt::Key_Space, Qt::NoModifier},
                                         {Qt::Key_Return, Qt::NoModifier},
                                         {Qt::Key_Enter, Qt::NoModifier},
                                         {Qt::Key_Enter, Qt::KeypadModifier}}};
    const bool back = pick[2] % 2;
    ActivateWindow(button->window());
    m_stepLog = QStringLiteral("aims at %1/%2: ").arg(button->window()->objectName(), button->objectName());
    for (int i = 0; i < 2 && button->window() == &m_questionnaire && CellOf(QApplication::focusWidget()); ++i) {
        const QWidget *cell = QApplication::focusWidget();
        PressKey(Qt::Key_End);
        if (QApplication::focusWidget() != cell)
            break;
    }
    for (int i = 0; i < 16 && !m_stepFailure && QApplication::focusWidget() != button; ++i)
        PressKey(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    if (QApplication::focusWidget() != button) {
        m_stepLog += QStringLiteral("; does not get there");
        return true;
    }
    const auto [key, modifiers] = Choose(keys, pick[1]);
    PressKey(key, modifiers);
    return true;
}

// F10 opens the menu bar at its first command, or at one on which the pointer rests, also
// held down, as a window's key commands do not repeat; Right moves along it; Escape
// and F10 leave it, the focus back where it was; Return, Enter and Space run the command.
// The command that ends the program is only looked at.
bool TPlayer::MenuKeys(const TPick &pick)
{
    QMenuBar *bar = m_questionnaire.menuBar();
    const QList<QAction *> commands = bar->actions();
    // Commands moved into the narrowed bar's overflow are not along it.
    for (QAction *command : commands) {
        if (bar->actionGeometry(command).isEmpty())
            return false;
    }
    ActivateWindow(&m_questionnaire);
    const QWidget *focus = QApplication::focusWidget();
    const int repeats = int(pick[0] % 3);
    m_stepLog = repeats > 0 ? QStringLiteral("holds F10 (%1 repeats)").arg(repeats) : QStringLiteral("presses F10");
    if (repeats > 0) {
        KeyDown(&m_questionnaire, Qt::Key_F10);
        RepeatAndReleaseKeyOn(&m_questionnaire, Qt::Key_F10, repeats);
    } else {
        Key(&m_questionnaire, Qt::Key_F10);
    }
    // The bar keeps active the command on which the pointer rests, as far as the window
    // system has not told it the pointer left.
    QAction *pointed = std::exchange(m_pointedCommand, nullptr);
    QAction *active = bar->hasFocus() ? bar->activeAction() : nullptr;
    if (!active || (active != commands.first() && active != pointed)) {
        Fail(TCheck::Focus, QStringLiteral("F10 leaves the menu bar %1, not at %2, the focus on %3")
                                    .arg(active ? active->objectName() : QStringLiteral("closed"),
                                         commands.first()->objectName(), FocusName()));
        return true;
    }
    const qsizetype first = commands.indexOf(active);
    const int steps = int(pick[1] % quint32(commands.size() - first));
    for (int i = 0; i < steps; ++i)
        Key(&m_questionnaire, Qt::Key_Right);
    QAction *command = commands[first + steps];
    m_stepLog += QStringLiteral(", Right %1 times to %2").arg(steps).arg(command->objectName());
    if (bar->activeAction() != command) {
        Fail(TCheck::Focus, QStringLiteral("Right leaves the menu bar at %1")
                                    .arg(bar->activeAction() ? bar->activeAction()->objectName() : QStringLiteral("none")));
        return true;
    }
    const bool runs = (command == m_resetCommand || command == m_authorCommand) && pick[2] % 2;
    const std::array<TKeyPress, 4> running{{{Qt::Key_Return, Qt::NoModifier},
                                            {Qt::Key_Enter, Qt::NoModifier},
                                            {Qt::Key_Enter, Qt::KeypadModifier},
                                            {Qt::Key_Space, Qt::NoModifier}}};
    const std::array<TKeyPress, 2> leaving{{{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_F10, Qt::NoModifier}}};
    const auto [key, modifiers] = runs ? Choose(running, pick[3]) : Choose(leaving, pick[3]);
    m_stepLog += QStringLiteral(", presses ") + KeyName(key, modifiers);
    if (runs && command == m_authorCommand) {
        return PlayMessage(pick, [&] {
            Key(&m_questionnaire, key, modifiers);
            return true;
        });
    }
    Key(&m_questionnaire, key, modifiers);
    if (runs)
        ModelReset();
    if (bar->hasFocus() || QApplication::focusWidget() != focus)
        Fail(TCheck::Focus, QStringLiteral("the menu bar does not give the focus back, it is on %1").arg(FocusName()));
    return true;
}

} // namespace questionnaire::testing
