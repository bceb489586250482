/*
 * Drives real windows, radio cells, panels, memos and message boxes through synthetic input and
 * checks what they report, where they lie and what they paint. A function whose name ends in _data
 * fills a table of rows, and the test of the same name then runs once for each row, fetching its
 * columns. The helpers at the top build a window design or a holder of three cells, count paint
 * events, and render a control in two ways: through its own paint event and through the style
 * directly, so that the two pictures can be compared. Tests that depend on focus or geometry first
 * wait until the window is exposed or active, because the platform settles both through events.
 * What is expected on the way, such as a range or a screen difference, is checked before the
 * result that rests on it.
 */
#include "forms.h"
#include "questionnaire/testing/testsupport.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

using namespace questionnaire;

namespace {

// The name doubles as the caption. A test that leaves out the content gets 100 x 100 with no
// scroll, smaller than the windows built here, so scrolling comes into play just where a test asks
// for it.
TFormDesign Design(const QString &name, const QRect &outer, const QSize &content = {100, 100},
                   const QPoint &scroll = {})
{
    TFormDesign design;
    design.Name = name;
    design.Caption = name;
    design.Outer = outer;
    design.Content = content;
    design.InitialScroll = scroll;
    return design;
}

// Counts the paint events that each widget receives.
class PaintCounter : public QObject
{
public:
    // A filter on the application object sees events before the widgets they are meant for, so no
    // widget has to be subclassed to be counted. Counting starts at construction, and Qt drops the
    // filter when this object is destroyed.
    PaintCounter() { qApp->installEventFilter(this); }
    int Of(const QWidget *widget) const
    {
        // The pointer serves as a key and is not followed. A widget that has had no paint event
        // has no entry and gives 0.
        const auto found = counts.find(widget);
        return found == counts.end() ? 0 : found->second;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        // Returning false lets the event go on to its widget; true would swallow the paint and
        // leave the control undrawn.
        return false;
    }

private:
    std::map<const QObject *, int> counts;
};

// Three cells in one holder, as an item's answer cells are laid out.
struct Holder
{
    // The cells are children of the box, which deletes them. A holder has to be declared after its
    // parent widget: it is then destroyed first and takes itself out of the parent's children, so
    // that the parent does not try to delete a member.
    explicit Holder(QWidget *parent)
        : box(parent, QStringLiteral("GroupBox1"), QRect(0, 0, 200, 40))
    {
        for (int i = 0; i < 3; ++i) {
            // The cells are 17 x 17 and start at x = 10, 70 and 130, which leaves a gap of 43
            // pixels between neighbours inside the 200-pixel box.
            cells[i] = new TRadioButton(&box, QStringLiteral("RadioButton%1").arg(i + 1),
                                        QRect(10 + 60 * i, 8, 17, 17));
        }
    }
    TGroupBox box;
    TRadioButton *cells[3];
};

// A cell and a holder that tell the style option their paint events draw from.
class TCellProbe : public TRadioButton
{
public:
    using TRadioButton::TRadioButton;
    // initStyleOption is protected in Qt's controls, so a subclass is needed to reach it. The
    // option carries the state at the moment of the call, such as checked, pressed or focused, so
    // it has to be taken after the state was set.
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

// The states in which a control's own painting is compared with the style's. The rows for a holder
// leave out Checked and Pressed, which are states of a cell.
enum class TLook { Plain, Checked, Pressed, KeyboardFocus, Disabled };

// What the control's own paint event draws, without its background or children, at the
// device-pixel ratio of its screen.
QImage Painted(QWidget *control)
{
    // The pixmap is made in device pixels and then told its ratio, so painting still uses the
    // control's own coordinates: a 17 x 17 cell at ratio 2 gives 34 x 34 device pixels.
    const qreal ratio = control->devicePixelRatioF();
    QPixmap pixmap(control->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    // Empty flags replace the default ones, which would draw the window background and the
    // children too. An empty region stands for the whole widget.
    control->render(&pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
    // Comparing two QImages takes the pixel format into account, so this is brought to the format
    // that DrawnByTheStyle uses.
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
    // Made with the control, the painter takes its style, palette and font, so the caller's draw
    // function passes just the option.
    QStylePainter painter(&image, control);
    draw(painter);
    // Painting has to end before the return: the result is made while the local painter still
    // exists, and an image should not be handed on with a painter active on it.
    painter.end();
    return image;
}

} // namespace

// Lets a TLook be stored in a test table's column. The macro specialises a template of Qt's own,
// so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(TLook)

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through the meta-object: private slots run in the order declared
    // here, while initTestCase runs before them all and the _data slots run as part of their
    // tests.
    void initTestCase();
    void radioClicksOnlyOnBecomingChecked();
    void programUncheckRaisesNothing();
    void checkingUnchecksOnlySiblings();
    void wholeCellTakesTheClick_data();
    void wholeCellTakesTheClick();
    void panelClicksAndTakesNoFocusFromAClick();
    void siblingsStackInCreationOrder();
    void windowHasItsOuterGeometry();
    void initialScrollIsLoweredToTheRange_data();
    void initialScrollIsLoweredToTheRange();
    void userGeometryIsLeftAlone_data();
    void userGeometryIsLeftAlone();
    void showingVisibleWindowNeitherRaisesNorActivates();
    void closingOtherWindowOnlyHides();
    void closingMainWindowEndsTheRun();
    void messageHasOneButtonAndBlocksInput();

    void windowIsFittedIntoTheArea_data();
    void windowIsFittedIntoTheArea();
    void windowLargerThanTheScreenFitsAndScrolls();
    void returnAndEnterPressAFocusedButton();
    void windowKeysGiveWayToAFocusedButton_data();
    void windowKeysGiveWayToAFocusedButton();
    void heldKeyRunsItsWindowKeyCommandOnce_data();
    void heldKeyRunsItsWindowKeyCommandOnce();
    void panelsTellWhatTheyAre();
    void toolkitTextsAreRussian();
    void fontsFollowTheWindowsScreen();
    void heldChangesRepaintEachControlOnce();
    void keptRenderingsMatchTheStyle_data();
    void keptRenderingsMatchTheStyle();
    void spaceAnswersAtOnceOnlyAFocusSeen_data();
    void spaceAnswersAtOnceOnlyAFocusSeen();
    void openingScrollHoldsUntilScrolled_data();
    void openingScrollHoldsUntilScrolled();
    void reducedWindowOpensAtTheEndItsDesignShows_data();
    void reducedWindowOpensAtTheEndItsDesignShows();
    void keptRenderingsFollowWhatTheStyleDrawsWith_data();
    void keptRenderingsFollowWhatTheStyleDrawsWith();
};

void TestForms::radioClicksOnlyOnBecomingChecked()
{
    QWidget parent;
    Holder holder(&parent);
    QSignalSpy first(holder.cells[0], &TRadioButton::Click);
    QSignalSpy second(holder.cells[1], &TRadioButton::Click);
    parent.show();

    QTest::mouseClick(holder.cells[0], Qt::LeftButton);
    QCOMPARE(first.count(), 1);
    // A second click on a checked cell changes nothing, so the count stays at 1.
    QTest::mouseClick(holder.cells[0], Qt::LeftButton);
    QCOMPARE(first.count(), 1);

    // The sibling is unchecked before the new cell's click is raised.
    bool firstWasUnchecked = false;
    // The handler reads the sibling's state while the click is being raised, which shows the order
    // and not just the final state. The flag starts false, so the test also fails if the handler
    // never runs.
    connect(holder.cells[1], &TRadioButton::Click, this,
            [&] { firstWasUnchecked = !holder.cells[0]->Checked(); });
    QTest::mouseClick(holder.cells[1], Qt::LeftButton);
    QCOMPARE(second.count(), 1);
    QVERIFY(firstWasUnchecked);
    QCOMPARE(first.count(), 1);

    // Checking from the program keeps the set exclusive as a mouse click does: cell 1, checked by
    // the click above, has to give way.
    holder.cells[2]->SetChecked(true);
    QVERIFY(holder.cells[2]->Checked());
    QVERIFY(!holder.cells[1]->Checked());
}

void TestForms::programUncheckRaisesNothing()
{
    QWidget parent;
    Holder holder(&parent);
    // Checked before the spies exist, so whatever this raises is not counted against the unchecks
    // below.
    holder.cells[1]->SetChecked(true);
    QSignalSpy spies[] = {QSignalSpy(holder.cells[0], &TRadioButton::Click),
                          QSignalSpy(holder.cells[1], &TRadioButton::Click),
                          QSignalSpy(holder.cells[2], &TRadioButton::Click)};

    // In Qt a checked button of an auto-exclusive set ignores a plain setChecked(false).
    // SetChecked has to get past that and leave the set with no cell checked, without raising a
    // click.
    holder.cells[1]->SetChecked(false);
    // This cell was not checked at all, which covers the uncheck that changes nothing.
    holder.cells[0]->SetChecked(false);
    for (TRadioButton *cell : holder.cells)
        QVERIFY(!cell->Checked());
    for (const QSignalSpy &spy : spies)
        QCOMPARE(spy.count(), 0);

    // The set stays exclusive after an uncheck.
    parent.show();
    // If the uncheck had left exclusivity switched off, the first cell would still be checked
    // after the second click.
    QTest::mouseClick(holder.cells[0], Qt::LeftButton);
    QTest::mouseClick(holder.cells[2], Qt::LeftButton);
    QVERIFY(!holder.cells[0]->Checked());
    QVERIFY(holder.cells[2]->Checked());
}

void TestForms::checkingUnchecksOnlySiblings()
{
    QWidget parent;
    Holder a(&parent);
    Holder b(&parent);
    parent.show();
    // Both boxes have the same rectangle, so b covers a. The click is sent straight to the given
    // widget and not to whatever lies uppermost at that point, so the cell in a still receives it.
    QTest::mouseClick(a.cells[0], Qt::LeftButton);
    QTest::mouseClick(b.cells[2], Qt::LeftButton);
    // Were the cells exclusive across the whole window and not within their own box, the click in
    // b would have unchecked this one.
    QVERIFY(a.cells[0]->Checked());
    QVERIFY(b.cells[2]->Checked());
}

void TestForms::wholeCellTakesTheClick_data()
{
    // A cell is 17 x 17, so its last row and column have the coordinate 16. Qt's radio button
    // leaves the area that takes a click to the style, and the corners are where a cell relying on
    // that could miss one.
    QTest::addColumn<QPoint>("where");
    QTest::newRow("top left corner") << QPoint(0, 0);
    QTest::newRow("top right corner") << QPoint(16, 0);
    QTest::newRow("bottom left corner") << QPoint(0, 16);
    QTest::newRow("bottom right corner") << QPoint(16, 16);
    QTest::newRow("centre") << QPoint(8, 8);
}

void TestForms::wholeCellTakesTheClick()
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

void TestForms::panelClicksAndTakesNoFocusFromAClick()
{
    QWidget parent;
    TPanel panel(&parent, QStringLiteral("Panel1"), QRect(0, 0, 100, 40), QStringLiteral("Далее"));
    QSignalSpy click(&panel, &TPanel::Click);
    parent.show();
    // The point (99, 39) is the last pixel of a 100 x 40 panel, so the click area reaches to the
    // very edge.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(99, 39));
    QCOMPARE(click.count(), 1);
    // The right button must not press the panel, so the count stays at 1.
    QTest::mouseClick(&panel, Qt::RightButton);
    QCOMPARE(click.count(), 1);
    // Pressable, it is reached by Tab, never by a click.
    QCOMPARE(panel.focusPolicy(), Qt::TabFocus);
}

void TestForms::siblingsStackInCreationOrder()
{
    QWidget parent;
    parent.resize(200, 200);
    const QRect place(0, 0, 100, 100);
    // The three memos share one rectangle, so the one found at its centre is the uppermost of
    // those shown.
    TMemo lowest(&parent, QStringLiteral("Memo1"), place, {QStringLiteral("1")});
    TMemo middle(&parent, QStringLiteral("Memo2"), place, {QStringLiteral("2")});
    TMemo uppermost(&parent, QStringLiteral("Memo3"), place, {QStringLiteral("3")});
    for (TMemo *memo : {&lowest, &middle, &uppermost})
        memo->hide();
    parent.show();

    auto seen = [&] {
        // childAt skips hidden widgets and returns the deepest child, which for a memo is a widget
        // inside it. The loop climbs to the direct child of the parent, and a null result is
        // passed on as it is.
        QWidget *child = parent.childAt(place.center());
        while (child && child->parentWidget() != &parent)
            child = child->parentWidget();
        return child;
    };
    // The middle memo is shown before the lowest one. If showing a memo raised it, the lowest
    // would now cover the middle one.
    middle.show();
    lowest.show();
    QCOMPARE(seen(), &middle);
    uppermost.show();
    QCOMPARE(seen(), &uppermost);
    // Hiding and showing again must not change a memo's place in the order either.
    uppermost.hide();
    middle.hide();
    middle.show();
    QCOMPARE(seen(), &middle);
}

void TestForms::windowHasItsOuterGeometry()
{
    TForm form(Design(QStringLiteral("Form1"), QRect(174, 49, 400, 300)));
    form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The platform may frame and place the window after it is exposed, so the comparison is
    // retried until it holds or times out. The design's rectangle counts the frame, which is why
    // frameGeometry and not geometry is compared.
    QTRY_COMPARE(form.frameGeometry(), QRect(174, 49, 400, 300));
    // The menu bar takes its height from the client area, above the controls.
    QVERIFY(form.Client()->mapTo(&form, QPoint(0, 0)).y() > 0);
}

void TestForms::initialScrollIsLoweredToTheRange_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("lowered");
    // The content is 1000 pixels high in a window of 300, so the range is at least 700: 50 lies
    // inside it and 5000 far beyond.
    QTest::newRow("inside the range") << 50 << false;
    QTest::newRow("beyond the range") << 5000 << true;
}

void TestForms::initialScrollIsLoweredToTheRange()
{
    QFETCH(int, asked);
    QFETCH(bool, lowered);
    TForm form(Design(QStringLiteral("Form1"), QRect(0, 0, 300, 300), QSize(280, 1000),
                      QPoint(0, asked)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QScrollBar *bar = form.ScrollBox()->verticalScrollBar();
    // The range is the content's height less the part that is visible, so it depends on the frame
    // and is worked out from the viewport and not written as a number.
    QCOMPARE(bar->maximum(), 1000 - form.ScrollBox()->viewport()->height());
    QCOMPARE(bar->value(), lowered ? bar->maximum() : asked);
}

// What a user may do to a window after it has opened, one step for each row of the test below.
enum class TUserStep { Maximize, FullScreen, Move, Resize, MaximizeAndRestore };

void TestForms::userGeometryIsLeftAlone_data()
{
    QTest::addColumn<TUserStep>("step");
    QTest::newRow("maximized, it fills the available area") << TUserStep::Maximize;
    QTest::newRow("full screen, it covers the screen") << TUserStep::FullScreen;
    QTest::newRow("moved, it stays where it was put") << TUserStep::Move;
    QTest::newRow("resized, it keeps its new size") << TUserStep::Resize;
    QTest::newRow("maximized and restored, it is back at its place") << TUserStep::MaximizeAndRestore;
}

void TestForms::userGeometryIsLeftAlone()
{
    QFETCH(TUserStep, step);
    const QRect designed(60, 40, 300, 250);
    const QPoint scroll(40, 500);
    // The content is large enough for the position to stay valid at any size used here. On a
    // screen of 1280 x 1024 even a full-screen view leaves ranges of at least 2000 - 1280 = 720
    // and 2000 - 1024 = 976, above 40 and 500, so a changed position cannot be blamed on the
    // range.
    TForm form(Design(QStringLiteral("Form1"), designed, QSize(2000, 2000), scroll));
    form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The opening has to be settled before the user's step, or the form's own placing could be
    // taken for a failure to leave the step alone.
    QTRY_COMPARE(form.frameGeometry(), designed);
    const QScrollBar *horizontal = form.ScrollBox()->horizontalScrollBar();
    const QScrollBar *vertical = form.ScrollBox()->verticalScrollBar();
    QCOMPARE(QPoint(horizontal->value(), vertical->value()), scroll);

    const QRect screen = form.screen()->geometry();
    const QRect available = form.screen()->availableGeometry();
    switch (step) {
    case TUserStep::Maximize:
        form.showMaximized();
        QTRY_COMPARE(form.frameGeometry(), available);
        break;
    case TUserStep::FullScreen:
        form.showFullScreen();
        QTRY_COMPARE(form.frameGeometry(), screen);
        break;
    case TUserStep::Move:
        // The window goes from (60, 40) to (150, 110). The size is not touched.
        form.move(designed.topLeft() + QPoint(90, 70));
        QTRY_COMPARE(form.frameGeometry().topLeft(), designed.topLeft() + QPoint(90, 70));
        break;
    case TUserStep::Resize:
        // resize sets the size without the frame, and the frame itself does not change, so the
        // outer size grows by the same amount: from 300 x 250 to 420 x 330.
        form.resize(form.size() + QSize(120, 80));
        QTRY_COMPARE(form.frameGeometry().size(), designed.size() + QSize(120, 80));
        break;
    case TUserStep::MaximizeAndRestore:
        form.showMaximized();
        QTRY_COMPARE(form.frameGeometry(), available);
        // Back to normal, the window must return to the designed rectangle, which shows that
        // maximizing did not overwrite the place it restores to.
        form.showNormal();
        QTRY_COMPARE(form.frameGeometry(), designed);
        break;
    }
    // Lets adjustments that are still queued take effect. The scroll position and the full-screen
    // or maximized geometry are then checked once more, since a late fitting step would show up
    // here.
    QCoreApplication::processEvents();
    QCOMPARE(QPoint(horizontal->value(), vertical->value()), scroll);
    if (step == TUserStep::FullScreen)
        QCOMPARE(form.frameGeometry(), screen);
    else if (step == TUserStep::Maximize)
        QCOMPARE(form.frameGeometry(), available);
}

void TestForms::showingVisibleWindowNeitherRaisesNorActivates()
{
    TForm main(Design(QStringLiteral("Form1"), QRect(0, 0, 400, 400)));
    TForm other(Design(QStringLiteral("Form2"), QRect(50, 50, 200, 200)));
    main.show();
    other.SetVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // The other window was shown last, so the main one is made active first; otherwise the check
    // below could not tell a window newly activated from one that was active all along.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // The window is visible already, so this call must leave the active window as it is. Events
    // are processed afterwards because a change of activation would arrive through them.
    other.SetVisible(true);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &main);
    QVERIFY(other.Visible());
}

void TestForms::closingOtherWindowOnlyHides()
{
    TForm main(Design(QStringLiteral("Form1"), QRect(0, 0, 400, 400)));
    // A QPointer turns null when its object is deleted, so it tells a window that was hidden on
    // closing from one that closing destroyed.
    QPointer<TForm> other = new TForm(Design(QStringLiteral("Form2"), QRect(50, 50, 200, 200)));
    main.show();
    other->show();
    QVERIFY(other->close());
    QVERIFY(other);
    QVERIFY(!other->Visible());
    QVERIFY(main.Visible());
    // The window has no parent and outlives its closing, so the test deletes it itself.
    delete other;
}

void TestForms::closingMainWindowEndsTheRun()
{
    TForm main(Design(QStringLiteral("Form1"), QRect(0, 0, 400, 400)));
    TForm other(Design(QStringLiteral("Form2"), QRect(50, 50, 200, 200)));
    // Runs as soon as RunApplication has started the event loop. The other window is shown first,
    // so the run has to end through the main window's closing and not because the last open window
    // went away.
    QTimer::singleShot(0, &other, [&] {
        other.show();
        main.close();
    });
    // A run that does not end would hang the test; after five seconds it is made to return 1,
    // which fails the comparison with 0.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(RunApplication(main), 0);
    QVERIFY(!other.isVisible());
    QVERIFY(!main.isVisible());
}

void TestForms::messageHasOneButtonAndBlocksInput()
{
    TForm main(Design(QStringLiteral("Form1"), QRect(0, 0, 400, 400)));
    main.show();
    bool seen = false;
    // ShowMessage does not return until the box is closed, so the checks are queued beforehand and
    // run inside the box's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // A failed check inside the lambda leaves just the lambda. This flag lets the outer
        // function notice that the box was never found.
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("tst_forms"));
        QCOMPARE(box->text(), QStringLiteral("Автор: ученик 10 класса"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // The distance is the sum of the horizontal and vertical offsets. Two pixels are allowed,
        // as the centre of a rectangle with an even side is rounded to a whole pixel.
        const QPoint offCentre = box->geometry().center() - box->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString::number(offCentre.manhattanLength())));
        // Closes the box, and with that lets ShowMessage return.
        box->button(QMessageBox::Ok)->click();
    });
    // If a check above fails, the button is not clicked. Closing whatever box is still modal after
    // five seconds lets the test go on and report the failure.
    QTimer::singleShot(5000, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    ShowMessage(QStringLiteral("Автор: ученик 10 класса"));
    QVERIFY(seen);
}

void TestForms::windowIsFittedIntoTheArea_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("fitted");
    // An area below a 30-pixel panel at the top of a 1280 x 1024 screen.
    QTest::newRow("inside stays") << QRect(174, 49, 814, 681) << QRect(174, 49, 814, 681);
    // The area starts at y = 30 and is 994 high, so it ends at 1024. A window that just fills it
    // must not be moved or reduced.
    QTest::newRow("filling the area stays") << QRect(0, 30, 1280, 994) << QRect(0, 30, 1280, 994);
    // The right edge would lie at 600 + 913 = 1513, past 1280, so x becomes 1280 - 913 = 367 and
    // the size is kept.
    QTest::newRow("past the right edge moves left") << QRect(600, 100, 913, 535) << QRect(367, 100, 913, 535);
    // The bottom would lie at 600 + 630 = 1230, past 1024, so y becomes 1024 - 630 = 394.
    QTest::newRow("past the bottom moves up") << QRect(0, 600, 1026, 630) << QRect(0, 394, 1026, 630);
    QTest::newRow("above the area moves down") << QRect(305, 6, 701, 726) << QRect(305, 30, 701, 726);
    QTest::newRow("left of the screen moves right") << QRect(-50, 100, 400, 300) << QRect(0, 100, 400, 300);
    // A height of 1200 does not fit into 994. It is cut to 994, which leaves y = 30 as the one
    // possible place, while x and the width stay as they are.
    QTest::newRow("too tall is reduced") << QRect(100, 100, 800, 1200) << QRect(100, 30, 800, 994);
    QTest::newRow("too large is reduced both ways") << QRect(10, 10, 2000, 1500) << QRect(0, 30, 1280, 994);
}

void TestForms::windowIsFittedIntoTheArea()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, fitted);
    QCOMPARE(FitIntoArea(outer, QRect(0, 30, 1280, 994)), fitted);
}

void TestForms::windowLargerThanTheScreenFitsAndScrolls()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Larger than the available area in both directions whatever the screen's size, so the form
    // has to reduce itself both ways.
    const QRect outer(100, 50, available.width() + 300, available.height() + 200);
    TForm form(Design(QStringLiteral("Form1"), outer, QSize(outer.width() - 20, outer.height() + 500)));
    form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    // The button ends at 460 + 40 = 500 pixels below the designed height, exactly at the bottom
    // edge of the content, so it is the last thing to scroll into view.
    auto *bottom = new TButton(form.Client(), QStringLiteral("Button1"),
                               QRect(0, outer.height() + 460, 200, 40), QStringLiteral("Далее"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.frameGeometry(), available);

    // Every part of the content can be scrolled into view, down to its last control.
    QScrollArea *box = form.ScrollBox();
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
    const QRect seen = box->viewport()->rect();
    // The mapped point lies one row below the button. QRect::bottom gives the last row inside the
    // rectangle, hence the + 1: the two meet when the button's end lies exactly at the view's
    // edge.
    QCOMPARE(bottom->mapTo(box->viewport(), QPoint(0, bottom->height())).y(), seen.bottom() + 1);
    QCOMPARE(form.Client()->mapTo(box->viewport(), QPoint(form.Client()->width(), 0)).x(), seen.right() + 1);
}

void TestForms::returnAndEnterPressAFocusedButton()
{
    TForm form(Design(QStringLiteral("Form1"), QRect(0, 0, 300, 200)));
    TButton button(form.Client(), QStringLiteral("Button1"), QRect(0, 0, 100, 30), QStringLiteral("Результат"));
    QSignalSpy clicked(&button, &QPushButton::clicked);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The keys are meant for the control with the focus, so the button needs it before the first
    // key is sent.
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    // Keypad Enter is a key of its own, sent with the keypad modifier as a keyboard would send it.
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 2);
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(clicked.count(), 3);
    // Held down, it clicks once, on release, as with Space.
    QTest::keyPress(&button, Qt::Key_Return);
    // The press alone puts the button down and leaves the count at 3; the release raises the
    // fourth click.
    QVERIFY(button.isDown());
    QCOMPARE(clicked.count(), 3);
    QTest::keyRelease(&button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 4);
}

void TestForms::windowKeysGiveWayToAFocusedButton_data()
{
    QTest::addColumn<bool>("panel");
    QTest::newRow("a push button") << false;
    QTest::newRow("a pressable panel") << true;
}

void TestForms::windowKeysGiveWayToAFocusedButton()
{
    QFETCH(bool, panel);
    TForm form(Design(QStringLiteral("Form1"), QRect(0, 0, 300, 200)));
    const QRect place(0, 0, 100, 30);
    // The cast gives both branches of the conditional the common type QWidget. The button belongs
    // to the form's client, which deletes it.
    QWidget *button = panel
            ? static_cast<QWidget *>(new TPanel(form.Client(), QStringLiteral("Panel1"), place, QStringLiteral("Далее")))
            : new TButton(form.Client(), QStringLiteral("Button1"), place, QStringLiteral("Выход"));
    TRadioButton cell(form.Client(), QStringLiteral("RadioButton1"), QRect(0, 50, 17, 17));
    // A shortcut normally takes its key before the focused widget does. A focused button therefore
    // has to claim Return for itself, and must leave Escape to the command.
    QSignalSpy command(form.AddKeyCommand({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}), &QShortcut::activated);
    // Listening to a panel's clicks is what makes it pressable.
    QSignalSpy clicked = panel ? QSignalSpy(static_cast<TPanel *>(button), &TPanel::Click)
                               : QSignalSpy(static_cast<TButton *>(button), &QPushButton::clicked);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // setFocus works whatever the focus policy is, so it also reaches the panel, which takes focus
    // by Tab and not by a click.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(command.count(), 0);
    QTest::keyClick(button, Qt::Key_Escape);
    QCOMPARE(command.count(), 1);

    cell.setFocus();
    // A cell does not claim Return, so the window's command runs: its count goes from 1, left by
    // Escape, to 2. The button's count stays at 1.
    QTest::keyClick(&cell, Qt::Key_Return);
    // Keypad Enter is left to the screen reader.
    QTest::keyClick(&cell, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(command.count(), 2);
    QCOMPARE(clicked.count(), 1);
}

void TestForms::heldKeyRunsItsWindowKeyCommandOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("F10, the menu bar's") << int(Qt::Key_F10);
}

// A key held down in the window where it went down runs the window's key command for it
// once, as it goes down; its auto-repeats run nothing, and F10 leaves the menu bar open.
void TestForms::heldKeyRunsItsWindowKeyCommandOnce()
{
    QFETCH(int, key);
    TForm form(Design(QStringLiteral("Form1"), QRect(0, 0, 300, 200)));
    QAction *first = form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    TRadioButton cell(form.Client(), QStringLiteral("RadioButton1"), QRect(0, 50, 17, 17));
    // The window brings a shortcut for F10 of its own, which the search below has to find, so no
    // command is added for that key.
    if (key != Qt::Key_F10)
        form.AddKeyCommand({Qt::Key(key)});
    QShortcut *command = nullptr;
    // The shortcut is looked up by its key among the form's children, which works alike for a
    // command added here and for the one the form makes itself.
    for (QShortcut *shortcut : form.findChildren<QShortcut *>()) {
        if (shortcut->keys().contains(QKeySequence(key)))
            command = shortcut;
    }
    QVERIFY(command);
    QSignalSpy ran(command, &QShortcut::activated);
    QVERIFY(testing::ShowActive(&form));
    // The focus lies on a control that takes none of these keys.
    QCOMPARE(QApplication::focusWidget(), &cell);

    // Sent to the native window and not to a widget, the key goes the way of a real key press,
    // through the shortcuts first and then to the control with the focus.
    QTest::keyPress(form.windowHandle(), Qt::Key(key));
    testing::RepeatAndReleaseKeyOn(&form, Qt::Key(key), 5);
    QCOMPARE(ran.count(), 1);
    if (key == Qt::Key_F10) {
        QVERIFY(form.menuBar()->hasFocus());
        // Pressed once, F10 opens the menu bar at its first command. A repeat that ran the command
        // again could close it, which this check and the focus check would show.
        QCOMPARE(form.menuBar()->activeAction(), first);
    }
}

void TestForms::panelsTellWhatTheyAre()
{
    QWidget parent;
    // Three kinds of panel are told apart by what they hold and by who listens: a text without a
    // listener, a panel without text that holds a cell, and a text whose clicks are listened to.
    TPanel text(&parent, QStringLiteral("Panel1"), QRect(0, 0, 100, 40), QStringLiteral("Вопросы"));
    TPanel holder(&parent, QStringLiteral("Panel2"), QRect(0, 40, 100, 40));
    TRadioButton cell(&holder, QStringLiteral("RadioButton1"), QRect(8, 8, 17, 17));
    TPanel next(&parent, QStringLiteral("Panel3"), QRect(0, 80, 100, 40), QStringLiteral("Далее"));
    // Connecting the spy gives the panel a listener, so it has to come before the role is asked
    // for.
    QSignalSpy click(&next, &TPanel::Click);

    // The interface belongs to Qt's accessibility cache, so it is not deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&text);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Вопросы"));
    // A panel that cannot be pressed offers a screen reader no action.
    QVERIFY(accessible->actionInterface()->actionNames().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(&holder)->role(), QAccessible::Grouping);

    accessible = QAccessible::queryAccessibleInterface(&next);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Далее"));
    QVERIFY(accessible->state().focusable);
    // A press from a screen reader has to raise the same Click as the mouse.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(click.count(), 1);
    QCOMPARE(next.focusPolicy(), Qt::TabFocus);
}

void TestForms::toolkitTextsAreRussian()
{
    // The translations have to be in place first, because the menu and the message box fetch their
    // texts when they are created.
    LoadToolkitTranslations();
    TMemo memo(nullptr, QStringLiteral("Memo1"), QRect(0, 0, 100, 100), {QStringLiteral("Текст")});
    // createStandardContextMenu hands the menu over to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
    QStringList commands;
    for (const QAction *action : menu->actions()) {
        // A command's text may carry its shortcut after a tab, which depends on the platform. Just
        // the part before the tab is kept, and separators have no text to compare.
        if (!action->isSeparator())
            commands << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QCOMPARE(commands, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                    "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));

    // The Russian translation keeps the message's button as "OK".
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}

// The bitmap face stays where a window lies on a screen of ratio 1, beside one of ratio 2.
void TestForms::fontsFollowTheWindowsScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Gives the first screen with exactly this ratio, or null if there is none. Exact comparison
    // is sound here, since 1 and 2 are represented exactly.
    const auto withRatio = [&screens](qreal ratio) -> QScreen * {
        const auto found = std::find_if(screens.begin(), screens.end(),
                                        [ratio](const QScreen *s) { return s->devicePixelRatio() == ratio; });
        return found == screens.end() ? nullptr : *found;
    };
    QScreen *plainScreen = withRatio(1);
    QScreen *denseScreen = withRatio(2);
    if (!plainScreen || !denseScreen)
        QSKIP("needs a screen of ratio 1 and one of ratio 2, as offscreen-two-screens.json gives");
    // An offset into the screen, so that each window lies on the intended screen and away from its
    // edges.
    const QPoint inside(100, 100);
    TForm plain(Design(QStringLiteral("Form1"), QRect(plainScreen->geometry().topLeft() + inside, QSize(300, 200))));
    TForm dense(Design(QStringLiteral("Form2"), QRect(denseScreen->geometry().topLeft() + inside, QSize(300, 200))));
    const TPanel *plainPanel = CreatePanel(plain.Client(), {"Panel1", "Далее", {0, 0, 100, 30}});
    const TPanel *densePanel = CreatePanel(dense.Client(), {"Panel1", "Далее", {0, 0, 100, 30}});
    plain.show();
    dense.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain) && QTest::qWaitForWindowExposed(&dense));
    QCOMPARE(plain.screen(), plainScreen);
    QCOMPARE(dense.screen(), denseScreen);
    // QFontInfo tells the font really in use. QFont would give back the family asked for, even if
    // another had been put in its place.
    QCOMPARE(QFontInfo(plainPanel->font()).family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(QFontInfo(densePanel->font()).family(), QStringLiteral("Tahoma"));

    // Moving the window must change the font of a panel that already exists, without the panel
    // being made anew.
    plain.windowHandle()->setScreen(denseScreen);
    QCOMPARE(QFontInfo(plainPanel->font()).family(), QStringLiteral("Tahoma"));
}

// A reset shows rows and unchecks cells while the repaints are held; afterwards every
// control that changed is painted, and none twice, whether its holder is a plain group
// box or an opaque panel.
void TestForms::heldChangesRepaintEachControlOnce()
{
    TForm form(Design(QStringLiteral("Form1"), QRect(100, 100, 400, 200), QSize(380, 120)));
    Holder box(form.Client());
    auto *panel = new TPanel(form.Client(), QStringLiteral("Panel1"), QRect(0, 50, 200, 40));
    // With a colour of its own the panel paints its background, which is the opaque case; the
    // group box above is the plain one.
    panel->SetColor(clYellow);
    auto *panelCell = new TRadioButton(panel, QStringLiteral("RadioButton4"), QRect(10, 8, 17, 17));
    auto *statement = new TPanel(form.Client(), QStringLiteral("Panel2"), QRect(200, 50, 100, 40),
                                 QStringLiteral("Суждение"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Two cells are checked and the rows hidden before counting starts, so the block below has
    // real changes to make. Processing the events afterwards gets the paints that belong to this
    // preparation out of the way.
    box.cells[1]->SetChecked(true);
    panelCell->SetChecked(true);
    for (QWidget *row : std::initializer_list<QWidget *>{&box.box, panel, statement})
        row->hide();
    QCoreApplication::processEvents();

    PaintCounter painted;
    {
        // Repaints are held for the lifetime of this object, so the inner block sets their extent:
        // its end releases them, and the paint events are looked for after that.
        const TRepaintOnce repaintOnce(form);
        for (QWidget *row : std::initializer_list<QWidget *>{&box.box, panel, statement})
            row->show();
        box.cells[1]->SetChecked(false);
        panelCell->SetChecked(false);
    }
    // Waits for the first paint of one control, then processes events once more, so that a second
    // paint still under way is counted too.
    QTRY_VERIFY(painted.Of(statement) > 0);
    QCoreApplication::processEvents();

    for (QWidget *control : std::initializer_list<QWidget *>{&box.box, box.cells[0], box.cells[1],
                                                              panel, panelCell, statement}) {
        // Updates have to be enabled again on each control, or it would stay frozen after the
        // reset.
        QVERIFY2(control->updatesEnabled(), qPrintable(control->objectName()));
        // Exactly one is asked for: 0 means that a control which changed was left out, and 2 that
        // a child was painted both by itself and along with its holder.
        QVERIFY2(painted.Of(control) == 1, qPrintable(QStringLiteral("%1 painted %2 times")
                         .arg(control->objectName()).arg(painted.Of(control))));
    }
    QVERIFY(!box.cells[1]->Checked());
    QVERIFY(!panelCell->Checked());
}

void TestForms::keptRenderingsMatchTheStyle_data()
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
void TestForms::keptRenderingsMatchTheStyle()
{
    QFETCH(bool, holder);
    QFETCH(TLook, look);
    TForm form(Design(QStringLiteral("Form1"), QRect(100, 100, 300, 200), QSize(280, 120)));
    auto *box = new THolderProbe(form.Client(), QStringLiteral("GroupBox1"), QRect(10, 10, 200, 33));
    auto *cell = new TCellProbe(box, QStringLiteral("RadioButton1"), QRect(24, 8, 17, 17));
    // A second cell makes an exclusive set and gives the keyboard's focus another place to go. The
    // box deletes it.
    new TCellProbe(box, QStringLiteral("RadioButton2"), QRect(88, 8, 17, 17));
    QVERIFY(testing::ShowActive(&form));
    QWidget *control = holder ? static_cast<QWidget *>(box) : cell;
    // The result is not needed. The call makes a rendering of the plain look that could be reused
    // wrongly for the look set next.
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
        // Focus alone does not show how it was reached. Without this flag the style may leave out
        // the focus mark, and the row would compare the plain look once more.
        QVERIFY(cell->Option().state.testFlag(QStyle::State_KeyboardFocusChange));
        break;
    case TLook::Disabled:
        control->setEnabled(false);
        break;
    }
    // The style draws into the image at the control's own origin and without children, the same
    // extent that Painted covers, so the two can be compared pixel by pixel.
    const QImage expected = holder
            ? DrawnByTheStyle(box, [box](QStylePainter &painter) {
                  painter.drawComplexControl(QStyle::CC_GroupBox, box->Option());
              })
            : DrawnByTheStyle(cell, [cell](QStylePainter &painter) {
                  painter.drawControl(QStyle::CE_RadioButton, cell->Option());
              });
    QCOMPARE(Painted(control), expected);
}

void TestForms::spaceAnswersAtOnceOnlyAFocusSeen_data()
{
    QTest::addColumn<bool>("outOfView");
    QTest::addColumn<bool>("activatedAgain");
    QTest::addColumn<int>("spaces");
    QTest::newRow("held as the window opens, in view: at once") << false << false << 1;
    // Out of view, the first Space brings the cell into view and answers nothing; the second one
    // answers it.
    QTest::newRow("held as the window opens, out of view: shown first") << true << false << 2;
    QTest::newRow("given back as the window is activated again: shown first") << false << true << 2;
}

// A cell that has the focus as its window opens, or gets it back as the window is activated
// again, takes the Spaces given, the last of them answering it.
void TestForms::spaceAnswersAtOnceOnlyAFocusSeen()
{
    QFETCH(bool, outOfView);
    QFETCH(bool, activatedAgain);
    QFETCH(int, spaces);
    // The holder takes up the first 40 rows of the content, so opening at a scroll of 500 leaves
    // its cells above the visible part.
    TForm form(Design(QStringLiteral("Form1"), QRect(100, 100, 300, 200), QSize(280, 1000),
                      QPoint(0, outOfView ? 500 : 0)));
    Holder holder(form.Client());
    TRadioButton *cell = holder.cells[0];
    // Set before the window is shown, the focus is remembered by the window and takes effect when
    // it becomes active.
    cell->setFocus();
    QSignalSpy click(cell, &TRadioButton::Click);
    QVERIFY(testing::ShowActive(&form));
    if (activatedAgain) {
        TForm other(Design(QStringLiteral("Form2"), QRect(500, 100, 200, 200)));
        QVERIFY(testing::ShowActive(&other));
        // The other window still exists here, so the form gets its focus back through activation
        // and not because its rival was closed.
        QVERIFY(testing::ShowActive(&form));
    }
    QCOMPARE(QApplication::focusWidget(), cell);
    // Makes sure that the row's starting point holds; a cell in view by chance would turn the
    // two-Space case into the one-Space case.
    QCOMPARE(testing::LiesInView(cell, form.ScrollBox()), !outOfView);
    for (int space = 1; space <= spaces; ++space) {
        testing::PressKeyOn(&form, Qt::Key_Space);
        // With two Spaces the count is 0 after the first and 1 after the second; with one it is 1
        // at once. In both cases the cell has to be in view after each Space.
        QCOMPARE(click.count(), space == spaces ? 1 : 0);
        QVERIFY(testing::LiesInView(cell, form.ScrollBox()));
    }
}

void TestForms::initTestCase()
{
    questionnaire::testing::IgnoreOffscreenPlatformNotes();
}

void TestForms::openingScrollHoldsUntilScrolled_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("asked beyond the range, it stays at the end") << 5000 << true;
    // The range ends somewhere between 700 and 800, as the test checks, so 700 is a position the
    // window can really show, yet close enough to the end to be pushed down by a small
    // enlargement.
    QTest::newRow("asked near the end, it stays where asked") << 700 << false;
}

// A window manager may resize a window just shown more than once, a little larger and
// back, before it has framed it; the view opens where it was asked to all the same. Once
// anything else has scrolled it, a resize only lowers it to what the range allows.
void TestForms::openingScrollHoldsUntilScrolled()
{
    QFETCH(int, asked);
    QFETCH(bool, atEnd);
    TForm form(Design(QStringLiteral("Form1"), QRect(100, 100, 300, 300), QSize(280, 1000), QPoint(0, asked)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QScrollBar *bar = form.ScrollBox()->verticalScrollBar();
    const QSize opened = form.size();
    QVERIFY(bar->maximum() > 700 && bar->maximum() < 800);
    const auto resizedOnTheWay = [&form, &opened] {
        // Growing the window by 150 shortens the range by as much: a maximum of 740, say, drops to
        // 590 and pushes the bar below 700. Back at the opening size it has to stand at 700 again.
        // Events are processed after each resize, so that the two are not merged into one.
        form.resize(opened + QSize(0, 150));
        QCoreApplication::processEvents();
        form.resize(opened);
        QCoreApplication::processEvents();
    };
    resizedOnTheWay();
    QCOMPARE(bar->value(), atEnd ? bar->maximum() : asked);

    // Counts as scrolling by something other than the opening, so the position asked at first must
    // no longer be restored. 100 lies inside the range at both sizes, so nothing lowers it.
    form.ScrollBox()->verticalScrollBar()->setValue(100);
    resizedOnTheWay();
    QCOMPARE(bar->value(), 100);
}

void TestForms::reducedWindowOpensAtTheEndItsDesignShows_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QPoint>("asked");
    QTest::addColumn<bool>("fromDesignedEnd");
    QTest::addColumn<bool>("rightEnd");
    QTest::addColumn<bool>("bottomEnd");
    // The offscreen screen is 1280 x 1024, so that each design is reduced in one direction.
    // Where `fromDesignedEnd`, the position asked is counted from the end of the range the
    // design's own size has.
    const QSize tall(400, 1200);
    const QSize wide(1500, 300);
    QTest::newRow("asked at the end of the designed height, it opens at the bottom")
            << tall << QSize(380, 2000) << QPoint(0, 0) << true << false << true;
    // One pixel above the designed end is an ordinary position, so it is kept as asked and not
    // drawn to the new end.
    QTest::newRow("asked a pixel short of the designed end, it opens there")
            << tall << QSize(380, 2000) << QPoint(0, -1) << true << false << false;
    QTest::newRow("asked far beyond the designed height, it opens at the bottom")
            << tall << QSize(380, 2000) << QPoint(0, 5000) << false << false << true;
    QTest::newRow("asked inside the designed height, it opens where asked")
            << tall << QSize(380, 2000) << QPoint(0, 300) << false << false << false;
    // The content is lower than the designed window and was to be seen whole, so its range is
    // empty and position 0 is its start and its end at once. In height the end wins; in the row
    // for the width below, the start does.
    QTest::newRow("designed to show the whole height, it opens at the bottom")
            << tall << QSize(380, 1100) << QPoint(0, 0) << false << false << true;
    QTest::newRow("asked at the end of the designed width, it opens at the right")
            << wide << QSize(2500, 250) << QPoint(0, 0) << true << true << false;
    QTest::newRow("designed to show the whole width, it opens at the left")
            << wide << QSize(1450, 250) << QPoint(0, 0) << false << false << false;
}

void TestForms::reducedWindowOpensAtTheEndItsDesignShows()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, content);
    QFETCH(QPoint, asked);
    QFETCH(bool, fromDesignedEnd);
    QFETCH(bool, rightEnd);
    QFETCH(bool, bottomEnd);
    // The design's range is the content less the view the design's outer size leaves: the
    // same frame, menu bar and scroll bars as the reduced window has.
    if (fromDesignedEnd) {
        // A first window with the same design shows how much room the frame, menu bar and scroll
        // bars take. That depends on the style and platform, so it is measured and not assumed.
        TForm probe(Design(QStringLiteral("Form1"), QRect(QPoint(0, 0), outer), content));
        probe.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        // The measurement is valid once the window has been reduced, so the test waits until its
        // size differs from the design's.
        QTRY_VERIFY(probe.frameGeometry().size() != outer);
        const QSize chrome = probe.frameGeometry().size() - probe.ScrollBox()->viewport()->size();
        // If the frame and bars took 60 pixels of the height, a designed height of 1200 would
        // leave a view of 1140, and a content of 2000 a range of 860. An offset of -1 from the
        // table then asks for 859.
        const QSize designedRange = content - (outer - chrome);
        const bool wide = outer.width() > probe.screen()->availableGeometry().width();
        asked += wide ? QPoint(designedRange.width(), 0) : QPoint(0, designedRange.height());
    }
    TForm form(Design(QStringLiteral("Form1"), QRect(QPoint(0, 0), outer), content, asked));
    form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    QTRY_VERIFY(available.contains(form.frameGeometry()));

    // Reduced, the window has more to scroll than its design in the direction it lost.
    const QScrollBar *horizontal = form.ScrollBox()->horizontalScrollBar();
    const QScrollBar *vertical = form.ScrollBox()->verticalScrollBar();
    // Each design is too large in one direction, and the bar of that direction is the one that has
    // gained range.
    const QScrollBar *reduced = outer.width() > available.width() ? horizontal : vertical;
    QVERIFY(reduced->maximum() > 0);
    // The expected end is the reduced window's own maximum, which lies beyond the end of the
    // design; otherwise the position asked has to be kept unchanged.
    QCOMPARE(horizontal->value(), rightEnd ? horizontal->maximum() : asked.x());
    QCOMPARE(vertical->value(), bottomEnd ? vertical->maximum() : asked.y());
}

// What differs between the first control, whose rendering may be kept, and the second, which is
// painted after it.
enum class TRenderingChange { None, Style, FontResolution, Ratio };

void TestForms::keptRenderingsFollowWhatTheStyleDrawsWith_data()
{
    QTest::addColumn<bool>("holder");
    QTest::addColumn<TRenderingChange>("change");
    for (const bool holder : {false, true}) {
        // addRow formats the row's name, so one loop gives both kinds of control their rows.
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
void TestForms::keptRenderingsFollowWhatTheStyleDrawsWith()
{
    QFETCH(bool, holder);
    QFETCH(TRenderingChange, change);

    // A window holding one control at a place that falls between device pixels at 1.25.
    struct Window
    {
        // At a ratio of 1.25 the place (13, 7) falls on device pixel (16.25, 8.75). A rendering
        // kept for a whole-pixel place would be visibly shifted there.
        explicit Window(bool holder, const QPoint &place)
        {
            window.setGeometry(QRect(place, QSize(60, 40)));
            if (holder)
                frame = new THolderProbe(&window, QStringLiteral("GroupBox1"), QRect(13, 7, 35, 25));
            else
                cell = new TCellProbe(&window, QStringLiteral("RadioButton1"), QRect(13, 7, 17, 17));
        }
        // Exactly one of the two pointers is set, by the constructor. The window owns the control,
        // so nothing is deleted here.
        QWidget *Control() const { return cell ? static_cast<QWidget *>(cell) : frame; }
        // The control as the window paints it, over a white background.
        QImage Painted()
        {
            const qreal ratio = window.devicePixelRatioF();
            QPixmap pixmap(window.size() * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::white);
            // Just the children are drawn, not the window's own background, so the white filled in
            // above stays around and behind the control.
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
            // Repeats what the window does for a child: the origin moves to the child's place, and
            // drawing is cut off at its rectangle.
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
        // Screens are compared with the primary one, where the first window opens. If several
        // differ, the last one is taken.
        if (differs)
            other = candidate;
    }
    if (change == TRenderingChange::FontResolution && !other)
        QSKIP("needs screens of two font resolutions, as offscreen-two-resolutions.json gives with scaling off");
    if (change == TRenderingChange::Ratio && !other)
        QSKIP("needs screens of two device-pixel ratios, as offscreen-two-screens.json gives");

    // setStyle does not take ownership. The style is declared before both windows, so it is
    // destroyed after the controls that use it.
    const std::unique_ptr<QStyle> windowsStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windowsStyle);
    Window first(holder, screen->geometry().topLeft() + QPoint(100, 100));
    // In this case both controls get the Windows style, so that the font resolution is the one
    // thing in which they differ.
    if (change == TRenderingChange::FontResolution)
        first.Control()->setStyle(windowsStyle.get());
    first.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first.window));
    // Painted just to have a rendering kept; the second control must then reuse it where nothing
    // has changed and must not where something has.
    first.Painted();

    // A control of the same kind and size at the same place in its window, so that only the row's
    // change tells it from the first.
    Window second(holder, (other ? other : screen)->geometry().topLeft() + QPoint(100, 100));
    switch (change) {
    case TRenderingChange::None:
        break;
    case TRenderingChange::Style:
        second.Control()->setStyle(windowsStyle.get());
        break;
    case TRenderingChange::FontResolution:
        second.Control()->setStyle(windowsStyle.get());
        // The window has to be shown to be really on the other screen. The checks that follow make
        // sure that the resolution differs, or the comparison would prove nothing.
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
            // Adds 1 for a pixel whose largest channel difference is above 1: differences of 1, 0,
            // 1 and 0 count as equal, while 0, 2, 0 and 0 count as a differing pixel.
            differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))}) > 1;
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 of %2 device pixels differ from the style's own drawing at a ratio of %3")
                                                .arg(differing).arg(expected.width() * expected.height())
                                                .arg(second.window.devicePixelRatioF())));
}

// Supplies a main function that creates the QApplication and runs the tests. The moc file included
// after it is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestForms)
#include "tst_forms.moc"
