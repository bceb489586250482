/*
 * Drives the real questionnaire and results windows and checks scoring, hiding of answered rows,
 * the revealed text, geometry, fonts, colours, scrolling and window behaviour. Tests declared here
 * build a fresh pair of windows that share one score, find controls by object name or by their
 * place in a row, click them, and compare the score and the visible controls with what the tables
 * expect. Some slots only supply rows to test bodies inherited from the shared window tests, which
 * learn about this program through the description and the overrides. Object names, positions and
 * numbering are therefore part of what is tested, and a change to the layout has to be matched
 * here.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "authorship.h"
#include "description.h"

#include "questionnaire/programwindows.h"
#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/windowtests.h"

#include <QApplication>
#include <QFontInfo>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

using namespace empathy;
using namespace questionnaire;
using namespace questionnaire::testing;

namespace {

// Panel n shows the statement of item n.
int ItemOf(const QWidget *statement)
{
    // The number is what follows "Panel", so "Panel12" gives 12. This holds for statement panels
    // only: the answer holders and the headings are also called Panel, with numbers from 37 up
    // that are not item numbers.
    return statement->objectName().mid(QStringLiteral("Panel").size()).toInt();
}

} // namespace

// Combines the shared window tests with checks that need this program's own names, sizes and
// texts. Qt Test also runs the slots inherited from the base class.
class TestEmpathyWindows : public TWindowTests
{
    Q_OBJECT

public:
    // The namespace is written out in full because the using directives above make a bare
    // "testing" ambiguous between empathy::testing and questionnaire::testing.
    TestEmpathyWindows() : TWindowTests(empathy::testing::Description(), QString::fromUtf8(AuthorshipNote)) {}

protected:
    // Goes by position, since the number in a control's name does not give its item: item 13 has
    // the cells from RadioButton115 on, and item 20 those that end with RadioButton78. Returns 0,
    // which is no item, when no statement lies in the control's row.
    int ItemOfRow(const TForm &questionnaire, const QWidget *control) const override
    {
        const QWidget *statement =
                BesideInRow(StatementPanels(questionnaire), control, questionnaire.Client());
        return statement ? ItemOf(statement) : 0;
    }
    QList<TResultTextShape> ResultTextShapes() const override
    {
        return {{"Memo1", "Высокий уровень эмпатии", 20},
                {"Memo2", "Средний уровень эмпатии", 18},
                {"Memo3", "Низкий уровень эмпатии", 15},
                {"Memo4", "Очень низкий уровень эмпатии", 16}};
    }
    void CheckOwnTexts(const TForm &questionnaire, const TForm &results) const override;

private:
    // The program's windows: a fresh score shared by fresh windows.
    using TWindows = TProgramWindows<TScoreState, TForm1, TForm2>;

private slots:
    void cellScoresItsColumnAndHidesItsRow_data();
    void cellScoresItsColumnAndHidesItsRow();
    void answeringEveryItemLeavesHeadingsAndNext_data();
    void answeringEveryItemLeavesHeadingsAndNext();

    // Supplies rows only; the test that reads them is inherited and found by its name without
    // _data.
    void resultShowsTheTextOfTheScore_data();
    void nextLeavesAnOpenResultsWindowWhereItLies();

    void controlsHaveTheirGeometryAndLook_data();
    void controlsHaveTheirGeometryAndLook();
    void cellCentresLieUnderTheirColumnHeadings();
    void windowsHaveTheirFrameCaptionAndMenu();
    void windowOpensScrolledToTheBottom();

    void textsScaleWithTheScreen_data();
};

// A statement is one sentence, and where its panel starts left of the content edge, the
// caption, centred on the whole panel, still lies within the part in view. (That no line of
// a result text ends on a short word is checked with the texts, in tst_scoring.)
void TestEmpathyWindows::CheckOwnTexts(const TForm &questionnaire, const TForm &) const
{
    for (QWidget *widget : StatementPanels(questionnaire)) {
        const auto *panel = static_cast<TPanel *>(widget);
        const QString statement = panel->text();
        // A full stop must end the text, and no end mark may be followed by a space, which would
        // mean that a second sentence begins.
        QVERIFY2(statement.endsWith('.') && !statement.contains(QRegularExpression("[.!?] ")),
                 qPrintable(statement));
        // The caption is centred on the whole panel, so what is cut off at the left must stay free
        // at both sides. Item 17 starts at -9 and is 650 wide: its text may take at most 650 - 18
        // = 632 pixels, less any frame. A panel that starts at 0 or further right loses nothing.
        const int cut = qMax(0, -panel->x());
        QVERIFY2(QFontMetrics(panel->font()).horizontalAdvance(statement)
                         <= panel->contentsRect().width() - 2 * cut,
                 qPrintable(statement));
    }
}

void TestEmpathyWindows::cellScoresItsColumnAndHidesItsRow_data()
{
    // 36 items with six cells each.
    AddCellRows(216);
}

// Each row gets new windows and a single click, so the score starts at 0 and must equal the points
// of that one cell.
void TestEmpathyWindows::cellScoresItsColumnAndHidesItsRow()
{
    QFETCH(int, cell);
    TWindows windows;
    windows.Form1.show();
    const QWidget *client = windows.Form1.Client();
    auto *button = Named<TRadioButton>(&windows.Form1, QStringLiteral("RadioButton%1").arg(cell));
    QVERIFY(button);

    QVERIFY2(ColumnOf(windows.Form1, button) > 0, "the cell's centre lies under no column heading");
    // The statement, the holder and the expected points are all looked up before the click, which
    // takes the row out of view.
    QWidget *statement = BesideInRow(StatementPanels(windows.Form1), button, client);
    QVERIFY2(statement, "no statement panel shares the cell's row");
    QWidget *holder = button->parentWidget();
    const std::vector<int> points = PointsOf(windows.Form1, button);

    QTest::mouseClick(button, Qt::LeftButton);
    // This questionnaire keeps one tally, so the first entry is the whole score.
    QCOMPARE(windows.state.Score, points[0]);

    // Only direct children of the client area are visited; the cells lie inside their holders and
    // vanish with them. The comparison works both ways: the answered statement and holder must be
    // hidden, and everything else, including the neighbouring rows, must still be shown.
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool answered = control == statement || control == holder;
        QVERIFY2(control->isVisibleTo(&windows.Form1) != answered, qPrintable(control->objectName()));
    }
}

// "first" is the answer to item 1 and "others" the answer to items 2 to 36. They differ in the
// last row because item 1 gets nothing for "всегда": 4 + 35 × 5 = 179. The row before it gives 36
// × 3 = 108.
void TestEmpathyWindows::answeringEveryItemLeavesHeadingsAndNext_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("others");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("text");
    QTest::newRow("all don't know, undeveloped") << "не знаю" << "не знаю" << 0 << "Memo4";
    QTest::newRow("all never, low") << "нет, никогда" << "нет, никогда" << 36 << "Memo3";
    QTest::newRow("all often, high") << "часто" << "часто" << 108 << "Memo1";
    QTest::newRow("maximum, high") << "почти всегда" << "всегда" << 179 << "Memo1";
}

void TestEmpathyWindows::answeringEveryItemLeavesHeadingsAndNext()
{
    QFETCH(QString, first);
    QFETCH(QString, others);
    QFETCH(int, score);
    QFETCH(QString, text);
    TWindows windows;
    windows.Form1.show();
    for (int item = 1; item <= ItemCount; ++item)
        QVERIFY2(Answer(windows.Form1, item, item == 1 ? first : others), qPrintable(QString::number(item)));
    QCOMPARE(windows.state.Score, score);

    const QWidget *client = windows.Form1.Client();
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The headings are the controls that touch the top edge, as the first item row starts at y
        // = 32. Besides them only the button to the results may be left.
        const bool remains = control->y() == 0 || control->objectName() == QLatin1String("Button1");
        QVERIFY2(control->isVisible() == remains, qPrintable(control->objectName()));
    }
    // The client area keeps its full size although its rows are gone, so the button does not move
    // up.
    QCOMPARE(client->size(), QSize(993, 1221));

    // Both windows have a Button1: the first opens the results window, the second reveals the
    // text. Comparing with a list of one also proves that no other text is shown.
    QVERIFY(ClickNamed(&windows.Form1, "Button1"));
    QVERIFY(ClickNamed(&windows.Form2, "Button1"));
    QCOMPARE(ShownTexts(windows.Form2), QStringList{text});
}

void TestEmpathyWindows::resultShowsTheTextOfTheScore_data()
{
    // The single-step rows take both sides of each band edge and the maximum. In the last row the
    // tallies are running totals: 4, then 6, then 3 answers of 5 points give 20, 50 and 65.
    AddResultColumns();
    QTest::newRow("11 is undeveloped") << TResultSteps{{.Tallies = {11}, .Text = "Memo4"}};
    QTest::newRow("12 is low") << TResultSteps{{.Tallies = {12}, .Text = "Memo3"}};
    QTest::newRow("36 is low") << TResultSteps{{.Tallies = {36}, .Text = "Memo3"}};
    QTest::newRow("37 is middle") << TResultSteps{{.Tallies = {37}, .Text = "Memo2"}};
    QTest::newRow("62 is middle") << TResultSteps{{.Tallies = {62}, .Text = "Memo2"}};
    QTest::newRow("63 is high") << TResultSteps{{.Tallies = {63}, .Text = "Memo1"}};
    QTest::newRow("179 is high") << TResultSteps{{.Tallies = {179}, .Text = "Memo1"}};
    // A later, higher level replaces the one shown, although Memo3 lies above Memo2.
    QTest::newRow("a higher score, then higher still")
            << TResultSteps{{.Answers = Answers("всегда", {3, 4, 5, 6}), .Tallies = {20}, .Text = "Memo3"},
                            {.Answers = Answers("всегда", {7, 8, 9, 10, 11, 12}), .Tallies = {50},
                             .Text = "Memo2"},
                            {.Answers = Answers("всегда", {13, 14, 15}), .Tallies = {65}, .Text = "Memo1"}};
}

// Presses the button to the results a second time while that window is open, and checks that it is
// neither moved nor brought to the front.
void TestEmpathyWindows::nextLeavesAnOpenResultsWindowWhereItLies()
{
    TWindows windows;
    windows.Form1.show();
    // The windows have to be on the screen first: before that they may have no window handle to
    // ask for a transient parent, and activation and frame positions mean nothing yet.
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    QVERIFY(ClickNamed(&windows.Form1, "Button1"));
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form2));

    // Two windows of equal rank: neither owns the other, and the results window lies over
    // the questionnaire window's upper left part.
    for (const QWidget *form : {static_cast<QWidget *>(&windows.Form1), static_cast<QWidget *>(&windows.Form2)}) {
        // A parent or a transient parent would let the window system keep the results window above
        // the questionnaire, which could then not be brought over it.
        QVERIFY(form->isWindow() && !form->parentWidget());
        QVERIFY(!form->windowHandle()->transientParent());
        QVERIFY(!form->windowFlags().testFlag(Qt::Tool));
    }
    // Retried, because the window system may settle the frames only after the windows are exposed.
    QTRY_VERIFY(windows.Form1.frameGeometry().contains(windows.Form2.frameGeometry()));

    // The questionnaire is made the active window before the second click, so that finding it
    // active afterwards shows that the click did not hand activation to the results window.
    windows.Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&windows.Form1));
    const QRect place = windows.Form2.frameGeometry();
    QVERIFY(ClickNamed(&windows.Form1, "Button1"));
    // Lets events that the click has queued take effect before the checks, which could otherwise
    // pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &windows.Form1);
    QVERIFY(windows.Form2.isVisible());
    QCOMPARE(windows.Form2.frameGeometry(), place);
}

// Each row names a window and a control in it, then its place in the client area, the font it is
// drawn with and its colours. Button1 occurs in both windows, so a name alone would not be enough.
void TestEmpathyWindows::controlsHaveTheirGeometryAndLook_data()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("background");

    // Neutral colours are read from the running application's palette, so these rows do not depend
    // on the desktop's colour scheme; only the red and the blue are fixed. The invalid colour
    // "none" means that the background is not checked.
    const QPalette palette = QApplication::palette();
    const QColor text = palette.color(QPalette::WindowText);
    const QColor face = palette.color(QPalette::Button);
    const QColor scrollBar = palette.color(QPalette::Mid);
    const QColor window = palette.color(QPalette::Base);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor none;
    // The bitmap face is sized by its 13-pixel cell, which holds 11-pixel characters.
    const QString bitmap = "MS Sans Serif";

    // The face is the one the font resolves to, not the one asked for: this bold heading asks for
    // MS Sans Serif, as the scaling table below has it, and is expected in Tahoma.
    QTest::newRow("statement heading") << false << "Panel73" << QRect(0, 0, 641, 33) << "Tahoma" << 24 << true << red << face;
    QTest::newRow("heading don't know") << false << "Panel74" << QRect(640, 0, 65, 33) << bitmap << 13 << false << red << face;
    QTest::newRow("heading sometimes") << false << "Panel76" << QRect(779, 0, 49, 33) << bitmap << 13 << false << red << face;
    QTest::newRow("heading always") << false << "Panel79" << QRect(939, 0, 54, 33) << bitmap << 13 << false << red << face;
    QTest::newRow("item 1 statement") << false << "Panel1" << QRect(0, 32, 641, 33) << bitmap << 13 << false << blue << scrollBar;
    // A statement that starts further left is wider by the same amount, so the right edge stays at
    // 641: -3 + 644 and -9 + 650. The description recognises statement panels by this edge and by
    // y > 0, which leaves out the heading.
    QTest::newRow("item 2 statement cut off") << false << "Panel2" << QRect(-3, 64, 644, 33) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 17 statement cut off most") << false << "Panel17" << QRect(-9, 544, 650, 33) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 21 statement lower, lower") << false << "Panel21" << QRect(-4, 674, 645, 32) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 23 statement higher, taller") << false << "Panel23" << QRect(0, 734, 641, 36) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 30 statement shortest") << false << "Panel30" << QRect(0, 962, 641, 31) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 36 statement") << false << "Panel36" << QRect(0, 1150, 641, 34) << bitmap << 13 << false << blue << scrollBar;
    // Holders likewise share their right edge, at 993: 639 + 354, 638 + 355 and 640 + 353.
    QTest::newRow("item 1 holder") << false << "Panel37" << QRect(639, 32, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 6 holder further left") << false << "Panel42" << QRect(638, 192, 355, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 11 holder further right") << false << "Panel47" << QRect(640, 352, 353, 33) << bitmap << 13 << false << text << scrollBar;
    // From this item on the holders' numbers no longer follow the items: item 13 has Panel56, item
    // 20 Panel49, and items 35 and 36 have Panel72 and Panel71.
    QTest::newRow("item 13 holder") << false << "Panel56" << QRect(639, 417, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 14 holder") << false << "Panel50" << QRect(639, 448, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 20 holder") << false << "Panel49" << QRect(639, 643, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 35 holder") << false << "Panel72" << QRect(639, 1121, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 36 holder") << false << "Panel71" << QRect(639, 1155, 354, 33) << bitmap << 13 << false << text << scrollBar;
    // Cells are given in client coordinates although they are children of a holder. They lie 8
    // pixels below its top: 32 + 8 = 40 here and 1155 + 8 = 1163 for item 36.
    QTest::newRow("item 1 don't know") << false << "RadioButton1" << QRect(671, 40, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 1 always") << false << "RadioButton6" << QRect(959, 40, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 13 don't know") << false << "RadioButton115" << QRect(671, 425, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 20 always") << false << "RadioButton78" << QRect(959, 651, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 35 don't know") << false << "RadioButton211" << QRect(671, 1129, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 36 always") << false << "RadioButton210" << QRect(959, 1163, 17, 17) << bitmap << 13 << false << text << none;
    // Ends exactly at the lower edge of the client area, 1190 + 31 = 1221, and spans its whole
    // width.
    QTest::newRow("next button") << false << "Button1" << QRect(0, 1190, 993, 31) << bitmap << 13 << false << text << none;
    // All four texts lie on the same place, so their visibility alone decides which one is read.
    for (const char *memo : {"Memo1", "Memo2", "Memo3", "Memo4"})
        QTest::addRow("%s", memo) << true << memo << QRect(0, 0, 401, 273) << "Tahoma" << 11 << true << text << window;
    QTest::newRow("result button") << true << "Button1" << QRect(0, 272, 201, 33) << bitmap << 13 << false << text << none;
    QTest::newRow("exit button") << true << "Button2" << QRect(200, 272, 201, 33) << bitmap << 13 << false << text << none;
}

void TestEmpathyWindows::controlsHaveTheirGeometryAndLook()
{
    QFETCH(bool, results);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, color);
    QFETCH(QColor, background);

    TWindows windows;
    // The cast gives both branches the common type TForm; TForm1 and TForm2 have none that the
    // conditional operator could find by itself.
    const TForm &form = results ? static_cast<TForm &>(windows.Form2) : windows.Form1;
    auto *control = Named<QWidget>(&form, name);
    QVERIFY(control);
    // Mapping to the client area makes the place independent of the scroll position and of the
    // holder that a cell lies in.
    QCOMPARE(QRect(control->mapTo(form.Client(), QPoint(0, 0)), control->size()), place);
    // QFontInfo tells which font is really used, whereas font() would only repeat the request.
    const QFontInfo font(control->font());
    QCOMPARE(font.family(), face);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    // A text box draws its text and background with the roles Text and Base, other controls with
    // WindowText and Window, so the roles to compare depend on the kind of control.
    const bool memo = qobject_cast<TMemo *>(control);
    QCOMPARE(control->palette().color(memo ? QPalette::Text : QPalette::WindowText), color);
    if (background.isValid()) {
        QCOMPARE(control->palette().color(memo ? QPalette::Base : QPalette::Window), background);
        // A background colour in the palette is not enough for an ordinary child widget: without
        // autoFillBackground Qt does not fill it. The text box paints its own base.
        QVERIFY(memo || control->autoFillBackground());
    }
}

void TestEmpathyWindows::cellCentresLieUnderTheirColumnHeadings()
{
    TWindows windows;
    const QList<QWidget *> headings = ColumnHeadings(windows.Form1);
    QCOMPARE(headings.size(), ColumnCount);
    // Cells 6h - 5 to 6h of holder Panel(36 + h) go left to right through the columns.
    for (int cell = 1; cell <= 216; ++cell) {
        const auto *button = Named<TRadioButton>(&windows.Form1, QStringLiteral("RadioButton%1").arg(cell));
        QVERIFY(button);
        // Integer division groups the cells by six: cells 1 to 6 give 1 and so Panel37, cell 7
        // gives 2 and Panel38, and cell 216 gives 36 and Panel72.
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Panel%1").arg(36 + (cell + 5) / 6));
        const QWidget *heading = HeadingAbove(headings, button, windows.Form1.Client());
        QVERIFY2(heading, qPrintable(button->objectName()));
        // The remainder picks the column: cell 1 lies under Panel74, cell 6 under Panel79, and
        // cell 7 starts again at Panel74.
        QCOMPARE(heading->objectName(), QStringLiteral("Panel%1").arg(74 + (cell - 1) % 6));
        // Cells bear no visible caption; the heading above tells what they mean, and
        // DescribeAnswerCell gives a screen reader the caption as the accessible name.
        QVERIFY(button->text().isEmpty());
    }
}

void TestEmpathyWindows::windowsHaveTheirFrameCaptionAndMenu()
{
    TWindows windows;
    windows.Form1.show();
    windows.Form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form2));
    // Frame geometry includes the borders and the title bar that the window system adds, possibly
    // after the window is exposed, hence the retries.
    QTRY_COMPARE(windows.Form1.frameGeometry(), Program().QuestionnaireOuter);
    QTRY_COMPARE(windows.Form2.frameGeometry(), QRect(192, 114, 412, 340));
    QCOMPARE(windows.Form1.windowTitle(), QStringLiteral("Эмпатия"));
    QCOMPARE(windows.Form2.windowTitle(), QStringLiteral("Form2"));
    // The content is larger than the window in height, 1221 against an outer 630, which is why the
    // questionnaire scrolls; the results content fits its window.
    QCOMPARE(windows.Form1.Client()->size(), QSize(993, 1221));
    QCOMPARE(windows.Form2.Client()->size(), QSize(401, 305));

    QCOMPARE(MenuCommands(windows.Form1), (QStringList{"N1 Автор", "N2 Выход"}));
    QVERIFY(windows.Form2.menuWidget() == nullptr);
}

void TestEmpathyWindows::windowOpensScrolledToTheBottom()
{
    TWindows windows;
    windows.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    const QScrollArea *box = windows.Form1.ScrollBox();
    const QScrollBar *bar = box->verticalScrollBar();
    const int view = box->viewport()->height();
    // The range covers the content and nothing beyond it, so the end of the range shows the last
    // line of pixels at the bottom of the view.
    QCOMPARE(bar->maximum(), 1221 - view);
    // Asked for at 645 and lowered to the end of the range.
    QVERIFY(bar->maximum() < 645);
    QCOMPARE(bar->value(), bar->maximum());
    // Scrolling moves the client area up by the bar's value, so its y is that value negated.
    QCOMPARE(-windows.Form1.Client()->y(), bar->value());
    // The content must fit the view in width, so there is nothing to scroll sideways.
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);

    // "Далее >>>" ends at the bottom of the view, and the heading row lies above it.
    QCOMPARE(Named<QWidget>(&windows.Form1, "Button1")->geometry().bottom(), bar->value() + view - 1);
    QVERIFY(Named<QWidget>(&windows.Form1, "Panel73")->geometry().bottom() < bar->value());
    // The statement of item 20 must not be cut by the upper edge of the view.
    QVERIFY(Named<QWidget>(&windows.Form1, "Panel20")->geometry().top() >= bar->value());
}

// Rows for the inherited scaling test: window, control and the font asked for at the design's
// size, not the face it resolves to.
void TestEmpathyWindows::textsScaleWithTheScreen_data()
{
    AddScaleColumns();
    QTest::newRow("statement heading") << false << "Panel73" << TFont{"MS Sans Serif", 24, true};
    QTest::newRow("heading don't know") << false << "Panel74" << TFont{};
    QTest::newRow("heading almost always") << false << "Panel78" << TFont{};
    QTest::newRow("item 1 statement") << false << "Panel1" << TFont{};
    QTest::newRow("item 20 statement") << false << "Panel20" << TFont{};
    QTest::newRow("item 36 statement") << false << "Panel36" << TFont{};
    QTest::newRow("next button") << false << "Button1" << TFont{};
    QTest::newRow("result button") << true << "Button1" << TFont{};
    QTest::newRow("exit button") << true << "Button2" << TFont{};
}

// Creates the QApplication that the widgets need before any test runs.
QTEST_MAIN(TestEmpathyWindows)
#include "tst_windows.moc"
