#include "Unit1.h"
#include "Unit2.h"
#include "authorship.h"

#include "questionnaire/testing/testsupport.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace selfassessment;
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

// Points of each answer, by the heading a respondent reads above the cell.
int PointsUnder(const QString &heading)
{
    static const QHash<QString, int> points{{"Очень часто", 4}, {"Часто", 3}, {"Иногда", 2},
                                            {"Редко", 1}, {"Никогда", 0}};
    return points.value(heading, -1);
}

QList<QWidget *> ColumnHeadings(const TForm1 &form)
{
    return PanelsWhere(form.Client(), [](const QLabel *panel) { return PointsUnder(panel->text()) >= 0; });
}

QList<QWidget *> NumberCells(const TForm1 &form)
{
    return PanelsWhere(form.Client(), [](const QLabel *panel) {
        bool number = false;
        panel->text().toInt(&number);
        return number;
    });
}

// The statement column is the one under "Суждения".
QList<QWidget *> StatementPanels(const TForm1 &form)
{
    return PanelsWhere(form.Client(), [](const QLabel *panel) {
        return panel->x() == 48 && panel->y() > 0;
    });
}

// The cell that a respondent clicks to give the answer under `heading` to the item: it lies
// under the heading and beside the number cell that shows the item's number.
TRadioButton *CellOf(const TForm1 &form, int item, const QString &heading)
{
    const QWidget *client = form.Client();
    const QList<QWidget *> headings = ColumnHeadings(form);
    const QList<QWidget *> numbers = NumberCells(form);
    for (TRadioButton *cell : form.findChildren<TRadioButton *>()) {
        const auto *above = qobject_cast<TPanel *>(HeadingAbove(headings, cell, client));
        const auto *number = qobject_cast<TPanel *>(BesideInRow(numbers, cell, client));
        if (above && number && above->text() == heading && number->text() == QString::number(item))
            return cell;
    }
    return nullptr;
}

QList<TMemo *> Memos(const TForm2 &form)
{
    return {Named<TMemo>(&form, "Memo1"), Named<TMemo>(&form, "Memo2"), Named<TMemo>(&form, "Memo3")};
}

// Names of the result texts that the results window has made visible.
QStringList ShownTexts(const TForm2 &form)
{
    const QList<TMemo *> memos = Memos(form);
    return VisibleNames({memos.begin(), memos.end()});
}

} // namespace

class TestSelfAssessmentWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellScoresItsColumnAndHidesItsRow_data();
    void cellScoresItsColumnAndHidesItsRow();
    void answeringEveryItemLeavesNumbersAndBars();

    void nextBeforeAnyAnswerShowsNoText();
    void resultShowsTheTextOfTheScore_data();
    void resultShowsTheTextOfTheScore();
    void resultFollowsTheScoreToAnotherBand();
    void exitHidesTheWindowAndKeepsItsText();
    void resetStartsOver_data();
    void resetStartsOver();

    void controlsHaveTheirGeometryAndFont_data();
    void controlsHaveTheirGeometryAndFont();
    void windowsHaveTheirFrameCaptionAndMenu();
    void windowOpensScrolledDown();
    void mouseAnswerLeavesTheViewWhereItIs_data();
    void mouseAnswerLeavesTheViewWhereItIs();
    void uppermostTextIsMemo3();

    void textsFitTheirControls();
    void textsScaleWithTheScreen_data();
    void textsScaleWithTheScreen();
    void textsAreInCodePage1251();
    void authorCommandShowsTheNote();

    void cellsTellTheirItemAndAnswer_data();
    void cellsTellTheirItemAndAnswer();
    void itemsAreReadStatementFirst();
    void nextBarIsPressableWithoutFocus();
    void revealedResultIsAnnounced();
    void keyboardAloneFinishesTheQuestionnaire();
    void windowFitsTheScreenAndNextCanBeReached();
};

void TestSelfAssessmentWindows::cellScoresItsColumnAndHidesItsRow_data()
{
    QTest::addColumn<int>("cell");
    for (int cell = 1; cell <= 160; ++cell)
        QTest::addRow("RadioButton%d", cell) << cell;
}

void TestSelfAssessmentWindows::cellScoresItsColumnAndHidesItsRow()
{
    QFETCH(int, cell);
    TRun run;
    run.Form1.show();
    const QWidget *client = run.Form1.Client();
    auto *button = Named<TRadioButton>(&run.Form1, QStringLiteral("RadioButton%1").arg(cell));
    QVERIFY(button);

    auto *heading = qobject_cast<TPanel *>(HeadingAbove(ColumnHeadings(run.Form1), button, client));
    QVERIFY2(heading, "the cell's centre lies under no column heading");
    QWidget *number = BesideInRow(NumberCells(run.Form1), button, client);
    QWidget *statement = BesideInRow(StatementPanels(run.Form1), button, client);
    QVERIFY(number && statement);
    QWidget *holder = button->parentWidget();

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(run.state.Score, PointsUnder(heading->text()));

    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool answered = control == statement || control == holder;
        QVERIFY2(control->isVisibleTo(&run.Form1) != answered, qPrintable(control->objectName()));
    }
    QVERIFY(number->isVisible());
}

void TestSelfAssessmentWindows::answeringEveryItemLeavesNumbersAndBars()
{
    TRun run;
    run.Form1.show();
    for (int holder = 1; holder <= 32; ++holder)
        QVERIFY(ClickNamed(&run.Form1, QStringLiteral("RadioButton%1").arg(5 * holder - 4)));
    QCOMPARE(run.state.Score, 32 * 4);
    const QWidget *client = run.Form1.Client();
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool remains = NumberCells(run.Form1).contains(control) || control->y() == 0
                || control->objectName() == QLatin1String("Panel72");
        QVERIFY2(control->isVisible() == remains, qPrintable(control->objectName()));
    }
    QCOMPARE(client->size(), QSize(793, 847));
}

void TestSelfAssessmentWindows::nextBeforeAnyAnswerShowsNoText()
{
    TRun run;
    run.Form1.show();
    QVERIFY(ClickNamed(&run.Form1, "Panel72"));
    QVERIFY(run.Form2.isVisible());
    QCOMPARE(ShownTexts(run.Form2), QStringList());

    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo1"});
    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo1"});
}

void TestSelfAssessmentWindows::resultShowsTheTextOfTheScore_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("text");
    QTest::newRow("25 is high") << 25 << "Memo1";
    QTest::newRow("26 is middle") << 26 << "Memo2";
    QTest::newRow("45 is middle") << 45 << "Memo2";
    QTest::newRow("46 is low") << 46 << "Memo3";
    QTest::newRow("47 is low") << 47 << "Memo3";
    QTest::newRow("128 is low") << 128 << "Memo3";
}

void TestSelfAssessmentWindows::resultShowsTheTextOfTheScore()
{
    QFETCH(int, score);
    QFETCH(QString, text);
    TRun run;
    run.state.Score = score;
    run.Form1.show();
    QVERIFY(ClickNamed(&run.Form1, "Panel72"));
    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{text});
}

void TestSelfAssessmentWindows::resultFollowsTheScoreToAnotherBand()
{
    TRun run;
    run.Form1.show();
    QVERIFY(ClickNamed(&run.Form1, "Panel72"));
    // Items 1 and 2 "Очень часто": 8 points, a high level.
    QVERIFY(ClickNamed(&run.Form1, "RadioButton1"));
    QVERIFY(ClickNamed(&run.Form1, "RadioButton6"));
    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo1"});

    for (int holder = 3; holder <= 10; ++holder)
        QVERIFY(ClickNamed(&run.Form1, QStringLiteral("RadioButton%1").arg(5 * holder - 4)));
    QCOMPARE(run.state.Score, 40);
    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo2"});

    run.Form1.N1Click();
    QVERIFY(ClickNamed(&run.Form1, "RadioButton3"));
    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo1"});
}

void TestSelfAssessmentWindows::exitHidesTheWindowAndKeepsItsText()
{
    TRun run;
    run.Form1.show();
    QVERIFY(ClickNamed(&run.Form1, "Panel72"));
    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QVERIFY(ClickNamed(&run.Form2, "BitBtn3"));
    QVERIFY(!run.Form2.isVisible());
    QVERIFY(run.Form1.isVisible());

    QVERIFY(ClickNamed(&run.Form1, "Panel72"));
    QVERIFY(run.Form2.isVisible());
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo1"});

    run.Form2.close();
    QVERIFY(!run.Form2.isVisible());
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo1"});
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
    TRun run;
    run.Form1.show();
    QVERIFY(ClickNamed(&run.Form1, "Panel72"));
    for (const char *cell : {"RadioButton1", "RadioButton8", "RadioButton66", "RadioButton160"})
        QVERIFY(ClickNamed(&run.Form1, cell));
    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo1"});
    TMemo *memo = run.Form2.Memo(TResultText::Memo1);
    const QStringList ownLines = memo->Lines();
    QTest::keyClicks(memo, QStringLiteral("ok! "));
    QCOMPARE(memo->Lines().first(), QStringLiteral("ok! ") + ownLines.first());
    if (!resultsOpen)
        QVERIFY(ClickNamed(&run.Form2, "BitBtn3"));
    const int scroll = run.Form1.ScrollBox()->verticalScrollBar()->value();

    Named<QAction>(&run.Form1, "N1")->trigger();

    QCOMPARE(run.state.Score, 0);
    QCOMPARE(run.Form2.isVisible(), resultsOpen);
    QCOMPARE(ShownTexts(run.Form2), QStringList());
    for (QWidget *control : run.Form1.Client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(control->isVisibleTo(&run.Form1), qPrintable(control->objectName()));
    for (const TRadioButton *cell : run.Form1.findChildren<TRadioButton *>())
        QVERIFY2(!cell->Checked(), qPrintable(cell->objectName()));
    QCOMPARE(run.Form1.ScrollBox()->verticalScrollBar()->value(), scroll);

    // Every cell answers again, and counts from zero; the same level comes back in its own
    // lines, not in what the last respondent typed.
    QVERIFY(ClickNamed(&run.Form1, "RadioButton9"));
    QCOMPARE(run.state.Score, 1);
    QVERIFY(ClickNamed(&run.Form1, "Panel72"));
    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo1"});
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
    QTest::newRow("item 1 statement") << false << "Panel34" << QRect(48, 40, 401, 25) << bitmap << 13 << false << text;
    QTest::newRow("item 2 statement") << false << "Panel35" << QRect(48, 64, 401, 25) << bitmap << 13 << false << text;
    QTest::newRow("item 3 statement") << false << "Panel37" << QRect(48, 88, 401, 25) << bitmap << 13 << false << text;
    QTest::newRow("item 13 statement is tiny") << false << "Panel47" << QRect(48, 328, 401, 25) << "Tahoma" << 5 << false << text;
    QTest::newRow("item 15 statement is taller") << false << "Panel49" << QRect(48, 376, 401, 29) << bitmap << 13 << false << text;
    QTest::newRow("item 32 statement") << false << "Panel66" << QRect(48, 784, 401, 29) << bitmap << 13 << false << text;
    QTest::newRow("item 1 holder") << false << "GroupBox1" << QRect(448, 32, 345, 33) << bitmap << 13 << false << text;
    QTest::newRow("item 14 holder") << false << "GroupBox13" << QRect(448, 344, 345, 33) << bitmap << 13 << false << text;
    QTest::newRow("item 13 holder") << false << "GroupBox14" << QRect(448, 320, 345, 33) << bitmap << 13 << false << text;
    QTest::newRow("item 32 holder") << false << "GroupBox32" << QRect(448, 776, 345, 33) << bitmap << 13 << false << text;
    QTest::newRow("item 1 very often") << false << "RadioButton1" << QRect(480, 40, 17, 17) << bitmap << 13 << false << text;
    QTest::newRow("item 1 never") << false << "RadioButton5" << QRect(752, 40, 17, 17) << bitmap << 13 << false << text;
    QTest::newRow("item 2 never") << false << "RadioButton8" << QRect(752, 64, 17, 17) << bitmap << 13 << false << text;
    QTest::newRow("item 2 sometimes") << false << "RadioButton10" << QRect(624, 64, 17, 17) << bitmap << 13 << false << text;
    QTest::newRow("next bar") << false << "Panel72" << QRect(0, 805, 793, 42) << "Tahoma" << 19 << false << QColor(0, 128, 0);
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

    TRun run;
    const TForm &form = results ? static_cast<TForm &>(run.Form2) : run.Form1;
    auto *control = Named<QWidget>(&form, name);
    QVERIFY(control);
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
    TRun run;
    run.Form1.show();
    run.Form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.Form2));
    QTRY_COMPARE(run.Form1.frameGeometry(), QRect(174, 49, 814, 681));
    QTRY_COMPARE(run.Form2.frameGeometry(), QRect(380, 183, 380, 256));
    QVERIFY(run.Form1.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!run.Form2.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(run.Form1.windowTitle(), QStringLiteral("\"САМООЦЕНКА ЛИЧНОСТИ СТАРШЕКЛАСНИКА\""));
    QCOMPARE(run.Form2.windowTitle(), QStringLiteral("Результаты тестирования"));
    QCOMPARE(run.Form1.Client()->size(), QSize(793, 847));

    QCOMPARE(MenuCommands(run.Form1), (QStringList{"N1 Новое тестирование", "N3 Автор", "N2 Выход"}));
    QVERIFY(run.Form2.menuWidget() == nullptr);
}

void TestSelfAssessmentWindows::windowOpensScrolledDown()
{
    TRun run;
    run.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.Form1));
    const QScrollArea *box = run.Form1.ScrollBox();
    const QScrollBar *bar = box->verticalScrollBar();
    QCOMPARE(bar->maximum(), 847 - box->viewport()->height());
    // The window opens at 212, lowered to the end of the range where the window system's
    // frame leaves a client area taller than a desktop's (the offscreen one has no caption bar).
    const int expected = qMin(212, bar->maximum());
    QVERIFY(expected > 180);
    QCOMPARE(bar->value(), expected);
    QCOMPARE(-run.Form1.Client()->y(), expected);
    // The header row lies above the view.
    QVERIFY(Named<QWidget>(&run.Form1, "Panel1")->geometry().bottom() < expected);
}

void TestSelfAssessmentWindows::mouseAnswerLeavesTheViewWhereItIs_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("column");
    const QStringList columns{"Очень часто", "Часто", "Иногда", "Редко", "Никогда"};
    for (int item = 1; item <= 32; ++item)
        QTest::addRow("item %d", item) << item << columns[(item - 1) % 5];
}

// The view in the middle of its range, so that the focus may pass on to a cell out of view;
// the view must not follow it, or the respondent's next click lands on another row.
void TestSelfAssessmentWindows::mouseAnswerLeavesTheViewWhereItIs()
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

void TestSelfAssessmentWindows::uppermostTextIsMemo3()
{
    TRun run;
    run.Form2.show();
    for (TMemo *memo : Memos(run.Form2))
        memo->show();
    auto seen = [&] { return run.Form2.Client()->childAt(QPoint(170, 80))->parentWidget(); };
    QCOMPARE(seen()->objectName(), QStringLiteral("Memo3"));
    Named<QWidget>(&run.Form2, "Memo3")->hide();
    QCOMPARE(seen()->objectName(), QStringLiteral("Memo2"));
    for (const TMemo *memo : Memos(run.Form2))
        QVERIFY(!memo->isReadOnly());
}

void TestSelfAssessmentWindows::textsFitTheirControls()
{
    TRun run;
    QString why;
    for (const TPanel *panel : run.Form1.findChildren<TPanel *>())
        QVERIFY2(CaptionFits(panel, &why), qPrintable(why));

    const QList<QPair<QString, int>> lineCounts{
            {"Высокий уровень самооценки.", 4},
            {"Средний уровень самооценки .", 3},
            {"Низкий уровень самооценки.", 7}};
    run.Form2.show();
    const QList<TMemo *> memos = Memos(run.Form2);
    for (int i = 0; i < memos.size(); ++i) {
        TMemo *memo = memos[i];
        QVERIFY(memo->Lines().first().startsWith(lineCounts[i].first + ' ')
                || memo->Lines().first() == lineCounts[i].first);
        QCOMPARE(memo->Lines().size(), lineCounts[i].second);
        memo->show();
        QVERIFY2(LinesFit(memo, &why), qPrintable(why));
    }
}

void TestSelfAssessmentWindows::textsAreInCodePage1251()
{
    TRun run;
    const QStringList texts = TextsOf(&run.Form1) + TextsOf(&run.Form2)
            + QStringList{QString::fromUtf8(AuthorshipNote)};
    QVERIFY(texts.size() > 70);
    for (const QString &text : texts)
        QVERIFY2(RepresentableInCp1251(text), qPrintable(text));
}

void TestSelfAssessmentWindows::authorCommandShowsTheNote()
{
    TRun run;
    run.Form1.show();
    const TMessageSeen message = MessageShownBy([&] { Named<QAction>(&run.Form1, "N3")->trigger(); });
    QVERIFY(message.Shown);
    QCOMPARE(message.Text, QString::fromUtf8(AuthorshipNote));
    QCOMPARE(message.Title, ApplicationTitle());
    QVERIFY(message.OkOnly && message.NoIcon && message.ApplicationModal);
    QVERIFY(!message.Text.isEmpty() && !message.Text.contains('\n'));
}

void TestSelfAssessmentWindows::textsScaleWithTheScreen_data()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TFont>("design");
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

void TestSelfAssessmentWindows::textsScaleWithTheScreen()
{
    QFETCH(bool, results);
    QFETCH(QString, name);
    QFETCH(TFont, design);
    TRun run;
    QString why;
    QVERIFY2(InkScalesWithTheScreen(results ? static_cast<TForm *>(&run.Form2) : &run.Form1, name, design, &why),
             qPrintable(why));
}

void TestSelfAssessmentWindows::cellsTellTheirItemAndAnswer_data()
{
    QTest::addColumn<int>("cell");
    for (int cell = 1; cell <= 160; ++cell)
        QTest::addRow("RadioButton%d", cell) << cell;
}

void TestSelfAssessmentWindows::cellsTellTheirItemAndAnswer()
{
    QFETCH(int, cell);
    TRun run;
    auto *button = Named<TRadioButton>(&run.Form1, QStringLiteral("RadioButton%1").arg(cell));
    QVERIFY(button);
    const QList<QGroupBox *> boxes = run.Form1.findChildren<QGroupBox *>();
    const QList<QWidget *> holders(boxes.begin(), boxes.end());
    QString why;
    QVERIFY2(CellTellsWhatTheTableShows(button, ColumnHeadings(run.Form1), StatementPanels(run.Form1),
                                        holders, &why),
             qPrintable(why));
    // The item counted from the top is the one its number cell shows.
    const auto *number = qobject_cast<QLabel *>(BesideInRow(NumberCells(run.Form1), button, run.Form1.Client()));
    QCOMPARE(number->text().toInt(), PlaceFromTop(holders, button->parentWidget(), run.Form1.Client()));
}

// Number cell, statement, answers: row by row as a sighted respondent reads.
void TestSelfAssessmentWindows::itemsAreReadStatementFirst()
{
    TRun run;
    QWidget *client = run.Form1.Client();
    const QList<QGroupBox *> boxes = run.Form1.findChildren<QGroupBox *>();
    const QList<QWidget *> holders(boxes.begin(), boxes.end());
    QString why;
    QVERIFY2(StatementsAreReadBeforeHolders(client, holders, StatementPanels(run.Form1), &why),
             qPrintable(why));
    const QList<QWidget *> order = AccessibleChildren(client);
    const QList<QWidget *> numbers = NumberCells(run.Form1);
    for (QWidget *holder : holders) {
        const qsizetype at = order.indexOf(holder);
        QCOMPARE(order[at - 2], BesideInRow(numbers, holder->findChild<QWidget *>(), client));
    }
}

void TestSelfAssessmentWindows::nextBarIsPressableWithoutFocus()
{
    TRun run;
    run.Form1.show();
    auto *next = Named<QWidget>(&run.Form1, "Panel72");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(next);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Далее"));
    QVERIFY(!accessible->state().focusable);
    QCOMPARE(next->focusPolicy(), Qt::NoFocus);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(run.Form2.isVisible());

    // The headings next to it are texts, not buttons.
    QCOMPARE(QAccessible::queryAccessibleInterface(Named<QWidget>(&run.Form1, "Panel67"))->role(),
             QAccessible::StaticText);
}

void TestSelfAssessmentWindows::revealedResultIsAnnounced()
{
    TRun run;
    run.state.Score = 30;
    run.Form2.show();
    QVERIFY(QTest::qWaitForWindowActive(&run.Form2));
    auto *result = Named<QWidget>(&run.Form2, "BitBtn1");
    QVERIFY(ClickNamed(&run.Form2, "BitBtn1"));
    QCOMPARE(ShownTexts(run.Form2), QStringList{"Memo2"});
    // The button keeps the focus, and the screen reader speaks its new description.
    QVERIFY(result->hasFocus());
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description),
             Named<TMemo>(&run.Form2, "Memo2")->toPlainText().simplified());
}

void TestSelfAssessmentWindows::keyboardAloneFinishesTheQuestionnaire()
{
    TRun run;
    run.Form1.show();
    QStringList keys;
    QString why;
    // "Далее" takes no focus: Return on the window stands in for it.
    QVERIFY2(FinishByKeys(&run.Form1, nullptr, &run.Form2, Named<QWidget>(&run.Form2, "BitBtn1"),
                          [&] { return ShownTexts(run.Form2).size() == 1; }, &keys, &why),
             qPrintable(why));
    QVERIFY(run.state.Score > 0);
}

void TestSelfAssessmentWindows::initTestCase()
{
    questionnaire::testing::IgnoreOffscreenPlatformNotes();
}

void TestSelfAssessmentWindows::windowFitsTheScreenAndNextCanBeReached()
{
    TRun run;
    QString why;
    QVERIFY2(FitsTheScreenAndReaches(run.Form1, QRect(174, 49, 814, 681), Named<QWidget>(&run.Form1, "Panel72"), &why),
             qPrintable(why));
}

QTEST_MAIN(TestSelfAssessmentWindows)
#include "tst_windows.moc"
