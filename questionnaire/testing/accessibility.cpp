// What the controls' accessible interfaces tell, compared with the table on screen, and the
// log read from the controls' events.
#include "accessibility.h"

#include "controls.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>

namespace questionnaire::testing {

// A widget without an accessible interface gives an empty list. A child interface that stands for
// no widget stays in the list as a null entry, so a caller comparing neighbours notices that
// something lies between them.
QList<QWidget *> AccessibleChildren(QWidget *widget)
{
    QList<QWidget *> children;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; accessible && i < accessible->childCount(); ++i) {
        if (QAccessibleInterface *child = accessible->child(i))
            children << qobject_cast<QWidget *>(child->object());
    }
    return children;
}

// Works out the expected texts from the geometry first, then compares them with what the
// interfaces say. The cell must be unchecked on entry and is left checked on success, so a second
// call on the same cell fails unless it was unchecked in between. `why` may be null and is written
// only on failure.
bool CellTellsWhatTheTableShows(QRadioButton *cell, const QList<QWidget *> &headings,
                                const QList<QWidget *> &statements,
                                const QList<QWidget *> &holders, QString *why)
{
    // Relies on the nesting cell, holder, client area. Positions are mapped to this client so that
    // controls with different parents can be compared.
    const QWidget *client = cell->parentWidget()->parentWidget();
    const QWidget *heading = HeadingAbove(headings, cell, client);
    QStringList captions;
    for (const QWidget *statement : StatementsBeside(statements, cell->parentWidget(), client))
        captions << CaptionOf(statement).simplified();
    if (!heading || captions.isEmpty()) {
        if (why)
            *why = cell->objectName() + QStringLiteral(" lies under no heading or beside no statement");
        return false;
    }
    const int item = PlaceFromTop(holders, cell->parentWidget(), client);
    const auto itemCount = holders.size();
    const QString itemName = QStringLiteral("%1. %2").arg(item).arg(captions.join(QLatin1Char(' ')));
    const QString cellName = CaptionOf(heading);
    // Counts the headings whose left edge lies further left, so the order of the list does not
    // matter: with headings at x 300, 100 and 200, the one at 200 gets column 2.
    const int column = 1 + int(std::count_if(headings.begin(), headings.end(), [&](const QWidget *other) {
                           return other->mapTo(client, QPoint(0, 0)).x() < heading->mapTo(client, QPoint(0, 0)).x();
                       }));
    const QString place = QStringLiteral("Вопрос %1 из %2, ответ %3 из %4")
                                  .arg(item).arg(itemCount).arg(column).arg(headings.size());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cell);
    QAccessibleInterface *holder = accessible ? accessible->parent() : nullptr;
    const QString said = accessible ? accessible->text(QAccessible::Name) : QString();
    // The first test that fails names the fault and ends the chain. The order matters: the null
    // tests come before the calls that use the same pointer.
    QString fault;
    if (!accessible || accessible->role() != QAccessible::RadioButton)
        fault = QStringLiteral("not a radio button");
    else if (said != cellName)
        fault = QStringLiteral("named \"%1\", not \"%2\"").arg(said, cellName);
    else if (accessible->text(QAccessible::Description) != place)
        fault = QStringLiteral("described as \"%1\", not \"%2\"").arg(accessible->text(QAccessible::Description), place);
    else if (!accessible->state().checkable || accessible->state().checked)
        fault = QStringLiteral("not an unchecked checkable cell");
    else if (!holder || holder->object() != cell->parentWidget() || holder->role() != QAccessible::Grouping)
        fault = QStringLiteral("not inside its holder's group");
    else if (holder->text(QAccessible::Name) != itemName)
        fault = QStringLiteral("holder named \"%1\", not \"%2\"").arg(holder->text(QAccessible::Name), itemName);
    // Checked only once everything else holds. The state is asked for anew, and since the cell was
    // unchecked above, a checked state here shows that the interface follows the control.
    if (fault.isEmpty()) {
        cell->setChecked(true);
        if (!accessible->state().checked)
            fault = QStringLiteral("not checked when checked");
    }
    if (!fault.isEmpty() && why)
        *why = cell->objectName() + QStringLiteral(": ") + fault;
    return fault.isEmpty();
}

bool StatementsAreReadBeforeHolders(QWidget *client, const QList<QWidget *> &holders,
                                    const QList<QWidget *> &statements, QString *why)
{
    const QList<QWidget *> order = AccessibleChildren(client);
    for (QWidget *holder : holders) {
        const QList<QWidget *> beside = StatementsBeside(statements, holder, client);
        const qsizetype at = order.indexOf(holder);
        // An empty `beside` needs its own test, because an empty slice would equal it. A holder
        // missing from the order has `at` -1, which the second test catches along with too few
        // entries before it. With two statements and the holder at 5, entries 3 and 4 must be
        // those two, top first.
        if (beside.isEmpty() || at < beside.size() || order.mid(at - beside.size(), beside.size()) != beside) {
            if (why)
                *why = holder->objectName() + QStringLiteral(" is not read right after its statement");
            return false;
        }
    }
    return true;
}

// A filter on the application sees the events of all its widgets, so the QApplication must exist
// first. What was shown or focused earlier is not logged, and Qt drops the filter when the log is
// destroyed.
TAccessibilityLog::TAccessibilityLog()
{
    qApp->installEventFilter(this);
}

QStringList TAccessibilityLog::Announcements() const
{
    QStringList texts;
    for (const QString &entry : m_entries) {
        // 9 is the length of "announce " with its blank, so only the announced text is left.
        if (entry.startsWith(QStringLiteral("announce ")))
            texts << entry.mid(9);
    }
    return texts;
}

bool TAccessibilityLog::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends Show and FocusIn to the QWindow behind a top-level widget as well; taking widgets
    // alone keeps those out of the log.
    if (!watched->isWidgetType() || (event->type() != QEvent::Show && event->type() != QEvent::FocusIn))
        return false;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(watched);
    if (event->type() == QEvent::FocusIn)
        m_entries << QStringLiteral("focus ") + watched->objectName();
    else if (accessible && accessible->role() == QAccessible::Notification)
        m_entries << QStringLiteral("announce ") + accessible->text(QAccessible::Name);
    // False lets the event go on to its widget; true would swallow it and change the behaviour
    // being observed.
    return false;
}

} // namespace questionnaire::testing
