// The player's checks: after every step, the windows compared with the model. What the step
// found wrong itself tells first, then the checks in the order TCheck lists them.
#include "player.h"

#include "controls.h"
#include "playerinput.h"
#include "questionnaire/windowlayer.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <QStringList>

#include <algorithm>

namespace questionnaire::testing {

// A check that is missing from the options is neither run by its own method nor recorded by Fail.
bool TPlayer::Checks(TCheck check) const
{
    const std::vector<TCheck> &checks = m_options.Checks;
    return std::find(checks.begin(), checks.end(), check) != checks.end();
}

// Keeps the first failure a step finds of the checks that are played.
void TPlayer::Fail(TCheck check, const QString &detail)
{
    // Later failures of the same step are often consequences of the first, so they don't replace
    // it. A failure of a check that is not played is dropped and leaves the place free for a later
    // one.
    if (Checks(check) && !m_stepFailure)
        m_stepFailure = TFailure{0, check, detail};
}

std::optional<TFailure> TPlayer::Check() const
{
    if (m_stepFailure)
        return m_stepFailure;
    // The list holds pointers to members of one type, so a new check needs the same signature and
    // an entry here to be run. Where several checks would fail, the place in this list decides
    // which one is reported.
    for (const auto check : {&TPlayer::CheckScore, &TPlayer::CheckRows, &TPlayer::CheckWindows,
                             &TPlayer::CheckResultSeen, &TPlayer::CheckView, &TPlayer::CheckRepaints,
                             &TPlayer::CheckRendering}) {
        if (std::optional<TFailure> failure = (this->*check)())
            return failure;
    }
    return std::nullopt;
}

std::optional<TFailure> TPlayer::CheckScore() const
{
    // The lists are compared whole, so a difference in length fails as well as one in a value.
    if (!Checks(TCheck::Score) || m_windows.Tallies() == m_tallies)
        return std::nullopt;
    // Tallies of 3, 0 and 5 read "3, 0, 5".
    auto list = [](const std::vector<int> &tallies) {
        QStringList values;
        for (int tally : tallies)
            values << QString::number(tally);
        return values.join(QLatin1String(", "));
    };
    return TFailure{0, TCheck::Score,
                    QStringLiteral("score %1, model %2").arg(list(m_windows.Tallies()), list(m_tallies))};
}

// Rows and cells are checked row by row, so that the row nearest the top tells first.
std::optional<TFailure> TPlayer::CheckRows() const
{
    const bool rows = Checks(TCheck::Rows);
    const bool cells = Checks(TCheck::Cells);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const TRow &row = m_rows[i];
        // An answer of 0 means unanswered. Answers and rows share their index, and the messages
        // count items from 1.
        const bool answered = m_answers[i] != 0;
        for (std::size_t c = 0; rows && c < row.Controls.size(); ++c) {
            const QWidget *control = row.Controls[c];
            // A row shows exactly while its item is unanswered, so equal values are the failure:
            // visible and answered, or hidden and unanswered. isVisibleTo leaves the window's own
            // visibility out of it, so a closed window does not make its rows count as hidden.
            if (control->isVisibleTo(&m_questionnaire) == answered) {
                return TFailure{0, TCheck::Rows,
                                QStringLiteral("item %1: %2 is %3, but the item is %4")
                                        .arg(i + 1).arg(control->objectName(), answered ? "shown" : "hidden",
                                                        answered ? "answered" : "unanswered")};
            }
            // Hidden controls get here too, so an answered row has to keep its place. Places are
            // taken relative to the client, which keeps a move of the window on the screen out of
            // the comparison.
            if (PlaceIn(control, m_questionnaire.Client()) != row.Places[c]) {
                return TFailure{0, TCheck::Rows,
                                QStringLiteral("item %1: %2 has moved").arg(i + 1).arg(control->objectName())};
            }
        }
        for (const TRadioButton *cell : row.Cells) {
            // Only unanswered items are held to this; a checked cell of an answered item is no
            // failure.
            if (cells && !answered && cell->isChecked()) {
                return TFailure{0, TCheck::Cells,
                                QStringLiteral("item %1: %2 is checked").arg(i + 1).arg(cell->objectName())};
            }
        }
    }
    return std::nullopt;
}

std::optional<TFailure> TPlayer::CheckWindows() const
{
    if (!Checks(TCheck::Windows))
        return std::nullopt;
    if (!m_questionnaire.isVisible())
        return TFailure{0, TCheck::Windows, QStringLiteral("the questionnaire window has closed")};
    // The steps keep m_resultsVisible: in PressKey, a command run from the questionnaire window
    // sets it, and one run from the results window clears it.
    if (m_results.isVisible() != m_resultsVisible) {
        return TFailure{0, TCheck::Windows,
                        QStringLiteral("the results window is %1, model: %2")
                                .arg(m_results.isVisible() ? "open" : "hidden",
                                     m_resultsVisible ? "open" : "hidden")};
    }
    return std::nullopt;
}

std::optional<TFailure> TPlayer::CheckResultSeen() const
{
    if (!Checks(TCheck::ResultSeen))
        return std::nullopt;
    const QWidget *seen = SeenText();
    const QString name = seen ? seen->objectName() : QString();
    // No text seen gives an empty name, and an empty m_seen means that the model expects none, so
    // one comparison covers both.
    if (name != m_seen) {
        return TFailure{0, TCheck::ResultSeen,
                        QStringLiteral("the result seen is %1 \"%2\", model: %3")
                                .arg(seen ? name : QStringLiteral("none"), CaptionOf(seen).left(60),
                                     m_seen.isEmpty() ? QStringLiteral("none") : m_seen)};
    }
    // The name equals m_seen by now. at() throws for an unknown key, so m_texts needs an entry for
    // every text that can be the one seen.
    if (seen && CaptionOf(seen) != m_texts.at(name)) {
        return TFailure{0, TCheck::ResultSeen,
                        QStringLiteral("%1 reads \"%2\", model: \"%3\"")
                                .arg(name, CaptionOf(seen), m_texts.at(name))};
    }
    return std::nullopt;
}

std::optional<TFailure> TPlayer::CheckView() const
{
    if (!Checks(TCheck::View))
        return std::nullopt;
    const TView now = View();
    const QWidget *focus = QApplication::focusWidget();
    // This holds only while the focus is still where a key last moved or showed it. PressKey
    // clears m_keyboardFocus after typing, pressing or running a command, and the view is then
    // free of this rule.
    if (m_keyboardFocus && focus == m_keyboardFocus && FollowedIntoView(focus) && !WhollyInView(focus)) {
        return TFailure{0, TCheck::View,
                        QStringLiteral("the keyboard's focus on %1 lies out of view, %2").arg(FocusName(), PlaceInView(focus))};
    }
    if (!m_viewMayMove && now.Scroll != m_view.Scroll) {
        return TFailure{0, TCheck::View,
                        QStringLiteral("the view has moved from (%1, %2) to (%3, %4)")
                                .arg(m_view.Scroll.x()).arg(m_view.Scroll.y())
                                .arg(now.Scroll.x()).arg(now.Scroll.y())};
    }
    if (!m_windowMayChange && now.Questionnaire != m_view.Questionnaire)
        return TFailure{0, TCheck::View, QStringLiteral("the questionnaire window has moved or changed size")};
    // The place is compared only once one has been recorded and while the window is open.
    if (m_resultsPlace && m_results.isVisible() && m_results.geometry() != *m_resultsPlace)
        return TFailure{0, TCheck::View, QStringLiteral("the results window has moved or changed size")};
    return std::nullopt;
}

} // namespace questionnaire::testing

namespace questionnaire::testing {

std::optional<TFailure> TPlayer::CheckRepaints() const
{
    if (!Checks(TCheck::Repaints))
        return std::nullopt;
    for (const TForm *window : {&m_questionnaire, &m_results}) {
        // Holding a window's updates holds those of its children too, so the window is asked
        // first; otherwise the message would blame a child.
        if (!window->updatesEnabled())
            return TFailure{0, TCheck::Repaints, QStringLiteral("%1 holds its repaints").arg(window->objectName())};
        for (const QWidget *control : window->Client()->findChildren<QWidget *>()) {
            if (!control->updatesEnabled()) {
                return TFailure{0, TCheck::Repaints,
                                QStringLiteral("%1/%2 is left with its repaints held")
                                        .arg(window->objectName(), control->objectName())};
            }
        }
    }
    return std::nullopt;
}

namespace {

// What the style draws for the cell in the state it is in, as QRadioButton describes it.
QImage StyleRendering(const QRadioButton *cell)
{
    QStyleOptionButton option;
    // initFrom takes over what any widget has, such as its rectangle, palette, focus and enabled
    // state. The text, icon, pressed and checked states belong to the button and are added below.
    option.initFrom(cell);
    option.text = cell->text();
    option.icon = cell->icon();
    option.iconSize = cell->iconSize();
    if (cell->isDown())
        option.state |= QStyle::State_Sunken;
    option.state |= cell->isChecked() ? QStyle::State_On : QStyle::State_Off;
    const qreal ratio = cell->devicePixelRatioF();
    // The pixmap is sized in device pixels: a cell of 40 by 20 at a ratio of 1.5 gets 60 by 30.
    // OwnRendering has to size its pixmap the same way, or the images would never be equal.
    QPixmap pixmap(cell->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QStylePainter painter(&pixmap, const_cast<QRadioButton *>(cell));
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.end();
    // Images of different formats compare as unequal, so both renderings are converted to the same
    // one.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the cell paints of itself, without the background behind it.
QImage OwnRendering(const QRadioButton *cell)
{
    const qreal ratio = cell->devicePixelRatioF();
    QPixmap pixmap(cell->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    // The empty flags matter: the default ones would also draw the window background, which
    // StyleRendering does not have.
    const_cast<QRadioButton *>(cell)->render(&pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The cells that had the focus before and after the step, where the rendering of a state
// kept from another would show. A cell under the pointer is left out: whether the style
// draws it hovered is the cell's own to know.
std::optional<TFailure> TPlayer::CheckRendering() const
{
    if (!Checks(TCheck::Rendering))
        return std::nullopt;
    for (const QWidget *widget : m_renderedCells) {
        const TCell *cell = CellOf(widget);
        // An answer hides its row, so a cell that had the focus before the step may no longer be
        // visible.
        if (!cell || !cell->Button->isVisible() || (cell->Button->testAttribute(Qt::WA_Hover) && cell->Button->underMouse()))
            continue;
        if (OwnRendering(cell->Button) != StyleRendering(cell->Button)) {
            return TFailure{0, TCheck::Rendering,
                            QStringLiteral("%1%2 shows another rendering than the style draws for it")
                                    .arg(CellName(*cell), cell->Button->hasFocus() ? QStringLiteral(", with the focus,") : QString())};
        }
    }
    return std::nullopt;
}

// The position of the insertion is not known here, so each one is tried, the end included: "c" put
// into "ab" may give "cab", "acb" or "abc". With empty words the text has to be unchanged.
bool TPlayer::InsertedInto(const QString &name, const QString &before, const QString &after,
                           const QString &words)
{
    bool inserted = false;
    for (qsizetype at = 0; !inserted && at <= before.size(); ++at)
        inserted = after == QString(before).insert(at, words);
    if (!inserted) {
        Fail(TCheck::Typing, QStringLiteral("%1 reads \"%2\", not \"%3\" with \"%4\" inserted")
                                     .arg(name, after, before, words));
    }
    // The text read is kept even after a failure, so later steps are compared with what the box
    // really holds and don't report the same difference again.
    m_texts[name] = after;
    return inserted;
}

} // namespace questionnaire::testing
