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

// Places a window's frame on `outer`: Qt sizes the client area, so the frame's margins are
// subtracted as far as the window system has told them.
void PlaceFrame(QWidget *window, const QRect &outer)
{
    const QWindow *handle = window->windowHandle();
    const QMargins m = handle ? handle->frameMargins() : QMargins();
    window->resize(outer.width() - m.left() - m.right(), outer.height() - m.top() - m.bottom());
    window->move(outer.topLeft());
}

// The view that a scroll box of the given size shows of the content: a scroll bar takes its
// room wherever the content exceeds the room left beside the other.
QSize ViewOf(const QScrollArea *box, const QSize &area, const QSize &content)
{
    const int barWidth = box->verticalScrollBar()->sizeHint().width();
    const int barHeight = box->horizontalScrollBar()->sizeHint().height();
    bool horizontal = false;
    bool vertical = false;
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = content.width() > area.width() - (vertical ? barWidth : 0);
        vertical = content.height() > area.height() - (horizontal ? barHeight : 0);
    }
    return area - QSize(vertical ? barWidth : 0, horizontal ? barHeight : 0);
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

    for (const QScrollBar *bar : {m_scrollBox->horizontalScrollBar(), m_scrollBox->verticalScrollBar()}) {
        connect(bar, &QAbstractSlider::rangeChanged, this, [this] {
            if (m_holdingOpeningScroll)
                ApplyOpeningScroll();
        });
        connect(bar, &QAbstractSlider::valueChanged, this, [this] {
            if (!m_applyingOpeningScroll)
                m_holdingOpeningScroll = false;
        });
    }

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

// A window larger than its screen's free area is fitted into it.
void TForm::ApplyDesignGeometry()
{
    PlaceFrame(this, FitIntoArea(m_design.Outer, AvailableAreaFor(m_design.Outer)));
}

// The design's scroll position, lowered to what the range allows; but in a direction where
// that position reaches the end of the range that the design's own outer size gives, the
// end of the window's range, so that a window reduced to fit shows the end its design
// shows. A design that shows its whole height shows its last row, which a reduced window
// keeps in view too; one that shows its whole width shows its left edge first.
QPoint TForm::OpeningScroll() const
{
    const QSize chrome = frameGeometry().size() - m_scrollBox->size();
    const QSize designed = ViewOf(m_scrollBox, m_design.Outer.size() - chrome, m_design.Content);
    const QSize designedRange = (m_design.Content - designed).expandedTo(QSize(0, 0));
    const QPoint asked = m_design.InitialScroll;
    const bool rightEnd = designedRange.width() > 0 && asked.x() >= designedRange.width();
    const bool bottomEnd = asked.y() >= designedRange.height();
    return {rightEnd ? m_scrollBox->horizontalScrollBar()->maximum() : asked.x(),
            bottomEnd ? m_scrollBox->verticalScrollBar()->maximum() : asked.y()};
}

void TForm::ApplyOpeningScroll()
{
    const QPoint opening = OpeningScroll();
    m_applyingOpeningScroll = true;
    m_scrollBox->horizontalScrollBar()->setValue(opening.x());
    m_scrollBox->verticalScrollBar()->setValue(opening.y());
    m_applyingOpeningScroll = false;
}

// A window whose screen's free area has shrunk, or that has landed on a screen too small
// for it, is fitted into it as at opening; one that lies inside stays where it is. A
// maximized or full-screen window is the window manager's to fit.
void TForm::FitIntoScreen()
{
    const QScreen *screen = this->screen();
    const Qt::WindowStates notFitted = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if (!screen || !isVisible() || (windowState() & notFitted))
        return;
    const QRect outer = frameGeometry();
    const QRect fitted = FitIntoArea(outer, screen->availableGeometry());
    if (fitted != outer)
        PlaceFrame(this, fitted);
}

void TForm::FollowScreen(QScreen *screen)
{
    disconnect(m_screenArea);
    if (screen)
        m_screenArea = connect(screen, &QScreen::availableGeometryChanged, this, &TForm::FitIntoScreen);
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
        FollowScreen(window->screen());
        connect(window, &QWindow::screenChanged, this, [this](QScreen *screen) {
            FollowScreen(screen);
            FitIntoScreen();
        });
    }
    ApplyDesignGeometry();
    m_holdingOpeningScroll = true;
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
