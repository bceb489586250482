#include "forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMetaMethod>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextDocument>
#include <QTranslator>
#include <QWindow>

#include <mutex>
#include <cstdio>
#include <cstdlib>

namespace questionnaire {

namespace {

void Place(QWidget *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
}

// The client area of a window, which assistive technology may be told to read in an
// order of its own.
class TClientArea : public QWidget
{
public:
    QList<QWidget *> ReadingOrder() const
    {
        QList<QWidget *> order;
        for (QObject *child : children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget || widget->isWindow() || order.contains(widget))
                continue;
            const auto row = std::find_if(Rows.begin(), Rows.end(), [widget](const TItemRow &r) {
                return r.Holder == widget
                        || std::find(r.Statements.begin(), r.Statements.end(), widget) != r.Statements.end();
            });
            if (row == Rows.end()) {
                order << widget;
                continue;
            }
            for (QWidget *statement : row->Statements)
                order << statement;
            order << row->Holder;
        }
        return order;
    }

    std::vector<TItemRow> Rows;
};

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

void InstallAccessibleFactory()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(AccessibleFactory); });
}

bool IsReturnKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The same key event with Space in place of Return or Enter.
QKeyEvent AsSpace(const QKeyEvent *event)
{
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers() & ~Qt::KeypadModifier,
                     QStringLiteral(" "), event->isAutoRepeat());
}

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

QString &StoredTitle()
{
    static QString title;
    return title;
}

// Centred on the screen rather than over the window that asked for it; placed once the
// box has taken its final size, which happens as it is shown.
class TMessageBox : public QMessageBox
{
public:
    explicit TMessageBox(const QString &text)
        : QMessageBox(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok)
    {
        setObjectName(QStringLiteral("Message"));
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect area = geometry();
            area.moveCenter(screen->geometry().center());
            setGeometry(area);
        }
    }
};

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

// The colours of a palette. Each control resolves a palette of its own, so palettes equal
// in content differ in their cache keys.
std::size_t ColoursOf(const QPalette &palette)
{
    std::size_t seed = 0;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            seed = qHashMulti(seed, palette.color(group, QPalette::ColorRole(role)).rgba());
    }
    return seed;
}

// What the rendering of a control by the style depends on.
struct TRenderingKey
{
    const QMetaObject *Class;
    QSize Size;
    QStyle::State State;
    Qt::LayoutDirection Direction;
    std::size_t Colours;
    qreal Ratio;

    friend bool operator==(const TRenderingKey &, const TRenderingKey &) = default;
};

std::size_t qHash(const TRenderingKey &key, std::size_t seed = 0)
{
    return qHashMulti(seed, key.Class, key.Size.width(), key.Size.height(), uint(key.State),
                      int(key.Direction), key.Colours, key.Ratio);
}

// Paints what `draw` paints for the control from a copy kept for the control's class,
// size, state and colours, drawing it only the first time. The style draws answer cells
// and holder frames as antialiased curves and stretched images, which would otherwise
// take most of the time of repainting a window of a hundred or more of them. The copies
// live in Qt's pixmap cache, which may drop one; it is then drawn again.
template <typename Draw>
void PaintCached(QWidget *control, const QStyleOption &option, Draw draw)
{
    static QHash<TRenderingKey, QPixmapCache::Key> kept;
    const qreal ratio = control->devicePixelRatioF();
    const TRenderingKey key{control->metaObject(), option.rect.size(), option.state,
                            option.direction, ColoursOf(option.palette), ratio};
    QPixmap pixmap;
    const auto found = kept.constFind(key);
    if (found == kept.cend() || !QPixmapCache::find(*found, &pixmap)) {
        pixmap = QPixmap(option.rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QStylePainter painter(&pixmap, control);
        draw(painter);
        painter.end();
        kept.insert(key, QPixmapCache::insert(pixmap));
    }
    QPainter(control).drawPixmap(option.rect.topLeft(), pixmap);
}

} // namespace

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QStringList ToQStringList(std::span<const std::string_view> lines)
{
    QStringList list;
    for (std::string_view line : lines)
        list << ToQString(line);
    return list;
}

TPanel::TPanel(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption)
    : QLabel(parent)
{
    Place(this, name, geometry);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setText(caption);
    SetColor(clBtnFace);
    InstallAccessibleFactory();
}

void TPanel::Press()
{
    emit Click();
}

bool TPanel::Pressable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TPanel::Click));
}

void TPanel::SetColor(TColor color)
{
    ApplyBackground(this, color);
}

void TPanel::SetFont(const TFont &font)
{
    ApplyFont(this, font);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// Like a button, a panel clicks when the left button is released over it after being
// pressed on it.
void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit Click();
}

TPanel *CreatePanel(QWidget *parent, const TPanelDesign &design)
{
    auto *panel = new TPanel(parent, QString::fromLatin1(design.Name), design.Place,
                             ToQString(design.Caption));
    panel->SetFont(design.Font);
    panel->SetColor(design.Color);
    return panel;
}

TGroupBox::TGroupBox(QWidget *parent, const QString &name, const QRect &geometry)
    : QGroupBox(parent)
{
    Place(this, name, geometry);
}

void TGroupBox::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    PaintCached(this, option, [&option](QStylePainter &painter) {
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    });
}

TRadioButton::TRadioButton(QWidget *parent, const QString &name, const QRect &geometry)
    : QRadioButton(parent)
{
    Place(this, name, geometry);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            emit Click();
    });
}

void TRadioButton::SetChecked(bool checked)
{
    if (checked || !isChecked()) {
        setChecked(checked);
        return;
    }
    // Qt refuses to uncheck the checked button of an exclusive set, so the exclusivity is
    // lifted for the moment of the uncheck.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

bool TRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void TRadioButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintCached(this, option, [&option](QStylePainter &painter) {
        painter.drawControl(QStyle::CE_RadioButton, option);
    });
}

TMemo::TMemo(QWidget *parent, const QString &name, const QRect &geometry, const QStringList &lines)
    : QPlainTextEdit(parent)
{
    Place(this, name, geometry);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    m_ownText = lines.join(QLatin1Char('\n'));
    setPlainText(m_ownText);
    SetColor(clWindow);
}

QStringList TMemo::Lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

void TMemo::RestoreLines()
{
    if (toPlainText() != m_ownText)
        setPlainText(m_ownText);
}

void TMemo::SetFont(const TFont &font)
{
    ApplyFont(this, font);
}

void TMemo::SetColor(TColor color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, color.Resolve());
    setPalette(palette);
}

TButton::TButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption)
    : QPushButton(caption, parent)
{
    Place(this, name, geometry);
    setAutoDefault(false);
}

void TButton::SetFont(const TFont &font)
{
    ApplyFont(this, font);
}

bool TButton::event(QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QPushButton::event(event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!IsReturnKey(key))
        return QPushButton::event(event);
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    QKeyEvent space = AsSpace(key);
    const bool handled = QPushButton::event(&space);
    event->setAccepted(space.isAccepted());
    return handled;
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

QString ApplicationTitle()
{
    if (!StoredTitle().isEmpty())
        return StoredTitle();
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void SetApplicationTitle(const QString &title)
{
    StoredTitle() = title;
}

void ShowMessage(const QString &text)
{
    TMessageBox box(text);
    box.exec();
}

void LoadToolkitTranslations()
{
    // The programs speak Russian only, so the toolkit's own texts (a text box's context
    // menu, a message's button) do too, whatever the desktop's language.
    static QTranslator translator;
    if (translator.isEmpty()
        && translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
}

void RequireGraphicalSession(const char *program)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    }
    const QByteArray name = QFileInfo(QString::fromLocal8Bit(program)).fileName().toLocal8Bit();
    std::fprintf(stderr, "%s: нужен графический сеанс (X11 или Wayland) / needs a graphical "
                         "session (X11 or Wayland)\n", name.constData());
    std::exit(1);
}

void InitializeApplication()
{
    LoadToolkitTranslations();
    // Every program carries its own icon under this one resource name, so that its windows
    // show it without an icon theme (tests carry none); the desktop file name lets a Wayland
    // desktop match the windows with the program's menu entry and its icon.
    const QString icon = QStringLiteral(":/questionnaire/icon.svg");
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUESTIONNAIRE_ID_PREFIX ".")
                                        + QCoreApplication::applicationName());
    // One look on every desktop, so that controls keep their designed proportions.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Only the main window's closing ends a run; another window closed only hides.
    QApplication::setQuitOnLastWindowClosed(false);
}

int RunApplication(TForm &mainForm)
{
    QObject::connect(&mainForm, &TForm::Closed, qApp, [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::quit();
    });
    mainForm.show();
    return QApplication::exec();
}

} // namespace questionnaire
