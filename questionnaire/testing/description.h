// What the tests and the benchmark know of one program, stated apart from the program's
// own code: its answer columns and key as a respondent reads them, its bands, the names of
// its commands, and how to make its windows. Each program writes its description once, in
// its folder's description.cpp.
#pragma once

#include "questionnaire/programwindows.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace questionnaire::testing {

// A program's windows on a fresh score state, which the tests read tally by tally.
class TWindowsUnderTest : public questionnaire::TWindowPair
{
public:
    // The program's score state, tally by tally as its description lists them.
    virtual std::vector<int> Tallies() const = 0;
};

struct TProgramDescription
{
    // The program's name, as its executable and its folder are called.
    QString Name;
    // Whether the package ships it; a program made only for the tests does not.
    bool Ships = true;

    // The questionnaire and results windows' outer geometry as designed, frame and caption
    // included.
    QRect QuestionnaireOuter;
    QRect ResultsOuter;

    // Captions of the answer columns' headings, left to right.
    QStringList Columns;
    // The statement panels among the panels placed directly on the questionnaire's client.
    std::function<bool(const QLabel *)> IsStatement;
    // The score state as a list of tallies, and what answering `item` (1-based, rows top
    // to bottom) in `column` (1-based) adds to each of them.
    int TallyCount = 1;
    std::function<std::vector<int>(int item, int column)> Points;
    // The object name of the result text that the tallies select; empty if none.
    std::function<QString(const std::vector<int> &tallies)> TextFor;

    QString NextControl;     // "Далее" on the questionnaire window
    QString ResultButton;    // on the results window
    QString ExitButton;      // on the results window
    QStringList ResultTexts; // object names of the result texts on the results window
    QString ResetCommand;    // menu command; empty when there is none
    QString AuthorCommand;   // menu command
    // What the reset does besides restoring the rows, the score and the texts' own lines.
    bool ResetHidesResultsWindow = false;
    bool ResetHidesTexts = false;
    // Return, or Enter off the keypad, on the questionnaire window, when no push button
    // has the focus, does what "Далее" does.
    bool ReturnIsNext = false;

    // Makes fresh windows: a new score state and both windows, as the program's main() does.
    std::function<std::unique_ptr<TWindowsUnderTest>()> NewWindows;

    // The 1-based answer column under the heading `caption`; 0 if no heading reads so.
    int ColumnOf(const QString &caption) const { return int(Columns.indexOf(caption)) + 1; }
};

// The object names of the result texts that a program's own enumerators give; the
// enumerators follow the order of its description's ResultTexts.
template <typename Text>
QStringList ResultTextNames(const TProgramDescription &program, const std::vector<Text> &texts)
{
    QStringList names;
    for (Text text : texts)
        names << program.ResultTexts.at(qsizetype(text));
    return names;
}

// A program's windows and score state, the state read by `tallies`.
template <typename State, typename QuestionnaireForm, typename ResultsForm>
class TWindowsUnderTestOf final : public TWindowsUnderTest
{
public:
    using TTallies = std::vector<int> (*)(const State &);

    explicit TWindowsUnderTestOf(TTallies tallies) : m_tallies(tallies) {}

    questionnaire::TForm &Questionnaire() override { return m_windows.Form1; }
    questionnaire::TForm &Results() override { return m_windows.Form2; }
    std::vector<int> Tallies() const override { return m_tallies(m_windows.state); }

private:
    TTallies m_tallies;
    questionnaire::TProgramWindows<State, QuestionnaireForm, ResultsForm> m_windows;
};

// The tallies of a questionnaire that keeps its one running Score.
template <typename State>
std::vector<int> ScoreOf(const State &state)
{
    return {state.Score};
}

template <typename State, typename QuestionnaireForm, typename ResultsForm>
std::function<std::unique_ptr<TWindowsUnderTest>()>
WindowsOf(typename TWindowsUnderTestOf<State, QuestionnaireForm, ResultsForm>::TTallies tallies)
{
    return [tallies] {
        return std::make_unique<TWindowsUnderTestOf<State, QuestionnaireForm, ResultsForm>>(tallies);
    };
}

// Every program, in the order the top CMakeLists adds them, those made only for the tests
// among them.
const std::vector<TProgramDescription> &Programs();
// The programs that the package ships, in the same order.
const std::vector<TProgramDescription> &ShippedPrograms();

// The program of that name; null if there is none.
const TProgramDescription *ProgramNamed(const QString &name);

} // namespace questionnaire::testing
