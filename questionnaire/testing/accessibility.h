// What assistive technology is told of the windows: a control's accessible children, what
// an answer cell tells of its place in the table, the order a row is read in, and a log of
// announcements and focus changes.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QEvent;
class QRadioButton;
class QWidget;

namespace questionnaire::testing {

// The widgets that assistive technology lists as the children of `widget`, in its order.
QList<QWidget *> AccessibleChildren(QWidget *widget);

// Whether assistive technology tells of an unchecked answer cell what the table shows,
// the statement once: a radio button named "<heading>", described as "Вопрос <item> из
// <items>, ответ <column> из <columns>", that turns checked when checked, inside a group
// named "<item>. <statements>". The heading is the one above the cell, its column its
// place from the left among the headings, the statements the panels beside its holder,
// their captions joined by a blank, and the item the holder's place from the top among
// all holders.
bool CellTellsWhatTheTableShows(QRadioButton *cell, const QList<QWidget *> &headings,
                                const QList<QWidget *> &statements,
                                const QList<QWidget *> &holders, QString *why);

// Whether assistive technology reads, just before each holder, the statement panels
// beside it, top to bottom.
bool StatementsAreReadBeforeHolders(QWidget *client, const QList<QWidget *> &holders,
                                    const QList<QWidget *> &statements, QString *why);

// What the windows tell assistive technology while it lives, in order: "announce <text>"
// for each control of the notification role that appears, which a screen reader speaks
// as it appears, and "focus <object name>" for each control that gets the focus. Read from
// the controls' own events and accessible interfaces, since the offscreen platform passes
// no accessibility events on.
class TAccessibilityLog : public QObject
{
public:
    TAccessibilityLog();

    QStringList Entries() const { return m_entries; }
    // The texts announced, in order.
    QStringList Announcements() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_entries;
};

} // namespace questionnaire::testing
