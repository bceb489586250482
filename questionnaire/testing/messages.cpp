// A message box read and dismissed from inside its own event loop.
#include "messages.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace questionnaire::testing {

TMessageSeen MessageShownBy(const std::function<void()> &action)
{
    TMessageSeen seen;
    // Fires inside the box's own event loop; if no box opens, it dies with this call.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.Shown = true;
        seen.Title = box->windowTitle();
        seen.AccessibleName = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        seen.Text = box->text();
        seen.ButtonCount = int(box->buttons().size());
        seen.OkOnly = box->standardButtons() == QMessageBox::Ok;
        seen.NoIcon = box->icon() == QMessageBox::NoIcon;
        seen.ApplicationModal = box->windowModality() == Qt::ApplicationModal;
        box->button(QMessageBox::Ok)->click();
    });
    timer.start(0);
    action();
    return seen;
}

} // namespace questionnaire::testing
