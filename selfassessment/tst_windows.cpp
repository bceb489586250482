/*
 * Drives the real windows with clicks, key strokes and menu commands, then checks the score, what
 * stays visible, and the controls' places and fonts. Each test written here builds its own pair of
 * windows around a fresh score, so none depends on another's answers. The base class supplies
 * further tests; the overrides tell it how to find an item's number and what the result texts look
 * like, and the data functions give it rows. Controls are found by object name, but items and
 * columns are read from positions, because the numbers in the names do not follow the screen
 * order.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "authorship.h"
#include "description.h"

#include "questionnaire/programwindows.h"
#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/windowtests.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace selfassessment;
using namespace questionnaire;
using namespace questionnaire::testing;

namespace {

QList<QWidget *> NumberCells(const TForm &form)
{
    // The ok flag of toInt, not its value, decides: a text that is not wholly a number, such as a
    // statement, clears it.
    return PanelsWhere(form.Client(), [](const QLabel *panel) {
        bool number = false;
        panel->text().toInt(&number);
        return number;
    });
}

} // namespace

class TestSelfAssessmentWindows : public TWindowTests
{
    Q_OBJECT

public:
    TestSelfAssessmentWindows()
        : TWindowTests(selfassessment::testing::Description(), QString::fromUtf8(AuthorshipNote))
    {
    }

protected:
    // The number cell beside the row shows its item.
    int ItemOfRow(const TForm &questionnaire, const QWidget *control) const override
    {
        const auto *number = qobject_cast<QLabel *>(BesideInRow(NumberCells(questionnaire), control,
                                                                questionnaire.Client()));
        // Items start at 1, so 0 stands for no item when no number cell lies beside the control.
        return number ? number->text().toInt() : 0;
    }
    QWidget *ItemNumberOf(const TForm &questionnaire, const QWidget *holder) const override
    {
        // The search starts from a widget inside the holder, because the holder itself reaches
        // above its row: item 1's covers y 32 to 64, while its number cell and its answer cells
        // start at 40.
        return BesideInRow(NumberCells(questionnaire), holder->findChild<QWidget *>(), questionnaire.Client());
    }
    QList<TResultTextShape> ResultTextShapes() const override
    {
        // Memo2's opening keeps its blank before the full stop, as the text was designed.
        return {{"Memo1", "Высокий уровень самооценки.", 4},
                {"Memo2", "Средний уровень самооценки .", 3},
                {"Memo3", "Низкий уровень самооценки.", 7}};
    }

private:
    // The program's windows: a fresh score shared by fresh windows.
    using TWindows = TProgramWindows<TScoreState, TForm1, TForm2>;

private slots:
    void cellScoresItsColumnAndHidesItsRow_data();
    void cellScoresItsColumnAndHidesItsRow();
    void answeringEveryItemLeavesNumbersAndBars();

    // Only the data is given here; the test that reads it is inherited, and Qt Test matches the
    // two by name. textsScaleWithTheScreen_data works the same way.
    void resultShowsTheTextOfTheScore_data();
    void resetStartsOver_data();
    void resetStartsOver();

    void controlsHaveTheirGeometryAndFont_data();
    void controlsHaveTheirGeometryAndFont();
    void windowsHaveTheirFrameCaptionAndMenu();
    void windowOpensScrolledDown();

    void textsScaleWithTheScreen_data();
    void nextBarIsAButtonTheKeyboardReaches();
};

void TestSelfAssessmentWindows::cellScoresItsColumnAndHidesItsRow_data()
{
    // 32 items with 5 cells each make 160 cells, RadioButton1 to RadioButton160.
    AddCellRows(160);
}

void TestSelfAssessmentWindows::cellScoresItsColumnAndHidesItsRow()
{
    QFETCH(int, cell);
    TWindows windows;
    windows.Form1.show();
    const QWidget *client = windows.Form1.Client();
    auto *button = Named<TRadioButton>(&windows.Form1, QStringLiteral("RadioButton%1").arg(cell));
    QVERIFY(button);

    // The column comes from the cell's position, not its number: in item 2, RadioButton8 lies
    // under the last heading and RadioButton10 under the third.
    QVERIFY2(ColumnOf(windows.Form1, button) > 0, "the cell's centre lies under no column heading");
    QWidget *number = BesideInRow(NumberCells(windows.Form1), button, client);
    QWidget *statement = BesideInRow(StatementPanels(windows.Form1), button, client);
    QVERIFY(number && statement);
    QWidget *holder = button->parentWidget();
    const std::vector<int> points = PointsOf(windows.Form1, button);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(windows.state.Score, points[0]);

    // Only direct children are visited, since the answer cells lie inside their holder and vanish
    // with it. The inequality demands both things at once: the statement and holder are hidden,
    // and every other control, other rows included, is not.
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool answered = control == statement || control == holder;
        QVERIFY2(control->isVisibleTo(&windows.Form1) != answered, qPrintable(control->objectName()));
    }
    QVERIFY(number->isVisible());
}

void TestSelfAssessmentWindows::answeringEveryItemLeavesNumbersAndBars()
{
    TWindows windows;
    windows.Form1.show();
    // Clicks the first cell of each holder: holder 1 gives RadioButton1, holder 2 RadioButton6,
    // holder 32 RadioButton156.
    for (int holder = 1; holder <= 32; ++holder)
        QVERIFY(ClickNamed(&windows.Form1, QStringLiteral("RadioButton%1").arg(5 * holder - 4)));
    // 128 is the most the keys allow, so it is reached only if every click scored as "Очень
    // часто".
    QCOMPARE(windows.state.Score, 32 * 4);
    const QWidget *client = windows.Form1.Client();
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The headings are the controls at y 0; with the number cells and the bar they are all
        // that may remain.
        const bool remains = NumberCells(windows.Form1).contains(control) || control->y() == 0
                || control->objectName() == QLatin1String("Panel72");
        QVERIFY2(control->isVisible() == remains, qPrintable(control->objectName()));
    }
    // Hiding the rows must not shrink the client: the bar still ends at 805 + 42 = 847.
    QCOMPARE(client->size(), QSize(793, 847));
}

void TestSelfAssessmentWindows::resultShowsTheTextOfTheScore_data()
{
    AddResultColumns();
    // The single tallies stand on both sides of each band edge, then at the maximum. In the last
    // row, 2 * 4 gives 8, 8 * 4 more gives 40, and one "Иногда" after the new start gives 2.
    QTest::newRow("25 is high") << TResultSteps{{.Tallies = {25}, .Text = "Memo1"}};
    QTest::newRow("26 is middle") << TResultSteps{{.Tallies = {26}, .Text = "Memo2"}};
    QTest::newRow("45 is middle") << TResultSteps{{.Tallies = {45}, .Text = "Memo2"}};
    QTest::newRow("46 is low") << TResultSteps{{.Tallies = {46}, .Text = "Memo3"}};
    QTest::newRow("47 is low") << TResultSteps{{.Tallies = {47}, .Text = "Memo3"}};
    QTest::newRow("128 is low") << TResultSteps{{.Tallies = {128}, .Text = "Memo3"}};
    // Items 1 and 2 "Очень часто" are a high level, eight more a middle one; a new start
    // brings the high level back with one answer.
    QTest::newRow("a higher score, then a new start")
            << TResultSteps{{.Answers = Answers("Очень часто", {1, 2}), .Tallies = {8}, .Text = "Memo1"},
                            {.Answers = Answers("Очень часто", {3, 4, 5, 6, 7, 8, 9, 10}),
                             .Tallies = {40}, .Text = "Memo2"},
                            {.StartOver = true, .Answers = Answers("Иногда", {1}), .Tallies = {2},
                             .Text = "Memo1"}};
}

void TestSelfAssessmentWindows::resetStartsOver_data()
{
    QTest::addColumn<bool>("resultsOpen");
    QTest::newRow("results window open") << true;
    QTest::newRow("results window hidden") << false;
}

void TestSelfAssessmentWindows::resetStartsOver()
{
    QFETCH(bool, resultsOpen);
    TWindows windows;
    windows.Form1.show();
    QVERIFY(ClickNamed(&windows.Form1, "Panel72"));
    // Four answers add at most 4 * 4 = 16, inside the band up to 25, so Memo1 is expected whatever
    // columns the cells have.
    for (const char *cell : {"RadioButton1", "RadioButton8", "RadioButton66", "RadioButton160"})
        QVERIFY(ClickNamed(&windows.Form1, cell));
    QVERIFY(ClickNamed(&windows.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(windows.Form2), QStringList{"Memo1"});
    TMemo *memo = windows.Form2.ResultText(TResultText::Memo1);
    const QStringList ownLines = memo->Lines();
    QTest::keyClicks(memo, QStringLiteral("ok! "));
    // Proves that the typing reached the memo; without this, the comparison with ownLines at the
    // end could pass on a memo that was never changed.
    QCOMPARE(memo->Lines().first(), QStringLiteral("ok! ") + ownLines.first());
    if (!resultsOpen)
        QVERIFY(ClickNamed(&windows.Form2, "BitBtn3"));
    const int scroll = windows.Form1.ScrollBox()->verticalScrollBar()->value();

    Named<QAction>(&windows.Form1, "N1")->trigger();

    QCOMPARE(windows.state.Score, 0);
    QCOMPARE(windows.Form2.isVisible(), resultsOpen);
    QCOMPARE(ShownTexts(windows.Form2), QStringList());
    for (QWidget *control : windows.Form1.Client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(control->isVisibleTo(&windows.Form1), qPrintable(control->objectName()));
    // A row hidden with its cell checked would otherwise come back looking answered.
    for (const TRadioButton *cell : windows.Form1.findChildren<TRadioButton *>())
        QVERIFY2(!cell->Checked(), qPrintable(cell->objectName()));
    QCOMPARE(windows.Form1.ScrollBox()->verticalScrollBar()->value(), scroll);

    // Every cell answers again, and counts from zero; the same level comes back in its own
    // lines, not in what the last respondent typed.
    QVERIFY(ClickNamed(&windows.Form1, "RadioButton9"));
    // RadioButton9 is the "Редко" cell of item 2, worth 1; the same item was answered through
    // RadioButton8 before the reset.
    QCOMPARE(windows.state.Score, 1);
    QVERIFY(ClickNamed(&windows.Form1, "Panel72"));
    QVERIFY(ClickNamed(&windows.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(windows.Form2), QStringList{"Memo1"});
    QCOMPARE(memo->Lines(), ownLines);
}

void TestSelfAssessmentWindows::controlsHaveTheirGeometryAndFont_data()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");

    const QColor text = QApplication::palette().color(QPalette::WindowText);
    // The bitmap face is sized by its 13-pixel cell, which holds 11-pixel characters.
    const QString bitmap = "MS Sans Serif";
    QTest::newRow("number heading") << false << "Panel1" << QRect(0, 0, 49, 41) << bitmap << 13 << false << text;
    QTest::newRow("statement heading") << false << "Panel36" << QRect(48, 0, 401, 41) << "Tahoma" << 13 << false << text;
    QTest::newRow("heading very often") << false << "Panel67" << QRect(448, 0, 89, 33) << bitmap << 13 << false << text;
    QTest::newRow("heading never") << false << "Panel71" << QRect(728, 0, 65, 33) << bitmap << 13 << false << text;
    QTest::newRow("item 1 number") << false << "Panel2" << QRect(0, 40, 49, 25) << bitmap << 13 << false << text;
    QTest::newRow("item 3 number sits lower") << false << "Panel4" << QRect(0, 89, 49, 24) << bitmap << 13 << false << text;
    QTest::newRow("item 32 number") << false << "Panel33" << QRect(0, 784, 49, 29) << bitmap << 13 << false << text;
    // Rows start 24 apart from y 40, so item n begins at 40 + 24 * (n - 1): item 15 at 376, item
    // 32 at 784. Item 3's number cell, at 89, is one pixel off.
    QTest::newRow("item 1 statement") << false << "Panel34" << QRect(48, 40, 401, 25) << bitmap << 13 << false << text;
    QTest::newRow("item 2 statement") << false << "Panel35" << QRect(48, 64, 401, 25) << bitmap << 13 << false << text;
    // Panel36 is the statement heading, so the numbering skips it: items 1 and 2 have Panel34 and
    // Panel35, while here the panel's number is the item's plus 34, as it is for item 32 with
    // Panel66.
    QTest::newRow("item 3 statement") << false << "Panel37" << QRect(48, 88, 401, 25) << bitmap << 13 << false << text;
    QTest::newRow("item 13 statement is tiny") << false << "Panel47" << QRect(48, 328, 401, 25) << "Tahoma" << 5 << false << text;
    QTest::newRow("item 15 statement is taller") << false << "Panel49" << QRect(48, 376, 401, 29) << bitmap << 13 << false << text;
    QTest::newRow("item 32 statement") << false << "Panel66" << QRect(48, 784, 401, 29) << bitmap << 13 << false << text;
    QTest::newRow("item 1 holder") << false << "GroupBox1" << QRect(448, 32, 345, 33) << bitmap << 13 << false << text;
    // Holders 13 and 14 are crossed against the items: GroupBox13 belongs to item 14 and
    // GroupBox14 to item 13. A holder starts 8 pixels above its row, so item 13's row at 328 puts
    // its holder at 320.
    QTest::newRow("item 14 holder") << false << "GroupBox13" << QRect(448, 344, 345, 33) << bitmap << 13 << false << text;
    QTest::newRow("item 13 holder") << false << "GroupBox14" << QRect(448, 320, 345, 33) << bitmap << 13 << false << text;
    QTest::newRow("item 32 holder") << false << "GroupBox32" << QRect(448, 776, 345, 33) << bitmap << 13 << false << text;
    QTest::newRow("item 1 very often") << false << "RadioButton1" << QRect(480, 40, 17, 17) << bitmap << 13 << false << text;
    QTest::newRow("item 1 never") << false << "RadioButton5" << QRect(752, 40, 17, 17) << bitmap << 13 << false << text;
    QTest::newRow("item 2 never") << false << "RadioButton8" << QRect(752, 64, 17, 17) << bitmap << 13 << false << text;
    QTest::newRow("item 2 sometimes") << false << "RadioButton10" << QRect(624, 64, 17, 17) << bitmap << 13 << false << text;
    QTest::newRow("next bar") << false << "Panel72" << QRect(0, 805, 793, 42) << "Tahoma" << 19 << false << QColor(0, 128, 0);
    // Unit2.cpp asks for Times New Roman; the test compares the face that is actually resolved,
    // here Liberation Serif, so it depends on the fonts it runs with.
    QTest::newRow("high text") << true << "Memo1" << QRect(0, 0, 345, 161) << "Liberation Serif" << 13 << true << QColor(0, 0, 128);
    QTest::newRow("middle text") << true << "Memo2" << QRect(0, 0, 345, 161) << "Liberation Serif" << 13 << true << QColor(0, 128, 128);
    QTest::newRow("low text") << true << "Memo3" << QRect(0, 0, 345, 161) << "Liberation Serif" << 16 << true << QColor(255, 0, 0);
    QTest::newRow("result button") << true << "BitBtn1" << QRect(0, 168, 161, 41) << bitmap << 13 << false << text;
    QTest::newRow("exit button") << true << "BitBtn3" << QRect(168, 168, 169, 41) << bitmap << 13 << false << text;
}

void TestSelfAssessmentWindows::controlsHaveTheirGeometryAndFont()
{
    QFETCH(bool, results);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, color);

    TWindows windows;
    // Without the cast the conditional would have two different window classes and no common type.
    const TForm &form = results ? static_cast<TForm &>(windows.Form2) : windows.Form1;
    auto *control = Named<QWidget>(&form, name);
    QVERIFY(control);
    // mapTo gives the place in the client even for an answer cell, whose own position counts from
    // its holder: RadioButton1 at 480, 40 sits at 32, 8 inside GroupBox1, which lies at 448, 32.
    QCOMPARE(QRect(control->mapTo(form.Client(), QPoint(0, 0)), control->size()), place);
    const QFontInfo font(control->font());
    QCOMPARE(font.family(), face);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    const auto role = qobject_cast<TMemo *>(control) ? QPalette::Text : QPalette::WindowText;
    QCOMPARE(control->palette().color(role), color);
}

void TestSelfAssessmentWindows::windowsHaveTheirFrameCaptionAndMenu()
{
    TWindows windows;
    windows.Form1.show();
    windows.Form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form2));
    // The window system may place the frame some time after show(), so the comparison is retried
    // until it holds or times out.
    QTRY_COMPARE(windows.Form1.frameGeometry(), Program().QuestionnaireOuter);
    QTRY_COMPARE(windows.Form2.frameGeometry(), QRect(380, 183, 380, 256));
    // Qt::Tool is made of several bits and testFlag wants all of them, so an ordinary window with
    // just the Window bit does not pass.
    QVERIFY(windows.Form1.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!windows.Form2.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(windows.Form1.windowTitle(), QStringLiteral("\"САМООЦЕНКА ЛИЧНОСТИ СТАРШЕКЛАСНИКА\""));
    QCOMPARE(windows.Form2.windowTitle(), QStringLiteral("Результаты тестирования"));
    QCOMPARE(windows.Form1.Client()->size(), QSize(793, 847));

    QCOMPARE(MenuCommands(windows.Form1), (QStringList{"N1 Новое тестирование", "N3 Автор", "N2 Выход"}));
    // menuWidget() only asks; menuBar() would create a bar and defeat the check.
    QVERIFY(windows.Form2.menuWidget() == nullptr);
}

void TestSelfAssessmentWindows::windowOpensScrolledDown()
{
    TWindows windows;
    windows.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    const QScrollArea *box = windows.Form1.ScrollBox();
    const QScrollBar *bar = box->verticalScrollBar();
    // The scroll range is what the viewport cannot show: a viewport 600 high would give 847 - 600
    // = 247. The wait above matters because the viewport gets its real height when the window is
    // shown.
    QCOMPARE(bar->maximum(), 847 - box->viewport()->height());
    // The window opens at 212, lowered to the end of the range where the window system's
    // frame leaves a client area taller than a desktop's (the offscreen one has no caption bar).
    const int expected = qMin(212, bar->maximum());
    // Fails on a viewport 667 or more high, where the range leaves too little scrolling for the
    // next comparisons to mean much.
    QVERIFY(expected > 180);
    QCOMPARE(bar->value(), expected);
    // Checks that the content moved with the bar: scrolled by 212, the client lies at y -212 in
    // the viewport.
    QCOMPARE(-windows.Form1.Client()->y(), expected);
    // The header row lies above the view.
    QVERIFY(Named<QWidget>(&windows.Form1, "Panel1")->geometry().bottom() < expected);
}

void TestSelfAssessmentWindows::textsScaleWithTheScreen_data()
{
    AddScaleColumns();
    QTest::newRow("number heading") << false << "Panel1" << TFont{};
    QTest::newRow("statement heading") << false << "Panel36" << TFont{"MS Sans Serif", 13};
    QTest::newRow("heading very often") << false << "Panel67" << TFont{};
    QTest::newRow("item 1 number") << false << "Panel2" << TFont{};
    QTest::newRow("item 1 statement") << false << "Panel34" << TFont{};
    QTest::newRow("item 20 statement") << false << "Panel54" << TFont{};
    QTest::newRow("next bar") << false << "Panel72" << TFont{"MS Sans Serif", 19};
    QTest::newRow("result button") << true << "BitBtn1" << TFont{};
    QTest::newRow("exit button") << true << "BitBtn3" << TFont{};
}

void TestSelfAssessmentWindows::nextBarIsAButtonTheKeyboardReaches()
{
    TWindows windows;
    windows.Form1.show();
    auto *next = Named<QWidget>(&windows.Form1, "Panel72");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(next);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Далее"));
    QVERIFY(accessible->state().focusable);
    QCOMPARE(next->focusPolicy(), Qt::TabFocus);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The press goes through the accessibility interface alone, as a screen reader's would, and
    // must open the results window as a click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(windows.Form2.isVisible());

    // The headings next to it are texts, not buttons.
    QCOMPARE(QAccessible::queryAccessibleInterface(Named<QWidget>(&windows.Form1, "Panel67"))->role(),
             QAccessible::StaticText);
}

// Creates the QApplication before the test object; the widgets and the palette lookup need it.
QTEST_MAIN(TestSelfAssessmentWindows)
#include "tst_windows.moc"
