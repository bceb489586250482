// The window: its scroll box and focus follower, its geometry, and the repaint hold.
#include "windowlayer.h"
#include "windowlayer_p.h"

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
// subtracted as far as the window system has told them. The window's minimum, room for
// both scroll bars' arrows, gives way to a client area that a frame thicker than the
// design's leaves smaller (Qt's own decorations on Wayland, a large title font), so that
// the window keeps its outer size and its content scrolls.
void PlaceFrame(QWidget *window, const QRect &outer)
{
    const QWindow *handle = window->windowHandle();
    const QSize client = outer.size().shrunkBy(handle ? handle->frameMargins() : QMargins());
    window->setMinimumSize(window->minimumSizeHint().boundedTo(client));
    window->resize(client);
    window->move(outer.topLeft());
}

// The frame that the designs' outer sizes include, across and down: 4 pixels at each side
// and a caption bar, 27 pixels down in all. Every design that opens at the end of its
// content does so inside it.
constexpr QSize DesignedFrame(8, 27);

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

// Scrolls only to bring into view a control that the keyboard has given the focus (see
// keyboard.cpp). What the mouse does never moves the view: a click that hides the focused
// row passes the focus on too, and the row under the pointer must stay where the
// respondent aimed.
class TScrollBox : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Qt's scroll area scrolls to every control this reaches, the mouse's doing included;
    // the keyboard's are brought into view where the focus is watched instead.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

protected:
    // A navigation key that the focused control leaves to the box, as a button leaves the
    // arrows, PageUp and PageDown, would scroll the view away from the focus: it shows the
    // focus instead, where it is.
    void keyPressEvent(QKeyEvent *event) override
    {
        QWidget *focus = QApplication::focusWidget();
        if (focus && isAncestorOf(focus) && IsNavigationKey(event)) {
            ShowKeyboardFocus(focus);
            event->accept();
            return;
        }
        QScrollArea::keyPressEvent(event);
    }
};

} // namespace

// The menu bar of a window. Opened for the keyboard, the command it has made active takes
// Return, Enter and Space before the window's key commands, and runs once the bar has
// handed the focus back, so that a message the command opens returns it there too.
class TMenuBar : public QMenuBar
{
public:
    using QMenuBar::QMenuBar;

    // Opens the bar for the keyboard, its first command active, or closes it again, as the
    // style's Alt navigation does on a press and release of Alt; the bar watches its
    // window's keys for them. (A key event of Alt itself reports Alt among its modifiers
    // the other way round from how it was made.)
    void ToggleForKeyboard()
    {
        QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        eventFilter(window(), &altDown);
        eventFilter(window(), &altUp);
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride && hasFocus() && activeAction()
            && IsPressKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        return QMenuBar::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        QAction *command = activeAction();
        if (!hasFocus() || !command || command->menu() || !IsPressKey(event)) {
            QMenuBar::keyPressEvent(event);
            return;
        }
        // Escape leaves the bar and gives the focus back to where it was.
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QMenuBar::keyPressEvent(&leave);
        event->accept();
        command->trigger();
    }
};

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
    setAccessibleName(design.AccessibleName);
    if (design.ToolWindow) {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
    }
    ApplyFont(this, design.Font);
    ApplyBackground(this, design.Color);

    WatchKeyboardFocus();
    m_scrollBox = new TScrollBox(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An unnamed stop that a screen reader would land on before any control.
    m_scrollBox->setFocusPolicy(Qt::NoFocus);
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
    if (!m_menuBar) {
        m_menuBar = new TMenuBar(this);
        // Kept inside the window, so that its height counts in the window's outer size on
        // every desktop.
        m_menuBar->setNativeMenuBar(false);
        setMenuBar(m_menuBar);
        // The desktop's key for the menu bar; Qt's widgets know only Alt.
        connect(AddKeyCommand({Qt::Key_F10}), &QShortcut::activated, m_menuBar,
                &TMenuBar::ToggleForKeyboard);
    }
    QAction *command = m_menuBar->addAction(caption);
    command->setObjectName(name);
    return command;
}

QShortcut *TForm::AddKeyCommand(const QList<QKeySequence> &keys)
{
    auto *command = new QShortcut(this);
    command->setKeys(keys);
    command->setContext(Qt::WindowShortcut);
    command->setAutoRepeat(false);
    return command;
}

bool TForm::event(QEvent *event)
{
    // Taking keypad Enter's override, which reaches the window where no control took it,
    // keeps it from the key commands.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Enter && (key->modifiers() & Qt::KeypadModifier)) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
}

// Tab and Backtab where no other control can take the focus leave it where it is, and show
// it there. A control being hidden passes its focus on through here too; that is no key's
// doing and shows nothing.
bool TForm::focusNextPrevChild(bool next)
{
    QWidget *before = focusWidget();
    const bool moved = QMainWindow::focusNextPrevChild(next);
    if (before && before == focusWidget() && before->isVisible())
        ShowKeyboardFocus(before);
    return moved;
}

void TForm::SetReadingOrder(std::span<const TItemRow> rows)
{
    static_cast<TClientArea *>(m_client)->Rows.assign(rows.begin(), rows.end());
}

void TForm::TellUnansweredItemsOn(QWidget *next)
{
    TellUnansweredItems(next, static_cast<TClientArea *>(m_client)->Rows);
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
// keeps in view too; one that shows its whole width shows its left edge first. The range
// the design gives is taken with the window's own frame, but one no thicker than the frame
// the designs were drawn around: a thicker one (Qt's own decorations on Wayland, a large
// title font) would leave a position at the design's end short of the window's end.
QPoint TForm::OpeningScroll() const
{
    const QSize frame = (frameGeometry().size() - size()).boundedTo(DesignedFrame);
    const QSize chrome = frame + size() - m_scrollBox->size();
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

// Given before the window is activated, the focus comes with the activation, so that a
// screen reader speaks the control right after the window's name; the focus follower does
// not scroll for it.
void TForm::FocusFirstControl()
{
    if (focusWidget() && focusWidget()->isVisibleTo(this))
        return;
    for (QWidget *control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(this)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FocusFirstControl();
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
TRepaintOnce::TRepaintOnce(TForm &form) : m_pointerHold(std::make_unique<TPointerHold>())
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
    m_pointerHold.reset();
    for (QWidget *control : m_held)
        control->setUpdatesEnabled(true);
}

TPointerHold::TPointerHold()
{
    if (!QWidget::mouseGrabber()) {
        m_holder = std::make_unique<QWidget>();
        m_holder->grabMouse();
    }
}

TPointerHold::~TPointerHold()
{
    if (m_holder)
        m_holder->releaseMouse();
}

} // namespace questionnaire
