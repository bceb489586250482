/*
 * Plays random answer runs through the real questionnaire and results windows and compares them
 * with a model written out here by hand. TRun ties one score to both windows, Model says what they
 * should show, and Exercise drives the one against the other. Any disagreement fails the single
 * test.
 */
#include "Unit1.h"
#include "Unit2.h"

#include "questionnaire/exercise.h"
#include "questionnaire/testsupport.h"

#include <QTest>

using namespace empathy;
using namespace questionnaire::testing;

namespace {

// Member order matters: both windows are built from state, and Form1 also from Form2, so each must
// be declared before its users.
struct TRun : TProgramRun
{
    TScoreState state;
    TForm2 Form2{state};
    TForm1 Form1{state, Form2};

    questionnaire::TForm &Questionnaire() override { return Form1; }
    questionnaire::TForm &Results() override { return Form2; }
    std::vector<int> Tallies() const override { return {state.Score}; }
};

// "не знаю" adds nothing and the other columns 1 to 5, except that item 1's "всегда"
// adds 0 and item 2's "почти всегда" 5. Up to 11 selects Memo4, 12 to 36 Memo3, 37 to 62
// Memo2 and 63 and above Memo1. There is no reset.
TProgramModel Model()
{
    TProgramModel model;
    model.Columns = {"не знаю", "нет, никогда", "иногда", "часто", "почти всегда", "всегда"};
    // The statement panels share a right edge at 641 even where x is negative, as in -3 + 644. The
    // heading has that edge too, but lies at y 0.
    model.IsStatement = [](const QLabel *panel) { return panel->x() + panel->width() == 641 && panel->y() > 0; };
    model.Points = [](int item, int column) {
        if (item == 1 && column == 6)
            return std::vector<int>{0};
        if (item == 2 && column == 5)
            return std::vector<int>{5};
        return std::vector<int>{column - 1};
    };
    model.TextFor = [](const std::vector<int> &tallies) {
        const int score = tallies[0];
        return score <= 11 ? "Memo4" : score <= 36 ? "Memo3" : score <= 62 ? "Memo2" : "Memo1";
    };
    model.NextControl = "Button1";
    model.ResultButton = "Button1";
    model.ExitButton = "Button2";
    model.ResultTexts = {"Memo1", "Memo2", "Memo3", "Memo4"};
    model.AuthorCommand = "N1";
    return model;
}

} // namespace

class TestEmpathyExercise : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomRespondentsAgreeWithTheModel();
};

void TestEmpathyExercise::initTestCase()
{
    IgnoreOffscreenPlatformNotes();
}

void TestEmpathyExercise::randomRespondentsAgreeWithTheModel()
{
    QVERIFY2(Exercise(Model(), [] { return std::make_unique<TRun>(); }, ExerciseOptions(200, 200)),
             "the windows disagree with the model, as printed above");
}

QTEST_MAIN(TestEmpathyExercise)
#include "tst_exercise.moc"
