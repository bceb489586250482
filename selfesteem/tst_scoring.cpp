#include "scoring.h"

#include "description.h"
#include "questionnaire/testing/scoringtests.h"

#include <QTest>

#include <string_view>

using namespace selfesteem;
using questionnaire::testing::Answers;
using questionnaire::testing::ScoresOf;
using questionnaire::testing::TAnswers;
using questionnaire::testing::TTallies;

namespace {

// The heading that the tallies select, as the panel that the description names shows it.
QString HeadingFor(const std::vector<int> &tallies)
{
    // Spelled out instead of taken from ResultHeading, so that a changed wording there makes the
    // comparison fail.
    const std::pair<QString, QString> headings[] = {
            {"Panel1", QStringLiteral("Низкий уровень самооценки")},
            {"Panel2", QStringLiteral("Средний уровень самооценки")},
            {"Panel3", QStringLiteral("Высокий уровень самооценки")}};
    const QString panel = testing::Description().TextFor(tallies);
    for (const auto &[name, heading] : headings) {
        if (name == panel)
            return heading;
    }
    // Reached if the description names a panel missing from the table; the bare name then matches
    // no heading and shows up in the failure message.
    return panel;
}

// Keeps order and count, so no heading or two headings for one difference also differ from the
// expected one-element list.
QStringList Headings(const std::vector<TResultText> &texts)
{
    QStringList headings;
    for (TResultText text : texts) {
        const std::string_view heading = ResultHeading(text);
        // A string_view need not end in a null character, so the length is passed along.
        headings << QString::fromUtf8(heading.data(), qsizetype(heading.size()));
    }
    return headings;
}

} // namespace

// The shared scoring tests, on "Да", "Нет" and "Не знаю" and the tallies of the odd and the
// even items, and what only two tallies have: their difference, which selects a heading.
class TestSelfesteemScoring : public questionnaire::testing::TScoringTestsWithReset
{
    Q_OBJECT

public:
    TestSelfesteemScoring()
        : TScoringTestsWithReset(testing::Description(), AnswerColumns, ItemCount,
                                 ScoresOf<TScoreState>({&TScoreState::OddTally, &TScoreState::EvenTally}))
    {
    }

private slots:
    void runsOfAnswersAddUp_data();
    void resetForgetsEarlierAnswers_data();
    void resultLinesEndOnAFullWord_data();

    void evaluation_data();
    void evaluation();
    void everyDifferenceHasOneHeading();
    void resetClearsTheDifference_data();
    void resetClearsTheDifference();
};

void TestSelfesteemScoring::runsOfAnswersAddUp_data()
{
    AddRunColumns();
    QTest::addColumn<int>("difference");

    // Odd-numbered statements speak well of oneself, even-numbered ones ill: agreeing with
    // the good ones raises the difference, agreeing with the bad ones lowers it.
    const std::initializer_list<int> odd{1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    const std::initializer_list<int> even{2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
    const QString yes = "Да";
    const QString no = "Нет";
    const QString dontKnow = "Не знаю";

    // Worked examples: each run's tallies are added up by hand, apart from the description's
    // key; the tallies are the odd items' and the even items'.
    QTest::newRow("no answer: d 0 is medium") << TAnswers{} << TTallies{0, 0} << 0;
    QTest::newRow("yes to all twenty: d 0 is medium")
            << Answers(yes, odd) + Answers(yes, even) << TTallies{10, 10} << 0;
    QTest::newRow("yes to every odd item, no to the even: d 10 is high")
            << Answers(yes, odd) + Answers(no, even) << TTallies{10, 0} << 10;
    QTest::newRow("yes to every odd item only: d 10 is high") << Answers(yes, odd) << TTallies{10, 0} << 10;
    QTest::newRow("yes to every even item, don't know to the odd: d -10 is low")
            << Answers(yes, even) + Answers(dontKnow, odd) << TTallies{0, 10} << -10;
    QTest::newRow("yes to every even item only: d -10 is low") << Answers(yes, even) << TTallies{0, 10} << -10;
    QTest::newRow("d -5 from both tallies is low")
            << Answers(yes, {1, 2, 4, 6, 8, 10, 12}) << TTallies{1, 6} << -5;
    QTest::newRow("d -4 is low") << Answers(yes, {2, 4, 6, 8}) << TTallies{0, 4} << -4;
    QTest::newRow("d -3 is medium") << Answers(yes, {12, 14, 16}) << TTallies{0, 3} << -3;
    QTest::newRow("d 3 is medium") << Answers(yes, {1, 3, 5}) << TTallies{3, 0} << 3;
    QTest::newRow("d 4 is high") << Answers(yes, {11, 13, 15, 17}) << TTallies{4, 0} << 4;
    QTest::newRow("d 5 is high") << Answers(yes, {1, 3, 5, 7, 9}) << TTallies{5, 0} << 5;
    QTest::newRow("d 9 is high")
            << Answers(yes, {1, 3, 5, 7, 9, 11, 13, 15, 17}) << TTallies{9, 0} << 9;
    QTest::newRow("d 9 from both tallies is high")
            << Answers(yes, odd) + Answers(yes, {20}) << TTallies{10, 1} << 9;
    QTest::newRow("item 11 counts as odd") << Answers(yes, {11}) << TTallies{1, 0} << 1;
    QTest::newRow("only no and don't know: like no answer")
            << Answers(no, odd) + Answers(dontKnow, even) << TTallies{0, 0} << 0;
}

void TestSelfesteemScoring::resetForgetsEarlierAnswers_data()
{
    AddResetColumns();
    QTest::newRow("five odd items and one even yes, then item 2 yes")
            << Answers("Да", {1, 3, 5, 7, 9, 2}) << Answers("Да", {2});
}

void TestSelfesteemScoring::resultLinesEndOnAFullWord_data()
{
    AddResultLinesColumn();
    // Each heading is one line and is shown whole.
    const std::string_view low = ResultHeading(TResultText::Panel1);
    const std::string_view medium = ResultHeading(TResultText::Panel2);
    const std::string_view high = ResultHeading(TResultText::Panel3);
    AddResultLines("Panel1, low self-esteem", {&low, 1});
    AddResultLines("Panel2, middle self-esteem", {&medium, 1});
    AddResultLines("Panel3, high self-esteem", {&high, 1});
}

// The runs of answers of the shared test, read as the respondent reads the heading, with
// the difference that the evaluation stores.
void TestSelfesteemScoring::evaluation_data()
{
    runsOfAnswersAddUp_data();
}

void TestSelfesteemScoring::evaluation()
{
    QFETCH(TAnswers, answers);
    QFETCH(TTallies, tallies);
    QFETCH(int, difference);
    const QString heading = HeadingFor(tallies);

    TScoreState state;
    Give(state, answers);
    // A second evaluation with no answer between finds the same.
    for (int evaluation = 1; evaluation <= 2; ++evaluation) {
        QCOMPARE(Headings(state.RevealedTexts()), QStringList{heading});
        QCOMPARE(state.TallyDifference, difference);
    }
}

void TestSelfesteemScoring::everyDifferenceHasOneHeading()
{
    for (int d = -10; d <= 10; ++d) {
        TScoreState state;
        // Sets the tallies directly, one of them zero: d = -7 becomes 0 and 7, and 0 - 7 gives -7
        // again.
        state.OddTally = d > 0 ? d : 0;
        state.EvenTally = d < 0 ? -d : 0;
        QCOMPARE(Headings(state.RevealedTexts()), QStringList{HeadingFor({state.OddTally, state.EvenTally})});
        QCOMPARE(state.TallyDifference, d);
    }
}

// The answers of the shared test; the difference is part of what a reset clears.
void TestSelfesteemScoring::resetClearsTheDifference_data()
{
    resetForgetsEarlierAnswers_data();
}

void TestSelfesteemScoring::resetClearsTheDifference()
{
    QFETCH(TAnswers, before);
    QFETCH(TAnswers, after);
    TScoreState state;
    Give(state, before);
    QCOMPARE(Headings(state.RevealedTexts()), QStringList{HeadingFor(PointsOf(before))});

    state.ResetScore();
    QCOMPARE(state.TallyDifference, 0);

    Give(state, after);
    const TTallies points = PointsOf(after);
    QCOMPARE(Headings(state.RevealedTexts()), QStringList{HeadingFor(points)});
    QCOMPARE(state.TallyDifference, points.at(0) - points.at(1));
}

// Supplies a main without an application object, so tests here must not create widgets. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestSelfesteemScoring)

#include "tst_scoring.moc"
