// The player's reading of the windows and its model: where the rows and cells lie, which
// controls the steps aim at, and what answering, pressing and starting over mean.
#include "player.h"

#include "controls.h"
#include "playerinput.h"
#include "questionnaire/windowlayer.h"
#include "views.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <algorithm>

namespace questionnaire::testing {

TPlayer::TPlayer(const TProgramDescription &model, const TExerciseOptions &options, TWindowsUnderTest &windows)
    : m_model(model), m_options(options), m_questionnaire(windows.Questionnaire()),
      m_results(windows.Results()), m_windows(windows), m_tallies(std::size_t(model.TallyCount), 0)
{
    m_questionnaire.show();
    QCoreApplication::processEvents();
    MapLayout();
    FindControls();
    m_answers.assign(m_rows.size(), 0);
    m_texts = m_ownTexts;
    m_view = View();
    NoteActivation();
}

void TPlayer::FindControls()
{
    // A missing control is noted and the search goes on with a null pointer. Each later error
    // overwrites m_layoutError, so it names the last one found.
    auto find = [this](const TForm &window, const QString &name) {
        auto *control = window.findChild<QWidget *>(name);
        if (!control)
            m_layoutError = QStringLiteral("no %1 on %2").arg(name, window.objectName());
        return control;
    };
    m_next = find(m_questionnaire, m_model.NextControl);
    m_resultButton = find(m_results, m_model.ResultButton);
    m_exitButton = find(m_results, m_model.ExitButton);
    for (const QString &name : m_model.ResultTexts) {
        if (const QWidget *text = find(m_results, name)) {
            m_ownTexts[name] = CaptionOf(text);
            // Each text found overwrites the point, so the centre of the last one stands for all.
            // SeenText relies on the texts lying over one another there.
            m_textsMiddle = PlaceIn(text, m_results.Client()).center();
        }
    }
    // An empty name means that the program has no such command. The pointer then stays null, which
    // makes Applicable and Reset refuse the action.
    if (!m_model.ResetCommand.isEmpty())
        m_resetCommand = m_questionnaire.findChild<QAction *>(m_model.ResetCommand);
    m_authorCommand = m_questionnaire.findChild<QAction *>(m_model.AuthorCommand);
    if (!m_authorCommand || (!m_model.ResetCommand.isEmpty() && !m_resetCommand))
        m_layoutError = QStringLiteral("a menu command is missing");
}

// Items are the answer holders from the top down; a holder's statements are the
// statement panels whose middle lies beside it; a cell's column is the heading above it.
void TPlayer::MapLayout()
{
    QWidget *client = m_questionnaire.Client();
    const QList<QWidget *> headings = PanelsWhere(client, [this](const QLabel *panel) {
        return m_model.Columns.contains(panel->text());
    });
    const QList<QWidget *> statements = PanelsWhere(client, m_model.IsStatement);
    const QList<TRadioButton *> buttons = client->findChildren<TRadioButton *>();
    const QList<QWidget *> holders = AnswerHolders(client);
    // Row i belongs to holder i, and item numbers start at 1, so item 3 is m_rows[2]. Other
    // methods rely on this when they index by item - 1.
    m_rows.resize(std::size_t(holders.size()));
    for (qsizetype i = 0; i < holders.size(); ++i) {
        TRow &row = m_rows[std::size_t(i)];
        for (QWidget *statement : StatementsBeside(statements, holders[i], client))
            row.Controls.push_back(statement);
        if (row.Controls.empty())
            m_layoutError = QStringLiteral("no statement beside %1").arg(holders[i]->objectName());
        // The holder goes in last, after its statements, because Snapshot reads Controls.back() to
        // tell whether the row is shown.
        row.Controls.push_back(holders[i]);
        // Places runs parallel to Controls and is measured in the client's coordinates, so
        // scrolling does not alter what it means.
        for (const QWidget *control : row.Controls)
            row.Places.push_back(PlaceIn(control, client));
    }
    for (TRadioButton *button : buttons) {
        const int item = int(holders.indexOf(button->parentWidget())) + 1;
        // Columns count from 1 as well; 0 means that no heading was found, which is also the value
        // of an unanswered item in m_answers.
        const int column = ColumnUnderHeading(m_model.Columns, headings, button, client);
        if (column == 0)
            m_layoutError = QStringLiteral("%1 lies under no column heading").arg(button->objectName());
        m_rows[std::size_t(item - 1)].Cells.push_back(button);
        // CellOf, VisibleCells and CellsInView hand out pointers into m_cells, so nothing may be
        // added to it once the layout is mapped.
        m_cells.push_back({button, item, column});
    }
}

TPlayer::TView TPlayer::View() const
{
    return {ScrollPosition(m_questionnaire.ScrollBox()), m_questionnaire.geometry()};
}

TPlayer::TSnapshot TPlayer::Snapshot() const
{
    std::vector<bool> shown;
    for (const TRow &row : m_rows)
        shown.push_back(row.Controls.back()->isVisibleTo(&m_questionnaire));
    return {m_windows.Tallies(), shown, m_results.isVisible(), ScrollPosition(m_questionnaire.ScrollBox()),
            m_questionnaire.focusWidget(), SeenText()};
}

// What changed from one snapshot to the other, in words; empty where nothing did.
QString TPlayer::Changes(const TSnapshot &from, const TSnapshot &to) const
{
    QStringList changes;
    if (to.Tallies != from.Tallies)
        changes << QStringLiteral("the score changed");
    // Both snapshots hold one entry for each of m_rows, whose size is fixed at construction, so
    // one index serves both.
    for (std::size_t i = 0; i < from.RowsShown.size(); ++i) {
        if (to.RowsShown[i] != from.RowsShown[i])
            changes << QStringLiteral("item %1 %2").arg(i + 1).arg(to.RowsShown[i] ? "came back" : "was hidden");
    }
    if (to.ResultsVisible != from.ResultsVisible)
        changes << (to.ResultsVisible ? QStringLiteral("the results window opened") : QStringLiteral("the results window closed"));
    if (to.Scroll != from.Scroll)
        changes << QStringLiteral("the view moved");
    if (to.Seen != from.Seen)
        changes << QStringLiteral("the result seen changed to ") + NameOf(to.Seen);
    if (to.Focus != from.Focus)
        changes << QStringLiteral("the focus moved to ") + NameOf(to.Focus);
    return changes.join(QStringLiteral(", "));
}

std::vector<const TPlayer::TCell *> TPlayer::VisibleCells() const
{
    std::vector<const TCell *> cells;
    for (const TCell &cell : m_cells) {
        // Cells scrolled out of view count too, since the keyboard can reach them; CellsInView
        // narrows the list for the mouse.
        if (cell.Button->isVisibleTo(&m_questionnaire))
            cells.push_back(&cell);
    }
    return cells;
}

std::vector<const TPlayer::TCell *> TPlayer::CellsInView() const
{
    const QWidget *viewport = m_questionnaire.ScrollBox()->viewport();
    std::vector<const TCell *> cells;
    for (const TCell *cell : VisibleCells()) {
        // A cell that shows by a single pixel is enough here, so the caller still has to ask
        // PointOn for a place to click.
        if (PlaceIn(cell->Button, viewport).intersects(viewport->rect()))
            cells.push_back(cell);
    }
    return cells;
}

const TPlayer::TCell *TPlayer::CellOf(const QWidget *widget) const
{
    // A null widget matches no cell, so callers may pass a missing focus straight in.
    for (const TCell &cell : m_cells) {
        if (cell.Button == widget)
            return &cell;
    }
    return nullptr;
}

QString TPlayer::CellName(const TCell &cell) const
{
    // Column 2 reads Columns[1]. For column 0, value() gives an empty heading instead of reading
    // outside the list.
    return QStringLiteral("%1 (item %2, «%3»)")
            .arg(cell.Button->objectName()).arg(cell.Item).arg(m_model.Columns.value(cell.Column - 1));
}

QString TPlayer::FocusName() const
{
    return NameOf(QApplication::focusWidget());
}

QString TPlayer::NameOf(const QWidget *focus) const
{
    if (const TCell *cell = CellOf(focus))
        return CellName(*cell);
    if (!focus)
        return QStringLiteral("nothing");
    // A widget without an object name, such as an inner part of a text box, is told by its class
    // instead.
    return focus->window()->objectName() + QLatin1Char('/')
            + (focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                             : focus->objectName());
}

// The uppermost visible result text at the texts' common place.
QWidget *TPlayer::SeenText() const
{
    const QWidget *client = m_results.Client();
    // childAt returns the innermost visible child, which for a text box is its viewport, so the
    // loop climbs to the widget directly on the client. The name test then drops whatever else may
    // lie there.
    QWidget *hit = client->childAt(m_textsMiddle);
    while (hit && hit->parentWidget() != client)
        hit = hit->parentWidget();
    return hit && m_model.ResultTexts.contains(hit->objectName()) ? hit : nullptr;
}

std::vector<QAbstractButton *> TPlayer::PushButtons() const
{
    std::vector<QAbstractButton *> buttons;
    for (QWidget *control : {m_next, m_resultButton, m_exitButton}) {
        // The cast drops a control that is a pressable panel and not a button, as m_next may be,
        // and also a null pointer. Buttons of a hidden results window are left out as well.
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (button && button->window()->isVisible())
            buttons.push_back(button);
    }
    return buttons;
}

// Asks without changing anything. A kind let through here can still find no target, for example
// when no point of a control can be clicked; Perform then returns false and Play logs that.
bool TPlayer::Applicable(TActionKind kind) const
{
    switch (kind) {
    case TActionKind::ClickCell:
        return !CellsInView().empty();
    case TActionKind::KeyAnswer:
        return !VisibleCells().empty();
    case TActionKind::KeyButton:
        return !PushButtons().empty();
    case TActionKind::Result:
    case TActionKind::Exit:
    case TActionKind::CloseBox:
    case TActionKind::Escape:
        return m_results.isVisible();
    case TActionKind::Reset:
        return m_resetCommand;
    case TActionKind::Type:
    case TActionKind::Paste:
        // A result text may also be a plain label, which takes no typing.
        return m_results.isVisible() && qobject_cast<QPlainTextEdit *>(SeenText());
    case TActionKind::Resize:
        // A maximized window has no edges to drag.
        return !m_questionnaire.isMaximized();
    default:
        return true;
    }
}

std::optional<TFailure> TPlayer::Play(const TStep &step)
{
    // What the last step allowed or found must not leak into this one. An action sets the two
    // flags again where it may move the view or alter the window.
    m_viewMayMove = false;
    m_windowMayChange = false;
    m_keyboardFocus = nullptr;
    m_stepLog.clear();
    m_stepFailure.reset();
    NoteActivation();
    // Taken before the step, since the cell that loses the focus has to be repainted as well as
    // the one that gains it.
    const QWidget *focusBefore = QApplication::focusWidget();
    // Replaces whatever an action wrote before it gave up, as Author does when its command cannot
    // be clicked.
    if (!Perform(step))
        m_stepLog = QStringLiteral("finds nothing to do");
    // Settles what the step left pending, such as layouts and repaints, before the windows
    // are read. A layout may post further events while it settles, so one round is not enough.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    NoteActivation();
    m_renderedCells = {focusBefore, QApplication::focusWidget()};
    // Runs before m_view is replaced, so that during the check m_view still holds the view from
    // before the step.
    std::optional<TFailure> failure = Check();
    m_view = View();
    // Set once, after the check of the first step that leaves the results window open, and kept
    // from then on.
    if (m_results.isVisible() && !m_resultsPlace)
        m_resultsPlace = m_results.geometry();
    return failure;
}

void TPlayer::ActivateWindow(QWidget *window)
{
    Activate(window);
    NoteActivation();
}

void TPlayer::NoteActivation()
{
    const QWidget *active = QApplication::activeWindow();
    if (active == m_activeWindow)
        return;
    // No active window is recorded too, so its return counts as a change: questionnaire, none,
    // questionnaire ends with m_focusShown false, because by then the window is already in
    // m_activated.
    m_activeWindow = active;
    if (!active)
        return;
    const bool first = std::find(m_activated.begin(), m_activated.end(), active) == m_activated.end();
    if (first)
        m_activated.push_back(active);
    m_focusShown = first;
}

bool TPlayer::FollowedIntoView(const QWidget *control) const
{
    // Controls of the results window fail the ancestor test, and a hidden control cannot be
    // brought into view.
    if (!control || !m_questionnaire.Client()->isAncestorOf(control) || !control->isVisible())
        return false;
    const auto *panel = qobject_cast<const TPanel *>(control);
    return CellOf(control) || qobject_cast<const TButton *>(control) || (panel && panel->Pressable());
}

// Wholly in view; along a direction in which the control is as large as the view or
// larger, over all of the view's extent but perhaps its first or last pixel, as the view
// centres such a control and the centring rounds.
bool TPlayer::WhollyInView(const QWidget *control) const
{
    return WhollyInView(control, m_questionnaire);
}

bool TPlayer::WhollyInItsView(const QWidget *control) const
{
    return WhollyInView(control, control->window() == &m_results ? m_results : m_questionnaire);
}

bool TPlayer::WhollyInView(const QWidget *control, const TForm &window)
{
    const QWidget *viewport = window.ScrollBox()->viewport();
    const QRect place = PlaceIn(control, viewport);
    const QRect view = viewport->rect();
    const auto inView = [](int start, int size, int viewSize) {
        if (size < viewSize)
            return start >= 0 && start + size <= viewSize;
        return std::min(start + size, viewSize) - std::max(start, 0) >= viewSize - 1;
    };
    return inView(place.left(), place.width(), view.width()) && inView(place.top(), place.height(), view.height());
}

QString TPlayer::PlaceInView(const QWidget *control) const
{
    const QWidget *viewport = m_questionnaire.ScrollBox()->viewport();
    const QRect place = PlaceIn(control, viewport);
    return QStringLiteral("%1 × %2 at (%3, %4) in a view of %5 × %6")
            .arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y())
            .arg(viewport->width()).arg(viewport->height());
}

void TPlayer::Answer(const TCell &cell)
{
    m_answers[std::size_t(cell.Item - 1)] = cell.Column;
    const std::vector<int> points = m_model.Points(cell.Item, cell.Column);
    // Points add to the running tallies: {3, 1} with points {2, 0} becomes {5, 1}. at() throws if
    // the model gives fewer points than there are tallies.
    for (std::size_t i = 0; i < m_tallies.size(); ++i)
        m_tallies[i] += points.at(i);
}

// What pressing a push button or the "Далее" panel does.
void TPlayer::Press(const QWidget *control)
{
    // Changes the model alone; the caller does the real press. Closing the results window leaves
    // m_seen as it is, so the same text is expected when the window opens again.
    if (control == m_next)
        m_resultsVisible = true;
    else if (control == m_resultButton)
        m_seen = m_model.TextFor(m_tallies);
    else if (control == m_exitButton)
        m_resultsVisible = false;
}

void TPlayer::ModelReset()
{
    // Answers, tallies and edited texts go back to the start in every program; the two flags tell
    // whether this one also closes the results window and hides the result.
    std::fill(m_answers.begin(), m_answers.end(), 0);
    std::fill(m_tallies.begin(), m_tallies.end(), 0);
    m_texts = m_ownTexts;
    if (m_model.ResetHidesResultsWindow)
        m_resultsVisible = false;
    if (m_model.ResetHidesTexts)
        m_seen.clear();
}

} // namespace questionnaire::testing
