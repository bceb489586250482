// The table section by section, its cells' formats, and the targets that its figures are
// judged by.
#include "report.h"

#include "summary.h"

#include <cstdio>
#include <optional>

namespace benchmark {

using questionnaire::testing::ShippedPrograms;
using questionnaire::testing::TProgramDescription;

namespace {

// Targets on this kind of machine; those of the interactions hold for offscreen readings.
constexpr double StartupRatioTarget = 1.3;
constexpr double MemoryOverFloorTarget = 8.0; // MiB
constexpr double AnswerMedianTarget = 1.0;    // ms, also "Результат" pressed again
constexpr double AnswerWorstTarget = 4.0;
constexpr double ResetMedianTarget = 2.0;
constexpr double ResetWorstTarget = 5.0;

// The cell of a column that has no such figure.
const QString NoFigure = QStringLiteral("-");

// The columns of the table: the largest window's floor, then each program in the order
// ShippedPrograms() lists them.
std::size_t Columns()
{
    return ShippedPrograms().size() + 1;
}

// The table: one column per program after the largest floor's, one line per figure.
class TTable
{
public:
    void Row(const QString &label, const std::vector<QString> &cells, const QString &target = {})
    {
        QString line = label.leftJustified(LabelWidth);
        for (const QString &cell : cells)
            line += cell.rightJustified(CellWidth);
        if (!target.isEmpty())
            line += QStringLiteral("  ") + target;
        m_lines << line;
    }
    void Print() const
    {
        for (const QString &line : m_lines)
            std::printf("%s\n", qPrintable(line));
    }

private:
    static constexpr int LabelWidth = 42;
    static constexpr int CellWidth = 16;
    QStringList m_lines;
};

QString Figure(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

// A figure and whether it meets its target.
QString Judged(double value, bool met, int decimals = 1)
{
    return Figure(value, decimals) + (met ? QStringLiteral(" ok  ") : QStringLiteral(" MISS"));
}

QString Spread(const TSummary &summary)
{
    return Figure(summary.Q1) + QLatin1Char('-') + Figure(summary.Q3);
}

// Column 0 is the largest floor; each program's own floor is the one of its size.
const TStarts &Starts(const TStartup &startup, std::size_t column)
{
    return column == 0 ? startup.Floor.at(startup.LargestFloor()) : startup.Program[column - 1];
}

const TStarts &OwnFloor(const TStartup &startup, std::size_t column)
{
    return startup.Floor.at(column == 0 ? startup.LargestFloor() : startup.Controls[column - 1]);
}

double MedianOf(const std::vector<double> &samples)
{
    return Summarise(samples)->Median;
}

// The columns' headings, and each window's number of controls.
void AddHeading(TTable &table, const TStartup &startup)
{
    const std::size_t programs = ShippedPrograms().size();
    std::vector<QString> header{QStringLiteral("largest floor")};
    for (const TProgramDescription &program : ShippedPrograms())
        header.push_back(program.Name);
    table.Row({}, header, QStringLiteral("target"));

    std::vector<QString> cells(Columns());
    cells[0] = QString::number(startup.LargestFloor());
    for (std::size_t p = 0; p < programs; ++p)
        cells[p + 1] = QString::number(startup.Controls[p]);
    table.Row(QStringLiteral("controls"), cells);
}

// One start-up time: its median and quartiles, and the median of each program's own floor.
void AddStartupRows(TTable &table, const TStartup &startup, const QString &label,
                    std::vector<double> TStarts::*samples)
{
    std::vector<QString> cells(Columns());
    for (std::size_t i = 0; i < Columns(); ++i)
        cells[i] = Figure(MedianOf(Starts(startup, i).*samples));
    table.Row(label + QStringLiteral(", median ms"), cells);
    for (std::size_t i = 0; i < Columns(); ++i)
        cells[i] = Spread(*Summarise(Starts(startup, i).*samples));
    table.Row(QStringLiteral("  quartiles ms"), cells);
    cells[0] = NoFigure;
    for (std::size_t i = 1; i < Columns(); ++i)
        cells[i] = Figure(MedianOf(OwnFloor(startup, i).*samples));
    table.Row(QStringLiteral("  own floor's, median ms"), cells);
}

// Each program's start to exit against its own floor's, judged, and against the largest
// floor's.
void AddStartupRatios(TTable &table, const TStartup &startup)
{
    std::vector<QString> cells(Columns());
    cells[0] = NoFigure;
    for (std::size_t i = 1; i < Columns(); ++i) {
        const double ratio = MedianOf(Starts(startup, i).ExitMs) / MedianOf(OwnFloor(startup, i).ExitMs);
        cells[i] = Judged(ratio, ratio <= StartupRatioTarget, 2);
    }
    table.Row(QStringLiteral("  exit to own floor's exit"), cells,
              QStringLiteral("<= %1").arg(StartupRatioTarget));
    for (std::size_t i = 1; i < Columns(); ++i)
        cells[i] = Figure(MedianOf(Starts(startup, i).ExitMs) / MedianOf(Starts(startup, 0).ExitMs), 2);
    table.Row(QStringLiteral("  exit to largest floor's exit"), cells);
}

// Peak memory, the own floor's, and what each program takes over it, judged.
void AddMemoryRows(TTable &table, const TStartup &startup)
{
    std::vector<QString> cells(Columns());
    for (std::size_t i = 0; i < Columns(); ++i)
        cells[i] = Figure(MedianOf(Starts(startup, i).PeakMiB));
    table.Row(QStringLiteral("peak memory, median MiB"), cells);
    cells[0] = NoFigure;
    for (std::size_t i = 1; i < Columns(); ++i)
        cells[i] = Figure(MedianOf(OwnFloor(startup, i).PeakMiB));
    table.Row(QStringLiteral("  own floor's, MiB"), cells);
    for (std::size_t i = 1; i < Columns(); ++i) {
        const double over = MedianOf(Starts(startup, i).PeakMiB) - MedianOf(OwnFloor(startup, i).PeakMiB);
        cells[i] = Judged(over, over <= MemoryOverFloorTarget);
    }
    table.Row(QStringLiteral("  over own floor, MiB"), cells,
              QStringLiteral("<= %1").arg(MemoryOverFloorTarget));
}

// One interaction's median and worst, program by program. Interactions have targets
// offscreen only: on an X server they hold the window system's part as well.
void AddInteractionRows(TTable &table, const QString &label, const std::vector<std::vector<double>> &samples,
                        std::optional<double> medianTarget, std::optional<double> worstTarget, bool onXServer)
{
    const std::size_t programs = ShippedPrograms().size();
    if (onXServer)
        medianTarget = worstTarget = std::nullopt;
    std::vector<QString> medians{NoFigure};
    std::vector<QString> worsts{NoFigure};
    for (std::size_t p = 0; p < programs; ++p) {
        const std::optional<TSummary> summary = Summarise(samples[p]);
        const auto judged = [](double value, std::optional<double> target) {
            return target ? Judged(value, value <= *target, 2) : Figure(value, 2);
        };
        medians.push_back(summary ? judged(summary->Median, medianTarget) : NoFigure);
        worsts.push_back(summary ? judged(summary->Worst, worstTarget) : NoFigure);
    }
    const auto target = [](std::optional<double> value) {
        return value ? QStringLiteral("<= %1").arg(*value) : QString();
    };
    table.Row(label + QStringLiteral(", median ms"), medians, target(medianTarget));
    table.Row(QStringLiteral("  worst ms"), worsts, target(worstTarget));
}

// One kind of the interactions' samples, program by program.
std::vector<std::vector<double>> Each(const std::vector<TInteraction> &interaction,
                                      std::vector<double> TInteraction::*kind)
{
    std::vector<std::vector<double>> samples;
    for (const TInteraction &program : interaction)
        samples.push_back(program.*kind);
    return samples;
}

// The clicks, and the first "Результат" of the start-up children among them.
void AddInteractions(TTable &table, const TStartup &startup, const std::vector<TInteraction> &interaction,
                     bool onXServer)
{
    AddInteractionRows(table, QStringLiteral("answer one cell"), Each(interaction, &TInteraction::Answer),
                       AnswerMedianTarget, AnswerWorstTarget, onXServer);
    AddInteractionRows(table, QStringLiteral("\"Результат\" in a fresh process"), startup.FirstResult,
                       std::nullopt, std::nullopt, onXServer);
    AddInteractionRows(table, QStringLiteral("\"Результат\" again"), Each(interaction, &TInteraction::Result),
                       AnswerMedianTarget, AnswerWorstTarget, onXServer);
    AddInteractionRows(table, QStringLiteral("reset"), Each(interaction, &TInteraction::Reset),
                       ResetMedianTarget, ResetWorstTarget, onXServer);
}

} // namespace

void PrintTable(int repetitions, const TStartup &startup, const std::vector<TInteraction> &interaction,
                bool onXServer)
{
    TTable table;
    AddHeading(table, startup);
    AddStartupRows(table, startup, QStringLiteral("start to first paint"), &TStarts::PaintMs);
    AddStartupRows(table, startup, QStringLiteral("start to exit"), &TStarts::ExitMs);
    AddStartupRatios(table, startup);
    AddMemoryRows(table, startup);
    AddInteractions(table, startup, interaction, onXServer);

    std::printf("Questionnaires against the toolkit's floor: platform %s, %d repetitions, %s build\n",
                startup.Platform.c_str(), repetitions, QUESTIONNAIRE_BUILD_TYPE);
    std::printf(onXServer ? "Clicks through the X server (XTest), the pointer on the control, timed "
                            "from the release to the end of the last repaint\n\n"
                          : "Clicks sent to the control, timed from the press to the end of the "
                            "last repaint\n\n");
    table.Print();
}

void PrintLoaded(const std::vector<std::pair<QString, QStringList>> &loaded)
{
    // The floor's list first; a program's shows what it loads beyond that.
    std::printf("\nLoaded after the executable's own libraries, before the end of the first paint "
                "(LD_DEBUG=files):\n");
    const QStringList &floorLoads = loaded.front().second;
    for (const auto &[name, files] : loaded) {
        QStringList shown = files;
        if (&files != &floorLoads)
            shown.removeIf([&floorLoads](const QString &file) { return floorLoads.contains(file); });
        const QString beyond = &files == &floorLoads ? QString() : QStringLiteral("beyond the floor's: ");
        std::printf("  %-16s %s%s\n", qPrintable(name), qPrintable(beyond),
                    shown.isEmpty() ? "nothing" : qPrintable(shown.join(QLatin1Char(' '))));
    }
}

} // namespace benchmark
