// What assistive technology sees of the windows: reading order, accessible interfaces, names.
#include "windowlayer.h"
#include "windowlayer_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTextCursor>

#include <algorithm>

#include <mutex>

namespace questionnaire {

namespace {

class TClientAccessible : public QAccessibleWidget
{
public:
    explicit TClientAccessible(TClientArea *client) : QAccessibleWidget(client, QAccessible::Client) { }

    int childCount() const override { return int(Client()->ReadingOrder().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> order = Client()->ReadingOrder();
        return index >= 0 && index < order.size() ? QAccessible::queryAccessibleInterface(order[index])
                                                  : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(Client()->ReadingOrder().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    TClientArea *Client() const { return static_cast<TClientArea *>(widget()); }
};

class TPanelAccessible : public QAccessibleWidget
{
public:
    explicit TPanelAccessible(TPanel *panel) : QAccessibleWidget(panel) { }

    QAccessible::Role role() const override
    {
        if (Pressable())
            return QAccessible::Button;
        const bool holdsControls = !widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
        return holdsControls ? QAccessible::Grouping : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = Panel()->text();
        return text;
    }

    QStringList actionNames() const override
    {
        return Pressable() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && Pressable())
            Panel()->Press();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TPanel *Panel() const { return static_cast<TPanel *>(widget()); }
    bool Pressable() const { return Panel()->Pressable(); }
};

// A result text box as a screen reader reads it: by its text alone, without a name, and its
// whole text as the line that the cursor is on. A reader speaks a focused text box's name
// and then the line at the cursor; with the text as the name and the box's own lines, it
// said the text whole and then one of its lines again. Typing is spoken as it inserts its
// text, through the events the box itself sends.
class TMemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TMemoAccessible(TMemo *memo) : QAccessibleWidget(memo, QAccessible::EditableText) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Memo()->toPlainText() : QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return Memo()->toPlainText().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(Memo()->toPlainText().size()); }
    int cursorPosition() const override { return Memo()->textCursor().position(); }

    void setCursorPosition(int position) override
    {
        QTextCursor cursor = Memo()->textCursor();
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        Memo()->setTextCursor(cursor);
    }

    int selectionCount() const override { return Memo()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int index, int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = Memo()->textCursor();
        *startOffset = *endOffset = 0;
        if (index == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }

    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor cursor = Memo()->textCursor();
        cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary)
            return Whole(startOffset, endOffset);
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary)
            return Nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary)
            return Nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(Memo()->document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect place = Memo()->cursorRect(cursor);
        return QRect(Memo()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return Memo()->cursorForPosition(Memo()->viewport()->mapFromGlobal(point)).position();
    }

    void scrollToSubstring(int startIndex, int) override
    {
        setCursorPosition(startIndex);
        Memo()->ensureCursorVisible();
    }

    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    TMemo *Memo() const { return static_cast<TMemo *>(widget()); }

    QString Whole(int *startOffset, int *endOffset) const
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return Memo()->toPlainText();
    }

    QString Nothing(int *startOffset, int *endOffset) const
    {
        *startOffset = *endOffset = -1;
        return {};
    }
};

// A widget of no size that shows nothing and takes no input.
void MakeUnseen(QWidget *widget)
{
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setGeometry(0, 0, 0, 0);
    widget->hide();
}

// What a screen reader is to speak: a notification, whose name is what it says as the
// notification appears.
class TAnnouncement : public QWidget
{
public:
    explicit TAnnouncement(QWidget *bar) : QWidget(bar)
    {
        setObjectName(QStringLiteral("Announcement"));
        MakeUnseen(this);
    }
};

// The status bar that a window's announcements appear in, which neither shows nor takes
// anything. Orca says «уведомление» before every notification that appears, but for one
// in a status bar, which it speaks bare, as the bar's news.
class TAnnouncer : public QWidget
{
public:
    explicit TAnnouncer(QWidget *window) : QWidget(window), Announcement(new TAnnouncement(this))
    {
        setObjectName(QStringLiteral("Announcer"));
        MakeUnseen(this);
    }

    // The announcer of a window, made when the window first announces something.
    static TAnnouncer *Of(QWidget *window)
    {
        for (QObject *child : window->children()) {
            if (auto *announcer = dynamic_cast<TAnnouncer *>(child))
                return announcer;
        }
        return new TAnnouncer(window);
    }

    TAnnouncement *const Announcement;
};

// «вопрос 1», «вопросы 1 и 5», «вопросы с 3 по 32», «вопросы 1, 5 и с 7 по 9»: items one by
// one, and runs of three or more from the first to the last.
QString ItemsInWords(const std::vector<int> &items)
{
    QStringList parts;
    for (std::size_t i = 0; i < items.size();) {
        std::size_t last = i;
        while (last + 1 < items.size() && items[last + 1] == items[last] + 1)
            ++last;
        if (last - i >= 2) {
            parts << QStringLiteral("с %1 по %2").arg(items[i]).arg(items[last]);
        } else {
            for (std::size_t n = i; n <= last; ++n)
                parts << QString::number(items[n]);
        }
        i = last + 1;
    }
    QString words = parts.takeLast();
    if (!parts.isEmpty())
        words = parts.join(QStringLiteral(", ")) + QStringLiteral(" и ") + words;
    return (items.size() == 1 ? QStringLiteral("вопрос ") : QStringLiteral("вопросы ")) + words;
}

// Follows the rows' holders as they are hidden and shown again.
class TUnansweredItems : public QObject
{
public:
    TUnansweredItems(QWidget *next, std::span<const TItemRow> rows) : QObject(next), m_next(next)
    {
        for (const TItemRow &row : rows) {
            m_holders.push_back(row.Holder);
            row.Holder->installEventFilter(this);
        }
        Update();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            Update();
        return false;
    }

private:
    void Update()
    {
        std::vector<int> unanswered;
        for (std::size_t i = 0; i < m_holders.size(); ++i) {
            if (m_holders[i] && !m_holders[i]->isHidden())
                unanswered.push_back(int(i) + 1);
        }
        m_next->setAccessibleDescription(unanswered.empty() ? QString()
                                         : QStringLiteral("Без ответа: ") + ItemsInWords(unanswered));
    }

    QWidget *m_next;
    std::vector<QPointer<QWidget>> m_holders;
};

QAccessibleInterface *AccessibleFactory(const QString &, QObject *object)
{
    if (auto *panel = qobject_cast<TPanel *>(object))
        return new TPanelAccessible(panel);
    if (auto *client = dynamic_cast<TClientArea *>(object))
        return new TClientAccessible(client);
    if (auto *memo = qobject_cast<TMemo *>(object))
        return new TMemoAccessible(memo);
    if (auto *announcer = dynamic_cast<TAnnouncer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::StatusBar);
    if (auto *announcement = dynamic_cast<TAnnouncement *>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(AccessibleFactory); });
}

void TellUnansweredItems(QWidget *next, std::span<const TItemRow> rows)
{
    new TUnansweredItems(next, rows);
}

void DescribeAnswerHolder(QWidget *holder, int item, int itemCount, const QString &statement,
                          std::span<const TAnswerColumn> columns)
{
    QStringList captions;
    for (const TAnswerColumn &column : columns)
        captions << ToQString(column.Caption);
    holder->setAccessibleName(QStringLiteral("%1. %2").arg(item).arg(statement.simplified()));
    holder->setAccessibleDescription(QStringLiteral("Вопрос %1 из %2. Ответы: %3")
                                             .arg(item).arg(itemCount).arg(captions.join(QStringLiteral("; "))));
}

void DescribeAnswerCell(TRadioButton *cell, int item, int itemCount,
                        std::span<const TAnswerColumn> columns, int column)
{
    const QString caption = ToQString(columns[std::size_t(column - 1)].Caption);
    cell->setAccessibleName(caption);
    cell->setAccessibleDescription(QStringLiteral("Вопрос %1 из %2, ответ %3 из %4")
                                           .arg(item).arg(itemCount).arg(column).arg(columns.size()));
    cell->SetConfirmation(caption + QStringLiteral(" — записано"));
}

// Qt's bridge to the accessibility bus of Linux desktops hands a screen reader a changed
// name or description with the control instead of the new text, which the reader then
// drops; a notification appearing is what it speaks, reading the name when it comes to the
// event. Qt tells of the notification only as its status bar appears around it. Hidden
// again at once, both leave nothing behind for a reader to come upon later, and a window
// shown again does not bring them back.
void Announce(QWidget *control, const QString &text)
{
    InstallAccessibleFactory();
    TAnnouncer *announcer = TAnnouncer::Of(control->window());
    TAnnouncement *announcement = announcer->Announcement;
    announcement->setAccessibleName(text.simplified());
    const TPointerHold pointerHold;
    announcement->show();
    announcer->show();
    announcer->hide();
    announcement->hide();
}

void AnnounceRevealed(QWidget *command, const QString &text)
{
    if (!text.isEmpty())
        Announce(command, text);
}

} // namespace questionnaire
