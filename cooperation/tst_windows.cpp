/*
 * Drives the questionnaire and results windows with clicks and key presses, then checks the score,
 * what is hidden and which result text shows. Each test written here builds its own TWindows,
 * whose two forms share one score, so no answers carry over to the next test. The questionnaire
 * has to be open before its cells are clicked; its Button1 opens the results window, whose own
 * Button1 shows the text for the score. Data slots without a matching test here supply rows to
 * tests inherited from TWindowTests, and the overridden methods tell that class about this
 * window's layout.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "authorship.h"
#include "description.h"

#include "questionnaire/programwindows.h"
#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/windowtests.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

using namespace questionnaire;
using namespace questionnaire::testing;
using cooperation::TForm1;
using cooperation::TForm2;
using cooperation::TScoreState;

namespace {

// Items 1 to 8 answered "Всегда", items 9 to 12 "Никогда": 36 points.
const QList<int> MaximumCells{7, 14, 21, 28, 35, 42, 49, 56, 57, 64, 71, 78};

// Waits until the window system has exposed the window, since clicks and frame positions can't be
// relied on before that. It returns false on a timeout, so callers wrap it in QVERIFY.
bool Open(TForm &form)
{
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

// The control of that name on the questionnaire window, else on the results window.
QWidget *Control(const TForm1 &questionnaire, const TForm2 &results, const QString &name)
{
    // The questionnaire wins when both windows have the name: plain Button1 is its next button,
    // never the result button of the other window.
    if (auto *widget = Named<QWidget>(&questionnaire, name))
        return widget;
    return Named<QWidget>(&results, name);
}

// Clicks the numbered answer cells in turn; false if one of them is missing.
bool ClickCells(const TForm1 &questionnaire, const QList<int> &cells)
{
    // all_of stops at the first cell that can't be clicked, so the later ones stay unanswered; an
    // empty list counts as success.
    return std::all_of(cells.begin(), cells.end(), [&questionnaire](int cell) {
        return ClickNamed(&questionnaire, QStringLiteral("RadioButton%1").arg(cell));
    });
}

// Both ends of the range are included. Panels 1 to 13 hold the statements, 14 to 25 the answer
// cells of items 1 to 12, and 26 to 33 the headings.
QList<QWidget *> Panels(const TForm1 &questionnaire, int first, int last)
{
    QList<QWidget *> panels;
    for (int n = first; n <= last; ++n)
        panels << Named<QWidget>(&questionnaire, QStringLiteral("Panel%1").arg(n));
    return panels;
}

// The palette role depends on the kind of widget: Qt draws edit text with Text, button captions
// with ButtonText and labels with WindowText. Asking for one role throughout could read a colour
// that isn't the one drawn.
QColor TextColour(const QWidget *widget)
{
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return widget->palette().color(QPalette::Text);
    if (qobject_cast<const QAbstractButton *>(widget))
        return widget->palette().color(QPalette::ButtonText);
    return widget->palette().color(QPalette::WindowText);
}

// Buttons would fall through to the Window role, but their rows in layout_data give no background,
// so layout() doesn't ask for it.
QColor Background(const QWidget *widget)
{
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return widget->palette().color(QPalette::Base);
    return widget->palette().color(QPalette::Window);
}

// Records the order in which watched widgets are hidden.
class THideRecorder : public QObject
{
public:
    // Sees only what is hidden after it was created, so create it once the window is open and
    // before the click under test. Qt drops the event filters when the recorder is destroyed.
    explicit THideRecorder(const QList<QWidget *> &watched)
    {
        for (QWidget *widget : watched)
            widget->installEventFilter(this);
    }
    QStringList Hidden;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The names are added as the events arrive, which keeps the order; the isHidden() states
        // read afterwards can't show it.
        if (event->type() == QEvent::Hide)
            Hidden << watched->objectName();
        // False passes the event on, so watching doesn't change how the widgets behave.
        return false;
    }
};

} // namespace

class TestCooperationWindows : public TWindowTests
{
    Q_OBJECT

public:
    TestCooperationWindows()
        : TWindowTests(cooperation::testing::Description(), QString::fromUtf8(cooperation::AuthorshipNote))
    {
    }

protected:
    // Item n's statement is the n-th panel from the top under "Вопросы"; item 12's takes the
    // last two.
    int ItemOfRow(const TForm &questionnaire, const QWidget *control) const override
    {
        // A control with no statement beside it gives place -1 and so item 0. Otherwise places
        // count from 0: place 0 is item 1, while places 11 and 12 give 12 and 13, which min brings
        // to 12 for both lines of item 12.
        const QList<QWidget *> statements = StatementPanels(questionnaire);
        const auto place = statements.indexOf(BesideInRow(statements, control, questionnaire.Client()));
        return place < 0 ? 0 : std::min(int(place) + 1, 12);
    }
    // The whole table fits the window as designed, so the window is made smaller, as on a
    // small screen.
    QSize ScrollingSize() const override { return {600, 300}; }
    QList<TResultTextShape> ResultTextShapes() const override
    {
        return {{"Memo1", {}, 4}, {"Memo2", {}, 3}, {"Memo3", {}, 4}};
    }

private:
    // The program's windows: a fresh score shared by fresh windows.
    using TWindows = TProgramWindows<TScoreState, TForm1, TForm2>;

private slots:
    void layout_data();
    void layout();
    void windowsHaveTheirPlaces();
    void everyCellScoresItsColumnAndHidesItsItem_data();
    void everyCellScoresItsColumnAndHidesItsItem();
    void answeringEveryItemLeavesHeaderAndNext();
    void resultShowsTheTextOfTheScore_data();
    void startOverKeepsResultsWindowAsItWas_data();
    void startOverKeepsResultsWindowAsItWas();
    void menuCommandsInOrder();
    void textsScaleWithTheScreen_data();
};

void TestCooperationWindows::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("background"); // invalid: the platform's default

    const QColor red(255, 0, 0), lime(0, 255, 0), yellow(255, 255, 0);
    // These colours are read from the running application's palette, so the rows hold under any
    // colour scheme; red, lime and yellow are fixed.
    const QColor activeCaption = QApplication::palette().color(QPalette::Highlight);
    const QColor window = QApplication::palette().color(QPalette::Base);
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    // The bitmap face is sized by its 13-pixel cell; every other face by its character
    // height.
    QTest::newRow("statement heading")
            << "Panel26" << "Client" << QRect(0, 0, 473, 33) << "Вопросы"
            << "Tahoma" << 13 << true << red << yellow;
    // Neighbours share one pixel line: the statement heading ends at x 473 while this one starts
    // at 472, and this one ends at 472 + 57 = 529 while the next starts at 528.
    QTest::newRow("first column heading")
            << "Panel27" << "Client" << QRect(472, 0, 57, 33) << "Никогда"
            << "MS Sans Serif" << 13 << false << red << yellow;
    QTest::newRow("widest column heading")
            << "Panel28" << "Client" << QRect(528, 0, 73, 33) << "Очень редко"
            << "MS Sans Serif" << 13 << false << red << yellow;
    QTest::newRow("last column heading")
            << "Panel33" << "Client" << QRect(848, 0, 57, 33) << "Всегда"
            << "MS Sans Serif" << 13 << false << red << yellow;
    QTest::newRow("first statement is bold")
            << "Panel1" << "Client" << QRect(0, 32, 473, 33) << QString()
            << "Tahoma" << 11 << true << lime << activeCaption;
    QTest::newRow("second statement is regular")
            << "Panel2" << "Client" << QRect(0, 64, 473, 33) << QString()
            << "MS Sans Serif" << 13 << false << lime << activeCaption;
    QTest::newRow("second part of item 12")
            << "Panel13" << "Client" << QRect(0, 416, 473, 33) << QString()
            << "MS Sans Serif" << 13 << false << lime << activeCaption;
    QTest::newRow("first holder")
            << "Panel14" << "Client" << QRect(472, 32, 433, 33) << QString()
            << "MS Sans Serif" << 13 << false << windowText << activeCaption;
    // The holder spans both statement panels of item 12: 65 pixels from y 384 reach 449, which is
    // also the bottom of Panel13 at 416 + 33.
    QTest::newRow("tall holder of item 12")
            << "Panel25" << "Client" << QRect(472, 384, 433, 65) << QString()
            << "MS Sans Serif" << 13 << false << windowText << activeCaption;
    QTest::newRow("first cell")
            << "RadioButton1" << "Panel14" << QRect(24, 8, 17, 17) << QString()
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    // Cell 39 is item (39 + 6) / 7 = 6 and column 38 % 7 + 1 = 4, the middle of seven. Item n's
    // holder is panel 13 + n, here Panel19.
    QTest::newRow("middle cell of item 6")
            << "RadioButton39" << "Panel19" << QRect(216, 8, 17, 17) << QString()
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    // Cells are centred vertically in their holder: (65 - 17) / 2 = 24 here, against (33 - 17) / 2
    // = 8 in a holder one line high.
    QTest::newRow("first cell of item 12 sits low in the tall holder")
            << "RadioButton78" << "Panel25" << QRect(24, 24, 17, 17) << QString()
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    QTest::newRow("last cell")
            << "RadioButton84" << "Panel25" << QRect(392, 24, 17, 17) << QString()
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    QTest::newRow("next button")
            << "Button1" << "Client" << QRect(0, 448, 905, 33) << "Далее"
            << "Liberation Serif" << 19 << true << red << QColor();
    // The three result texts take the same place, so they can't be read side by side and showing
    // one means hiding the others.
    QTest::newRow("supporter text")
            << "Memo1" << "Client" << QRect(0, 0, 305, 129) << QString()
            << "Tahoma" << 24 << true << red << window;
    QTest::newRow("moderate text")
            << "Memo2" << "Client" << QRect(0, 0, 305, 129) << QString()
            << "Tahoma" << 19 << true << red << window;
    QTest::newRow("negative text")
            << "Memo3" << "Client" << QRect(0, 0, 305, 129) << QString()
            << "Tahoma" << 19 << true << red << window;
    // Both windows have a Button1. The prefix makes layout() search the results window alone,
    // where the plain name would find the next button.
    QTest::newRow("result button keeps its trailing blank")
            << "Form2/Button1" << "Client" << QRect(0, 128, 161, 33) << "Результат "
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    QTest::newRow("results exit button")
            << "Button2" << "Client" << QRect(160, 128, 145, 33) << "Выход"
            << "MS Sans Serif" << 13 << false << windowText << QColor();
}

void TestCooperationWindows::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);
    QFETCH(QColor, background);

    TWindows windows;
    QWidget *control = name.startsWith(QLatin1String("Form2/"))
            ? Named<QWidget>(&windows.Form2, name.section(QLatin1Char('/'), 1))
            : Control(windows.Form1, windows.Form2, name);
    QVERIFY(control);
    // A widget's geometry is relative to its parent, so the place means something only once the
    // parent is known to be the right one.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), place);
    // An empty text means the row doesn't check it. Rows that do give one must name a button or a
    // label, as the memo has no single text to compare here.
    if (!text.isEmpty()) {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            QCOMPARE(button->text(), text);
        else
            QCOMPARE(qobject_cast<QLabel *>(control)->text(), text);
    }
    // QFontInfo reports the face really used after font matching, so the rows name the substitute:
    // the next button is Liberation Serif here but Times New Roman in
    // textsScaleWithTheScreen_data.
    const QFontInfo font(control->font());
    QCOMPARE(font.family(), face);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(TextColour(control), textColour);
    if (background.isValid()) {
        QCOMPARE(Background(control), background);
        // A palette colour alone proves little, because a plain widget paints its background only
        // with autoFillBackground on. A text edit paints its Base colour by itself.
        QVERIFY(control->autoFillBackground() || qobject_cast<QPlainTextEdit *>(control));
    }
}

void TestCooperationWindows::windowsHaveTheirPlaces()
{
    TWindows windows;
    QVERIFY(Open(windows.Form1));
    QCOMPARE(windows.Form1.windowTitle(), QStringLiteral("Сотрудничество"));
    // The window system may place and frame a window some time after exposing it, so the
    // comparison is retried until it holds or times out.
    QTRY_COMPARE(windows.Form1.frameGeometry(), Program().QuestionnaireOuter);
    QCOMPARE(windows.Form1.Client()->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Midlight));
    QVERIFY(windows.Form2.isHidden());
    QVERIFY(windows.Form2.menuBar()->actions().isEmpty());

    // The results window has to be opened by this click first; its frame has no final position
    // while it is hidden.
    QVERIFY(ClickNamed(&windows.Form1, "Button1"));
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form2));
    QCOMPARE(windows.Form2.windowTitle(), QStringLiteral("Form2"));
    QTRY_COMPARE(windows.Form2.frameGeometry(), QRect(401, 235, 317, 198));
    QCOMPARE(windows.Form2.Client()->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
}

void TestCooperationWindows::everyCellScoresItsColumnAndHidesItsItem_data()
{
    // 12 items with 7 answer columns make 84 cells, one row each.
    AddCellRows(84);
}

// The column comes from the heading above the cell and the item from the statement
// beside it, so a cell placed or numbered wrongly shows up here.
void TestCooperationWindows::everyCellScoresItsColumnAndHidesItsItem()
{
    QFETCH(int, cell);
    TWindows windows;
    QVERIFY(Open(windows.Form1));
    QWidget *client = windows.Form1.Client();
    auto *button = Named<TRadioButton>(client, QStringLiteral("RadioButton%1").arg(cell));
    QVERIFY(button);

    const int column = ColumnOf(windows.Form1, button);
    const int item = ItemOfRow(windows.Form1, button);
    // The values read from the positions are held against the cell's number: cell 40 gives 39 % 7
    // + 1 = 5 and 46 / 7 = 6, the fifth answer of item 6.
    QCOMPARE(column, (cell - 1) % 7 + 1);
    QCOMPARE(item, (cell + 6) / 7);

    // The item's row is its holder and the statement panels beside it.
    QWidget *holder = button->parentWidget();
    QStringList rowPanels;
    for (const QWidget *panel : StatementsBeside(Panels(windows.Form1, 1, 13), holder, client))
        rowPanels << panel->objectName();
    // Guards the first() below, which must not be called on an empty list.
    QVERIFY(!rowPanels.isEmpty());
    // The first statement panel goes first, then the holder, then the rest.
    QStringList hideOrder{rowPanels.first(), holder->objectName()};
    // For items 1 to 11 mid(1) is empty and two names remain. Item 12 has two statement panels,
    // and its holder goes between them.
    hideOrder << rowPanels.mid(1);

    const QList<QWidget *> panels = Panels(windows.Form1, 1, 25);
    THideRecorder recorder(panels);
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(button->Checked());
    // The score started at 0, so after one click it equals the points of that cell alone: cell 57
    // is item 9, column 1, and gives 3. Index 0 is the questionnaire's single score.
    QCOMPARE(windows.state.Score, Program().Points(item, column)[0]);
    QCOMPARE(recorder.Hidden, hideOrder);
    // All 25 panels are checked, so a neighbour hidden by mistake fails just as a panel of the row
    // left visible does.
    for (QWidget *panel : panels)
        QCOMPARE(panel->isHidden(), hideOrder.contains(panel->objectName()));
    // Controls never move to fill the gap.
    QCOMPARE(Named<QWidget>(&windows.Form1, "Button1")->geometry(), QRect(0, 448, 905, 33));
}

void TestCooperationWindows::answeringEveryItemLeavesHeaderAndNext()
{
    TWindows windows;
    QVERIFY(Open(windows.Form1));
    QVERIFY(ClickCells(windows.Form1, MaximumCells));
    QCOMPARE(windows.state.Score, 36);

    QStringList shown;
    // Only direct children of the client are looked at, so the cells, which go out of sight with
    // their holders, don't appear in the list.
    for (const QObject *child : windows.Form1.Client()->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isHidden())
            shown << widget->objectName();
    }
    // Both lists are sorted because children come in an order that says nothing about what is
    // shown.
    shown.sort();
    QStringList expected{"Button1"};
    for (int n = 26; n <= 33; ++n)
        expected << QStringLiteral("Panel%1").arg(n);
    expected.sort();
    QCOMPARE(shown, expected);
}

void TestCooperationWindows::resultShowsTheTextOfTheScore_data()
{
    // The steps of a row run on one score, and Tallies is the total after a step, not what the
    // step adds. A step without answers asks for the result again.
    AddResultColumns();
    QTest::newRow("no answer is negative, and again")
            << TResultSteps{{.Tallies = {0}, .Text = "Memo3"}, {.Tallies = {0}, .Text = "Memo3"}};
    QTest::newRow("zero-point answers only")
            << TResultSteps{{.Answers = Answers("Иногда", {1, 2, 9, 12}), .Tallies = {0}, .Text = "Memo3"},
                            {.Tallies = {0}, .Text = "Memo3"}};
    QTest::newRow("12 is moderate")
            << TResultSteps{{.Answers = Answers("Никогда", {9, 10, 11, 12}), .Tallies = {12}, .Text = "Memo2"},
                            {.Tallies = {12}, .Text = "Memo2"}};
    // The second step adds 4 times 3 for items 9 to 12 and 2 for item 2 to the 1 already there: 1
    // + 12 + 2 = 15.
    QTest::newRow("negative, then moderate replaces it")
            << TResultSteps{{.Answers = Answers("Редко", {1}), .Tallies = {1}, .Text = "Memo3"},
                            {.Answers = Answers("Никогда", {9, 10, 11, 12}) + Answers("Часто", {2}),
                             .Tallies = {15}, .Text = "Memo2"}};
    QTest::newRow("moderate, then a supporter replaces it")
            << TResultSteps{{.Answers = Answers("Всегда", {1, 2, 3, 4}), .Tallies = {12}, .Text = "Memo2"},
                            {.Answers = Answers("Всегда", {5, 6, 7, 8}), .Tallies = {24}, .Text = "Memo1"}};
    // Item 9 gives 2 first, then items 1 to 8 give 24 and items 10 to 12 give 9, so the total of
    // 35 jumps over the moderate band.
    QTest::newRow("negative straight to a supporter")
            << TResultSteps{{.Answers = Answers("Часто", {9}), .Tallies = {2}, .Text = "Memo3"},
                            {.Answers = Answers("Всегда", {1, 2, 3, 4, 5, 6, 7, 8})
                                     + Answers("Никогда", {10, 11, 12}),
                             .Tallies = {35}, .Text = "Memo1"}};
}

void TestCooperationWindows::startOverKeepsResultsWindowAsItWas_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("results window open") << true;
    QTest::newRow("results window hidden") << false;
}

void TestCooperationWindows::startOverKeepsResultsWindowAsItWas()
{
    QFETCH(bool, open);
    TWindows windows;
    QVERIFY(Open(windows.Form1));
    // Item 1 "Всегда", item 6 "Часто", item 12 "Никогда".
    QVERIFY(ClickCells(windows.Form1, {7, 40, 78}));
    // 3 + 2 + 3 = 8 points, which is below 12 and therefore selects Memo3 further down.
    QCOMPARE(windows.state.Score, 8);
    QVERIFY(ClickNamed(&windows.Form1, "Button1"));
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form2));
    QVERIFY(ClickNamed(&windows.Form2, "Button1"));
    auto *memo = Named<TMemo>(&windows.Form2, QStringLiteral("Memo3"));
    // Taken before anything is typed, as the reference for the last check of the test.
    const QStringList ownLines = memo->Lines();
    QTest::keyClicks(memo, QStringLiteral("ok! "));
    // Makes sure the typing really changed the memo; otherwise finding its own lines again at the
    // end would prove nothing.
    QCOMPARE(memo->Lines().first(), QStringLiteral("ok! ") + ownLines.first());
    if (!open)
        QVERIFY(ClickNamed(&windows.Form2, "Button2"));

    // Triggers the action directly, so no menu has to be opened on screen.
    Named<QAction>(&windows.Form1, "N1")->trigger();

    QCOMPARE(windows.state.Score, 0);
    for (QWidget *panel : Panels(windows.Form1, 1, 25))
        QVERIFY2(!panel->isHidden(), qPrintable(panel->objectName()));
    // findChildren searches all levels, so it reaches the cells inside their holders. A cell left
    // checked would carry the last respondent's answer into the new run.
    for (const TRadioButton *cell : windows.Form1.findChildren<TRadioButton *>())
        QVERIFY2(!cell->Checked(), qPrintable(cell->objectName()));
    QCOMPARE(ShownTexts(windows.Form2), QStringList());
    QCOMPARE(windows.Form2.isVisible(), open);
    QVERIFY(windows.Form1.isVisible());

    // The hidden results window is opened again to show that it comes back without a text, and
    // because its result button is clicked below.
    if (!open) {
        QVERIFY(ClickNamed(&windows.Form1, "Button1"));
        QVERIFY(QTest::qWaitForWindowExposed(&windows.Form2));
        QCOMPARE(ShownTexts(windows.Form2), QStringList());
    }
    // An item answered before the reset counts again, and only the new answers count.
    QVERIFY(ClickCells(windows.Form1, {7}));
    // Cell 7 gives 3 points. Without the reset the score would be 8 + 3 = 11, which selects Memo3
    // too, so this check and not the text tells the two cases apart.
    QCOMPARE(windows.state.Score, 3);
    QVERIFY(ClickNamed(&windows.Form2, "Button1"));
    QCOMPARE(SeenText(windows.Form2), QStringLiteral("Memo3"));
    // The next respondent reads the result's own lines, not what the last one typed.
    QCOMPARE(memo->Lines(), ownLines);
}

void TestCooperationWindows::menuCommandsInOrder()
{
    TWindows windows;
    QStringList names, captions;
    for (const QAction *action : windows.Form1.menuBar()->actions()) {
        names << action->objectName();
        captions << action->text();
        // An action with a menu would open a submenu; here each entry of the bar is a command by
        // itself.
        QVERIFY(!action->menu());
    }
    QCOMPARE(names, (QStringList{"N1", "N2", "N3"}));
    QCOMPARE(captions, (QStringList{"Начать сначала", "Автор", "Выход"}));
}

void TestCooperationWindows::textsScaleWithTheScreen_data()
{
    // The first value is true for controls of the results window and false for the
    // questionnaire's, which tells the two Button1 rows apart.
    AddScaleColumns();
    QTest::newRow("statement heading") << false << "Panel26" << TFont{"MS Sans Serif", 13, true};
    // A default TFont{} stands for the controls that layout_data lists with MS Sans Serif at 13
    // pixels, not bold.
    QTest::newRow("heading never") << false << "Panel27" << TFont{};
    QTest::newRow("heading very rarely") << false << "Panel28" << TFont{};
    QTest::newRow("item 1 statement, bold") << false << "Panel1" << TFont{"MS Sans Serif", 11, true};
    QTest::newRow("item 2 statement") << false << "Panel2" << TFont{};
    QTest::newRow("item 12 second line") << false << "Panel13" << TFont{};
    QTest::newRow("next button") << false << "Button1" << TFont{"Times New Roman", 19, true};
    QTest::newRow("result button") << true << "Button1" << TFont{};
    QTest::newRow("exit button") << true << "Button2" << TFont{};
}

// QTEST_MAIN creates the QApplication before the tests run; the widgets and the palette colours in
// layout_data need it.
QTEST_MAIN(TestCooperationWindows)
#include "tst_windows.moc"
