// What assistive technology sees of the windows: reading order, accessible interfaces, names.
#include "windowlayer.h"
#include "windowlayer_p.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

// Shows nothing and takes no input. Screen readers speak a notification as it appears,
// its name being what they say.
class TAnnouncer : public QWidget
{
public:
    explicit TAnnouncer(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("Announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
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
};

QAccessibleInterface *AccessibleFactory(const QString &, QObject *object)
{
    if (auto *panel = qobject_cast<TPanel *>(object))
        return new TPanelAccessible(panel);
    if (auto *client = dynamic_cast<TClientArea *>(object))
        return new TClientAccessible(client);
    if (auto *announcer = dynamic_cast<TAnnouncer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(AccessibleFactory); });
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
// description with the control instead of the new text, which the reader then drops; a
// notification appearing is what it speaks, reading the name when it comes to the event.
// Hidden again at once, the notification leaves nothing behind for a reader to come upon
// later, and a window shown again does not bring it back.
void Announce(QWidget *control, const QString &text)
{
    InstallAccessibleFactory();
    TAnnouncer *announcer = TAnnouncer::Of(control->window());
    announcer->setAccessibleName(text.simplified());
    const TPointerHold pointerHold;
    announcer->show();
    announcer->hide();
}

void AnnounceRevealed(QWidget *command, const QString &text)
{
    if (!text.isEmpty())
        Announce(command, text);
}

} // namespace questionnaire
