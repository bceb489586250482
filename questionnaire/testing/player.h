// The player of the random exercise: it does one step at a time on a run's two windows, as
// a respondent does it with the mouse and the keyboard, keeps a model of what the windows
// should show, made from the program's description, and compares the windows with it.
#pragma once

#include "questionnaire/testing/exercise.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QWidget;

namespace questionnaire {
class TForm;
class TRadioButton;
} // namespace questionnaire

namespace questionnaire::testing {

// The random choices of a step that pick its target among what the windows offer at that
// moment, so that a step still means something when replayed after other steps were left out.
using TPick = std::array<quint32, 4>;

// One step: what is done, and the choices that pick its target.
struct TStep
{
    TActionKind Kind;
    TPick Pick;
};

struct TFailure
{
    int Step = 0;
    TCheck Check = TCheck::Score;
    QString Detail;
};

// The text that a result text or a panel shows; empty for other widgets.
QString TextOf(const QWidget *widget);

// Plays steps on one run's windows, keeping the model of what they should show.
class TPlayer
{
public:
    TPlayer(const TProgramDescription &model, const TExerciseOptions &options, TProgramRun &run);

    // Empty when the windows are laid out as the model expects.
    const QString &LayoutError() const { return m_layoutError; }

    bool Applicable(TActionKind kind) const;
    // Does the step and checks the windows.
    std::optional<TFailure> Play(const TStep &step);
    // What the last step did, in words.
    const QString &StepLog() const { return m_stepLog; }

private:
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

    struct TView
    {
        QPoint Scroll;
        QRect Questionnaire;
    };

    void MapLayout();
    void FindControls();

    std::vector<const TCell *> CellsInView() const;
    std::vector<const TCell *> VisibleCells() const;
    const TCell *CellOf(const QWidget *widget) const;
    QString CellName(const TCell &cell) const;
    QWidget *SeenText() const;
    std::vector<QAbstractButton *> PushButtons() const;
    TView View() const;

    // The actions, one for each kind; false when the windows offer the action no target.
    bool Perform(const TStep &step);
    bool ClickCell(const TPick &pick);
    bool KeyAnswer(const TPick &pick);
    bool FocusMove(const TPick &pick);
    bool Next(const TPick &pick);
    bool KeyButton(const TPick &pick);
    bool KeyReturn(const TPick &pick);
    bool Result(const TPick &pick);
    bool Exit(const TPick &pick);
    bool CloseBox(const TPick &pick);
    bool Escape();
    bool Reset(const TPick &pick);
    bool Author(const TPick &pick);
    bool Type(const TPick &pick);
    bool Paste(const TPick &pick);
    bool Scroll(const TPick &pick);
    bool Resize(const TPick &pick);
    bool Maximize();

    bool ClickButton(TForm &window, QWidget *control, quint32 pick);
    bool ClickCommand(QAction *command, quint32 pick);
    void BlockedClicks(const TPick &pick);
    bool EditSeenText(const TPick &pick, bool paste);

    // What the model makes of the actions.
    void Answer(const TCell &cell);
    void Press(const QWidget *control);
    void ModelReset();

    // The checks that compare the windows with the model after a step.
    std::optional<TFailure> Check() const;
    bool Checks(TCheck check) const;
    std::optional<TFailure> CheckScore() const;
    std::optional<TFailure> CheckRows() const;
    std::optional<TFailure> CheckWindows() const;
    std::optional<TFailure> CheckResultSeen() const;
    std::optional<TFailure> CheckView() const;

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

    // What the step may change, what it did and what it found wrong itself.
    bool m_viewMayMove = false;
    bool m_windowMayChange = false;
    QString m_stepLog;
    std::optional<TFailure> m_stepFailure;
    TView m_view;
    std::optional<QRect> m_resultsPlace;
};

} // namespace questionnaire::testing
