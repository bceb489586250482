#include "exercise.h"

#include "questionnaire/forms.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMessageBox>
#include <QObject>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace questionnaire::testing {

namespace {

struct TActionInfo
{
    TActionKind Kind;
    const char *Name;
    int Weight; // how often a respondent does it, relative to the others
};

constexpr std::array<TActionInfo, 17> ActionInfos{{
        {TActionKind::ClickCell, "ClickCell", 60},
        {TActionKind::KeyAnswer, "KeyAnswer", 20},
        {TActionKind::FocusMove, "FocusMove", 6},
        {TActionKind::Next, "Next", 8},
        {TActionKind::KeyButton, "KeyButton", 10},
        {TActionKind::KeyReturn, "KeyReturn", 4},
        {TActionKind::Result, "Result", 14},
        {TActionKind::Exit, "Exit", 5},
        {TActionKind::CloseBox, "CloseBox", 5},
        {TActionKind::Escape, "Escape", 5},
        {TActionKind::Reset, "Reset", 5},
        {TActionKind::Author, "Author", 1},
        {TActionKind::Type, "Type", 3},
        {TActionKind::Paste, "Paste", 2},
        {TActionKind::Scroll, "Scroll", 12},
        {TActionKind::Resize, "Resize", 3},
        {TActionKind::Maximize, "Maximize", 2},
}};

constexpr std::array<std::pair<TCheck, const char *>, 8> CheckNames{{
        {TCheck::Score, "Score"},
        {TCheck::Rows, "Rows"},
        {TCheck::Cells, "Cells"},
        {TCheck::Windows, "Windows"},
        {TCheck::ResultSeen, "ResultSeen"},
        {TCheck::View, "View"},
        {TCheck::Message, "Message"},
        {TCheck::Typing, "Typing"},
}};

// Words a respondent might type or paste into a result text.
const std::array<QString, 6> Words{
        QStringLiteral("да"), QStringLiteral("Не согласен!"), QStringLiteral("ok"),
        QStringLiteral(" Ёлка "), QStringLiteral("42"), QStringLiteral("Иванова Юля")};

// Replays of a failing sequence allowed while shortening it.
constexpr int ShrinkBudget = 400;

// One step: what is done, and the random choices that pick its target among what the
// windows offer at that moment, so that a step still means something when replayed
// after other steps were left out.
struct TStep
{
    TActionKind Kind;
    std::array<quint32, 4> Pick;
};

struct TFailure
{
    int Step = 0;
    TCheck Check = TCheck::Score;
    QString Detail;
};

struct TRow
{
    std::vector<QWidget *> Controls; // statement panels and answer holder
    std::vector<QRect> Places;
    std::vector<TRadioButton *> Cells;
};

struct TCell
{
    TRadioButton *Button;
    int Item;
    int Column;
};

QString TextOf(const QWidget *widget)
{
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
        return memo->toPlainText();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return {};
}

QRect PlaceIn(const QWidget *widget, const QWidget *ancestor)
{
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

// The window system activates the window that the respondent clicks or types into.
void Activate(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    QCoreApplication::processEvents();
}

// Keys and clicks reach a window the way the window system delivers them, so that an open
// modal message keeps them from the other windows.
void Key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void TypeText(QWidget *window, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
    }
}

// A point of the window where a click reaches `widget`: on the part of it that its
// ancestors show, not covered by another control. None if the tries find no such point.
std::optional<QPoint> PointOn(const QWidget *widget, quint32 pick)
{
    const QWidget *window = widget->window();
    QRect area = PlaceIn(widget, window);
    for (const QWidget *ancestor = widget->parentWidget(); ancestor && ancestor != window;
         ancestor = ancestor->parentWidget()) {
        area &= PlaceIn(ancestor, window);
    }
    if (area.isEmpty())
        return std::nullopt;
    QRandomGenerator random(pick);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QPoint point(area.left() + int(random.bounded(area.width())),
                           area.top() + int(random.bounded(area.height())));
        const QWidget *hit = window->childAt(point);
        // A null point would mean the window's centre to the test library.
        if (!point.isNull() && hit && (hit == widget || widget->isAncestorOf(hit)))
            return point;
    }
    return std::nullopt;
}

void ClickAt(QWidget *window, QPoint point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

QString Describe(const QWidget *widget)
{
    return widget ? widget->objectName() : QStringLiteral("nothing");
}

bool Contains(const std::vector<TCheck> &checks, TCheck check)
{
    return std::find(checks.begin(), checks.end(), check) != checks.end();
}

// Plays steps on one run's windows, keeping the model of what they should show.
class TPlayer
{
public:
    TPlayer(const TProgramDescription &model, const TExerciseOptions &options, TProgramRun &run);

    // Empty when the windows are laid out as the model expects.
    const QString &LayoutError() const { return m_layoutError; }

    bool Applicable(TActionKind kind) const;
    // Does the step and checks the windows; `did` receives what was done.
    std::optional<TFailure> Play(const TStep &step, QString *did);

private:
    bool Perform(const TStep &step, QString *did);
    void MapLayout();
    std::optional<TFailure> Check() const;
    std::optional<TFailure> CheckRows() const;

    void FindControls();
    std::vector<const TCell *> CellsInView() const;
    std::vector<const TCell *> VisibleCells() const;
    const TCell *CellOf(const QWidget *widget) const;
    QString CellName(const TCell &cell) const;
    QWidget *SeenText() const;
    std::vector<QAbstractButton *> PushButtons() const;
    bool ClickCommand(QAction *command, quint32 pick);
    void BlockedClicks(const TStep &step, QString *did);
    bool EditSeenText(const TStep &step, bool paste, QString *did);

    void Answer(const TCell &cell);
    void Press(const QWidget *control);
    void ModelReset();

    struct TView
    {
        QPoint Scroll;
        QRect Questionnaire;
    };
    TView View() const;

    const TProgramDescription &m_model;
    const TExerciseOptions &m_options;
    TForm &m_questionnaire;
    TForm &m_results;
    TProgramRun &m_run;
    QString m_layoutError;
    std::vector<TRow> m_rows;
    std::vector<TCell> m_cells;
    std::map<QString, QString> m_ownTexts;
    QWidget *m_next = nullptr;
    QWidget *m_resultButton = nullptr;
    QWidget *m_exitButton = nullptr;
    QPoint m_textsMiddle;
    QAction *m_resetCommand = nullptr;
    QAction *m_authorCommand = nullptr;

    // The model.
    std::vector<int> m_answers; // answer column of each item, 0 while unanswered
    std::vector<int> m_tallies;
    bool m_resultsVisible = false;
    QString m_seen;
    std::map<QString, QString> m_texts;

    // What the step may change, and what it found wrong itself.
    bool m_viewMayMove = false;
    bool m_windowMayChange = false;
    std::optional<TFailure> m_stepFailure;
    TView m_view;
    std::optional<QRect> m_resultsPlace;
};

TPlayer::TPlayer(const TProgramDescription &model, const TExerciseOptions &options, TProgramRun &run)
    : m_model(model), m_options(options), m_questionnaire(run.Questionnaire()),
      m_results(run.Results()), m_run(run), m_tallies(std::size_t(model.TallyCount), 0)
{
    // Nothing is checked on the screen's pixels, and painting would take most of the time.
    m_questionnaire.setUpdatesEnabled(false);
    m_results.setUpdatesEnabled(false);
    m_questionnaire.show();
    QCoreApplication::processEvents();
    MapLayout();
    FindControls();
    m_answers.assign(m_rows.size(), 0);
    m_texts = m_ownTexts;
    m_view = View();
}

void TPlayer::FindControls()
{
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
            m_ownTexts[name] = TextOf(text);
            m_textsMiddle = PlaceIn(text, m_results.Client()).center();
        }
    }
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
    std::vector<QWidget *> holders;
    for (TRadioButton *button : buttons) {
        if (std::find(holders.begin(), holders.end(), button->parentWidget()) == holders.end())
            holders.push_back(button->parentWidget());
    }
    std::sort(holders.begin(), holders.end(), [client](const QWidget *a, const QWidget *b) {
        return a->mapTo(client, QPoint(0, 0)).y() < b->mapTo(client, QPoint(0, 0)).y();
    });
    m_rows.resize(holders.size());
    for (std::size_t i = 0; i < holders.size(); ++i) {
        TRow &row = m_rows[i];
        for (QWidget *statement : StatementsBeside(statements, holders[i], client))
            row.Controls.push_back(statement);
        if (row.Controls.empty())
            m_layoutError = QStringLiteral("no statement beside %1").arg(holders[i]->objectName());
        row.Controls.push_back(holders[i]);
        for (const QWidget *control : row.Controls)
            row.Places.push_back(PlaceIn(control, client));
    }
    for (TRadioButton *button : buttons) {
        const auto holder = std::find(holders.begin(), holders.end(), button->parentWidget());
        const int item = int(holder - holders.begin()) + 1;
        const auto *heading = qobject_cast<QLabel *>(HeadingAbove(headings, button, client));
        const int column = heading ? int(m_model.Columns.indexOf(heading->text())) + 1 : 0;
        if (column == 0)
            m_layoutError = QStringLiteral("%1 lies under no column heading").arg(button->objectName());
        m_rows[std::size_t(item - 1)].Cells.push_back(button);
        m_cells.push_back({button, item, column});
    }
}

TPlayer::TView TPlayer::View() const
{
    return {ScrollPosition(m_questionnaire.ScrollBox()), m_questionnaire.geometry()};
}

std::vector<const TCell *> TPlayer::VisibleCells() const
{
    std::vector<const TCell *> cells;
    for (const TCell &cell : m_cells) {
        if (cell.Button->isVisibleTo(&m_questionnaire))
            cells.push_back(&cell);
    }
    return cells;
}

std::vector<const TCell *> TPlayer::CellsInView() const
{
    const QWidget *viewport = m_questionnaire.ScrollBox()->viewport();
    std::vector<const TCell *> cells;
    for (const TCell *cell : VisibleCells()) {
        if (PlaceIn(cell->Button, viewport).intersects(viewport->rect()))
            cells.push_back(cell);
    }
    return cells;
}

const TCell *TPlayer::CellOf(const QWidget *widget) const
{
    for (const TCell &cell : m_cells) {
        if (cell.Button == widget)
            return &cell;
    }
    return nullptr;
}

QString TPlayer::CellName(const TCell &cell) const
{
    return QStringLiteral("%1 (item %2, «%3»)")
            .arg(cell.Button->objectName()).arg(cell.Item).arg(m_model.Columns.value(cell.Column - 1));
}

// The uppermost visible result text at the texts' common place.
QWidget *TPlayer::SeenText() const
{
    const QWidget *client = m_results.Client();
    QWidget *hit = client->childAt(m_textsMiddle);
    while (hit && hit->parentWidget() != client)
        hit = hit->parentWidget();
    return hit && m_model.ResultTexts.contains(hit->objectName()) ? hit : nullptr;
}

std::vector<QAbstractButton *> TPlayer::PushButtons() const
{
    std::vector<QAbstractButton *> buttons;
    for (QWidget *control : {m_next, m_resultButton, m_exitButton}) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (button && button->window()->isVisible())
            buttons.push_back(button);
    }
    return buttons;
}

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
        return m_results.isVisible() && qobject_cast<QPlainTextEdit *>(SeenText());
    case TActionKind::Resize:
        // A maximized window has no edges to drag.
        return !m_questionnaire.isMaximized();
    default:
        return true;
    }
}

void TPlayer::Answer(const TCell &cell)
{
    m_answers[std::size_t(cell.Item - 1)] = cell.Column;
    const std::vector<int> points = m_model.Points(cell.Item, cell.Column);
    for (std::size_t i = 0; i < m_tallies.size(); ++i)
        m_tallies[i] += points.at(i);
}

// What pressing a push button or the "Далее" panel does.
void TPlayer::Press(const QWidget *control)
{
    if (control == m_next)
        m_resultsVisible = true;
    else if (control == m_resultButton)
        m_seen = m_model.TextFor(m_tallies);
    else if (control == m_exitButton)
        m_resultsVisible = false;
}

void TPlayer::ModelReset()
{
    std::fill(m_answers.begin(), m_answers.end(), 0);
    std::fill(m_tallies.begin(), m_tallies.end(), 0);
    m_texts = m_ownTexts;
    if (m_model.ResetHidesResultsWindow)
        m_resultsVisible = false;
    if (m_model.ResetHidesTexts)
        m_seen.clear();
}

bool TPlayer::ClickCommand(QAction *command, quint32 pick)
{
    QMenuBar *bar = m_questionnaire.menuBar();
    const QRect area = bar->actionGeometry(command).translated(bar->mapTo(&m_questionnaire, QPoint(0, 0)));
    if (area.isEmpty())
        return false;
    QRandomGenerator random(pick);
    ClickAt(&m_questionnaire, {area.left() + int(random.bounded(area.width())),
                               area.top() + int(random.bounded(area.height()))});
    return true;
}

// Clicks that the open message must keep from the other windows.
void TPlayer::BlockedClicks(const TStep &step, QString *did)
{
    std::vector<QWidget *> targets;
    for (const TCell *cell : CellsInView())
        targets.push_back(cell->Button);
    targets.push_back(m_next);
    if (m_results.isVisible()) {
        targets.push_back(m_resultButton);
        targets.push_back(m_exitButton);
    }
    QRandomGenerator random(step.Pick[1]);
    const int clicks = 1 + int(random.bounded(3));
    for (int i = 0; i < clicks; ++i) {
        QWidget *target = targets[random.bounded(quint32(targets.size()))];
        if (const std::optional<QPoint> point = PointOn(target, random.generate())) {
            ClickAt(target->window(), *point);
            if (did)
                *did += QStringLiteral(", clicks %1").arg(Describe(target));
        }
    }
    if (m_resetCommand && random.bounded(2) == 0) {
        ClickCommand(m_resetCommand, random.generate());
        if (did)
            *did += QStringLiteral(", clicks %1").arg(m_model.ResetCommand);
    }
}

bool TPlayer::EditSeenText(const TStep &step, bool paste, QString *did)
{
    auto *memo = qobject_cast<QPlainTextEdit *>(SeenText());
    if (!memo)
        return false;
    Activate(&m_results);
    const std::optional<QPoint> point = PointOn(memo->viewport(), step.Pick[0]);
    if (!point)
        return false;
    // Typing lays the text out again at every key, so what is typed is kept short.
    QString words = Words[step.Pick[1] % Words.size()];
    if (paste)
        words += Words[step.Pick[2] % Words.size()];
    const QString before = memo->toPlainText();
    ClickAt(&m_results, *point);
    if (paste) {
        QGuiApplication::clipboard()->setText(words);
        Key(&m_results, Qt::Key_V, Qt::ControlModifier);
    } else {
        TypeText(&m_results, words);
    }
    if (did) {
        *did = QStringLiteral("%1 \"%2\" into %3 at (%4, %5)")
                       .arg(paste ? "pastes" : "types", words, memo->objectName())
                       .arg(point->x()).arg(point->y());
    }
    const QString after = memo->toPlainText();
    bool inserted = false;
    for (qsizetype at = 0; !inserted && at <= before.size(); ++at)
        inserted = after == QString(before).insert(at, words);
    if (!inserted) {
        m_stepFailure = TFailure{0, TCheck::Typing,
                                 QStringLiteral("%1 reads \"%2\", not \"%3\" with \"%4\" inserted")
                                         .arg(memo->objectName(), after, before, words)};
    }
    m_texts[memo->objectName()] = after;
    return true;
}

bool TPlayer::Perform(const TStep &step, QString *did)
{
    const auto &pick = step.Pick;
    auto choose = [](const auto &candidates, quint32 p) { return candidates[p % candidates.size()]; };
    switch (step.Kind) {
    case TActionKind::ClickCell: {
        const std::vector<const TCell *> cells = CellsInView();
        if (cells.empty())
            return false;
        const TCell *cell = choose(cells, pick[0]);
        Activate(&m_questionnaire);
        const std::optional<QPoint> point = PointOn(cell->Button, pick[1]);
        if (!point)
            return false;
        ClickAt(&m_questionnaire, *point);
        Answer(*cell);
        if (did)
            *did = QStringLiteral("clicks %1 at (%2, %3)").arg(CellName(*cell)).arg(point->x()).arg(point->y());
        return true;
    }
    case TActionKind::KeyAnswer: {
        const std::vector<const TCell *> cells = VisibleCells();
        if (cells.empty())
            return false;
        const TCell *cell = choose(cells, pick[0]);
        Activate(&m_questionnaire);
        cell->Button->setFocus(Qt::TabFocusReason);
        Key(&m_questionnaire, Qt::Key_Space);
        Answer(*cell);
        m_viewMayMove = true;
        if (did)
            *did = QStringLiteral("focuses %1 and presses Space").arg(CellName(*cell));
        return true;
    }
    case TActionKind::FocusMove: {
        const bool back = pick[0] % 2;
        const int presses = 1 + int(pick[1] % 3);
        Activate(&m_questionnaire);
        for (int i = 0; i < presses; ++i)
            Key(&m_questionnaire, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        m_viewMayMove = true;
        if (did) {
            *did = QStringLiteral("presses %1 %2 times, focus on %3")
                           .arg(back ? "Shift+Tab" : "Tab").arg(presses)
                           .arg(Describe(m_questionnaire.focusWidget()));
        }
        return true;
    }
    case TActionKind::Next:
    case TActionKind::Result:
    case TActionKind::Exit: {
        TForm &window = step.Kind == TActionKind::Next ? m_questionnaire : m_results;
        QWidget *control = step.Kind == TActionKind::Next ? m_next
                : step.Kind == TActionKind::Result        ? m_resultButton
                                                          : m_exitButton;
        if (!window.isVisible())
            return false;
        Activate(&window);
        const std::optional<QPoint> point = PointOn(control, pick[0]);
        if (!point)
            return false;
        ClickAt(&window, *point);
        Press(control);
        if (did)
            *did = QStringLiteral("clicks %1/%2 at (%3, %4)").arg(window.objectName(), control->objectName()).arg(point->x()).arg(point->y());
        return true;
    }
    case TActionKind::KeyButton: {
        const std::vector<QAbstractButton *> buttons = PushButtons();
        if (buttons.empty())
            return false;
        QAbstractButton *button = choose(buttons, pick[0]);
        const std::array<std::pair<Qt::Key, const char *>, 3> keys{
                {{Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}}};
        const auto key = choose(keys, pick[1]);
        QWidget *window = button->window();
        Activate(window);
        button->setFocus(Qt::TabFocusReason);
        Key(window, key.first);
        Press(button);
        m_viewMayMove = window == &m_questionnaire;
        if (did) {
            *did = QStringLiteral("focuses %1/%2 and presses %3")
                           .arg(window->objectName(), button->objectName(), key.second);
        }
        return true;
    }
    case TActionKind::KeyReturn: {
        const bool enter = pick[0] % 2;
        Activate(&m_questionnaire);
        QWidget *focus = m_questionnaire.focusWidget();
        Key(&m_questionnaire, enter ? Qt::Key_Enter : Qt::Key_Return);
        if (qobject_cast<QAbstractButton *>(focus) && !CellOf(focus))
            Press(focus);
        else if (m_model.ReturnIsNext)
            m_resultsVisible = true;
        if (did)
            *did = QStringLiteral("presses %1 with the focus on %2").arg(enter ? "Enter" : "Return", Describe(focus));
        return true;
    }
    case TActionKind::CloseBox: {
        const bool platform = pick[0] % 2;
        if (!m_results.isVisible())
            return false;
        if (platform)
            m_results.windowHandle()->close();
        else
            m_results.close();
        m_resultsVisible = false;
        if (did)
            *did = platform ? QStringLiteral("closes Form2 as the window system does") : QStringLiteral("closes Form2");
        return true;
    }
    case TActionKind::Escape:
        if (!m_results.isVisible())
            return false;
        Activate(&m_results);
        Key(&m_results, Qt::Key_Escape);
        m_resultsVisible = false;
        if (did)
            *did = QStringLiteral("presses Escape on Form2, focus on %1").arg(Describe(m_results.focusWidget()));
        return true;
    case TActionKind::Reset:
        if (!m_resetCommand)
            return false;
        Activate(&m_questionnaire);
        if (!ClickCommand(m_resetCommand, pick[0]))
            return false;
        ModelReset();
        if (did)
            *did = QStringLiteral("clicks the menu's %1").arg(m_model.ResetCommand);
        return true;
    case TActionKind::Author: {
        const std::array<std::pair<Qt::Key, const char *>, 4> keys{
                {{Qt::Key_Escape, "Escape"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"},
                 {Qt::Key_Space, "Space"}}};
        const auto key = choose(keys, pick[2]);
        if (did)
            *did = QStringLiteral("clicks the menu's %1").arg(m_model.AuthorCommand);
        bool shown = false;
        bool modal = false;
        bool dismissed = false;
        Activate(&m_questionnaire);
        // Fires inside the message's own event loop; dies with this step if none opens.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer.stop();
            shown = true;
            modal = box->windowModality() == Qt::ApplicationModal;
            BlockedClicks(step, did);
            Activate(box);
            Key(box, key.first);
            dismissed = !box->isVisible();
            if (!dismissed)
                box->done(QMessageBox::Ok);
        });
        timer.start(0);
        // A command that the narrowed menu bar has moved into its overflow is not there to click.
        if (!ClickCommand(m_authorCommand, pick[0]))
            return false;
        if (did)
            *did += QStringLiteral(", presses %1").arg(key.second);
        if (!shown || !modal || !dismissed) {
            m_stepFailure = TFailure{0, TCheck::Message,
                                     !shown ? QStringLiteral("no message opened")
                                     : !modal ? QStringLiteral("the message is not modal")
                                              : QStringLiteral("%1 did not dismiss the message").arg(key.second)};
        }
        return true;
    }
    case TActionKind::Type:
    case TActionKind::Paste:
        return EditSeenText(step, step.Kind == TActionKind::Paste, did);
    case TActionKind::Scroll: {
        QScrollArea *box = m_questionnaire.ScrollBox();
        QScrollBar *bar = pick[0] % 2 ? box->horizontalScrollBar() : box->verticalScrollBar();
        if (bar->maximum() == 0)
            bar = bar == box->verticalScrollBar() ? box->horizontalScrollBar() : box->verticalScrollBar();
        const std::array<QAbstractSlider::SliderAction, 4> moves{
                QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
        if (pick[1] % 5 == 4)
            bar->setValue(int(pick[2] % quint32(bar->maximum() + 1)));
        else
            bar->triggerAction(moves[pick[1] % 5]);
        m_viewMayMove = true;
        if (did) {
            *did = QStringLiteral("scrolls %1 to %2")
                           .arg(bar->orientation() == Qt::Horizontal ? "across" : "down").arg(bar->value());
        }
        return true;
    }
    case TActionKind::Resize: {
        if (m_questionnaire.isMaximized())
            return false;
        const QSize size(300 + int(pick[0] % 900), 200 + int(pick[1] % 800));
        m_questionnaire.resize(size);
        m_viewMayMove = m_windowMayChange = true;
        if (did)
            *did = QStringLiteral("resizes Form1 to %1 × %2").arg(size.width()).arg(size.height());
        return true;
    }
    case TActionKind::Maximize: {
        const bool restore = m_questionnaire.isMaximized();
        if (restore)
            m_questionnaire.showNormal();
        else
            m_questionnaire.showMaximized();
        m_viewMayMove = m_windowMayChange = true;
        if (did)
            *did = restore ? QStringLiteral("restores Form1") : QStringLiteral("maximizes Form1");
        return true;
    }
    }
    return false;
}

std::optional<TFailure> TPlayer::Play(const TStep &step, QString *did)
{
    m_viewMayMove = false;
    m_windowMayChange = false;
    m_stepFailure.reset();
    if (!Perform(step, did) && did)
        *did = QStringLiteral("finds nothing to do");
    // Settles what the step left pending, such as layouts, before the windows are read.
    // A layout may post further events while it settles, so one round is not enough.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    std::optional<TFailure> failure = Check();
    m_view = View();
    if (m_results.isVisible() && !m_resultsPlace)
        m_resultsPlace = m_results.geometry();
    return failure;
}

std::optional<TFailure> TPlayer::CheckRows() const
{
    const bool rows = Contains(m_options.Checks, TCheck::Rows);
    const bool cells = Contains(m_options.Checks, TCheck::Cells);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const TRow &row = m_rows[i];
        const bool answered = m_answers[i] != 0;
        for (std::size_t c = 0; rows && c < row.Controls.size(); ++c) {
            const QWidget *control = row.Controls[c];
            if (control->isVisibleTo(&m_questionnaire) == answered) {
                return TFailure{0, TCheck::Rows,
                                QStringLiteral("item %1: %2 is %3, but the item is %4")
                                        .arg(i + 1).arg(control->objectName(), answered ? "shown" : "hidden",
                                                        answered ? "answered" : "unanswered")};
            }
            if (PlaceIn(control, m_questionnaire.Client()) != row.Places[c]) {
                return TFailure{0, TCheck::Rows,
                                QStringLiteral("item %1: %2 has moved").arg(i + 1).arg(control->objectName())};
            }
        }
        for (const TRadioButton *cell : row.Cells) {
            if (cells && !answered && cell->isChecked()) {
                return TFailure{0, TCheck::Cells,
                                QStringLiteral("item %1: %2 is checked").arg(i + 1).arg(cell->objectName())};
            }
        }
    }
    return std::nullopt;
}

std::optional<TFailure> TPlayer::Check() const
{
    const auto &checks = m_options.Checks;
    if (m_stepFailure && Contains(checks, m_stepFailure->Check))
        return m_stepFailure;

    if (Contains(checks, TCheck::Score) && m_run.Tallies() != m_tallies) {
        auto list = [](const std::vector<int> &tallies) {
            QStringList values;
            for (int tally : tallies)
                values << QString::number(tally);
            return values.join(QLatin1String(", "));
        };
        return TFailure{0, TCheck::Score,
                        QStringLiteral("score %1, model %2").arg(list(m_run.Tallies()), list(m_tallies))};
    }

    if (std::optional<TFailure> failure = CheckRows())
        return failure;

    if (Contains(checks, TCheck::Windows)) {
        if (!m_questionnaire.isVisible())
            return TFailure{0, TCheck::Windows, QStringLiteral("the questionnaire window has closed")};
        if (m_results.isVisible() != m_resultsVisible) {
            return TFailure{0, TCheck::Windows,
                            QStringLiteral("the results window is %1, model: %2")
                                    .arg(m_results.isVisible() ? "open" : "hidden",
                                         m_resultsVisible ? "open" : "hidden")};
        }
    }

    if (Contains(checks, TCheck::ResultSeen)) {
        const QWidget *seen = SeenText();
        const QString name = seen ? seen->objectName() : QString();
        if (name != m_seen) {
            return TFailure{0, TCheck::ResultSeen,
                            QStringLiteral("the result seen is %1 \"%2\", model: %3")
                                    .arg(seen ? name : QStringLiteral("none"), TextOf(seen).left(60),
                                         m_seen.isEmpty() ? QStringLiteral("none") : m_seen)};
        }
        if (seen && TextOf(seen) != m_texts.at(name)) {
            return TFailure{0, TCheck::ResultSeen,
                            QStringLiteral("%1 reads \"%2\", model: \"%3\"")
                                    .arg(name, TextOf(seen), m_texts.at(name))};
        }
    }

    if (Contains(checks, TCheck::View)) {
        const TView now = View();
        if (!m_viewMayMove && now.Scroll != m_view.Scroll) {
            return TFailure{0, TCheck::View,
                            QStringLiteral("the view has moved from (%1, %2) to (%3, %4)")
                                    .arg(m_view.Scroll.x()).arg(m_view.Scroll.y())
                                    .arg(now.Scroll.x()).arg(now.Scroll.y())};
        }
        if (!m_windowMayChange && now.Questionnaire != m_view.Questionnaire) {
            return TFailure{0, TCheck::View, QStringLiteral("the questionnaire window has moved or changed size")};
        }
        if (m_resultsPlace && m_results.isVisible() && m_results.geometry() != *m_resultsPlace)
            return TFailure{0, TCheck::View, QStringLiteral("the results window has moved or changed size")};
    }
    return std::nullopt;
}

TStep Generate(QRandomGenerator &random, const TPlayer &player, const std::vector<TActionKind> &enabled)
{
    std::vector<std::pair<TActionKind, int>> choices;
    int total = 0;
    for (const TActionInfo &info : ActionInfos) {
        if (std::find(enabled.begin(), enabled.end(), info.Kind) != enabled.end()
            && player.Applicable(info.Kind)) {
            choices.emplace_back(info.Kind, info.Weight);
            total += info.Weight;
        }
    }
    TStep step{TActionKind::Resize, {random.generate(), random.generate(), random.generate(), random.generate()}};
    int roll = total > 0 ? int(random.bounded(total)) : 0;
    for (const auto &[kind, weight] : choices) {
        if (roll < weight) {
            step.Kind = kind;
            break;
        }
        roll -= weight;
    }
    return step;
}

struct TOutcome
{
    std::optional<TFailure> Failure;
    QStringList Log;
};

// Plays `steps` from fresh windows, then, while `random` is given, generated ones up to
// `count`. Stops at the first failure, leaving `steps` as the failing prefix.
TOutcome Play(const TProgramDescription &model, const TExerciseOptions &options,
              std::vector<TStep> &steps, QRandomGenerator *random, int count, bool log)
{
    TOutcome outcome;
    const std::unique_ptr<TProgramRun> run = model.NewRun();
    TPlayer player(model, options, *run);
    if (!player.LayoutError().isEmpty()) {
        outcome.Failure = TFailure{0, TCheck::Rows, player.LayoutError()};
        steps.clear();
        return outcome;
    }
    for (int i = 0; i < count; ++i) {
        if (std::size_t(i) == steps.size()) {
            if (!random)
                break;
            steps.push_back(Generate(*random, player, options.Actions));
        }
        QString did;
        outcome.Failure = player.Play(steps[std::size_t(i)], log ? &did : nullptr);
        if (log)
            outcome.Log << QStringLiteral("%1. %2: %3").arg(i + 1).arg(ActionName(steps[std::size_t(i)].Kind), did);
        if (outcome.Failure) {
            outcome.Failure->Step = i;
            steps.resize(std::size_t(i) + 1);
            break;
        }
    }
    return outcome;
}

// Leaves out ever smaller runs of steps while the sequence still fails the same check.
std::vector<TStep> Shorten(const TProgramDescription &model, const TExerciseOptions &options,
                           std::vector<TStep> steps, TCheck check)
{
    int budget = ShrinkBudget;
    for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1 && budget > 0; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= steps.size() && budget > 0; --budget) {
            std::vector<TStep> candidate = steps;
            candidate.erase(candidate.begin() + std::ptrdiff_t(start), candidate.begin() + std::ptrdiff_t(start + chunk));
            const TOutcome outcome = Play(model, options, candidate, nullptr, int(candidate.size()), false);
            if (!candidate.empty() && outcome.Failure && outcome.Failure->Check == check)
                steps = candidate;
            else
                start += chunk;
        }
        if (chunk == 1)
            break;
    }
    return steps;
}

} // namespace

QString ActionName(TActionKind kind)
{
    for (const TActionInfo &info : ActionInfos) {
        if (info.Kind == kind)
            return QString::fromLatin1(info.Name);
    }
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

TExerciseOptions ExerciseOptions(int sequences, int steps)
{
    TExerciseOptions options;
    options.Sequences = qEnvironmentVariableIntValue("QUESTIONNAIRE_EXERCISE_SEQUENCES");
    if (options.Sequences <= 0)
        options.Sequences = sequences;
    options.Steps = qEnvironmentVariableIntValue("QUESTIONNAIRE_EXERCISE_STEPS");
    if (options.Steps <= 0)
        options.Steps = steps;
    bool seeded = false;
    const unsigned seed = qEnvironmentVariable("QUESTIONNAIRE_EXERCISE_SEED").toUInt(&seeded);
    if (seeded)
        options.FirstSeed = seed;
    const QStringList excluded = qEnvironmentVariable("QUESTIONNAIRE_EXERCISE_EXCLUDE").split(QLatin1Char(','));
    for (const TActionInfo &info : ActionInfos) {
        if (!excluded.contains(QString::fromLatin1(info.Name)))
            options.Actions.push_back(info.Kind);
    }
    for (const auto &[check, name] : CheckNames) {
        if (!excluded.contains(QString::fromLatin1(name)))
            options.Checks.push_back(check);
    }
    return options;
}

bool Exercise(const TProgramDescription &model, const TExerciseOptions &options)
{
    struct TFound
    {
        unsigned Seed;
        int Step;
        std::vector<TStep> Steps;
    };
    // The first failure of each check after each kind of action.
    std::map<std::pair<TCheck, TActionKind>, TFound> found;
    for (int i = 0; i < options.Sequences; ++i) {
        const unsigned seed = options.FirstSeed + unsigned(i);
        QRandomGenerator random(seed);
        std::vector<TStep> steps;
        const TOutcome outcome = Play(model, options, steps, &random, options.Steps, false);
        if (!outcome.Failure)
            continue;
        const TActionKind kind = steps.empty() ? TActionKind::Resize : steps.back().Kind;
        found.try_emplace({outcome.Failure->Check, kind}, TFound{seed, outcome.Failure->Step, steps});
    }

    for (auto &[kind, failure] : found) {
        QStringList report;
        std::vector<TStep> shortest = Shorten(model, options, failure.Steps, kind.first);
        const TOutcome replay = Play(model, options, shortest, nullptr, int(shortest.size()), true);
        report << QStringLiteral("%1 failed with seed %2 at step %3 of %4 (%5; replay with "
                                 "QUESTIONNAIRE_EXERCISE_SEED=%2 QUESTIONNAIRE_EXERCISE_SEQUENCES=1); "
                                 "the shortest failing sequence found has %6 steps:")
                          .arg(CheckName(kind.first)).arg(failure.Seed).arg(failure.Step + 1)
                          .arg(options.Steps).arg(ActionName(kind.second)).arg(shortest.size());
        for (const QString &line : replay.Log)
            report << QStringLiteral("    ") + line;
        report << QStringLiteral("    -> ") + (replay.Failure ? replay.Failure->Detail : QStringLiteral("passed on replay"));
        qInfo().noquote() << report.join(QLatin1Char('\n'));
    }
    return found.empty();
}

namespace {

class TestExercise : public QObject
{
    Q_OBJECT

public:
    explicit TestExercise(TProgramDescription model) : m_model(std::move(model))
    {
    }

private slots:
    void initTestCase() { IgnoreOffscreenPlatformNotes(); }

    void randomRespondentsAgreeWithTheModel()
    {
        QVERIFY2(Exercise(m_model, ExerciseOptions(200, 200)),
                 "the windows disagree with the model, as printed above");
    }

private:
    TProgramDescription m_model;
};

} // namespace

int ExerciseMain(int argc, char **argv, const std::function<TProgramDescription()> &program)
{
    QApplication application(argc, argv);
    // As the test library's own main does, so that fonts have their sizes at 96 dpi.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestExercise test(program());
    return QTest::qExec(&test, argc, argv);
}

} // namespace questionnaire::testing

#include "exercise.moc"
