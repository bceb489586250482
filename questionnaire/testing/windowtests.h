// The window tests that every questionnaire runs alike. A program's window test derives
// from TWindowTests, hands it the program's description and answers the few questions
// below on what only its own windows know. Each shared test function has a table of its
// own here, made from the description and the windows of a fresh run; a program gives a
// foo_data() of its own, which feeds the foo() here instead, only where its rows differ.
#pragma once

#include "questionnaire/windowlayer.h"
#include "questionnaire/testing/description.h"
#include "questionnaire/testing/scoringtests.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace questionnaire::testing {

// One press of the result button, as resultShowsTheTextOfTheScore goes: the reset command
// first where StartOver is set; then the answers, or where none are listed, answers to the
// items not yet answered, top to bottom, each for the most points that keep every tally
// within Tallies, until the tallies are Tallies; then the press, which shows Text alone
// (nothing where it is empty).
struct TResultStep
{
    bool StartOver = false;
    TAnswers Answers;
    QList<int> Tallies;
    QString Text;
};
using TResultSteps = QList<TResultStep>;

class TWindowTests : public QObject
{
    Q_OBJECT

protected:
    TWindowTests(TProgramDescription program, QString authorshipNote);

    const TProgramDescription &Program() const { return m_program; }

    // The item (from 1) whose row holds the control, as the questionnaire window shows it
    // to a respondent; 0 if the control lies in no item's row.
    virtual int ItemOfRow(const TForm &questionnaire, const QWidget *control) const = 0;
    // The control that shows the number of the holder's item, which assistive technology
    // reads just before the item's statements; null where the table numbers no items.
    virtual QWidget *ItemNumberOf(const TForm &questionnaire, const QWidget *holder) const;
    // A size of the questionnaire window at which its view scrolls both ways, for a table
    // that the window shows whole as designed; empty leaves the window as designed.
    virtual QSize ScrollingSize() const;

    // How a result text box of the program begins, and how many lines it holds.
    struct TResultTextShape
    {
        QString Name;
        QString Opening; // whole words; empty: any
        int Count = 0;
    };
    virtual QList<TResultTextShape> ResultTextShapes() const;
    // The program's own rules for its texts, checked after the shared ones.
    virtual void CheckOwnTexts(const TForm &questionnaire, const TForm &results) const;

    // Column headings, by their captions.
    QList<QWidget *> ColumnHeadings(const TForm &questionnaire) const;
    // The statement panels, top to bottom.
    QList<QWidget *> StatementPanels(const TForm &questionnaire) const;
    // The column (from 1) under whose heading the control lies; 0 if none.
    int ColumnOf(const TForm &questionnaire, const QWidget *control) const;
    // The cell that a respondent clicks to answer `item` under the heading `column`.
    TRadioButton *CellOf(const TForm &questionnaire, int item, const QString &column) const;
    // Clicks that cell; false if there is none.
    bool Answer(const TForm &questionnaire, int item, const QString &column) const;
    // What the key gives for the answer cell, by the item of its row and the heading above it.
    std::vector<int> PointsOf(const TForm &questionnaire, const QWidget *cell) const;
    // The object names of the result texts that the results window has made visible, open
    // or not.
    QStringList ShownTexts(const TForm &results) const;
    // The result text that a respondent sees: the uppermost one in the middle of the place
    // the texts share; empty if none is visible there.
    QString SeenText(const TForm &results) const;

    // The number of items, one answer holder each, on the questionnaire window of a fresh run.
    int ItemsOnScreen() const;

    // For the tables of the shared test functions.
    // cellsTellTheirItemAndAnswer, or any test of every cell: column cell, rows RadioButton1
    // to RadioButton<cells>.
    static void AddCellRows(int cells);
    // mouseAnswerLeavesTheViewWhereItIs: columns item, column (a heading's caption) and view
    // (the shares of the scroll ranges), rows "item <n><suffix>" for items 1 to `items`,
    // each answered in the next column round the table, once for each view.
    void AddMouseAnswerRows(int items, const QList<std::pair<QString, QPointF>> &views
                                       = {{QString(), QPointF(0.5, 0.5)}}) const;
    // textsScaleWithTheScreen: columns results (the results window, else the questionnaire
    // window), name (of the control) and design (its font as designed).
    static void AddScaleColumns();
    // resultShowsTheTextOfTheScore: column steps (TResultSteps), the presses in their order.
    static void AddResultColumns();

private slots:
    void initTestCase();

    // Every cell of the table, one per item and answer column.
    void cellsTellTheirItemAndAnswer_data();
    void cellsTellTheirItemAndAnswer();
    void itemsAreReadStatementFirst();
    void revealedResultIsAnnounced();
    void keyboardAloneFinishesTheQuestionnaire();
    void windowFitsTheScreenAndNextCanBeReached();
    // Every item, with the view in the middle of the table.
    void mouseAnswerLeavesTheViewWhereItIs_data();
    void mouseAnswerLeavesTheViewWhereItIs();
    void authorCommandShowsTheNote();

    void nextBeforeAnyAnswerShowsNoText();
    // One press for each score where the description's bands change the text, along each
    // tally alone, from no answer to the most the key gives that tally.
    void resultShowsTheTextOfTheScore_data();
    void resultShowsTheTextOfTheScore();
    // By the exit button and by the close box.
    void resultsWindowHidesAndReopensAsItWas_data();
    void resultsWindowHidesAndReopensAsItWas();
    void lastResultTextLiesUppermost();
    // By the menu's «Выход» and by the close box.
    void closingTheQuestionnaireEndsTheRun_data();
    void closingTheQuestionnaireEndsTheRun();

    void textsFitTheirControls();
    // The first statement, the first column heading and the controls that the description
    // names, each in the windows' default font.
    void textsScaleWithTheScreen_data();
    void textsScaleWithTheScreen();
    void textsAreInCodePage1251();

private:
    // The tallies with the points of one answer added, tally by tally.
    static QList<int> Sum(QList<int> tallies, const std::vector<int> &points);
    // Answers to the items not yet answered, top to bottom, each for the most points that
    // keep every tally within `to`, that bring the tallies from `from` to `to`; false, with
    // the reason, where no such answers are found.
    bool AnswersReaching(int items, const QSet<int> &answered, QList<int> from, const QList<int> &to,
                         TAnswers *answers, QString *why) const;

    TProgramDescription m_program;
    QString m_authorshipNote;
};

} // namespace questionnaire::testing

Q_DECLARE_METATYPE(questionnaire::testing::TResultStep)
