/*
 * Drives the questionnaire window and the results window with clicks, keys and the menu, then
 * compares tallies, visible controls and shown headings with expected values. Tests written out
 * here build a fresh TWindows, so tallies start at zero and nothing carries over. An answer given
 * in the first window reaches the shared TScoreState, and a press of "Результат" in the second
 * turns the difference of the tallies into one visible heading. Further tests pin geometry, fonts,
 * captions, scrolling and keyboard focus. Slots ending in _data supply rows, some of them for
 * tests that come from TWindowTests.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "authorship.h"
#include "description.h"

#include "questionnaire/programwindows.h"
#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/views.h"
#include "questionnaire/testing/windowsystem.h"
#include "questionnaire/testing/windowtests.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <initializer_list>

using namespace selfesteem;
using namespace questionnaire;
using namespace questionnaire::testing;

namespace {

// The order low, medium, high is also the order in which ShownHeadings lists captions, so a
// comparison with a one-element list fails if a second heading is left visible.
QList<TPanel *> Headings(const TForm2 &form)
{
    return {Named<TPanel>(&form, "Panel1"), Named<TPanel>(&form, "Panel2"),
            Named<TPanel>(&form, "Panel3")};
}

// Captions of the result headings that the results window has made visible.
QStringList ShownHeadings(const TForm2 &form)
{
    QStringList shown;
    for (const TPanel *heading : Headings(form)) {
        // isVisibleTo asks whether the heading would show if the form did, so the answer is the
        // same while the results window is closed. resetStartsOver depends on this, because it
        // reads the headings after the window has been hidden.
        if (heading->isVisibleTo(&form))
            shown << heading->text();
    }
    return shown;
}

// The wording is written out again instead of being taken from ResultHeading, so a change to a
// heading in scoring.cpp fails here until both places agree.
const QString Low = QStringLiteral("Низкий уровень самооценки");
const QString Medium = QStringLiteral("Средний уровень самооценки");
const QString High = QStringLiteral("Высокий уровень самооценки");

} // namespace

class TestSelfEsteemWindows : public TWindowTests
{
    Q_OBJECT

public:
    TestSelfEsteemWindows() : TWindowTests(selfesteem::testing::Description(), ToQString(AuthorshipNote)) {}

protected:
    // Item n is the n-th statement from the top, in the column under "Вопрос".
    int ItemOfRow(const TForm &questionnaire, const QWidget *control) const override
    {
        const QList<QWidget *> statements = StatementPanels(questionnaire);
        // indexOf counts from 0 and gives -1 for a panel that is not in the list, so the first
        // statement yields item 1 and a control with no matching statement yields 0, which is no
        // item number.
        return int(statements.indexOf(BesideInRow(statements, control, questionnaire.Client()))) + 1;
    }
    void CheckOwnTexts(const TForm &questionnaire, const TForm &results) const override;

private:
    // The program's windows: fresh tallies shared by fresh windows.
    using TWindows = TProgramWindows<TScoreState, TForm1, TForm2>;

    // Clicks the cell under "Да" of each item.
    void AnswerYes(const TForm1 &form, std::initializer_list<int> items) const;

private slots:
    void cellCountsItsColumnAndHidesItsRow_data();
    void cellCountsItsColumnAndHidesItsRow();
    void answeringEveryItemLeavesHeaderAndButton();

    // Only the rows are declared in this class. Qt Test pairs a _data slot with its test by name,
    // so this name has to stay equal to that of the shared test, or the rows no longer reach it.
    void resultShowsTheTextOfTheScore_data();
    void answerProfileGetsItsHeading_data();
    void answerProfileGetsItsHeading();
    void resetStartsOver_data();
    void resetStartsOver();

    void controlsHaveTheirGeometryAndFont_data();
    void controlsHaveTheirGeometryAndFont();
    void cellsLieUnderTheirColumnsBesideTheirItems();
    void windowsHaveTheirFrameCaptionAndMenu();
    void windowOpensScrolledDownAndLeft();
    void mouseAnswerLeavesTheViewWhereItIs_data();
    void keyboardFocusComesIntoView();

    void textsScaleWithTheScreen_data();
};

// Each statement is one sentence.
void TestSelfEsteemWindows::CheckOwnTexts(const TForm &questionnaire, const TForm &) const
{
    for (const QWidget *panel : StatementPanels(questionnaire)) {
        const QString statement = static_cast<const TPanel *>(panel)->text();
        // The single full stop has to be the closing one. A statement ending in a question mark,
        // or holding an abbreviation with a full stop, fails.
        QVERIFY2(statement.endsWith('.') && statement.count('.') == 1, qPrintable(statement));
    }
}

void TestSelfEsteemWindows::cellCountsItsColumnAndHidesItsRow_data()
{
    // 20 items times 3 answer columns gives the cells RadioButton1 to RadioButton60.
    AddCellRows(60);
}

void TestSelfEsteemWindows::cellCountsItsColumnAndHidesItsRow()
{
    QFETCH(int, cell);
    TWindows windows;
    windows.Form1.show();
    const QWidget *client = windows.Form1.Client();
    auto *button = Named<TRadioButton>(&windows.Form1, QStringLiteral("RadioButton%1").arg(cell));
    QVERIFY(button);

    QVERIFY2(ColumnOf(windows.Form1, button) > 0, "the cell's centre lies under no column heading");
    // The statement, its holder and the expected points are looked up before the click, while the
    // row is still on view.
    QWidget *statement = BesideInRow(StatementPanels(windows.Form1), button, client);
    QVERIFY(statement);
    QWidget *holder = button->parentWidget();
    const std::vector<int> points = PointsOf(windows.Form1, button);

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->Checked());
    // With fresh tallies, the totals after one click are exactly that cell's points. RadioButton4,
    // for example, is item 2 under "Да" and must leave 0 odd and 1 even; RadioButton5, the same
    // item under "Нет", must leave both at 0.
    QCOMPARE(windows.state.OddTally, points[0]);
    QCOMPARE(windows.state.EvenTally, points[1]);
    // Answering changes the tallies alone. The difference is stored by RevealedTexts, which runs
    // when "Результат" is pressed, so it is still 0 here.
    QCOMPARE(windows.state.TallyDifference, 0);

    // The cells are children of their holder and are not visited as direct children of the client;
    // the holder stands for all three.
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool answered = control == statement || control == holder;
        // Visibility must be the opposite of having been answered. This catches a row that stays
        // as well as a neighbour or heading that vanishes with it.
        QVERIFY2(control->isVisibleTo(&windows.Form1) != answered, qPrintable(control->objectName()));
    }
}

void TestSelfEsteemWindows::answeringEveryItemLeavesHeaderAndButton()
{
    TWindows windows;
    windows.Form1.show();
    AnswerYes(windows.Form1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    QCOMPARE(windows.state.OddTally, 10);
    QCOMPARE(windows.state.EvenTally, 10);
    for (QWidget *control : windows.Form1.Client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The header panels are the controls at y 0, since the first item row begins at y 40. The
        // button is the one other control that must survive.
        const bool remains = control->y() == 0 || control->objectName() == QLatin1String("BitBtn1");
        QVERIFY2(control->isVisible() == remains, qPrintable(control->objectName()));
    }

    // Both windows have a button named BitBtn1: "Далее" in the questionnaire and "Результат" in
    // the results window. Ten odd less ten even is 0, which lies in the middle band from -3 to 3.
    QVERIFY(ClickNamed(&windows.Form1, "BitBtn1"));
    QVERIFY(ClickNamed(&windows.Form2, "BitBtn1"));
    QCOMPARE(ShownHeadings(windows.Form2), QStringList{Medium});
}

void TestSelfEsteemWindows::AnswerYes(const TForm1 &form, std::initializer_list<int> items) const
{
    // On a failure QVERIFY2 returns from this helper and not from the test that called it; the
    // message is the number of the item that could not be answered.
    for (int item : items)
        QVERIFY2(Answer(form, item, QStringLiteral("Да")), qPrintable(QString::number(item)));
}

// Odd items raise the difference and even ones lower it; each press shows the heading of
// the difference at that moment, never one left from an earlier press.
void TestSelfEsteemWindows::resultShowsTheTextOfTheScore_data()
{
    // Tallies are running totals, since the steps share one set of windows without a reset: 5 - 0
    // = 5 is high, 5 - 5 = 0 is medium and 5 - 10 = -5 is low. The steps use different items
    // because an answered row is gone from view.
    AddResultColumns();
    QTest::newRow("high, then medium, then low")
            << TResultSteps{{.Answers = Answers("Да", {1, 3, 5, 7, 9}), .Tallies = {5, 0}, .Text = "Panel3"},
                            {.Answers = Answers("Да", {2, 4, 6, 8, 10}), .Tallies = {5, 5}, .Text = "Panel2"},
                            {.Answers = Answers("Да", {12, 14, 16, 18, 20}), .Tallies = {5, 10},
                             .Text = "Panel1"}};
}

void TestSelfEsteemWindows::answerProfileGetsItsHeading_data()
{
    // The values of a row are streamed in the order of these columns and with exactly these types.
    // An item may stand in just one of the three lists of a row, because its first answer removes
    // its cells from view.
    QTest::addColumn<QList<int>>("yes");
    QTest::addColumn<QList<int>>("no");
    QTest::addColumn<QList<int>>("dontKnow");
    QTest::addColumn<int>("difference");
    QTest::addColumn<QString>("heading");

    // The odd-numbered statements speak well of oneself, the even-numbered ones ill.
    const QList<int> odd{1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    const QList<int> even{2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
    QTest::newRow("no answer: medium") << QList<int>{} << QList<int>{} << QList<int>{} << 0 << Medium;
    QTest::newRow("yes to every good statement only: high") << odd << even << QList<int>{} << 10 << High;
    QTest::newRow("yes to every bad statement only: low") << even << QList<int>{} << odd << -10 << Low;
    QTest::newRow("yes to all twenty: medium") << odd + even << QList<int>{} << QList<int>{} << 0 << Medium;
    // The next four rows sit on both sides of the band edges: 0 - 4 = -4 is the last low value and
    // 1 - 4 = -3 the first medium one; 5 - 2 = 3 is the last medium value and 6 - 2 = 4 the first
    // high one. Items under "no" and "dontKnow" add nothing, whichever tally they belong to.
    QTest::newRow("d -4 is low") << QList<int>{2, 4, 6, 8} << QList<int>{1, 3} << QList<int>{5} << -4 << Low;
    QTest::newRow("d -3 is medium") << QList<int>{2, 4, 6, 8, 1} << QList<int>{3} << QList<int>{10} << -3 << Medium;
    QTest::newRow("d 3 is medium") << QList<int>{1, 3, 5, 7, 9, 2, 4} << QList<int>{6} << QList<int>{11} << 3 << Medium;
    QTest::newRow("d 4 is high") << QList<int>{1, 3, 5, 7, 9, 11, 2, 4} << QList<int>{6} << QList<int>{} << 4 << High;
    QTest::newRow("d 9 is high") << odd + QList<int>{20} << QList<int>{2, 4} << QList<int>{6} << 9 << High;
    QTest::newRow("d 10 is high") << odd << QList<int>{2, 4, 6} << QList<int>{8, 10, 12, 14, 16, 18, 20} << 10 << High;
}

// Answers given with the mouse, then "Далее" and "Результат", as a respondent goes.
void TestSelfEsteemWindows::answerProfileGetsItsHeading()
{
    QFETCH(QList<int>, yes);
    QFETCH(QList<int>, no);
    QFETCH(QList<int>, dontKnow);
    QFETCH(int, difference);
    QFETCH(QString, heading);
    TWindows windows;
    windows.Form1.show();
    // All "Да" answers are given first, then "Нет", then "Не знаю". The order does not affect the
    // result, since AddAnswer merely adds to a tally.
    const QList<QPair<QString, QList<int>>> answers{{"Да", yes}, {"Нет", no}, {"Не знаю", dontKnow}};
    for (const auto &[column, items] : answers) {
        for (int item : items)
            QVERIFY2(Answer(windows.Form1, item, column), qPrintable(QString::number(item)));
    }
    QVERIFY(ClickNamed(&windows.Form1, "BitBtn1"));
    QVERIFY(ClickNamed(&windows.Form2, "BitBtn1"));
    // This comparison has to follow the press of "Результат", because that press is what stores
    // the difference.
    QCOMPARE(windows.state.TallyDifference, difference);
    QCOMPARE(ShownHeadings(windows.Form2), QStringList{heading});
}

void TestSelfEsteemWindows::resetStartsOver_data()
{
    QTest::addColumn<bool>("resultsOpen");
    QTest::newRow("results window open") << true;
    QTest::newRow("results window hidden") << false;
}

void TestSelfEsteemWindows::resetStartsOver()
{
    QFETCH(bool, resultsOpen);
    TWindows windows;
    windows.Form1.show();
    // The results window is opened before any answer, so it stays open beside the questionnaire
    // until the row's flag decides whether it is closed.
    QVERIFY(ClickNamed(&windows.Form1, "BitBtn1"));
    // Four odd items and one even one give 4 - 1 = 3, the top of the medium band. The two answers
    // that follow are worth nothing but remove their rows, so the reset has to bring those back
    // too.
    AnswerYes(windows.Form1, {1, 3, 5, 7, 2});
    QVERIFY(Answer(windows.Form1, 20, QStringLiteral("Нет")));
    QVERIFY(Answer(windows.Form1, 9, QStringLiteral("Не знаю")));
    QVERIFY(ClickNamed(&windows.Form2, "BitBtn1"));
    QCOMPARE(ShownHeadings(windows.Form2), QStringList{Medium});
    // "Выход" closes the window without hiding its heading, so in both rows a heading is still set
    // when the reset comes.
    if (!resultsOpen)
        QVERIFY(ClickNamed(&windows.Form2, "BitBtn2"));
    // The scroll position is noted here because the reset must leave it alone; it is compared
    // again below.
    const QPoint scroll(windows.Form1.ScrollBox()->horizontalScrollBar()->value(),
                        windows.Form1.ScrollBox()->verticalScrollBar()->value());

    // Triggering the action takes the same path as choosing «Сначала» in the menu.
    Named<QAction>(&windows.Form1, "N3")->trigger();

    QCOMPARE(windows.state.OddTally, 0);
    QCOMPARE(windows.state.EvenTally, 0);
    QCOMPARE(windows.state.TallyDifference, 0);
    QVERIFY(!windows.Form2.isVisible());
    QCOMPARE(ShownHeadings(windows.Form2), QStringList());
    for (QWidget *control : windows.Form1.Client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(control->isVisibleTo(&windows.Form1), qPrintable(control->objectName()));
    // A cell that came back still checked would show an answer that the cleared tallies no longer
    // hold.
    for (const TRadioButton *cell : windows.Form1.findChildren<TRadioButton *>())
        QVERIFY2(!cell->Checked(), qPrintable(cell->objectName()));
    QCOMPARE(QPoint(windows.Form1.ScrollBox()->horizontalScrollBar()->value(),
                    windows.Form1.ScrollBox()->verticalScrollBar()->value()),
             scroll);

    // The window comes back without a heading until "Результат" is pressed, and every
    // cell answers again, counting from zero.
    QVERIFY(ClickNamed(&windows.Form1, "BitBtn1"));
    QVERIFY(windows.Form2.isVisible());
    QCOMPARE(ShownHeadings(windows.Form2), QStringList());
    // Item 2 was answered before the reset and must count again. From zero, 0 - 4 = -4 gives the
    // low heading; had the old tallies of 4 and 1 survived, 4 - 5 = -1 would give the medium one.
    AnswerYes(windows.Form1, {2, 4, 6, 8});
    QCOMPARE(windows.state.EvenTally, 4);
    QVERIFY(ClickNamed(&windows.Form2, "BitBtn1"));
    QCOMPARE(ShownHeadings(windows.Form2), QStringList{Low});
}

void TestSelfEsteemWindows::controlsHaveTheirGeometryAndFont_data()
{
    // The flag picks the results window when true and the questionnaire when false; it is needed
    // because names such as Panel1 and BitBtn1 occur in both. Places are measured in the client
    // area, not in the parent of the control.
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");

    // Controls without a colour of their own are expected to follow the application palette, so
    // this value is read at run time instead of being fixed.
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor green(0, 128, 0);
    // The bitmap face is sized by its 13-pixel cell, which holds 11-pixel characters.
    const QString bitmap = "MS Sans Serif";
    QTest::newRow("statement heading") << false << "Panel1" << QRect(8, 0, 665, 41) << "Вопрос" << "Tahoma" << 19 << true << QColor(128, 0, 128);
    QTest::newRow("heading yes") << false << "Panel2" << QRect(664, 0, 121, 41) << "Да" << "Tahoma" << 19 << true << red;
    QTest::newRow("heading no") << false << "Panel3" << QRect(784, 0, 105, 41) << "Нет" << "Tahoma" << 19 << true << red;
    QTest::newRow("heading don't know") << false << "Panel4" << QRect(888, 0, 97, 41) << "Не знаю" << "Tahoma" << 19 << true << red;
    // Panel1 to Panel4 are the column headings, so the statement of item n is Panel(n + 4): Panel5
    // for item 1 and Panel24 for item 20.
    QTest::newRow("item 1 statement") << false << "Panel5" << QRect(8, 40, 665, 41) << "" << "Tahoma" << 13 << false << blue;
    QTest::newRow("item 6 statement") << false << "Panel10" << QRect(8, 200, 665, 41) << "" << "Tahoma" << 13 << false << blue;
    // The panel starts 8 pixels further left and is 8 wider, so its right edge is at 673 like that
    // of the others (8 + 665).
    QTest::newRow("item 7 statement starts at 0") << false << "Panel11" << QRect(0, 232, 673, 41) << "" << "Tahoma" << 13 << false << blue;
    QTest::newRow("item 14 statement is smaller") << false << "Panel18" << QRect(8, 456, 665, 41) << "" << bitmap << 13 << false << blue;
    QTest::newRow("item 15 statement") << false << "Panel19" << QRect(8, 488, 665, 41) << "" << "Tahoma" << 13 << false << blue;
    QTest::newRow("item 16 statement is higher") << false << "Panel20" << QRect(8, 519, 665, 41) << "" << "Tahoma" << 13 << false << blue;
    QTest::newRow("item 20 statement is higher") << false << "Panel24" << QRect(8, 647, 665, 41) << "" << "Tahoma" << 13 << false << blue;
    QTest::newRow("item 1 holder") << false << "GroupBox1" << QRect(672, 40, 313, 41) << "" << bitmap << 13 << false << text;
    QTest::newRow("item 15 holder") << false << "GroupBox15" << QRect(672, 488, 313, 41) << "" << bitmap << 13 << false << text;
    QTest::newRow("item 16 holder is to the right") << false << "GroupBox16" << QRect(673, 520, 313, 41) << "" << bitmap << 13 << false << text;
    QTest::newRow("item 17 holder is to the right") << false << "GroupBox17" << QRect(673, 552, 313, 41) << "" << bitmap << 13 << false << text;
    QTest::newRow("item 18 holder") << false << "GroupBox18" << QRect(672, 584, 313, 41) << "" << bitmap << 13 << false << text;
    QTest::newRow("item 1 yes") << false << "RadioButton1" << QRect(720, 48, 17, 17) << "" << bitmap << 13 << false << text;
    QTest::newRow("item 1 no") << false << "RadioButton2" << QRect(824, 48, 17, 17) << "" << bitmap << 13 << false << text;
    QTest::newRow("item 1 don't know") << false << "RadioButton3" << QRect(928, 48, 17, 17) << "" << bitmap << 13 << false << text;
    // The cell moves with its holder: 721 - 673 = 48, the same inset as 720 - 672 for item 1.
    QTest::newRow("item 16 yes") << false << "RadioButton46" << QRect(721, 528, 17, 17) << "" << bitmap << 13 << false << text;
    QTest::newRow("item 20 don't know") << false << "RadioButton60" << QRect(928, 656, 17, 17) << "" << bitmap << 13 << false << text;
    QTest::newRow("next button") << false << "BitBtn1" << QRect(8, 686, 976, 42) << "Далее" << "Tahoma" << 24 << false << red;
    QTest::newRow("low heading") << true << "Panel1" << QRect(0, 0, 353, 41) << Low << "Tahoma" << 13 << true << text;
    QTest::newRow("medium heading") << true << "Panel2" << QRect(0, 0, 353, 41) << Medium << "Tahoma" << 13 << true << text;
    // Starting at -8 with a width of 361 puts the right edge at 353, level with the other two
    // headings.
    QTest::newRow("high heading is wider") << true << "Panel3" << QRect(-8, 0, 361, 41) << High << "Tahoma" << 13 << true << text;
    QTest::newRow("result button") << true << "BitBtn1" << QRect(0, 40, 177, 25) << "Результат" << "Tahoma" << 13 << false << green;
    QTest::newRow("exit button") << true << "BitBtn2" << QRect(176, 40, 177, 25) << "Выход" << "Tahoma" << 13 << false << green;
}

void TestSelfEsteemWindows::controlsHaveTheirGeometryAndFont()
{
    QFETCH(bool, results);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, color);

    TWindows windows;
    // The cast gives both branches the common type TForm; TForm2 and TForm1 are unrelated to each
    // other, and the conditional would not compile without it.
    const TForm &form = results ? static_cast<TForm &>(windows.Form2) : windows.Form1;
    auto *control = Named<QWidget>(&form, name);
    QVERIFY(control);
    // mapTo turns the position into client coordinates, which matters for the nested cells:
    // RadioButton1 sits at (48, 8) in a holder at (672, 40) and is expected at (720, 48).
    QCOMPARE(QRect(control->mapTo(form.Client(), QPoint(0, 0)), control->size()), place);
    // A row without a caption skips the text check. A row with one must name a label or a button,
    // since the text is read through one of these two casts.
    if (!caption.isEmpty()) {
        const auto *label = qobject_cast<QLabel *>(control);
        const auto *button = qobject_cast<QAbstractButton *>(control);
        QCOMPARE(label ? label->text() : button->text(), caption);
    }
    // QFontInfo describes the font that Qt actually matched, not the one asked for. That is why
    // the result headings, designed as "MS Sans Serif", are expected to report "Tahoma".
    const QFontInfo font(control->font());
    QCOMPARE(font.family(), face);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(control->palette().color(QPalette::WindowText), color);
}

// Cell 3k - 2 of item k lies under "Да", 3k - 1 under "Нет" and 3k under "Не знаю", in the
// row of item k's statement and in item k's holder.
void TestSelfEsteemWindows::cellsLieUnderTheirColumnsBesideTheirItems()
{
    TWindows windows;
    const QWidget *client = windows.Form1.Client();
    const QList<QWidget *> headings = ColumnHeadings(windows.Form1);
    const QList<QWidget *> statements = StatementPanels(windows.Form1);
    const QStringList &columns = Program().Columns;
    for (int item = 1; item <= 20; ++item) {
        for (int column = 1; column <= 3; ++column) {
            // Item 2 under "Да" gives 3 * 2 - 3 + 1 = 4, and item 20 under "Не знаю" gives 60.
            const QString name = QStringLiteral("RadioButton%1").arg(3 * item - 3 + column);
            auto *cell = Named<TRadioButton>(&windows.Form1, name);
            QVERIFY2(cell, qPrintable(name));
            auto *heading = qobject_cast<TPanel *>(HeadingAbove(headings, cell, client));
            QVERIFY2(heading && heading->text() == columns[column - 1], qPrintable(name));
            // The row is found by position first and then checked against the object names, so a
            // panel or holder that is misplaced and one that is misnumbered both fail.
            QWidget *statement = BesideInRow(statements, cell, client);
            QVERIFY2(statement == statements[item - 1], qPrintable(name));
            QCOMPARE(statement->objectName(), QStringLiteral("Panel%1").arg(item + 4));
            QCOMPARE(cell->parentWidget()->objectName(), QStringLiteral("GroupBox%1").arg(item));
        }
    }
}

void TestSelfEsteemWindows::windowsHaveTheirFrameCaptionAndMenu()
{
    TWindows windows;
    windows.Form1.show();
    windows.Form2.show();
    // The window system adds frames some time after show(), so the test waits for exposure and
    // then lets QTRY_COMPARE repeat the comparison until the geometry settles.
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form2));
    QTRY_COMPARE(windows.Form1.frameGeometry(), Program().QuestionnaireOuter);
    QTRY_COMPARE(windows.Form2.frameGeometry(), QRect(654, 349, 362, 94));
    QVERIFY(!windows.Form1.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!windows.Form2.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(windows.Form1.windowTitle(), QStringLiteral("Опросник Квельдар"));
    QCOMPARE(windows.Form2.windowTitle(), QStringLiteral("Form2"));
    // The width reaches the right edge of the holders of items 16 and 17 (673 + 313 = 986), and
    // the height the bottom of the "Далее" button (686 + 42 = 728).
    QCOMPARE(windows.Form1.Client()->size(), QSize(986, 728));

    QCOMPARE(MenuCommands(windows.Form1), (QStringList{"N3 Сначала", "N1 Автор", "N2 Выход"}));
    QVERIFY(windows.Form2.menuWidget() == nullptr);
}

void TestSelfEsteemWindows::windowOpensScrolledDownAndLeft()
{
    TWindows windows;
    windows.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    const QScrollArea *box = windows.Form1.ScrollBox();
    const QScrollBar *down = box->verticalScrollBar();
    const QScrollBar *across = box->horizontalScrollBar();
    // The scroll range is the part of the 986 by 728 client area that does not fit in the
    // viewport.
    QCOMPARE(down->maximum(), 728 - box->viewport()->height());
    QCOMPARE(across->maximum(), 986 - box->viewport()->width());
    QVERIFY(down->maximum() > 0 && across->maximum() > 0);
    // The starting offset is cut to the range. With a viewport 700 pixels high the maximum would
    // be 28, and 28 would be expected in place of 65.
    QCOMPARE(down->value(), std::min(65, down->maximum()));
    QCOMPARE(across->value(), 0);

    // The header row starts above the view; the answer cells lie right of it.
    const QWidget *viewport = box->viewport();
    QVERIFY(Named<QWidget>(&windows.Form1, "Panel1")->mapTo(viewport, QPoint(0, 0)).y() < 0);
    for (int item = 1; item <= 20; ++item) {
        const QWidget *cell = CellOf(windows.Form1, item, QStringLiteral("Да"));
        QVERIFY(cell);
        // With no scrolling across, a "Да" cell keeps its client x of 720 or 721, which is beyond
        // a window whose outer width is 701.
        QVERIFY(cell->mapTo(viewport, QPoint(0, 0)).x() >= viewport->width());
    }
}

void TestSelfEsteemWindows::mouseAnswerLeavesTheViewWhereItIs_data()
{
    // These are rows for a shared test. The first number of each point varies the position across,
    // from the left edge to the right, while the second keeps the view halfway down.
    AddMouseAnswerRows(20, {{", view at the left edge", QPointF(0, 0.5)},
                            {", view in the middle", QPointF(0.5, 0.5)},
                            {", view at the right edge", QPointF(1, 0.5)}});
}

// Whatever the keyboard gives the focus to comes into view, across as well as down: Tab and
// Backtab through the window, the arrow keys between the cells of a row, and the focus
// passing on after Space has answered.
void TestSelfEsteemWindows::keyboardFocusComesIntoView()
{
    TWindows windows;
    // Key events need a focused widget, and a widget has the focus only in an active window, so
    // the test stops here if activation fails.
    QVERIFY(ShowActive(&windows.Form1));
    QScrollArea *box = windows.Form1.ScrollBox();
    auto focused = [] { return QApplication::focusWidget(); };
    QVERIFY(focused());

    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QSet<QWidget *> cellsSeen;
        const QWidget *start = focused();
        // Step 0 is let through because the focus is still on the starting control. After that the
        // loop ends when the focus has come full circle, and the limit of 100 steps ends it if
        // that never happens.
        for (int step = 0; step < 100 && (step == 0 || focused() != start); ++step) {
            QTest::keyClick(focused(), key);
            // Other controls may take the focus on the way; they are passed over and do not count
            // towards the 20.
            if (auto *cell = qobject_cast<TRadioButton *>(focused())) {
                cellsSeen << cell;
                QVERIFY2(LiesInView(cell, box), qPrintable(cell->objectName()));
            }
        }
        // Tab enters each row once; the arrow keys move between its cells.
        QCOMPARE(cellsSeen.size(), 20);
    }

    const QStringList &columns = Program().Columns;
    for (int item = 1; item <= 20; ++item) {
        // Scrolling back to the top left before each item undoes what the previous one moved, so
        // the view has to follow the focus anew.
        ScrollToShare(box, {0, 0});
        // Given anew, also to the cell that the window opened with the focus on.
        focused()->clearFocus();
        CellOf(windows.Form1, item, columns[0])->setFocus();
        // The number beside each key is the column index expected after it, starting from 0: to 1,
        // to 2, back to 1, back to 0.
        const QList<QPair<Qt::Key, int>> moves{
                {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_Left, 0}};
        for (const auto &[key, column] : moves) {
            QTest::keyClick(focused(), key);
            QCOMPARE(focused(), CellOf(windows.Form1, item, columns[column]));
            QVERIFY2(LiesInView(focused(), box), qPrintable(focused()->objectName()));
        }
    }

    ScrollToShare(box, {0, 0});
    TRadioButton *answered = CellOf(windows.Form1, 10, columns[1]);
    answered->setFocus();
    // Space answers item 10 with "Нет", which hides its row. A hidden cell cannot keep the focus,
    // so it must pass to another answer cell, and that cell must be scrolled into view.
    QTest::keyClick(answered, Qt::Key_Space);
    QVERIFY(!answered->isVisible());
    QVERIFY(qobject_cast<TRadioButton *>(focused()));
    QVERIFY2(LiesInView(focused(), box), qPrintable(focused()->objectName()));
}

void TestSelfEsteemWindows::textsScaleWithTheScreen_data()
{
    AddScaleColumns();
    // The fonts given here are the ones asked for, not the matched faces: Panel1 has "MS Sans
    // Serif" here and "Tahoma" in controlsHaveTheirGeometryAndFont_data.
    QTest::newRow("statement heading") << false << "Panel1" << TFont{"MS Sans Serif", 19, true};
    QTest::newRow("heading yes") << false << "Panel2" << TFont{"MS Sans Serif", 19, true};
    QTest::newRow("item 1 statement") << false << "Panel5" << TFont{"MS Sans Serif", 13};
    // Item 14 has the default TFont, in keeping with its geometry row, which expects the bitmap
    // face where the neighbouring statements have Tahoma.
    QTest::newRow("item 14 statement") << false << "Panel18" << TFont{};
    QTest::newRow("next button") << false << "BitBtn1" << TFont{"MS Sans Serif", 24};
    QTest::newRow("result button") << true << "BitBtn1" << TFont{"MS Sans Serif", 13};
    QTest::newRow("exit button") << true << "BitBtn2" << TFont{"MS Sans Serif", 13};
}

// QTEST_MAIN creates the QApplication that widgets require before the test object is built; the
// scoring tests have no windows and use QTEST_APPLESS_MAIN.
QTEST_MAIN(TestSelfEsteemWindows)
#include "tst_windows.moc"
