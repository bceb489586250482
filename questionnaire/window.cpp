// The window: its scroll box and focus follower, its geometry, and the repaint hold.
#include "forms.h"
#include "forms_p.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QWindow>

namespace questionnaire {

namespace {

// The available area of the screen on which the design places the window, or of the
// primary screen where it places it on none.
QRect AvailableAreaFor(const QRect &outer)
{
    const QScreen *screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : outer;
}

// While a window manager is still framing a window, Qt may measure margins from a frame
// not yet laid out around the window: some negative, or all of them at its right and
// bottom. Only a frame that surrounds the window counts.
bool IsFrame(const QMargins &margins)
{
    return margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0
            && margins.bottom() >= 0 && (margins.left() > 0 || margins.top() > 0);
}

// Scrolls only to bring into view a control that the keyboard has given the focus (Tab,
// Backtab, the arrow keys between cells, the focus passing on after a key answers). What
// the mouse does never moves the view: a click that hides the focused row passes the focus
// on too, and the row under the pointer must stay where the respondent aimed.
class TScrollBox : public QScrollArea
{
public:
    explicit TScrollBox(QWidget *parent)
        : QScrollArea(parent), m_follower(this)
    {
    }

    // Qt's scroll area scrolls to every control this reaches, the mouse's doing included;
    // the follower brings the keyboard's into view instead.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    // Watches the application's input, since key and mouse events go to the controls, not
    // to the window, and a focus change does not tell which of them caused it.
    class TFocusFollower : public QObject
    {
    public:
        explicit TFocusFollower(TScrollBox *box)
            : m_box(box)
        {
            qApp->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                m_keyboardLast = true;
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TabletPress:
                m_keyboardLast = false;
                break;
            case QEvent::FocusIn:
                if (m_keyboardLast && watched->isWidgetType()) {
                    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
                    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                        m_box->ensureWidgetVisible(static_cast<QWidget *>(watched));
                }
                break;
            default:
                break;
            }
            return false;
        }

    private:
        TScrollBox *m_box;
        bool m_keyboardLast = false;
    };

    TFocusFollower m_follower;
};

} // namespace

QRect FitIntoArea(const QRect &outer, const QRect &available)
{
    if (available.contains(outer))
        return outer;
    QRect fitted(outer.topLeft(), outer.size().boundedTo(available.size()));
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

TForm::TForm(const TFormDesign &design)
    : m_design(design)
{
    setObjectName(design.Name);
    setWindowTitle(design.Caption);
    if (design.ToolWindow) {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
    }
    ApplyFont(this, design.Font);
    ApplyBackground(this, design.Color);

    m_scrollBox = new TScrollBox(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ApplyBackground(m_scrollBox->viewport(), design.Color);

    InstallAccessibleFactory();
    m_client = new TClientArea;
    m_client->setObjectName(QStringLiteral("Client"));
    m_client->resize(design.Content);
    ApplyBackground(m_client, design.Color);
    m_scrollBox->setWidget(m_client);
    setCentralWidget(m_scrollBox);

    ApplyDesignGeometry();
}

QAction *TForm::AddMenuCommand(const QString &name, const QString &caption)
{
    // Kept inside the window, so that its height counts in the window's outer size on
    // every desktop.
    menuBar()->setNativeMenuBar(false);
    QAction *command = menuBar()->addAction(caption);
    command->setObjectName(name);
    return command;
}

QShortcut *TForm::AddKeyCommand(const QList<QKeySequence> &keys)
{
    auto *command = new QShortcut(this);
    command->setKeys(keys);
    command->setContext(Qt::WindowShortcut);
    return command;
}

void TForm::SetReadingOrder(std::span<const TItemRow> rows)
{
    static_cast<TClientArea *>(m_client)->Rows.assign(rows.begin(), rows.end());
}

void TForm::SetVisible(bool visible)
{
    if (visible != isVisible())
        setVisible(visible);
}

// The design gives outer sizes, while Qt sizes the client area: the frame's margins are
// subtracted as far as the window system has told them. A window larger than its screen's
// free area is fitted into it.
void TForm::ApplyDesignGeometry()
{
    const QWindow *window = windowHandle();
    const QMargins m = window ? window->frameMargins() : QMargins();
    const QRect outer = FitIntoArea(m_design.Outer, AvailableAreaFor(m_design.Outer));
    resize(outer.width() - m.left() - m.right(), outer.height() - m.top() - m.bottom());
    move(outer.topLeft());
}

// The scroll bars' ranges are known once the client area has its size; a position beyond
// the range is lowered to its end.
void TForm::ApplyOpeningScroll()
{
    m_scrollBox->horizontalScrollBar()->setValue(m_design.InitialScroll.x());
    m_scrollBox->verticalScrollBar()->setValue(m_design.InitialScroll.y());
}

void TForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_opening != TOpening::NotShown)
        return;
    // Fonts were chosen for the sharpest screen; the window's own screen decides, now
    // and whenever the window moves to another.
    if (QWindow *window = windowHandle()) {
        ApplyFontsForScreen(this, devicePixelRatioF());
        connect(window, &QWindow::screenChanged, this,
                [this] { ApplyFontsForScreen(this, devicePixelRatioF()); });
    }
    ApplyDesignGeometry();
    ApplyOpeningScroll();
    // A window manager that frames the window tells its margins only after mapping it,
    // through the move that the framing causes; without one they stay null.
    const QWindow *window = windowHandle();
    m_opening = window && !IsFrame(window->frameMargins()) ? TOpening::AwaitingFrame
                                                           : TOpening::Done;
}

void TForm::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    const QWindow *window = windowHandle();
    if (m_opening == TOpening::AwaitingFrame && window && IsFrame(window->frameMargins())) {
        m_opening = TOpening::Done;
        ApplyDesignGeometry();
        ApplyOpeningScroll();
    }
}

// Once the window is maximized, made full screen or minimized, its frame is no longer the
// one the design was drawn with, so a late frame is not waited for any longer.
void TForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_opening == TOpening::AwaitingFrame)
        m_opening = TOpening::Done;
}

void TForm::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

// Holds the hidden controls without controls of their own: those are what a command
// brings back into view. A container shown meanwhile marks its whole area, its controls
// included, for repainting; holding a container too would have Qt list it and each of its
// controls apart and paint them twice, and holding a control left as it was would only
// repaint it for nothing.
TRepaintOnce::TRepaintOnce(TForm &form)
{
    for (QWidget *control : form.Client()->findChildren<QWidget *>()) {
        if (control->isHidden() && control->updatesEnabled() && !control->findChild<QWidget *>()) {
            control->setUpdatesEnabled(false);
            m_held.push_back(control);
        }
    }
}

TRepaintOnce::~TRepaintOnce()
{
    for (QWidget *control : m_held)
        control->setUpdatesEnabled(true);
}

} // namespace questionnaire
