// The window: its outer geometry and where it lies, the scroll box and the view it opens
// with, fitting into the screen, fonts that follow the window's screen, and the repaint
// hold.
#include "windowlayer.h"
#include "questionnaire/testing/windowsystem.h"
#include "tst_layerfixtures.h"

#include <QApplication>
#include <QFontInfo>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <initializer_list>
#include <map>

using namespace questionnaire;
using namespace questionnaire::layerfixtures;

namespace {

// Counts the paint events that each widget receives.
class PaintCounter : public QObject
{
public:
    // An event filter on the application sees an event before the widget it is meant for, so one
    // counter covers all the windows of a test. It counts from its construction on; what was
    // painted earlier does not show. Qt drops the filter when the counter is destroyed.
    PaintCounter() { qApp->installEventFilter(this); }
    // A widget with no entry has not been painted since the counter was made and gives 0; the
    // lookup adds no entry.
    int Of(const QWidget *widget) const
    {
        const auto found = counts.find(widget);
        return found == counts.end() ? 0 : found->second;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        // False passes the event on, so that counting changes nothing about the painting.
        return false;
    }

private:
    // The keys serve as addresses only and are not dereferenced here. No entry is ever removed, so
    // the counter is meant to live no longer than the widgets it is asked about.
    std::map<const QObject *, int> counts;
};

} // namespace

// Qt Test runs each private slot as a test, with a slot named with the suffix _data supplying the
// rows for the test of the same name. initTestCase runs once before the others. Each test builds
// its own windows, so that no state passes from one to the next.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowHasItsOuterGeometry();
    void initialScrollIsLoweredToTheRange_data();
    void initialScrollIsLoweredToTheRange();
    void userGeometryIsLeftAlone_data();
    void userGeometryIsLeftAlone();
    void showingVisibleWindowNeitherRaisesNorActivates();
    void closingOtherWindowOnlyHides();
    void windowIsFittedIntoTheArea_data();
    void windowIsFittedIntoTheArea();
    void windowLargerThanTheScreenFitsAndScrolls();
    void fontsFollowTheWindowsScreen();
    void heldChangesRepaintEachControlOnce();
    void openingScrollHoldsUntilScrolled_data();
    void openingScrollHoldsUntilScrolled();
    void reducedWindowOpensAtTheEndItsDesignShows_data();
    void reducedWindowOpensAtTheEndItsDesignShows();
};

void TestWindow::initTestCase()
{
    questionnaire::testing::IgnoreOffscreenPlatformNotes();
}

void TestWindow::windowHasItsOuterGeometry()
{
    TForm form(Design(QStringLiteral("Form1"), QRect(174, 49, 400, 300)));
    form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The comparison is retried because the window system may tell the frame's margins only after
    // the window is mapped; the form then places itself a second time, from its moveEvent.
    QTRY_COMPARE(form.frameGeometry(), QRect(174, 49, 400, 300));
    // The menu bar takes its height from the client area, above the controls.
    QVERIFY(form.Client()->mapTo(&form, QPoint(0, 0)).y() > 0);
}

void TestWindow::initialScrollIsLoweredToTheRange_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("lowered");
    QTest::newRow("inside the range") << 50 << false;
    // The window is 300 pixels high and the content 1000, so the range ends at 700 or somewhat
    // above: 50 lies inside it and 5000 far beyond.
    QTest::newRow("beyond the range") << 5000 << true;
}

void TestWindow::initialScrollIsLoweredToTheRange()
{
    QFETCH(int, asked);
    QFETCH(bool, lowered);
    TForm form(Design(QStringLiteral("Form1"), QRect(0, 0, 300, 300), QSize(280, 1000),
                      QPoint(0, asked)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QScrollBar *bar = form.ScrollBox()->verticalScrollBar();
    // The scroll box does not resize its content, so the range is the content's height less the
    // height of the view. The expected end is worked out from the real viewport, whatever the
    // frame and scroll bars take.
    QCOMPARE(bar->maximum(), 1000 - form.ScrollBox()->viewport()->height());
    QCOMPARE(bar->value(), lowered ? bar->maximum() : asked);
}

// What a user may do to a window after it has opened. Each step has its row in the test below,
// which checks that the form does not put its design geometry or its opening scroll position back
// afterwards.
enum class TUserStep { Maximize, FullScreen, Move, Resize, MaximizeAndRestore };

void TestWindow::userGeometryIsLeftAlone_data()
{
    QTest::addColumn<TUserStep>("step");
    QTest::newRow("maximized, it fills the available area") << TUserStep::Maximize;
    QTest::newRow("full screen, it covers the screen") << TUserStep::FullScreen;
    QTest::newRow("moved, it stays where it was put") << TUserStep::Move;
    QTest::newRow("resized, it keeps its new size") << TUserStep::Resize;
    QTest::newRow("maximized and restored, it is back at its place") << TUserStep::MaximizeAndRestore;
}

void TestWindow::userGeometryIsLeftAlone()
{
    QFETCH(TUserStep, step);
    const QRect designed(60, 40, 300, 250);
    // The position must stay reachable at the largest size a step gives. Content of 2000 x 2000 in
    // a view of 1280 x 1024 still scrolls by 720 and 976, so that 40 and 500 are not lowered by
    // the range and any change comes from the form.
    const QPoint scroll(40, 500);
    TForm form(Design(QStringLiteral("Form1"), designed, QSize(2000, 2000), scroll));
    form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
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
        // move() places the frame's corner, not the client area's, so the corner goes from (60,
        // 40) to (150, 110).
        form.move(designed.topLeft() + QPoint(90, 70));
        QTRY_COMPARE(form.frameGeometry().topLeft(), designed.topLeft() + QPoint(90, 70));
        break;
    case TUserStep::Resize:
        // resize() sets the client area while the test compares the frame. The frame's margins
        // stay the same, so both grow by the same amount: the frame from 300 x 250 to 420 x 330.
        form.resize(form.size() + QSize(120, 80));
        QTRY_COMPARE(form.frameGeometry().size(), designed.size() + QSize(120, 80));
        break;
    case TUserStep::MaximizeAndRestore:
        form.showMaximized();
        QTRY_COMPARE(form.frameGeometry(), available);
        // The window must come back to its designed frame through the window system's own record
        // of it; the form does not apply its design again on a change of state.
        form.showNormal();
        QTRY_COMPARE(form.frameGeometry(), designed);
        break;
    }
    // Events still queued could make the form place itself late, as it does while it waits for a
    // frame. They are run first, and then the scroll position and the two screen-filling
    // geometries are checked once more.
    QCoreApplication::processEvents();
    QCOMPARE(QPoint(horizontal->value(), vertical->value()), scroll);
    if (step == TUserStep::FullScreen)
        QCOMPARE(form.frameGeometry(), screen);
    else if (step == TUserStep::Maximize)
        QCOMPARE(form.frameGeometry(), available);
}

void TestWindow::showingVisibleWindowNeitherRaisesNorActivates()
{
    TForm main(Design(QStringLiteral("Form1"), QRect(0, 0, 400, 400)));
    TForm other(Design(QStringLiteral("Form2"), QRect(50, 50, 200, 200)));
    main.show();
    other.SetVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // The second window is already visible but must not be the active one, or the next call could
    // not be seen to leave the activation alone.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // SetVisible compares the wish with the present state and does nothing where they agree, so
    // that no second show reaches the window.
    other.SetVisible(true);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &main);
    QVERIFY(other.Visible());
}

void TestWindow::closingOtherWindowOnlyHides()
{
    TForm main(Design(QStringLiteral("Form1"), QRect(0, 0, 400, 400)));
    // The guarded pointer turns null if closing deletes the window, which the check after close()
    // relies on. The window is made on the heap for the same reason: deletion has to be possible
    // for the test to notice it.
    QPointer<TForm> other = new TForm(Design(QStringLiteral("Form2"), QRect(50, 50, 200, 200)));
    main.show();
    other->show();
    QVERIFY(other->close());
    QVERIFY(other);
    QVERIFY(!other->Visible());
    QVERIFY(main.Visible());
    // Closing has left the object alive and it has no parent, so the test deletes it.
    delete other;
}

void TestWindow::windowIsFittedIntoTheArea_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("fitted");
    // An area below a 30-pixel panel at the top of a 1280 x 1024 screen.
    QTest::newRow("inside stays") << QRect(174, 49, 814, 681) << QRect(174, 49, 814, 681);
    // An area equal to the window counts as containing it, so the rectangle is returned unchanged.
    QTest::newRow("filling the area stays") << QRect(0, 30, 1280, 994) << QRect(0, 30, 1280, 994);
    // The left edge may lie at most at 1280 - 913 = 367, so 600 is lowered to 367. The size fits
    // and stays.
    QTest::newRow("past the right edge moves left") << QRect(600, 100, 913, 535) << QRect(367, 100, 913, 535);
    // The area's last row is 1023, so the top may lie at most at 1024 - 630 = 394.
    QTest::newRow("past the bottom moves up") << QRect(0, 600, 1026, 630) << QRect(0, 394, 1026, 630);
    QTest::newRow("above the area moves down") << QRect(305, 6, 701, 726) << QRect(305, 30, 701, 726);
    QTest::newRow("left of the screen moves right") << QRect(-50, 100, 400, 300) << QRect(0, 100, 400, 300);
    // The size is reduced before the position is clamped: the height goes from 1200 to 994, which
    // leaves 30 as the only possible top. The width fits, so the left edge stays at 100.
    QTest::newRow("too tall is reduced") << QRect(100, 100, 800, 1200) << QRect(100, 30, 800, 994);
    QTest::newRow("too large is reduced both ways") << QRect(10, 10, 2000, 1500) << QRect(0, 30, 1280, 994);
}

void TestWindow::windowIsFittedIntoTheArea()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, fitted);
    QCOMPARE(FitIntoArea(outer, QRect(0, 30, 1280, 994)), fitted);
}

void TestWindow::windowLargerThanTheScreenFitsAndScrolls()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Larger than the free area in both directions, so that the fitted frame must equal that area
    // exactly, its corner included.
    const QRect outer(100, 50, available.width() + 300, available.height() + 200);
    TForm form(Design(QStringLiteral("Form1"), outer, QSize(outer.width() - 20, outer.height() + 500)));
    form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    // The button ends at the outer height + 460 + 40, which is the content's height of outer
    // height + 500. Its lower edge is therefore the content's lower edge. The client area owns it
    // as its parent.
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
    // The mapped point lies one pixel below the button, while QRect::bottom() is the last row
    // inside the view; hence the 1 added. The same holds for the right edge in the next check.
    QCOMPARE(bottom->mapTo(box->viewport(), QPoint(0, bottom->height())).y(), seen.bottom() + 1);
    QCOMPARE(form.Client()->mapTo(box->viewport(), QPoint(form.Client()->width(), 0)).x(), seen.right() + 1);
}

// The bitmap face stays where a window lies on a screen of ratio 1, beside one of ratio 2.
void TestWindow::fontsFollowTheWindowsScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Gives the first screen with exactly this ratio, or null where there is none, in which case
    // the test is skipped.
    const auto withRatio = [&screens](qreal ratio) -> QScreen * {
        const auto found = std::find_if(screens.begin(), screens.end(),
                                        [ratio](const QScreen *s) { return s->devicePixelRatio() == ratio; });
        return found == screens.end() ? nullptr : *found;
    };
    QScreen *plainScreen = withRatio(1);
    QScreen *denseScreen = withRatio(2);
    if (!plainScreen || !denseScreen)
        QSKIP("needs a screen of ratio 1 and one of ratio 2, as offscreen-two-screens.json gives");
    // The offset keeps the centre of each window on its intended screen, since the form looks up
    // the screen by the centre of the design's outer rectangle.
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
    // QFontInfo names the face that is really used, where QFont would only name the one asked for.
    QCOMPARE(QFontInfo(plainPanel->font()).family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(QFontInfo(densePanel->font()).family(), QStringLiteral("Tahoma"));

    // The form connects to the native window's screenChanged when it is first shown, so the window
    // has to be open by now. The signal runs the font change directly, and the comparison needs no
    // waiting.
    plain.windowHandle()->setScreen(denseScreen);
    QCOMPARE(QFontInfo(plainPanel->font()).family(), QStringLiteral("Tahoma"));
}

// A reset shows rows and unchecks cells while the repaints are held; afterwards every
// control that changed is painted, and none twice, whether its holder is a plain group
// box or an opaque panel.
void TestWindow::heldChangesRepaintEachControlOnce()
{
    TForm form(Design(QStringLiteral("Form1"), QRect(100, 100, 400, 200), QSize(380, 120)));
    Holder box(form.Client());
    auto *panel = new TPanel(form.Client(), QStringLiteral("Panel1"), QRect(0, 50, 200, 40));
    panel->SetColor(clYellow);
    auto *panelCell = new TRadioButton(panel, QStringLiteral("RadioButton4"), QRect(10, 8, 17, 17));
    auto *statement = new TPanel(form.Client(), QStringLiteral("Panel2"), QRect(200, 50, 100, 40),
                                 QStringLiteral("Суждение"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Both cells are checked beforehand, so that unchecking them under the hold is a real change
    // that asks for a repaint.
    box.cells[1]->SetChecked(true);
    panelCell->SetChecked(true);
    // The rows must be hidden before the hold is made, because its constructor collects the
    // controls that are hidden at that moment. It passes over a container such as the panel, which
    // has a cell inside.
    for (QWidget *row : std::initializer_list<QWidget *>{&box.box, panel, statement})
        row->hide();
    // Paint events left from the setup are delivered before the counter exists, or they would be
    // counted as well.
    QCoreApplication::processEvents();

    PaintCounter painted;
    {
        // Its destructor, at the end of this block, turns the updates back on and thereby asks for
        // the repaint. The block must close before the counts are read.
        const TRepaintOnce repaintOnce(form);
        for (QWidget *row : std::initializer_list<QWidget *>{&box.box, panel, statement})
            row->show();
        box.cells[1]->SetChecked(false);
        panelCell->SetChecked(false);
    }
    QTRY_VERIFY(painted.Of(statement) > 0);
    // The wait above ends at the first paint. A second one, if it is queued, must arrive before
    // the counts are compared with 1.
    QCoreApplication::processEvents();

    // The first cell was not changed itself, but it is shown again with its box and so must be
    // painted once too.
    for (QWidget *control : std::initializer_list<QWidget *>{&box.box, box.cells[0], box.cells[1],
                                                              panel, panelCell, statement}) {
        // A control whose updates stayed off would never be painted again, so each one is checked
        // for having been released.
        QVERIFY2(control->updatesEnabled(), qPrintable(control->objectName()));
        QVERIFY2(painted.Of(control) == 1, qPrintable(QStringLiteral("%1 painted %2 times")
                         .arg(control->objectName()).arg(painted.Of(control))));
    }
    QVERIFY(!box.cells[1]->Checked());
    QVERIFY(!panelCell->Checked());
}

void TestWindow::openingScrollHoldsUntilScrolled_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("asked beyond the range, it stays at the end") << 5000 << true;
    // This lies inside the range at the opening size but beyond it once the window is 150 pixels
    // higher, which makes it the harder row.
    QTest::newRow("asked near the end, it stays where asked") << 700 << false;
}

// A window manager may resize a window just shown more than once, a little larger and
// back, before it has framed it; the view opens where it was asked to all the same. Once
// anything else has scrolled it, a resize only lowers it to what the range allows.
void TestWindow::openingScrollHoldsUntilScrolled()
{
    QFETCH(int, asked);
    QFETCH(bool, atEnd);
    TForm form(Design(QStringLiteral("Form1"), QRect(100, 100, 300, 300), QSize(280, 1000), QPoint(0, asked)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QScrollBar *bar = form.ScrollBox()->verticalScrollBar();
    const QSize opened = form.size();
    // Guards the numbers the test rests on. With the end between 700 and 800, the larger window's
    // range ends between 550 and 650: the position 700 is lowered on the way and must be restored,
    // while 100 stays reachable throughout.
    QVERIFY(bar->maximum() > 700 && bar->maximum() < 800);
    // Events are run after each resize, so that the scroll bars see both ranges; two resizes in a
    // row could otherwise cancel out unseen. While the opening position is held, each change of
    // range applies it again.
    const auto resizedOnTheWay = [&form, &opened] {
        form.resize(opened + QSize(0, 150));
        QCoreApplication::processEvents();
        form.resize(opened);
        QCoreApplication::processEvents();
    };
    resizedOnTheWay();
    QCOMPARE(bar->value(), atEnd ? bar->maximum() : asked);

    // A value set from outside the form's own scrolling ends the hold. From here on a resize must
    // not bring the opening position back.
    form.ScrollBox()->verticalScrollBar()->setValue(100);
    resizedOnTheWay();
    QCOMPARE(bar->value(), 100);
}

void TestWindow::reducedWindowOpensAtTheEndItsDesignShows_data()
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
    // The offset is added to the end of the designed range, which the test measures first. The
    // window opens at its own end, which lies further down than the design's.
    QTest::newRow("asked at the end of the designed height, it opens at the bottom")
            << tall << QSize(380, 2000) << QPoint(0, 0) << true << false << true;
    // One pixel less no longer reaches the designed end, so the position is taken literally. This
    // row pins the comparison to the exact pixel.
    QTest::newRow("asked a pixel short of the designed end, it opens there")
            << tall << QSize(380, 2000) << QPoint(0, -1) << true << false << false;
    QTest::newRow("asked far beyond the designed height, it opens at the bottom")
            << tall << QSize(380, 2000) << QPoint(0, 5000) << false << false << true;
    // The design shows at most 1200 of 2000 pixels, so its range is at least 800 and 300 lies well
    // inside it.
    QTest::newRow("asked inside the designed height, it opens where asked")
            << tall << QSize(380, 2000) << QPoint(0, 300) << false << false << false;
    // The designed range is 0 here, and a position of 0 already reaches its end; the reduced
    // window therefore opens at the bottom.
    QTest::newRow("designed to show the whole height, it opens at the bottom")
            << tall << QSize(380, 1100) << QPoint(0, 0) << false << false << true;
    QTest::newRow("asked at the end of the designed width, it opens at the right")
            << wide << QSize(2500, 250) << QPoint(0, 0) << true << true << false;
    // Across, a designed range of 0 does not count as reaching the end, unlike down: the window
    // keeps the left edge in view.
    QTest::newRow("designed to show the whole width, it opens at the left")
            << wide << QSize(1450, 250) << QPoint(0, 0) << false << false << false;
}

void TestWindow::reducedWindowOpensAtTheEndItsDesignShows()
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
        // A first window of the same design, opened only to measure what surrounds the view. It is
        // gone before the window under test is made.
        TForm probe(Design(QStringLiteral("Form1"), QRect(QPoint(0, 0), outer), content));
        probe.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        // The frame must have been reduced before it is measured.
        QTRY_VERIFY(probe.frameGeometry().size() != outer);
        const QSize chrome = probe.frameGeometry().size() - probe.ScrollBox()->viewport()->size();
        // For example, if frame, menu bar and scroll bars took 60 pixels down, the design would
        // show 1200 - 60 = 1140 of 2000 pixels. Its range would end at 860, and the offsets 0 and
        // -1 would ask for 860 and 859.
        const QSize designedRange = content - (outer - chrome);
        const bool wide = outer.width() > probe.screen()->availableGeometry().width();
        // Only the direction in which the design exceeds the screen is shifted; the other keeps
        // the row's value.
        asked += wide ? QPoint(designedRange.width(), 0) : QPoint(0, designedRange.height());
    }
    TForm form(Design(QStringLiteral("Form1"), QRect(QPoint(0, 0), outer), content, asked));
    form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    // The frame need only lie inside the area, since each design is reduced in one direction and
    // keeps its size in the other.
    QTRY_VERIFY(available.contains(form.frameGeometry()));

    // Reduced, the window has more to scroll than its design in the direction it lost.
    const QScrollBar *horizontal = form.ScrollBox()->horizontalScrollBar();
    const QScrollBar *vertical = form.ScrollBox()->verticalScrollBar();
    const QScrollBar *reduced = outer.width() > available.width() ? horizontal : vertical;
    QVERIFY(reduced->maximum() > 0);
    // The ends are read from the open window, not computed, because its range is longer than the
    // design's. Where no end is expected, the position must be exactly the one asked for.
    QCOMPARE(horizontal->value(), rightEnd ? horizontal->maximum() : asked.x());
    QCOMPARE(vertical->value(), bottomEnd ? vertical->maximum() : asked.y());
}

// Supplies the main function, with the QApplication that widgets need. The generated file included
// after it is required because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
