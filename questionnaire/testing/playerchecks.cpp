// The player's checks: after every step, the windows compared with the model. What the step
// found wrong itself tells first, then the checks in the order TCheck lists them.
#include "player.h"

#include "playerinput.h"
#include "questionnaire/forms.h"

#include <QStringList>

#include <algorithm>

namespace questionnaire::testing {

bool TPlayer::Checks(TCheck check) const
{
    const std::vector<TCheck> &checks = m_options.Checks;
    return std::find(checks.begin(), checks.end(), check) != checks.end();
}

std::optional<TFailure> TPlayer::Check() const
{
    if (m_stepFailure && Checks(m_stepFailure->Check))
        return m_stepFailure;
    for (const auto check : {&TPlayer::CheckScore, &TPlayer::CheckRows, &TPlayer::CheckWindows,
                             &TPlayer::CheckResultSeen, &TPlayer::CheckView}) {
        if (std::optional<TFailure> failure = (this->*check)())
            return failure;
    }
    return std::nullopt;
}

std::optional<TFailure> TPlayer::CheckScore() const
{
    if (!Checks(TCheck::Score) || m_run.Tallies() == m_tallies)
        return std::nullopt;
    auto list = [](const std::vector<int> &tallies) {
        QStringList values;
        for (int tally : tallies)
            values << QString::number(tally);
        return values.join(QLatin1String(", "));
    };
    return TFailure{0, TCheck::Score,
                    QStringLiteral("score %1, model %2").arg(list(m_run.Tallies()), list(m_tallies))};
}

// Rows and cells are checked row by row, so that the row nearest the top tells first.
std::optional<TFailure> TPlayer::CheckRows() const
{
    const bool rows = Checks(TCheck::Rows);
    const bool cells = Checks(TCheck::Cells);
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

std::optional<TFailure> TPlayer::CheckWindows() const
{
    if (!Checks(TCheck::Windows))
        return std::nullopt;
    if (!m_questionnaire.isVisible())
        return TFailure{0, TCheck::Windows, QStringLiteral("the questionnaire window has closed")};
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
    return std::nullopt;
}

std::optional<TFailure> TPlayer::CheckView() const
{
    if (!Checks(TCheck::View))
        return std::nullopt;
    const TView now = View();
    if (!m_viewMayMove && now.Scroll != m_view.Scroll) {
        return TFailure{0, TCheck::View,
                        QStringLiteral("the view has moved from (%1, %2) to (%3, %4)")
                                .arg(m_view.Scroll.x()).arg(m_view.Scroll.y())
                                .arg(now.Scroll.x()).arg(now.Scroll.y())};
    }
    if (!m_windowMayChange && now.Questionnaire != m_view.Questionnaire)
        return TFailure{0, TCheck::View, QStringLiteral("the questionnaire window has moved or changed size")};
    if (m_resultsPlace && m_results.isVisible() && m_results.geometry() != *m_resultsPlace)
        return TFailure{0, TCheck::View, QStringLiteral("the results window has moved or changed size")};
    return std::nullopt;
}

} // namespace questionnaire::testing
