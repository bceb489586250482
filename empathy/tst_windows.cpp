#include "Unit1.h"
#include "Unit2.h"
#include "authorship.h"

#include "questionnaire/testing/testsupport.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace empathy;
using namespace questionnaire;
using namespace questionnaire::testing;

namespace {

// One run of the program: a fresh score shared by fresh windows.
struct TRun
{
    TScoreState state;
    TForm2 Form2{state};
    TForm1 Form1{state, Form2};
};

const QStringList Captions{"не знаю", "нет, никогда", "иногда", "часто", "почти всегда", "всегда"};

// Points of an answer, by the item and the heading a respondent reads above the cell:
// "не знаю" adds nothing and the others 1 to 5, except item 1's "всегда" (0) and item 2's
// "почти всегда" (5).
int PointsUnder(int item, const QString &heading)
{
    if (item == 1 && heading == "всегда")
        return 0;
    if (item == 2 && heading == "почти всегда")
        return 5;
    return int(Captions.indexOf(heading));
}

QList<QWidget *> ColumnHeadings(const TForm1 &form)
{
    return PanelsWhere(form.Client(), [](const QLabel *panel) { return Captions.contains(panel->text()); });
}

// Statements are the captioned panels below the heading row; answer holders have no caption.
QList<QWidget *> StatementPanels(const TForm1 &form)
{
    return PanelsWhere(form.Client(), [](const QLabel *panel) { return panel->y() > 0 && !panel->text().isEmpty(); });
}

// Answer holders are the caption-less panels that hold the cells.
QList<QWidget *> AnswerHolders(const TForm1 &form)
{
    return PanelsWhere(form.Client(), [](const QLabel *panel) { return !panel->findChildren<TRadioButton *>().isEmpty(); });
}

// Panel n shows the statement of item n.
int ItemOf(const QWidget *statement)
{
    return statement->objectName().mid(QStringLiteral("Panel").size()).toInt();
}

// The cell that a respondent clicks to give the answer under `heading` to the item.
TRadioButton *CellOf(const TForm1 &form, int item, const QString &heading)
{
    const QList<QWidget *> headings = ColumnHeadings(form);
    const QList<QWidget *> statements = StatementPanels(form);
    for (TRadioButton *cell : form.findChildren<TRadioButton *>()) {
        const auto *above = qobject_cast<TPanel *>(HeadingAbove(headings, cell, form.Client()));
        const QWidget *row = BesideInRow(statements, cell, form.Client());
        if (above && row && above->text() == heading && ItemOf(row) == item)
            return cell;
    }
    return nullptr;
}

bool Answer(const TForm1 &form, int item, const QString &heading)
{
    TRadioButton *cell = CellOf(form, item, heading);
    if (!cell)
        return false;
    QTest::mouseClick(cell, Qt::LeftButton);
    return true;
}

QList<TMemo *> Memos(const TForm2 &form)
{
    return {form.Memo(TResultText::Memo1), form.Memo(TResultText::Memo2),
            form.Memo(TResultText::Memo3), form.Memo(TResultText::Memo4)};
}

// Names of the result texts that the results window has made visible.
QStringList ShownTexts(const TForm2 &form)
{
    const QList<TMemo *> memos = Memos(form);
    return VisibleNames({memos.begin(), memos.end()});
}

// The result text that a respondent sees at the middle of the text place.
QString SeenText(const TForm2 &form)
{
    QWidget *child = form.Client()->childAt(QPoint(200, 136));
    while (child && child->parentWidget() != form.Client())
        child = child->parentWidget();
    return child ? child->objectName() : QString();
}

} // namespace

class TestEmpathyWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellScoresItsColumnAndHidesItsRow_data();
    void cellScoresItsColumnAndHidesItsRow();
    void answeringEveryItemLeavesHeadingsAndNext_data();
    void answeringEveryItemLeavesHeadingsAndNext();

    void resultBeforeAnyAnswerIsUndeveloped();
    void resultShowsTheTextOfTheScore_data();
    void resultShowsTheTextOfTheScore();
    void resultFollowsTheScoreToAnotherBand();
    void exitHidesTheWindowAndKeepsItsText();
    void nextLeavesAnOpenResultsWindowWhereItLies();
    void closingTheQuestionnaireEndsTheRun_data();
    void closingTheQuestionnaireEndsTheRun();

    void controlsHaveTheirGeometryAndLook_data();
    void controlsHaveTheirGeometryAndLook();
    void cellCentresLieUnderTheirColumnHeadings();
    void windowsHaveTheirFrameCaptionAndMenu();
    void windowOpensScrolledToTheBottom();
    void mouseAnswerLeavesTheViewWhereItIs_data();
    void mouseAnswerLeavesTheViewWhereItIs();
    void uppermostTextIsMemo4();

    void textsFitTheirControls();
    void textsScaleWithTheScreen_data();
    void textsScaleWithTheScreen();
    void textsAreInCodePage1251();
    void authorCommandShowsTheNote();

    void cellsTellTheirItemAndAnswer_data();
    void cellsTellTheirItemAndAnswer();
    void itemsAreReadStatementFirst();
    void revealedResultIsAnnounced();
    void keyboardAloneFinishesTheQuestionnaire();
    void windowFitsTheScreenAndNextCanBeReached();
};

void TestEmpathyWindows::initTestCase()
{
    IgnoreOffscreenPlatformNotes();
    InitializeApplication();
}

void TestEmpathyWindows::cellScoresItsColumnAndHidesItsRow_data()
{
    QTest::addColumn<int>("cell");
    for (int cell = 1; cell <= 216; ++cell)
        QTest::addRow("RadioButton%d", cell) << cell;
}

void TestEmpathyWindows::cellScoresItsColumnAndHidesItsRow()
{
    QFETCH(int, cell);
    TRun run;
    run.Form1.show();
    const QWidget *client = run.Form1.Client();
    auto *button = Named<TRadioButton>(&run.Form1, QStringLiteral("RadioButton%1").arg(cell));
    QVERIFY(button);

    auto *heading = qobject_cast<TPanel *>(HeadingAbove(ColumnHeadings(run.Form1), button, client));
    QVERIFY2(heading, "the cell's centre lies under no column heading");
    QWidget *statement = BesideInRow(StatementPanels(run.Form1), button, client);
    QVERIFY2(statement, "no statement panel shares the cell's row");
    QWidget *holder = button->parentWidget();

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(run.state.Score, PointsUnder(ItemOf(statement), heading->text()));

    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool answered = control == statement || control == holder;
        QVERIFY2(control->isVisibleTo(&run.Form1) != answered, qPrintable(control->objectName()));
    }
}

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
    TRun run;
    run.Form1.show();
    for (int item = 1; item <= ItemCount; ++item)
        QVERIFY2(Answer(run.Form1, item, item == 1 ? first : others), qPrintable(QString::number(item)));
    QCOMPARE(run.state.Score, score);

    const QWidget *client = run.Form1.Client();
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool remains = control->y() == 0 || control->objectName() == QLatin1String("Button1");
        QVERIFY2(control->isVisible() == remains, qPrintable(control->objectName()));
    }
    QCOMPARE(client->size(), QSize(993, 1221));

    QVERIFY(ClickNamed(&run.Form1, "Button1"));
    QVERIFY(ClickNamed(&run.Form2, "Button1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{text});
}

void TestEmpathyWindows::resultBeforeAnyAnswerIsUndeveloped()
{
    TRun run;
    run.Form1.show();
    QVERIFY(ClickNamed(&run.Form1, "Button1"));
    QVERIFY(run.Form2.isVisible());
    QCOMPARE(ShownTexts(run.Form2), QStringList());

    QVERIFY(ClickNamed(&run.Form2, "Button1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo4"});

    // The text box takes typing, which changes nothing but its own text.
    TMemo *memo = run.Form2.Memo(TResultText::Memo4);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "!");
    QVERIFY(ClickNamed(&run.Form2, "Button1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo4"});
    QVERIFY(memo->toPlainText().endsWith('!'));
    QCOMPARE(run.state.Score, 0);
}

void TestEmpathyWindows::resultShowsTheTextOfTheScore_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("text");
    QTest::newRow("11 is undeveloped") << 11 << "Memo4";
    QTest::newRow("12 is low") << 12 << "Memo3";
    QTest::newRow("36 is low") << 36 << "Memo3";
    QTest::newRow("37 is middle") << 37 << "Memo2";
    QTest::newRow("62 is middle") << 62 << "Memo2";
    QTest::newRow("63 is high") << 63 << "Memo1";
    QTest::newRow("179 is high") << 179 << "Memo1";
}

void TestEmpathyWindows::resultShowsTheTextOfTheScore()
{
    QFETCH(int, score);
    QFETCH(QString, text);
    TRun run;
    run.state.Score = score;
    run.Form1.show();
    QVERIFY(ClickNamed(&run.Form1, "Button1"));
    QVERIFY(ClickNamed(&run.Form2, "Button1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{text});
    QCOMPARE(SeenText(run.Form2), text);
}

void TestEmpathyWindows::resultFollowsTheScoreToAnotherBand()
{
    TRun run;
    run.Form1.show();
    QVERIFY(ClickNamed(&run.Form1, "Button1"));
    for (int item = 3; item <= 6; ++item)
        QVERIFY(Answer(run.Form1, item, "всегда"));
    QCOMPARE(run.state.Score, 20);
    QVERIFY(ClickNamed(&run.Form2, "Button1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo3"});

    // A later, higher level replaces the one shown, although Memo3 lies above Memo2.
    for (int item = 7; item <= 12; ++item)
        QVERIFY(Answer(run.Form1, item, "всегда"));
    QCOMPARE(run.state.Score, 50);
    QVERIFY(ClickNamed(&run.Form2, "Button1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo2"});
    QCOMPARE(SeenText(run.Form2), QStringLiteral("Memo2"));

    for (int item = 13; item <= 15; ++item)
        QVERIFY(Answer(run.Form1, item, "всегда"));
    QCOMPARE(run.state.Score, 65);
    QVERIFY(ClickNamed(&run.Form2, "Button1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo1"});
    QCOMPARE(SeenText(run.Form2), QStringLiteral("Memo1"));
}

void TestEmpathyWindows::exitHidesTheWindowAndKeepsItsText()
{
    TRun run;
    run.Form1.show();
    QVERIFY(ClickNamed(&run.Form1, "Button1"));
    QVERIFY(ClickNamed(&run.Form2, "Button1"));
    QVERIFY(ClickNamed(&run.Form2, "Button2"));
    QVERIFY(!run.Form2.isVisible());
    QVERIFY(run.Form1.isVisible());

    QVERIFY(ClickNamed(&run.Form1, "Button1"));
    QVERIFY(run.Form2.isVisible());
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo4"});

    run.Form2.close();
    QVERIFY(!run.Form2.isVisible());
    QVERIFY(run.Form1.isVisible());
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo4"});
}

void TestEmpathyWindows::nextLeavesAnOpenResultsWindowWhereItLies()
{
    TRun run;
    run.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.Form1));
    QVERIFY(ClickNamed(&run.Form1, "Button1"));
    QVERIFY(QTest::qWaitForWindowExposed(&run.Form2));

    // Two windows of equal rank: neither owns the other, and the results window lies over
    // the questionnaire window's upper left part.
    for (const QWidget *form : {static_cast<QWidget *>(&run.Form1), static_cast<QWidget *>(&run.Form2)}) {
        QVERIFY(form->isWindow() && !form->parentWidget());
        QVERIFY(!form->windowHandle()->transientParent());
        QVERIFY(!form->windowFlags().testFlag(Qt::Tool));
    }
    QTRY_VERIFY(run.Form1.frameGeometry().contains(run.Form2.frameGeometry()));

    run.Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.Form1));
    const QRect place = run.Form2.frameGeometry();
    QVERIFY(ClickNamed(&run.Form1, "Button1"));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &run.Form1);
    QVERIFY(run.Form2.isVisible());
    QCOMPARE(run.Form2.frameGeometry(), place);
}

void TestEmpathyWindows::closingTheQuestionnaireEndsTheRun_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("menu Выход") << true;
    QTest::newRow("close box") << false;
}

void TestEmpathyWindows::closingTheQuestionnaireEndsTheRun()
{
    QFETCH(bool, byMenu);
    TRun run;
    QTimer::singleShot(0, &run.Form1, [&] {
        QVERIFY(ClickNamed(&run.Form1, "Button1"));
        QVERIFY(run.Form2.isVisible());
        if (byMenu)
            Named<QAction>(&run.Form1, "N2")->trigger();
        else
            run.Form1.close();
    });
    // Ends a run that would otherwise never end, and dies with this test.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(RunApplication(run.Form1), 0);
    QVERIFY(!run.Form1.isVisible());
    QVERIFY(!run.Form2.isVisible());
}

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

    QTest::newRow("statement heading") << false << "Panel73" << QRect(0, 0, 641, 33) << "Tahoma" << 24 << true << red << face;
    QTest::newRow("heading don't know") << false << "Panel74" << QRect(640, 0, 65, 33) << bitmap << 13 << false << red << face;
    QTest::newRow("heading sometimes") << false << "Panel76" << QRect(779, 0, 49, 33) << bitmap << 13 << false << red << face;
    QTest::newRow("heading always") << false << "Panel79" << QRect(939, 0, 54, 33) << bitmap << 13 << false << red << face;
    QTest::newRow("item 1 statement") << false << "Panel1" << QRect(0, 32, 641, 33) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 2 statement cut off") << false << "Panel2" << QRect(-3, 64, 644, 33) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 17 statement cut off most") << false << "Panel17" << QRect(-9, 544, 650, 33) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 21 statement lower, lower") << false << "Panel21" << QRect(-4, 674, 645, 32) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 23 statement higher, taller") << false << "Panel23" << QRect(0, 734, 641, 36) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 30 statement shortest") << false << "Panel30" << QRect(0, 962, 641, 31) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 36 statement") << false << "Panel36" << QRect(0, 1150, 641, 34) << bitmap << 13 << false << blue << scrollBar;
    QTest::newRow("item 1 holder") << false << "Panel37" << QRect(639, 32, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 6 holder further left") << false << "Panel42" << QRect(638, 192, 355, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 11 holder further right") << false << "Panel47" << QRect(640, 352, 353, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 13 holder") << false << "Panel56" << QRect(639, 417, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 14 holder") << false << "Panel50" << QRect(639, 448, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 20 holder") << false << "Panel49" << QRect(639, 643, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 35 holder") << false << "Panel72" << QRect(639, 1121, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 36 holder") << false << "Panel71" << QRect(639, 1155, 354, 33) << bitmap << 13 << false << text << scrollBar;
    QTest::newRow("item 1 don't know") << false << "RadioButton1" << QRect(671, 40, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 1 always") << false << "RadioButton6" << QRect(959, 40, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 13 don't know") << false << "RadioButton115" << QRect(671, 425, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 20 always") << false << "RadioButton78" << QRect(959, 651, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 35 don't know") << false << "RadioButton211" << QRect(671, 1129, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("item 36 always") << false << "RadioButton210" << QRect(959, 1163, 17, 17) << bitmap << 13 << false << text << none;
    QTest::newRow("next button") << false << "Button1" << QRect(0, 1190, 993, 31) << bitmap << 13 << false << text << none;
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

    TRun run;
    const TForm &form = results ? static_cast<TForm &>(run.Form2) : run.Form1;
    auto *control = Named<QWidget>(&form, name);
    QVERIFY(control);
    QCOMPARE(QRect(control->mapTo(form.Client(), QPoint(0, 0)), control->size()), place);
    const QFontInfo font(control->font());
    QCOMPARE(font.family(), face);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    const bool memo = qobject_cast<TMemo *>(control);
    QCOMPARE(control->palette().color(memo ? QPalette::Text : QPalette::WindowText), color);
    if (background.isValid()) {
        QCOMPARE(control->palette().color(memo ? QPalette::Base : QPalette::Window), background);
        QVERIFY(memo || control->autoFillBackground());
    }
}

void TestEmpathyWindows::cellCentresLieUnderTheirColumnHeadings()
{
    TRun run;
    const QList<QWidget *> headings = ColumnHeadings(run.Form1);
    QCOMPARE(headings.size(), ColumnCount);
    // Cells 6h - 5 to 6h of holder Panel(36 + h) go left to right through the columns.
    for (int cell = 1; cell <= 216; ++cell) {
        const auto *button = Named<TRadioButton>(&run.Form1, QStringLiteral("RadioButton%1").arg(cell));
        QVERIFY(button);
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Panel%1").arg(36 + (cell + 5) / 6));
        const QWidget *heading = HeadingAbove(headings, button, run.Form1.Client());
        QVERIFY2(heading, qPrintable(button->objectName()));
        QCOMPARE(heading->objectName(), QStringLiteral("Panel%1").arg(74 + (cell - 1) % 6));
        QVERIFY(button->text().isEmpty());
    }
}

void TestEmpathyWindows::windowsHaveTheirFrameCaptionAndMenu()
{
    TRun run;
    run.Form1.show();
    run.Form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.Form2));
    QTRY_COMPARE(run.Form1.frameGeometry(), QRect(0, 109, 1026, 630));
    QTRY_COMPARE(run.Form2.frameGeometry(), QRect(192, 114, 412, 340));
    QCOMPARE(run.Form1.windowTitle(), QStringLiteral("Эмпатия"));
    QCOMPARE(run.Form2.windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(run.Form1.Client()->size(), QSize(993, 1221));
    QCOMPARE(run.Form2.Client()->size(), QSize(401, 305));

    QCOMPARE(MenuCommands(run.Form1), (QStringList{"N1 Автор", "N2 Выход"}));
    QVERIFY(run.Form2.menuWidget() == nullptr);
}

void TestEmpathyWindows::windowOpensScrolledToTheBottom()
{
    TRun run;
    run.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.Form1));
    const QScrollArea *box = run.Form1.ScrollBox();
    const QScrollBar *bar = box->verticalScrollBar();
    const int view = box->viewport()->height();
    QCOMPARE(bar->maximum(), 1221 - view);
    // Asked for at 645 and lowered to the end of the range.
    QVERIFY(bar->maximum() < 645);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(-run.Form1.Client()->y(), bar->value());
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);

    // "Далее >>>" ends at the bottom of the view, and the heading row lies above it.
    QCOMPARE(Named<QWidget>(&run.Form1, "Button1")->geometry().bottom(), bar->value() + view - 1);
    QVERIFY(Named<QWidget>(&run.Form1, "Panel73")->geometry().bottom() < bar->value());
    QVERIFY(Named<QWidget>(&run.Form1, "Panel20")->geometry().top() >= bar->value());
}

void TestEmpathyWindows::mouseAnswerLeavesTheViewWhereItIs_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("column");
    for (int item = 1; item <= ItemCount; ++item)
        QTest::addRow("item %d", item) << item << Captions[(item - 1) % Captions.size()];
}

// The view in the middle of its range, so that the focus may pass on to a cell out of view;
// the view must not follow it, or the respondent's next click lands on another row.
void TestEmpathyWindows::mouseAnswerLeavesTheViewWhereItIs()
{
    QFETCH(int, item);
    QFETCH(QString, column);
    TRun run;
    QVERIFY(ShowActive(&run.Form1));
    TRadioButton *cell = CellOf(run.Form1, item, column);
    QVERIFY(cell);
    QString why;
    QVERIFY2(MouseAnswerKeepsView(cell, run.Form1.ScrollBox(), {0.5, 0.5}, &why), qPrintable(why));
}

void TestEmpathyWindows::uppermostTextIsMemo4()
{
    TRun run;
    run.Form2.show();
    const QList<TMemo *> memos = Memos(run.Form2);
    for (TMemo *memo : memos)
        memo->show();
    for (const char *seen : {"Memo4", "Memo3", "Memo2", "Memo1"}) {
        QCOMPARE(SeenText(run.Form2), QString::fromLatin1(seen));
        Named<QWidget>(&run.Form2, seen)->hide();
    }
    for (const TMemo *memo : memos)
        QVERIFY(!memo->isReadOnly());
}

void TestEmpathyWindows::textsFitTheirControls()
{
    TRun run;
    QString why;
    for (const TPanel *panel : run.Form1.findChildren<TPanel *>())
        QVERIFY2(CaptionFits(panel, &why), qPrintable(why));

    // A statement is one sentence, and where its panel starts left of the content edge,
    // the caption, centred on the whole panel, still lies within the part in view.
    for (QWidget *widget : StatementPanels(run.Form1)) {
        const auto *panel = static_cast<TPanel *>(widget);
        const QString statement = panel->text();
        QVERIFY2(statement.endsWith('.') && !statement.contains(QRegularExpression("[.!?] ")),
                 qPrintable(statement));
        const int cut = qMax(0, -panel->x());
        QVERIFY2(QFontMetrics(panel->font()).horizontalAdvance(statement)
                         <= panel->contentsRect().width() - 2 * cut,
                 qPrintable(statement));
    }

    const QList<QPair<QString, int>> openings{{"Высокий уровень эмпатии", 20},
                                              {"Средний уровень эмпатии", 18},
                                              {"Низкий уровень эмпатии", 15},
                                              {"Очень низкий уровень эмпатии", 16}};
    // A preposition goes to the next line with its word, never hangs at a line's end.
    const QRegularExpression hanging(" (без|в|во|для|до|за|из|к|ко|на|о|об|от|по|под|при|с|со|у)$");
    run.Form2.show();
    const QList<TMemo *> memos = Memos(run.Form2);
    for (int i = 0; i < memos.size(); ++i) {
        TMemo *memo = memos[i];
        QVERIFY2(memo->Lines().first().startsWith(openings[i].first), qPrintable(memo->objectName()));
        QCOMPARE(memo->Lines().size(), openings[i].second);
        for (const QString &line : memo->Lines())
            QVERIFY2(!line.contains(hanging), qPrintable(line));
        memo->show();
        QVERIFY2(LinesFit(memo, &why), qPrintable(why));
        memo->hide();
    }
}

void TestEmpathyWindows::textsAreInCodePage1251()
{
    TRun run;
    const QStringList texts = TextsOf(&run.Form1) + TextsOf(&run.Form2)
            + QStringList{QString::fromUtf8(AuthorshipNote)};
    for (const QString &text : texts)
        QVERIFY2(RepresentableInCp1251(text), qPrintable(text));
}

void TestEmpathyWindows::authorCommandShowsTheNote()
{
    TRun run;
    run.Form1.show();
    const TMessageSeen message = MessageShownBy([&] { Named<QAction>(&run.Form1, "N1")->trigger(); });
    QVERIFY(message.Shown);
    QCOMPARE(message.Text, QString::fromUtf8(AuthorshipNote));
    QCOMPARE(message.Title, ApplicationTitle());
    QVERIFY(message.OkOnly && message.NoIcon && message.ApplicationModal);
    QVERIFY(!message.Text.isEmpty() && !message.Text.contains('\n'));
}

void TestEmpathyWindows::textsScaleWithTheScreen_data()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TFont>("design");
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

void TestEmpathyWindows::textsScaleWithTheScreen()
{
    QFETCH(bool, results);
    QFETCH(QString, name);
    QFETCH(TFont, design);
    TRun run;
    QString why;
    QVERIFY2(InkScalesWithTheScreen(results ? static_cast<TForm *>(&run.Form2) : &run.Form1, name, design, &why),
             qPrintable(why));
}

void TestEmpathyWindows::cellsTellTheirItemAndAnswer_data()
{
    QTest::addColumn<int>("cell");
    for (int cell = 1; cell <= 216; ++cell)
        QTest::addRow("RadioButton%d", cell) << cell;
}

void TestEmpathyWindows::cellsTellTheirItemAndAnswer()
{
    QFETCH(int, cell);
    TRun run;
    auto *button = Named<TRadioButton>(&run.Form1, QStringLiteral("RadioButton%1").arg(cell));
    QVERIFY(button);
    QString why;
    QVERIFY2(CellTellsWhatTheTableShows(button, ColumnHeadings(run.Form1), StatementPanels(run.Form1),
                                        AnswerHolders(run.Form1), &why),
             qPrintable(why));
}

void TestEmpathyWindows::itemsAreReadStatementFirst()
{
    TRun run;
    QString why;
    QVERIFY2(StatementsAreReadBeforeHolders(run.Form1.Client(), AnswerHolders(run.Form1),
                                            StatementPanels(run.Form1), &why),
             qPrintable(why));
}

void TestEmpathyWindows::revealedResultIsAnnounced()
{
    TRun run;
    run.Form2.show();
    QVERIFY(QTest::qWaitForWindowActive(&run.Form2));
    auto *result = Named<QWidget>(&run.Form2, "Button1");
    QVERIFY(ClickNamed(&run.Form2, "Button1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo4"});
    QVERIFY(result->hasFocus());
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description),
             run.Form2.Memo(TResultText::Memo4)->toPlainText().simplified());
}

void TestEmpathyWindows::keyboardAloneFinishesTheQuestionnaire()
{
    TRun run;
    run.Form1.show();
    QStringList keys;
    QString why;
    QVERIFY2(FinishByKeys(&run.Form1, Named<QWidget>(&run.Form1, "Button1"), &run.Form2,
                          Named<QWidget>(&run.Form2, "Button1"),
                          [&] { return ShownTexts(run.Form2).size() == 1; }, &keys, &why),
             qPrintable(why));
}

void TestEmpathyWindows::windowFitsTheScreenAndNextCanBeReached()
{
    TRun run;
    QString why;
    QVERIFY2(FitsTheScreenAndReaches(run.Form1, QRect(0, 109, 1026, 630), Named<QWidget>(&run.Form1, "Button1"), &why),
             qPrintable(why));
}

QTEST_MAIN(TestEmpathyWindows)
#include "tst_windows.moc"
