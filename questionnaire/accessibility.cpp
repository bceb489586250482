// What assistive technology sees of the windows: reading order, accessible interfaces, names.
#include "forms.h"
#include "forms_p.h"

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

QAccessibleInterface *AccessibleFactory(const QString &, QObject *object)
{
    if (auto *panel = qobject_cast<TPanel *>(object))
        return new TPanelAccessible(panel);
    if (auto *client = dynamic_cast<TClientArea *>(object))
        return new TClientAccessible(client);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(AccessibleFactory); });
}

namespace {

QString ItemName(int item, const QString &statement)
{
    return QStringLiteral("%1. %2").arg(item).arg(statement.simplified());
}

} // namespace

void DescribeAnswerHolder(QWidget *holder, int item, int itemCount, const QString &statement,
                          std::span<const TAnswerColumn> columns)
{
    QStringList captions;
    for (const TAnswerColumn &column : columns)
        captions << ToQString(column.Caption);
    holder->setAccessibleName(ItemName(item, statement));
    holder->setAccessibleDescription(QStringLiteral("Вопрос %1 из %2. Ответы: %3")
                                             .arg(item).arg(itemCount).arg(captions.join(QStringLiteral("; "))));
}

void DescribeAnswerCell(QWidget *cell, int item, int itemCount, const QString &statement,
                        std::span<const TAnswerColumn> columns, int column)
{
    const QString caption = ToQString(columns[std::size_t(column - 1)].Caption);
    cell->setAccessibleName(ItemName(item, statement) + QStringLiteral(" — ") + caption);
    cell->setAccessibleDescription(QStringLiteral("Вопрос %1 из %2, ответ %3 из %4")
                                           .arg(item).arg(itemCount).arg(column).arg(columns.size()));
}

void AnnounceRevealed(QWidget *command, const QString &text)
{
    command->setAccessibleDescription(text.simplified());
    // Said again when the same result is revealed again, which the setter alone would not.
    QAccessibleEvent event(command, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace questionnaire
