// The controls: answer cells and their clicks, panels, the order memos stack in, and the
// renderings that cells and holders keep of what the style draws for them.
#include "windowlayer.h"
#include "questionnaire/testing/keys.h"
#include "questionnaire/testing/windowsystem.h"
#include "tst_layerfixtures.h"

#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace questionnaire;
using namespace questionnaire::layerfixtures;

namespace {

// A cell and a holder that tell the style option their paint events draw from.
class TCellProbe : public TRadioButton
{
public:
    using TRadioButton::TRadioButton;
    QStyleOptionButton Option() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return option;
    }
};

class THolderProbe : public TGroupBox
{
public:
    using TGroupBox::TGroupBox;
    QStyleOptionGroupBox Option() const
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        return option;
    }
};

enum class TLook { Plain, Checked, Pressed, KeyboardFocus, Disabled };

// What the control's own paint event draws, without its background or children, at the
// device-pixel ratio of its screen.
QImage Painted(QWidget *control)
{
    const qreal ratio = control->devicePixelRatioF();
    QPixmap pixmap(control->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    control->render(&pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the style draws for the control's option, straight into an image.
template <typename Draw>
QImage DrawnByTheStyle(QWidget *control, Draw draw)
{
    const qreal ratio = control->devicePixelRatioF();
    QImage image(control->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QStylePainter painter(&image, control);
    draw(painter);
    painter.end();
    return image;
}

} // namespace

Q_DECLARE_METATYPE(TLook)

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void radioClicksOnlyOnBecomingChecked();
    void programUncheckRaisesNothing();
    void checkingUnchecksOnlySiblings();
    void wholeCellTakesTheClick_data();
    void wholeCellTakesTheClick();
    void panelClicksAndTakesNoFocusFromAClick();
    void siblingsStackInCreationOrder();
    void keptRenderingsMatchTheStyle_data();
    void keptRenderingsMatchTheStyle();
    void keptRenderingsFollowWhatTheStyleDrawsWith_data();
    void keptRenderingsFollowWhatTheStyleDrawsWith();
};

void TestControls::initTestCase()
{
    questionnaire::testing::IgnoreOffscreenPlatformNotes();
}

void TestControls::radioClicksOnlyOnBecomingChecked()
{
    QWidget parent;
    Holder holder(&parent);
    QSignalSpy first(holder.cells[0], &TRadioButton::Click);
    QSignalSpy second(holder.cells[1], &TRadioButton::Click);
    parent.show();

    QTest::mouseClick(holder.cells[0], Qt::LeftButton);
    QCOMPARE(first.count(), 1);
    QTest::mouseClick(holder.cells[0], Qt::LeftButton);
    QCOMPARE(first.count(), 1);

    // The sibling is unchecked before the new cell's click is raised.
    bool firstWasUnchecked = false;
    connect(holder.cells[1], &TRadioButton::Click, this,
            [&] { firstWasUnchecked = !holder.cells[0]->Checked(); });
    QTest::mouseClick(holder.cells[1], Qt::LeftButton);
    QCOMPARE(second.count(), 1);
    QVERIFY(firstWasUnchecked);
    QCOMPARE(first.count(), 1);

    holder.cells[2]->SetChecked(true);
    QVERIFY(holder.cells[2]->Checked());
    QVERIFY(!holder.cells[1]->Checked());
}

void TestControls::programUncheckRaisesNothing()
{
    QWidget parent;
    Holder holder(&parent);
    holder.cells[1]->SetChecked(true);
    QSignalSpy spies[] = {QSignalSpy(holder.cells[0], &TRadioButton::Click),
                          QSignalSpy(holder.cells[1], &TRadioButton::Click),
                          QSignalSpy(holder.cells[2], &TRadioButton::Click)};

    holder.cells[1]->SetChecked(false);
    holder.cells[0]->SetChecked(false);
    for (TRadioButton *cell : holder.cells)
        QVERIFY(!cell->Checked());
    for (const QSignalSpy &spy : spies)
        QCOMPARE(spy.count(), 0);

    // The set stays exclusive after an uncheck.
    parent.show();
    QTest::mouseClick(holder.cells[0], Qt::LeftButton);
    QTest::mouseClick(holder.cells[2], Qt::LeftButton);
    QVERIFY(!holder.cells[0]->Checked());
    QVERIFY(holder.cells[2]->Checked());
}

void TestControls::checkingUnchecksOnlySiblings()
{
    QWidget parent;
    Holder a(&parent);
    Holder b(&parent);
    parent.show();
    QTest::mouseClick(a.cells[0], Qt::LeftButton);
    QTest::mouseClick(b.cells[2], Qt::LeftButton);
    QVERIFY(a.cells[0]->Checked());
    QVERIFY(b.cells[2]->Checked());
}

void TestControls::wholeCellTakesTheClick_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::newRow("top left corner") << QPoint(0, 0);
    QTest::newRow("top right corner") << QPoint(16, 0);
    QTest::newRow("bottom left corner") << QPoint(0, 16);
    QTest::newRow("bottom right corner") << QPoint(16, 16);
    QTest::newRow("centre") << QPoint(8, 8);
}

void TestControls::wholeCellTakesTheClick()
{
    QFETCH(QPoint, where);
    QWidget parent;
    Holder holder(&parent);
    QSignalSpy click(holder.cells[1], &TRadioButton::Click);
    parent.show();
    QTest::mouseClick(holder.cells[1], Qt::LeftButton, {}, where);
    QVERIFY(holder.cells[1]->Checked());
    QCOMPARE(click.count(), 1);
}

void TestControls::panelClicksAndTakesNoFocusFromAClick()
{
    QWidget parent;
    TPanel panel(&parent, QStringLiteral("Panel1"), QRect(0, 0, 100, 40), QStringLiteral("Далее"));
    QSignalSpy click(&panel, &TPanel::Click);
    parent.show();
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(99, 39));
    QCOMPARE(click.count(), 1);
    QTest::mouseClick(&panel, Qt::RightButton);
    QCOMPARE(click.count(), 1);
    // Pressable, it is reached by Tab, never by a click.
    QCOMPARE(panel.focusPolicy(), Qt::TabFocus);
}

void TestControls::siblingsStackInCreationOrder()
{
    QWidget parent;
    parent.resize(200, 200);
    const QRect place(0, 0, 100, 100);
    TMemo lowest(&parent, QStringLiteral("Memo1"), place, {QStringLiteral("1")});
    TMemo middle(&parent, QStringLiteral("Memo2"), place, {QStringLiteral("2")});
    TMemo uppermost(&parent, QStringLiteral("Memo3"), place, {QStringLiteral("3")});
    for (TMemo *memo : {&lowest, &middle, &uppermost})
        memo->hide();
    parent.show();

    auto seen = [&] {
        QWidget *child = parent.childAt(place.center());
        while (child && child->parentWidget() != &parent)
            child = child->parentWidget();
        return child;
    };
    middle.show();
    lowest.show();
    QCOMPARE(seen(), &middle);
    uppermost.show();
    QCOMPARE(seen(), &uppermost);
    uppermost.hide();
    middle.hide();
    middle.show();
    QCOMPARE(seen(), &middle);
}

void TestControls::keptRenderingsMatchTheStyle_data()
{
    QTest::addColumn<bool>("holder");
    QTest::addColumn<TLook>("look");
    QTest::newRow("cell plain") << false << TLook::Plain;
    QTest::newRow("cell checked") << false << TLook::Checked;
    QTest::newRow("cell pressed") << false << TLook::Pressed;
    QTest::newRow("cell focused by the keyboard") << false << TLook::KeyboardFocus;
    QTest::newRow("cell disabled") << false << TLook::Disabled;
    QTest::newRow("holder plain") << true << TLook::Plain;
    QTest::newRow("holder around the keyboard's focus") << true << TLook::KeyboardFocus;
    QTest::newRow("holder disabled") << true << TLook::Disabled;
}

// Each control is painted plain first, so that a kept rendering that left out what changes
// next would be reused for it.
void TestControls::keptRenderingsMatchTheStyle()
{
    QFETCH(bool, holder);
    QFETCH(TLook, look);
    TForm form(Design(QStringLiteral("Form1"), QRect(100, 100, 300, 200), QSize(280, 120)));
    auto *box = new THolderProbe(form.Client(), QStringLiteral("GroupBox1"), QRect(10, 10, 200, 33));
    auto *cell = new TCellProbe(box, QStringLiteral("RadioButton1"), QRect(24, 8, 17, 17));
    new TCellProbe(box, QStringLiteral("RadioButton2"), QRect(88, 8, 17, 17));
    QVERIFY(testing::ShowActive(&form));
    QWidget *control = holder ? static_cast<QWidget *>(box) : cell;
    Painted(control);

    switch (look) {
    case TLook::Plain:
        break;
    case TLook::Checked:
        cell->setChecked(true);
        break;
    case TLook::Pressed:
        cell->setDown(true);
        break;
    case TLook::KeyboardFocus:
        // At least once: the window opens with the focus on the cell, not given by a key.
        for (int i = 0; i == 0 || (i < 3 && !cell->hasFocus()); ++i)
            testing::PressKeyOn(&form, Qt::Key_Tab);
        QVERIFY(cell->hasFocus());
        QVERIFY(cell->Option().state.testFlag(QStyle::State_KeyboardFocusChange));
        break;
    case TLook::Disabled:
        control->setEnabled(false);
        break;
    }
    const QImage expected = holder
            ? DrawnByTheStyle(box, [box](QStylePainter &painter) {
                  painter.drawComplexControl(QStyle::CC_GroupBox, box->Option());
              })
            : DrawnByTheStyle(cell, [cell](QStylePainter &painter) {
                  painter.drawControl(QStyle::CE_RadioButton, cell->Option());
              });
    QCOMPARE(Painted(control), expected);
}

enum class TRenderingChange { None, Style, FontResolution, Ratio };

void TestControls::keptRenderingsFollowWhatTheStyleDrawsWith_data()
{
    QTest::addColumn<bool>("holder");
    QTest::addColumn<TRenderingChange>("change");
    for (const bool holder : {false, true}) {
        const char *control = holder ? "a holder" : "a cell";
        QTest::addRow("%s in its place", control) << holder << TRenderingChange::None;
        QTest::addRow("%s after the style changed", control) << holder << TRenderingChange::Style;
    }
    // The Windows style sizes a cell's indicator by the font's resolution; a holder's frame
    // is the same at any.
    QTest::newRow("a cell on a screen of another font resolution") << false << TRenderingChange::FontResolution;
    QTest::newRow("a cell on a screen of another device-pixel ratio") << false << TRenderingChange::Ratio;
    QTest::newRow("a holder on a screen of another device-pixel ratio") << true << TRenderingChange::Ratio;
}

// The kept renderings of answer cells and holder frames equal what the style draws for the
// same option at the same place in the window, at the screen's device-pixel ratio: a
// control at a place that falls between device pixels (at a ratio of 1.25), after the
// style has changed, and after the same control on a screen whose fonts have another
// resolution (screens of 96 and 192 dots per inch with scaling off) or whose pixels have
// another number of device pixels (screens of ratios 1 and 2).
void TestControls::keptRenderingsFollowWhatTheStyleDrawsWith()
{
    QFETCH(bool, holder);
    QFETCH(TRenderingChange, change);

    // A window holding one control at a place that falls between device pixels at 1.25.
    struct Window
    {
        explicit Window(bool holder, const QPoint &place)
        {
            window.setGeometry(QRect(place, QSize(60, 40)));
            if (holder)
                frame = new THolderProbe(&window, QStringLiteral("GroupBox1"), QRect(13, 7, 35, 25));
            else
                cell = new TCellProbe(&window, QStringLiteral("RadioButton1"), QRect(13, 7, 17, 17));
        }
        QWidget *Control() const { return cell ? static_cast<QWidget *>(cell) : frame; }
        // The control as the window paints it, over a white background.
        QImage Painted()
        {
            const qreal ratio = window.devicePixelRatioF();
            QPixmap pixmap(window.size() * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::white);
            window.render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
            return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        // What the style draws for the control's option at its place, over the same white.
        QImage DrawnByTheStyle() const
        {
            const qreal ratio = window.devicePixelRatioF();
            QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            QStylePainter painter(&image, Control());
            painter.translate(Control()->pos());
            painter.setClipRect(Control()->rect());
            if (cell) {
                const QStyleOptionButton option = cell->Option();
                cell->style()->drawControl(QStyle::CE_RadioButton, &option, &painter, cell);
            } else {
                const QStyleOptionGroupBox option = frame->Option();
                frame->style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, frame);
            }
            return image;
        }
        QWidget window;
        TCellProbe *cell = nullptr;
        THolderProbe *frame = nullptr;
    };

    QScreen *screen = QGuiApplication::primaryScreen();
    QScreen *other = nullptr;
    for (QScreen *candidate : QGuiApplication::screens()) {
        const bool differs = change == TRenderingChange::Ratio
                ? candidate->devicePixelRatio() != screen->devicePixelRatio()
                : candidate->logicalDotsPerInchY() != screen->logicalDotsPerInchY();
        if (differs)
            other = candidate;
    }
    if (change == TRenderingChange::FontResolution && !other)
        QSKIP("needs screens of two font resolutions, as offscreen-two-resolutions.json gives with scaling off");
    if (change == TRenderingChange::Ratio && !other)
        QSKIP("needs screens of two device-pixel ratios, as offscreen-two-screens.json gives");

    const std::unique_ptr<QStyle> windowsStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windowsStyle);
    Window first(holder, screen->geometry().topLeft() + QPoint(100, 100));
    if (change == TRenderingChange::FontResolution)
        first.Control()->setStyle(windowsStyle.get());
    first.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first.window));
    first.Painted();

    Window second(holder, (other ? other : screen)->geometry().topLeft() + QPoint(100, 100));
    switch (change) {
    case TRenderingChange::None:
        break;
    case TRenderingChange::Style:
        second.Control()->setStyle(windowsStyle.get());
        break;
    case TRenderingChange::FontResolution:
        second.Control()->setStyle(windowsStyle.get());
        second.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second.window));
        QCOMPARE(second.window.screen(), other);
        QVERIFY(second.Control()->logicalDpiY() != first.Control()->logicalDpiY());
        break;
    case TRenderingChange::Ratio:
        second.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second.window));
        QCOMPARE(second.window.screen(), other);
        QVERIFY(second.Control()->devicePixelRatioF() != first.Control()->devicePixelRatioF());
        break;
    }
    const QImage painted = second.Painted();
    const QImage expected = second.DrawnByTheStyle();
    // Laying a kept copy over the background may round a colour by one level; a copy out of
    // place, or drawn for another style, resolution or ratio, differs by far more.
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = painted.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))}) > 1;
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 of %2 device pixels differ from the style's own drawing at a ratio of %3")
                                                .arg(differing).arg(expected.width() * expected.height())
                                                .arg(second.window.devicePixelRatioF())));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
