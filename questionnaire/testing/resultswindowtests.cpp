// The results-window tests that every questionnaire runs alike, part of TWindowTests:
// what "Далее" and "Результат" show, the text of each score, hiding and reopening the window,
// the order the texts lie in, and closing the questionnaire.
#include "windowtests.h"

#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/windowsystem.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace questionnaire::testing {

namespace {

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

void TWindowTests::AddResultColumns()
{
    QTest::addColumn<TResultSteps>("steps");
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

} // namespace questionnaire::testing
