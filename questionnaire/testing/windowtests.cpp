/*
 * Drives a program's questionnaire window and results window as a respondent would and checks what
 * they show against the program's description. The helpers find things by geometry and caption:
 * headings give a control its column, a derived class gives its item, and the pair leads to a cell
 * or to its points. The tests here build their windows afresh through NewWindows(), so no answer
 * carries over from one to another, and the table functions that need an item count or object
 * names build a throwaway set. Expected tallies are added up from the key and then compared with
 * what the windows show.
 */
#include "windowtests.h"

#include "questionnaire/testing/accessibility.h"
#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/keys.h"
#include "questionnaire/testing/messages.h"
#include "questionnaire/testing/texts.h"
#include "questionnaire/testing/views.h"
#include "questionnaire/testing/windowsystem.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace questionnaire::testing {

// Works on its own copy of the tallies, so the caller's list changes only when it assigns the
// result back, as the loops over answers do.
QList<int> TWindowTests::Sum(QList<int> tallies, const std::vector<int> &points)
{
    // The shorter of the two lists sets the end, so tallies beyond the points stay as they were:
    // {3, 1} with points {2} gives {5, 1}. Points beyond the last tally are dropped.
    for (qsizetype i = 0; i < tallies.size() && i < qsizetype(points.size()); ++i)
        tallies[i] += points[std::size_t(i)];
    return tallies;
}


TWindowTests::TWindowTests(TProgramDescription program, QString authorshipNote)
    : m_program(std::move(program)), m_authorshipNote(std::move(authorshipNote))
{
}

// The default for a table that shows no item numbers: on null, itemsAreReadStatementFirst skips
// its number check for that row.
QWidget *TWindowTests::ItemNumberOf(const TForm &, const QWidget *) const
{
    return nullptr;
}

// A default QSize is -1 by -1 and so not valid, which is how mouseAnswerLeavesTheViewWhereItIs
// knows to leave the window at its designed size.
QSize TWindowTests::ScrollingSize() const
{
    return {};
}

// With no shapes listed, textsFitTheirControls still checks that lines fit but compares no
// openings or line counts.
QList<TWindowTests::TResultTextShape> TWindowTests::ResultTextShapes() const
{
    return {};
}

void TWindowTests::CheckOwnTexts(const TForm &, const TForm &) const
{
}

QList<QWidget *> TWindowTests::ColumnHeadings(const TForm &questionnaire) const
{
    // A heading is recognised by its whole caption, equal to one of the description's columns,
    // including case and spaces.
    return PanelsWhere(questionnaire.Client(),
                       [this](const QLabel *panel) { return m_program.Columns.contains(panel->text()); });
}

QList<QWidget *> TWindowTests::StatementPanels(const TForm &questionnaire) const
{
    QList<QWidget *> statements = PanelsWhere(questionnaire.Client(), m_program.IsStatement);
    // y() is relative to the parent, so the order holds because the panels share one parent, the
    // client area. Panels at the same height come in no fixed order.
    std::sort(statements.begin(), statements.end(),
              [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    return statements;
}

int TWindowTests::ColumnOf(const TForm &questionnaire, const QWidget *control) const
{
    return ColumnUnderHeading(m_program.Columns, ColumnHeadings(questionnaire), control,
                              questionnaire.Client());
}

TRadioButton *TWindowTests::CellOf(const TForm &questionnaire, int item, const QString &column) const
{
    // indexOf counts from 0 and ColumnOf from 1, so the third heading is wanted as 3. A caption
    // that is not among the columns gives 0.
    const int wanted = int(m_program.Columns.indexOf(column)) + 1;
    // findChildren also returns hidden cells, so a row that has gone after its answer is still
    // found here. The first cell that matches both item and column is taken.
    for (TRadioButton *cell : questionnaire.findChildren<TRadioButton *>()) {
        if (ColumnOf(questionnaire, cell) == wanted && ItemOfRow(questionnaire, cell) == item)
            return cell;
    }
    return nullptr;
}

bool TWindowTests::Answer(const TForm &questionnaire, int item, const QString &column) const
{
    TRadioButton *cell = CellOf(questionnaire, item, column);
    if (cell)
        QTest::mouseClick(cell, Qt::LeftButton);
    // The pointer turns into the result: true says that a cell was found and clicked, not that the
    // program took the answer.
    return cell;
}

std::vector<int> TWindowTests::PointsOf(const TForm &questionnaire, const QWidget *cell) const
{
    // Both numbers count from 1, as in the description's key: a cell in the row of item 4 under
    // the second heading asks for Points(4, 2).
    return m_program.Points(ItemOfRow(questionnaire, cell), ColumnOf(questionnaire, cell));
}

QStringList TWindowTests::ShownTexts(const TForm &results) const
{
    QList<QWidget *> texts;
    for (const QString &name : m_program.ResultTexts)
        texts << Named<QWidget>(&results, name);
    // Names come out in the order of the description's list, not in stacking order; SeenText tells
    // which one is on top.
    return VisibleNames(texts);
}

QString TWindowTests::SeenText(const TForm &results) const
{
    const QWidget *client = results.Client();
    const QWidget *first = Named<QWidget>(&results, m_program.ResultTexts.value(0));
    if (!first)
        return {};
    // The centre of the first text stands for the place they all share. geometry() is in the
    // parent's coordinates, so the point is right for childAt only while that text lies directly
    // on the client area.
    QWidget *seen = client->childAt(first->geometry().center());
    // childAt returns the innermost visible widget, which for a text box may be its inner
    // viewport, so climb to the direct child of the client area, the one that bears the name.
    while (seen && seen->parentWidget() != client)
        seen = seen->parentWidget();
    // Some other control may cover that point; its name is not among the result texts, and the
    // answer is then empty.
    return seen && m_program.ResultTexts.contains(seen->objectName()) ? seen->objectName() : QString();
}

void TWindowTests::AddCellRows(int cells)
{
    QTest::addColumn<int>("cell");
    // The row's name is the object name of the cell that the test looks up, so a failure names the
    // control directly.
    for (int cell = 1; cell <= cells; ++cell)
        QTest::addRow("RadioButton%d", cell) << cell;
}

void TWindowTests::AddMouseAnswerRows(int items, const QList<std::pair<QString, QPointF>> &views) const
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QPointF>("view");
    for (int item = 1; item <= items; ++item) {
        // Items take the columns in turn: with three columns, items 1, 2, 3 and 4 are answered in
        // columns 1, 2, 3 and 1. The column list must not be empty, or the remainder divides by
        // zero.
        const QString &column = m_program.Columns[(item - 1) % m_program.Columns.size()];
        for (const auto &[suffix, view] : views)
            QTest::addRow("item %d%s", item, qPrintable(suffix)) << item << column << view;
    }
}

void TWindowTests::AddScaleColumns()
{
    // Rows must stream their values in this order and with exactly these types, since QFETCH looks
    // columns up by name and checks the type.
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TFont>("design");
}

int TWindowTests::ItemsOnScreen() const
{
    // The windows live only for the count and are destroyed on return. A test that calls this for
    // its table gets other windows when it runs.
    const auto windows = m_program.NewWindows();
    return int(AnswerHolders(windows->Questionnaire().Client()).size());
}

// The application as each program's main() sets it up.
void TWindowTests::initTestCase()
{
    // Qt Test runs this once, ahead of the table functions too, so those may already create
    // windows.
    IgnoreOffscreenPlatformNotes();
    InitializeApplication();
}

void TWindowTests::cellsTellTheirItemAndAnswer_data()
{
    // One row for each item and column: 20 items with 3 columns would give RadioButton1 to
    // RadioButton60.
    AddCellRows(ItemsOnScreen() * int(m_program.Columns.size()));
}

// The cell's item, counted from the top, is also the one that its row shows.
void TWindowTests::cellsTellTheirItemAndAnswer()
{
    QFETCH(int, cell);
    const auto windows = m_program.NewWindows();
    const TForm &questionnaire = windows->Questionnaire();
    auto *button = Named<TRadioButton>(&questionnaire, QStringLiteral("RadioButton%1").arg(cell));
    QVERIFY(button);
    const QList<QWidget *> holders = AnswerHolders(questionnaire.Client());
    const int item = ItemOfRow(questionnaire, button);
    QString why;
    QVERIFY2(CellTellsWhatTheTableShows(button, ColumnHeadings(questionnaire),
                                        StatementPanels(questionnaire), holders, &why),
             qPrintable(why));
    // Two separate counts must agree: the derived class's reading of the row, and the place of the
    // cell's parent, taken as its answer holder, among the holders from the top.
    QCOMPARE(item, PlaceFromTop(holders, button->parentWidget(), questionnaire.Client()));
}

// Item number, statements, answers: row by row as a sighted respondent reads.
void TWindowTests::itemsAreReadStatementFirst()
{
    const auto windows = m_program.NewWindows();
    const TForm &questionnaire = windows->Questionnaire();
    QWidget *client = questionnaire.Client();
    const QList<QWidget *> holders = AnswerHolders(client);
    const QList<QWidget *> statements = StatementPanels(questionnaire);
    QString why;
    QVERIFY2(StatementsAreReadBeforeHolders(client, holders, statements, &why), qPrintable(why));
    const QList<QWidget *> order = AccessibleChildren(client);
    for (const QWidget *holder : holders) {
        const QWidget *number = ItemNumberOf(questionnaire, holder);
        if (!number)
            continue;
        // Steps back from the holder over its statements and one more: a holder at 5 with two
        // statements expects its number at 2. A holder absent from the order has index -1, which
        // makes the result negative and fails the check below.
        const qsizetype at = order.indexOf(holder) - StatementsBeside(statements, holder, client).size() - 1;
        QVERIFY2(at >= 0 && order[at] == number, qPrintable(holder->objectName()));
    }
}

// Every item answered in the first column; the button keeps the focus, and the text that
// the key's points select is announced whole.
void TWindowTests::revealedResultIsAnnounced()
{
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    TForm &results = windows->Results();
    questionnaire.show();
    QList<int> tallies(m_program.TallyCount, 0);
    const int items = int(AnswerHolders(questionnaire.Client()).size());
    for (int item = 1; item <= items; ++item) {
        QVERIFY2(Answer(questionnaire, item, m_program.Columns.first()), qPrintable(QString::number(item)));
        // Column 1 is the same as Columns.first() clicked above, since the key counts columns from
        // 1.
        tallies = Sum(tallies, m_program.Points(item, 1));
    }
    QVERIFY(ClickNamed(&questionnaire, m_program.NextControl));
    // The results window must be active before the press, or its button could not hold the
    // keyboard focus that is checked below.
    QVERIFY(QTest::qWaitForWindowActive(&results));
    auto *result = Named<QWidget>(&results, m_program.ResultButton);
    const TAccessibilityLog log;
    QVERIFY(ClickNamed(&results, m_program.ResultButton));
    const QString text = m_program.TextFor({tallies.begin(), tallies.end()});
    QCOMPARE(ShownTexts(results), QStringList{text});
    QVERIFY(result->hasFocus());
    // simplified() turns line breaks and runs of spaces into single spaces, so a text of several
    // lines is expected as one announcement on one line.
    QCOMPARE(log.Announcements(), QStringList{CaptionOf(Named<QWidget>(&results, text)).simplified()});
}

// The answers that the keys gave count as the key says, each item once.
void TWindowTests::keyboardAloneFinishesTheQuestionnaire()
{
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    TForm &results = windows->Results();
    questionnaire.show();
    // Where Return itself moves on, there is no button to reach, and FinishByKeys is given null in
    // its place.
    QWidget *next = m_program.ReturnIsNext ? nullptr : Named<QWidget>(&questionnaire, m_program.NextControl);
    QStringList keys;
    QString why;
    QVERIFY2(FinishByKeys(&questionnaire, next, &results, Named<QWidget>(&results, m_program.ResultButton),
                          [&] { return ShownTexts(results).size() == 1; }, &keys, &why),
             qPrintable(why));

    QList<int> tallies(m_program.TallyCount, 0);
    int answered = 0;
    // The keys chose the answers, so the expected tallies are rebuilt from the cells left checked,
    // whether or not their rows are still visible.
    for (const TRadioButton *cell : questionnaire.findChildren<TRadioButton *>()) {
        if (cell->Checked()) {
            ++answered;
            tallies = Sum(tallies, PointsOf(questionnaire, cell));
        }
    }
    // Checked cells must number as many as the items; a skipped item or a second check in a row
    // would shift the count.
    QCOMPARE(answered, int(AnswerHolders(questionnaire.Client()).size()));
    const std::vector<int> seen = windows->Tallies();
    // The program's tallies are copied into a QList so that both sides of the comparison have the
    // same type.
    QCOMPARE(QList<int>(seen.begin(), seen.end()), tallies);
    QCOMPARE(ShownTexts(results), QStringList{m_program.TextFor({tallies.begin(), tallies.end()})});
}

void TWindowTests::windowFitsTheScreenAndNextCanBeReached()
{
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    QString why;
    QVERIFY2(FitsTheScreenAndReaches(questionnaire, m_program.QuestionnaireOuter,
                                     Named<QWidget>(&questionnaire, m_program.NextControl), &why),
             qPrintable(why));
}

void TWindowTests::mouseAnswerLeavesTheViewWhereItIs_data()
{
    AddMouseAnswerRows(ItemsOnScreen());
}

// The focus passes on from the answered row to a cell that may lie out of view; the view
// must not follow it, or the respondent's next click lands on another row.
void TWindowTests::mouseAnswerLeavesTheViewWhereItIs()
{
    QFETCH(int, item);
    QFETCH(QString, column);
    QFETCH(QPointF, view);
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    // The window must be active, as the click is meant to move the focus, and it is the focus
    // passing on that could scroll the view.
    QVERIFY(ShowActive(&questionnaire));
    const QScrollArea *box = questionnaire.ScrollBox();
    if (ScrollingSize().isValid()) {
        questionnaire.resize(ScrollingSize());
        // The scroll ranges follow the resize only once the layout has caught up, so wait for
        // both. With a range of zero, any share of it would be the same position and the test
        // could not fail.
        QTRY_VERIFY(box->horizontalScrollBar()->maximum() > 0 && box->verticalScrollBar()->maximum() > 0);
    }
    TRadioButton *cell = CellOf(questionnaire, item, column);
    QVERIFY(cell);
    QString why;
    QVERIFY2(MouseAnswerKeepsView(cell, questionnaire.ScrollBox(), view, &why), qPrintable(why));
}

// One line with OK alone and no icon, and the questionnaire stays open behind it.
void TWindowTests::authorCommandShowsTheNote()
{
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    questionnaire.show();
    auto *command = Named<QAction>(&questionnaire, m_program.AuthorCommand);
    QVERIFY(command);
    // trigger() is run inside MessageShownBy because the box is modal: it has to be recorded and
    // dismissed while the command is still under way.
    const TMessageSeen message = MessageShownBy([command] { command->trigger(); });
    QVERIFY(message.Shown);
    QCOMPARE(message.Text, m_authorshipNote);
    // The programs set no title of their own, so the message bears the executable's name.
    QCOMPARE(message.Title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // A screen reader calls it by a Russian name of its own, not by that title.
    QCOMPARE(message.AccessibleName, QStringLiteral("Об авторе"));
    QVERIFY(message.OkOnly && message.ButtonCount == 1);
    QVERIFY(message.NoIcon && message.ApplicationModal);
    QVERIFY(!message.Text.isEmpty() && !message.Text.contains(QLatin1Char('\n')));
    QVERIFY(questionnaire.isVisible());
}

// Captions of panels and buttons on one line inside their controls, and the lines of each
// result text box laid out whole within it, with the program's own openings and counts.
void TWindowTests::textsFitTheirControls()
{
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    TForm &results = windows->Results();
    questionnaire.show();
    results.show();
    // Both windows are shown and the results window exposed first, so that the texts are measured
    // in controls that have been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QString why;
    for (const TForm *form : {&questionnaire, &results}) {
        for (const TPanel *panel : form->findChildren<TPanel *>())
            QVERIFY2(CaptionFits(panel, &why), qPrintable(why));
        for (const TButton *button : form->findChildren<TButton *>()) {
            const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
            // Keeps more than 8 pixels of the button's width free: on a button 75 wide, a caption
            // may be at most 66.
            QVERIFY2(width < button->width() - 8, qPrintable(button->text()));
        }
    }
    for (const QString &name : m_program.ResultTexts) {
        if (auto *memo = Named<TMemo>(&results, name)) {
            // LinesFit needs a box that has been shown, since only then is its text wrapped. It is
            // hidden again before the next one; names that belong to no TMemo are passed over.
            memo->show();
            QVERIFY2(LinesFit(memo, &why), qPrintable(why));
            memo->hide();
        }
    }
    for (const TResultTextShape &expected : ResultTextShapes()) {
        const auto *memo = Named<TMemo>(&results, expected.Name);
        QVERIFY2(memo, qPrintable(expected.Name));
        const QString first = memo->Lines().value(0);
        const qsizetype end = expected.Opening.size();
        // The opening must end at a word's end: "Low" accepts "Low score" and a line of just
        // "Low", but not "Lower". The size is compared first, so at(end) is never asked for a
        // character past the line.
        const bool opens = end == 0
                || (first.startsWith(expected.Opening) && (first.size() == end || !first.at(end).isLetter()));
        QVERIFY2(opens, qPrintable(first));
        QCOMPARE(memo->Lines().size(), expected.Count);
    }
    CheckOwnTexts(questionnaire, results);
}

void TWindowTests::textsScaleWithTheScreen_data()
{
    AddScaleColumns();
    const auto windows = m_program.NewWindows();
    const QList<QWidget *> statements = StatementPanels(windows->Questionnaire());
    // first() may not be called on an empty list; a program without statement panels simply has no
    // such row.
    if (!statements.isEmpty())
        QTest::newRow("item 1 statement") << false << statements.first()->objectName() << TFont{};
    for (const QWidget *heading : ColumnHeadings(windows->Questionnaire())) {
        if (CaptionOf(heading) == m_program.Columns.value(0))
            QTest::newRow("heading of the first column") << false << heading->objectName() << TFont{};
    }
    QTest::newRow("next button") << false << m_program.NextControl << TFont{};
    // The first value picks the window in which the test looks for the name: true for the results
    // window, false for the questionnaire.
    QTest::newRow("result button") << true << m_program.ResultButton << TFont{};
    QTest::newRow("exit button") << true << m_program.ExitButton << TFont{};
}

void TWindowTests::textsScaleWithTheScreen()
{
    QFETCH(bool, results);
    QFETCH(QString, name);
    QFETCH(TFont, design);
    const auto windows = m_program.NewWindows();
    QString why;
    // The table carries names, not pointers, because the windows it was made from are gone by now;
    // the control is found again by its name in this fresh pair.
    QVERIFY2(InkScalesWithTheScreen(results ? &windows->Results() : &windows->Questionnaire(), name, design, &why),
             qPrintable(why));
}

// Every text either window shows, and the authorship note; the statements and result
// texts are among them, so the check cannot pass on texts it never saw.
void TWindowTests::textsAreInCodePage1251()
{
    const auto windows = m_program.NewWindows();
    const TForm &questionnaire = windows->Questionnaire();
    const TForm &results = windows->Results();
    // Gathered once and used twice: first to prove that the statements and result texts were
    // collected, hidden ones included, then to check the encoding of each.
    const QStringList texts = TextsOf(&questionnaire) + TextsOf(&results) + QStringList{m_authorshipNote};
    for (const QWidget *statement : StatementPanels(questionnaire))
        QVERIFY2(texts.contains(CaptionOf(statement)), qPrintable(statement->objectName()));
    for (const QString &name : m_program.ResultTexts) {
        const auto *result = Named<QWidget>(&results, name);
        QVERIFY2(result && texts.contains(CaptionOf(result)), qPrintable(name));
    }
    for (const QString &text : texts)
        QVERIFY2(RepresentableInCp1251(text), qPrintable(text));
}

} // namespace questionnaire::testing
