// The controls of the windows, and the renderings they keep of what the style draws for them.
#include "windowlayer.h"
#include "windowlayer_p.h"

#include <QHash>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextDocument>

#include <cmath>

namespace questionnaire {

namespace {

void Place(QWidget *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
}

bool IsReturnKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool Unmodified(const QKeyEvent *event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The same key event with Space in place of Return or Enter.
QKeyEvent AsSpace(const QKeyEvent *event)
{
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers() & ~Qt::KeypadModifier,
                     QStringLiteral(" "), event->isAutoRepeat());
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
    WatchKeyboardFocus();
}

// A panel becomes pressable as something connects to its clicks; from then on Tab reaches it.
void TPanel::connectNotify(const QMetaMethod &signal)
{
    QLabel::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&TPanel::Click))
        setFocusPolicy(Qt::TabFocus);
}

bool TPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && Pressable()
        && IsReturnKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

// A key on a panel whose focus the respondent cannot be taken to see only shows the focus,
// as on every control.
void TPanel::keyPressEvent(QKeyEvent *event)
{
    if (!Pressable() || !IsPressKey(event) || !Unmodified(event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    if (!FocusActsOnKeys(this)) {
        ShowKeyboardFocus(this);
    } else if (!event->isAutoRepeat()) {
        m_keyDown = event->key();
    }
    event->accept();
}

// Like a button, a panel is pressed when the key that went down on it comes up.
void TPanel::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat() || event->key() != m_keyDown || !m_keyDown) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    m_keyDown = 0;
    event->accept();
    emit Click();
}

void TPanel::focusOutEvent(QFocusEvent *event)
{
    m_keyDown = 0;
    QLabel::focusOutEvent(event);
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

namespace {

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

// What the rendering of a control by the style depends on: besides the control's class,
// size, state, direction and colours, the style itself, and the resolution of the font,
// which sizes the style's indicators and frames, and the device pixels a pixel has.
struct TRenderingKey
{
    const QMetaObject *Class;
    const QStyle *Style;
    const QMetaObject *StyleClass;
    int FontDpi;
    QSize Size;
    QStyle::State State;
    Qt::LayoutDirection Direction;
    std::size_t Colours;
    qreal Ratio;

    friend bool operator==(const TRenderingKey &, const TRenderingKey &) = default;
};

std::size_t qHash(const TRenderingKey &key, std::size_t seed = 0)
{
    return qHashMulti(seed, key.Class, key.Style, key.StyleClass, key.FontDpi, key.Size.width(),
                      key.Size.height(), uint(key.State), int(key.Direction), key.Colours, key.Ratio);
}

// Paints what `draw` paints for the control from a copy kept for what the rendering depends
// on, drawing it only the first time. The style draws answer cells and holder frames as
// antialiased curves and stretched images, which would otherwise take most of the time of
// repainting a window of a hundred or more of them. The copies live in Qt's pixmap cache,
// which may drop one; it is then drawn again. At a ratio that is not a whole number a
// control may lie at a fraction of a device pixel, where the style draws it and a copy
// drawn at whole pixels could not be put, so there the style draws it each time.
template <typename Draw>
void PaintCached(QWidget *control, const QStyleOption &option, Draw draw)
{
    const qreal ratio = control->devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        QStylePainter painter(control);
        draw(painter);
        return;
    }
    static QHash<TRenderingKey, QPixmapCache::Key> kept;
    const QStyle *style = control->style();
    const TRenderingKey key{control->metaObject(), style, style->metaObject(), control->logicalDpiY(),
                            option.rect.size(), option.state, option.direction,
                            ColoursOf(option.palette), ratio};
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
        if (!checked)
            return;
        if (!m_confirmation.isEmpty())
            Announce(this, m_confirmation);
        emit Click();
    });
    WatchKeyboardFocus();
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

void TRadioButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool moves = MovesBetweenRows(key) || key == Qt::Key_Left || key == Qt::Key_Right;
    if (!Unmodified(event) || (!moves && key != Qt::Key_Space && key != Qt::Key_Select)) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    if (!FocusActsOnKeys(this)) {
        ShowKeyboardFocus(this);
        event->accept();
        return;
    }
    if (MovesBetweenRows(key)) {
        MoveBetweenRows(this, key);
        event->accept();
        return;
    }
    QRadioButton::keyPressEvent(event);
    // Qt hands Left and Right at the ends of the row on to the scroll box, which would
    // scroll the view away from the focus.
    if (moves && hasFocus()) {
        ShowKeyboardFocus(this);
        event->accept();
    }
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
    // A result is read, and at most typed into; the focus must not stay caught in it.
    setTabChangesFocus(true);
    m_ownText = lines.join(QLatin1Char('\n'));
    setPlainText(m_ownText);
    SetColor(clWindow);
    InstallAccessibleFactory();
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
    WatchKeyboardFocus();
}

void TButton::SetFont(const TFont &font)
{
    ApplyFont(this, font);
}

TButton *CreateButton(QWidget *parent, const TButtonDesign &design)
{
    auto *button = new TButton(parent, QString::fromLatin1(design.Name), design.Place,
                               ToQString(design.Caption));
    if (design.Font)
        button->SetFont(*design.Font);
    return button;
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

// Space, and Return and Enter, which come here as Space, on a button whose focus the
// respondent cannot be taken to see only show the focus; the button is not pressed, and its
// release then finds it up.
void TButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Select) && Unmodified(event) && !FocusActsOnKeys(this)) {
        if (!event->isAutoRepeat())
            ShowKeyboardFocus(this);
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace questionnaire
