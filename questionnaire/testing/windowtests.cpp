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
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace questionnaire::testing {

namespace {

QList<int> Sum(QList<int> tallies, const std::vector<int> &points)
{
    for (qsizetype i = 0; i < tallies.size() && i < qsizetype(points.size()); ++i)
        tallies[i] += points[std::size_t(i)];
    return tallies;
}

QList<int> TalliesOf(const TWindowsUnderTest &windows)
{
    const std::vector<int> tallies = windows.Tallies();
    return {tallies.begin(), tallies.end()};
}

// The result texts that the results window is to show: the one named, or none.
QStringList Only(const QString &text)
{
    return text.isEmpty() ? QStringList() : QStringList{text};
}

// The menu command that a respondent reads as `caption`; null unless exactly one reads so.
QAction *MenuCommandReading(const TForm &form, const QString &caption)
{
    QList<QAction *> commands = form.findChildren<QAction *>();
    commands.removeIf([&caption](const QAction *command) { return command->text() != caption; });
    return commands.size() == 1 ? commands.first() : nullptr;
}

} // namespace

TWindowTests::TWindowTests(TProgramDescription program, QString authorshipNote)
    : m_program(std::move(program)), m_authorshipNote(std::move(authorshipNote))
{
}

QWidget *TWindowTests::ItemNumberOf(const TForm &, const QWidget *) const
{
    return nullptr;
}

QSize TWindowTests::ScrollingSize() const
{
    return {};
}

QList<TWindowTests::TResultTextShape> TWindowTests::ResultTextShapes() const
{
    return {};
}

void TWindowTests::CheckOwnTexts(const TForm &, const TForm &) const
{
}

QList<QWidget *> TWindowTests::ColumnHeadings(const TForm &questionnaire) const
{
    return PanelsWhere(questionnaire.Client(),
                       [this](const QLabel *panel) { return m_program.Columns.contains(panel->text()); });
}

QList<QWidget *> TWindowTests::StatementPanels(const TForm &questionnaire) const
{
    QList<QWidget *> statements = PanelsWhere(questionnaire.Client(), m_program.IsStatement);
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
    const int wanted = int(m_program.Columns.indexOf(column)) + 1;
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
    return cell;
}

std::vector<int> TWindowTests::PointsOf(const TForm &questionnaire, const QWidget *cell) const
{
    return m_program.Points(ItemOfRow(questionnaire, cell), ColumnOf(questionnaire, cell));
}

QStringList TWindowTests::ShownTexts(const TForm &results) const
{
    QList<QWidget *> texts;
    for (const QString &name : m_program.ResultTexts)
        texts << Named<QWidget>(&results, name);
    return VisibleNames(texts);
}

QString TWindowTests::SeenText(const TForm &results) const
{
    const QWidget *client = results.Client();
    const QWidget *first = Named<QWidget>(&results, m_program.ResultTexts.value(0));
    if (!first)
        return {};
    QWidget *seen = client->childAt(first->geometry().center());
    while (seen && seen->parentWidget() != client)
        seen = seen->parentWidget();
    return seen && m_program.ResultTexts.contains(seen->objectName()) ? seen->objectName() : QString();
}

void TWindowTests::AddCellRows(int cells)
{
    QTest::addColumn<int>("cell");
    for (int cell = 1; cell <= cells; ++cell)
        QTest::addRow("RadioButton%d", cell) << cell;
}

void TWindowTests::AddMouseAnswerRows(int items, const QList<std::pair<QString, QPointF>> &views) const
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QPointF>("view");
    for (int item = 1; item <= items; ++item) {
        const QString &column = m_program.Columns[(item - 1) % m_program.Columns.size()];
        for (const auto &[suffix, view] : views)
            QTest::addRow("item %d%s", item, qPrintable(suffix)) << item << column << view;
    }
}

void TWindowTests::AddScaleColumns()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TFont>("design");
}

void TWindowTests::AddResultColumns()
{
    QTest::addColumn<TResultSteps>("steps");
}

int TWindowTests::ItemsOnScreen() const
{
    const auto windows = m_program.NewWindows();
    return int(AnswerHolders(windows->Questionnaire().Client()).size());
}

bool TWindowTests::AnswersReaching(int items, const QSet<int> &answered, QList<int> from,
                                   const QList<int> &to, TAnswers *answers, QString *why) const
{
    for (int item = 1; item <= items && from != to; ++item) {
        if (answered.contains(item))
            continue;
        int best = 0;
        int bestSum = 0;
        for (int column = 1; column <= m_program.Columns.size(); ++column) {
            const QList<int> reached = Sum(from, m_program.Points(item, column));
            int sum = 0;
            bool within = true;
            for (qsizetype i = 0; i < reached.size(); ++i) {
                within = within && reached[i] <= to.value(i);
                sum += reached[i] - from[i];
            }
            if (within && sum > bestSum) {
                best = column;
                bestSum = sum;
            }
        }
        if (best > 0) {
            *answers << TAnswer{item, m_program.Columns[best - 1]};
            from = Sum(from, m_program.Points(item, best));
        }
    }
    if (from == to)
        return true;
    QStringList reached;
    for (int tally : from)
        reached << QString::number(tally);
    *why = QStringLiteral("the answers left reach no further than %1")
                   .arg(reached.join(QStringLiteral(", ")));
    return false;
}

// The application as each program's main() sets it up.
void TWindowTests::initTestCase()
{
    IgnoreOffscreenPlatformNotes();
    InitializeApplication();
}

void TWindowTests::cellsTellTheirItemAndAnswer_data()
{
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
        tallies = Sum(tallies, m_program.Points(item, 1));
    }
    QVERIFY(ClickNamed(&questionnaire, m_program.NextControl));
    QVERIFY(QTest::qWaitForWindowActive(&results));
    auto *result = Named<QWidget>(&results, m_program.ResultButton);
    const TAccessibilityLog log;
    QVERIFY(ClickNamed(&results, m_program.ResultButton));
    const QString text = m_program.TextFor({tallies.begin(), tallies.end()});
    QCOMPARE(ShownTexts(results), QStringList{text});
    QVERIFY(result->hasFocus());
    QCOMPARE(log.Announcements(), QStringList{CaptionOf(Named<QWidget>(&results, text)).simplified()});
}

// The answers that the keys gave count as the key says, each item once.
void TWindowTests::keyboardAloneFinishesTheQuestionnaire()
{
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    TForm &results = windows->Results();
    questionnaire.show();
    QWidget *next = m_program.ReturnIsNext ? nullptr : Named<QWidget>(&questionnaire, m_program.NextControl);
    QStringList keys;
    QString why;
    QVERIFY2(FinishByKeys(&questionnaire, next, &results, Named<QWidget>(&results, m_program.ResultButton),
                          [&] { return ShownTexts(results).size() == 1; }, &keys, &why),
             qPrintable(why));

    QList<int> tallies(m_program.TallyCount, 0);
    int answered = 0;
    for (const TRadioButton *cell : questionnaire.findChildren<TRadioButton *>()) {
        if (cell->Checked()) {
            ++answered;
            tallies = Sum(tallies, PointsOf(questionnaire, cell));
        }
    }
    QCOMPARE(answered, int(AnswerHolders(questionnaire.Client()).size()));
    const std::vector<int> seen = windows->Tallies();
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
    QVERIFY(ShowActive(&questionnaire));
    const QScrollArea *box = questionnaire.ScrollBox();
    if (ScrollingSize().isValid()) {
        questionnaire.resize(ScrollingSize());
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
    const TMessageSeen message = MessageShownBy([command] { command->trigger(); });
    QVERIFY(message.Shown);
    QCOMPARE(message.Text, m_authorshipNote);
    // The programs set no title of their own, so the message bears the executable's name.
    QCOMPARE(message.Title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QVERIFY(message.OkOnly && message.ButtonCount == 1);
    QVERIFY(message.NoIcon && message.ApplicationModal);
    QVERIFY(!message.Text.isEmpty() && !message.Text.contains(QLatin1Char('\n')));
    QVERIFY(questionnaire.isVisible());
}

// "Далее" before any answer opens the results window without a text, and "Далее" on the
// open window changes nothing, not even the place the respondent moved it to. "Результат"
// then shows the text of no answer, the one seen, and pressed again keeps it as it is, with
// what was typed into it; typing changes nothing else.
void TWindowTests::nextBeforeAnyAnswerShowsNoText()
{
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    TForm &results = windows->Results();
    questionnaire.show();
    QVERIFY(QTest::qWaitForWindowExposed(&questionnaire));
    QVERIFY(ClickNamed(&questionnaire, m_program.NextControl));
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QVERIFY(questionnaire.isVisible());
    QCOMPARE(ShownTexts(results), QStringList());

    const QPoint moved = results.pos() + QPoint(49, 15);
    results.move(moved);
    QVERIFY(ClickNamed(&questionnaire, m_program.NextControl));
    QVERIFY(results.isVisible());
    QCOMPARE(results.pos(), moved);
    QCOMPARE(ShownTexts(results), QStringList());

    const QList<int> none(m_program.TallyCount, 0);
    const QString text = m_program.TextFor({none.begin(), none.end()});
    QVERIFY(ClickNamed(&results, m_program.ResultButton));
    QCOMPARE(ShownTexts(results), Only(text));
    QCOMPARE(SeenText(results), text);
    auto *memo = Named<TMemo>(&results, text);
    if (memo) {
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("!"));
    }
    QVERIFY(ClickNamed(&results, m_program.ResultButton));
    QCOMPARE(ShownTexts(results), Only(text));
    if (memo)
        QVERIFY(memo->toPlainText().endsWith(QLatin1Char('!')));
    QCOMPARE(TalliesOf(*windows), none);

    const QRect place = results.geometry();
    QVERIFY(ClickNamed(&questionnaire, m_program.NextControl));
    QVERIFY(results.isVisible());
    QCOMPARE(results.geometry(), place);
    QCOMPARE(ShownTexts(results), Only(text));
}

void TWindowTests::resultShowsTheTextOfTheScore_data()
{
    AddResultColumns();
    const int items = ItemsOnScreen();
    const int tallyCount = m_program.TallyCount;
    auto textOf = [this](const QList<int> &tallies) {
        return m_program.TextFor({tallies.begin(), tallies.end()});
    };
    QList<QList<int>> rows{QList<int>(tallyCount, 0)};
    for (int tally = 0; tally < tallyCount; ++tally) {
        // The answers that add to this tally alone.
        int most = 0;
        for (int item = 1; item <= items; ++item) {
            int best = 0;
            for (int column = 1; column <= m_program.Columns.size(); ++column) {
                const std::vector<int> points = m_program.Points(item, column);
                bool alone = true;
                for (std::size_t other = 0; other < points.size(); ++other)
                    alone = alone && (int(other) == tally || points[other] == 0);
                if (alone)
                    best = std::max(best, points[std::size_t(tally)]);
            }
            most += best;
        }
        auto at = [tallyCount, tally](int value) {
            QList<int> tallies(tallyCount, 0);
            tallies[tally] = value;
            return tallies;
        };
        for (int value = 1; value <= most; ++value) {
            if (textOf(at(value)) != textOf(at(value - 1)))
                rows << at(value - 1) << at(value);
        }
        rows << at(most);
    }
    QList<QList<int>> added;
    for (const QList<int> &tallies : rows) {
        if (added.contains(tallies))
            continue;
        added << tallies;
        QStringList values;
        for (int value : tallies)
            values << QString::number(value);
        const QString text = textOf(tallies);
        const QString name = (tallyCount == 1 ? QStringLiteral("score %1 shows %2")
                                              : QStringLiteral("tallies %1 show %2"))
                                     .arg(values.join(QStringLiteral(", ")),
                                          text.isEmpty() ? QStringLiteral("nothing") : text);
        QTest::newRow(qPrintable(name)) << TResultSteps{{.Tallies = tallies, .Text = text}};
    }
}

// Each press shows the text of the tallies at that moment alone, and it is the one seen,
// whatever an earlier press showed; the answers count as the key says.
void TWindowTests::resultShowsTheTextOfTheScore()
{
    QFETCH(TResultSteps, steps);
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    TForm &results = windows->Results();
    questionnaire.show();
    QVERIFY(QTest::qWaitForWindowExposed(&questionnaire));
    const int items = int(AnswerHolders(questionnaire.Client()).size());
    QSet<int> answered;
    for (const TResultStep &step : steps) {
        if (step.StartOver) {
            auto *reset = Named<QAction>(&questionnaire, m_program.ResetCommand);
            QVERIFY2(reset, "the program has no command to start over");
            reset->trigger();
            answered.clear();
        }
        TAnswers answers = step.Answers;
        QString why;
        if (answers.isEmpty()) {
            QVERIFY2(AnswersReaching(items, answered, TalliesOf(*windows), step.Tallies, &answers, &why),
                     qPrintable(why));
        }
        for (const TAnswer &answer : answers) {
            const TRadioButton *cell = CellOf(questionnaire, answer.Item, answer.Column);
            const QString where = QStringLiteral("item %1 «%2»").arg(answer.Item).arg(answer.Column);
            QVERIFY2(cell && cell->isVisible() && !answered.contains(answer.Item),
                     qPrintable(where + QStringLiteral(" cannot be answered")));
            QVERIFY2(Answer(questionnaire, answer.Item, answer.Column), qPrintable(where));
            answered << answer.Item;
        }
        QCOMPARE(TalliesOf(*windows), step.Tallies);
        if (!results.isVisible())
            QVERIFY(ClickNamed(&questionnaire, m_program.NextControl));
        QVERIFY(ClickNamed(&results, m_program.ResultButton));
        QCOMPARE(ShownTexts(results), Only(step.Text));
        QCOMPARE(SeenText(results), step.Text);
    }
}

void TWindowTests::resultsWindowHidesAndReopensAsItWas_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("its Выход button") << false;
    QTest::newRow("its close box") << true;
}

// Every item answered for its most points first, so that a score cleared with the window
// would show.
void TWindowTests::resultsWindowHidesAndReopensAsItWas()
{
    QFETCH(bool, byCloseBox);
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    TForm &results = windows->Results();
    questionnaire.show();
    QVERIFY(QTest::qWaitForWindowExposed(&questionnaire));
    QList<int> tallies(m_program.TallyCount, 0);
    const int items = int(AnswerHolders(questionnaire.Client()).size());
    for (int item = 1; item <= items; ++item) {
        auto worth = [&](int column) {
            const std::vector<int> points = m_program.Points(item, column);
            return std::accumulate(points.begin(), points.end(), 0);
        };
        int best = 1;
        for (int column = 2; column <= m_program.Columns.size(); ++column)
            best = worth(column) > worth(best) ? column : best;
        QVERIFY2(Answer(questionnaire, item, m_program.Columns[best - 1]), qPrintable(QString::number(item)));
        tallies = Sum(tallies, m_program.Points(item, best));
    }
    QCOMPARE(TalliesOf(*windows), tallies);
    QVERIFY(ClickNamed(&questionnaire, m_program.NextControl));
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QVERIFY(ClickNamed(&results, m_program.ResultButton));
    const QString text = m_program.TextFor({tallies.begin(), tallies.end()});
    QCOMPARE(ShownTexts(results), Only(text));
    QCOMPARE(SeenText(results), text);

    if (byCloseBox)
        QVERIFY(results.close());
    else
        QVERIFY(ClickNamed(&results, m_program.ExitButton));
    QVERIFY(!results.isVisible());
    QVERIFY(questionnaire.isVisible());
    QCOMPARE(TalliesOf(*windows), tallies);
    QCOMPARE(ShownTexts(results), Only(text));

    QVERIFY(ClickNamed(&questionnaire, m_program.NextControl));
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QCOMPARE(ShownTexts(results), Only(text));
    QCOMPARE(SeenText(results), text);
}

// Shown all at once, the texts lie one over another in the order that the description lists
// them, the last uppermost, and hiding one shows the one below it; the text boxes take
// typing.
void TWindowTests::lastResultTextLiesUppermost()
{
    const auto windows = m_program.NewWindows();
    TForm &results = windows->Results();
    results.show();
    QList<QWidget *> texts;
    for (const QString &name : m_program.ResultTexts) {
        auto *text = Named<QWidget>(&results, name);
        QVERIFY2(text, qPrintable(name));
        text->show();
        texts << text;
    }
    for (qsizetype i = texts.size(); i-- > 0;) {
        QCOMPARE(SeenText(results), m_program.ResultTexts[i]);
        texts[i]->hide();
    }
    QCOMPARE(SeenText(results), QString());
    for (const TMemo *memo : results.findChildren<TMemo *>())
        QVERIFY2(!memo->isReadOnly(), qPrintable(memo->objectName()));
}

void TWindowTests::closingTheQuestionnaireEndsTheRun_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("menu Выход") << true;
    QTest::newRow("close box") << false;
}

// With the results window open, the questionnaire window closes once and takes it along.
void TWindowTests::closingTheQuestionnaireEndsTheRun()
{
    QFETCH(bool, byMenu);
    const auto windows = m_program.NewWindows();
    TForm &questionnaire = windows->Questionnaire();
    TForm &results = windows->Results();
    QAction *exit = MenuCommandReading(questionnaire, QStringLiteral("Выход"));
    QVERIFY(exit);
    const QSignalSpy closed(&questionnaire, &TForm::Closed);
    QTimer::singleShot(0, &questionnaire, [&] {
        QVERIFY(ClickNamed(&questionnaire, m_program.NextControl));
        QVERIFY(results.isVisible());
        if (byMenu)
            exit->trigger();
        else
            questionnaire.close();
    });
    // Ends a run that would otherwise never end, and dies with this test.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(WindowSystemTimeout);
    QCOMPARE(ExecApplication(questionnaire), 0);
    QVERIFY(!questionnaire.isVisible());
    QVERIFY(!results.isVisible());
    QCOMPARE(closed.count(), 1);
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
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QString why;
    for (const TForm *form : {&questionnaire, &results}) {
        for (const TPanel *panel : form->findChildren<TPanel *>())
            QVERIFY2(CaptionFits(panel, &why), qPrintable(why));
        for (const TButton *button : form->findChildren<TButton *>()) {
            const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
            QVERIFY2(width < button->width() - 8, qPrintable(button->text()));
        }
    }
    for (const QString &name : m_program.ResultTexts) {
        if (auto *memo = Named<TMemo>(&results, name)) {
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
    if (!statements.isEmpty())
        QTest::newRow("item 1 statement") << false << statements.first()->objectName() << TFont{};
    for (const QWidget *heading : ColumnHeadings(windows->Questionnaire())) {
        if (CaptionOf(heading) == m_program.Columns.value(0))
            QTest::newRow("heading of the first column") << false << heading->objectName() << TFont{};
    }
    QTest::newRow("next button") << false << m_program.NextControl << TFont{};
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
