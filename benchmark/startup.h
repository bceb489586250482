// The parent's measurements in child processes: start-up times and peak memory of each
// program and of the floors, the first presses of "Результат", and what a start loads.
#pragma once

#include "questionnaire/testing/description.h"

#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace benchmark {

// What one start-up child gives.
struct TStartSample
{
    double PaintMs = 0;
    double ExitMs = 0;
    double PeakMiB = 0;
    int Controls = 0;
    std::string Platform;
};

// The samples of one kind of start-up child.
struct TStarts
{
    std::vector<double> PaintMs;
    std::vector<double> ExitMs;
    std::vector<double> PeakMiB;

    void Add(const TStartSample &sample)
    {
        PaintMs.push_back(sample.PaintMs);
        ExitMs.push_back(sample.ExitMs);
        PeakMiB.push_back(sample.PeakMiB);
    }
};

// Start-up samples of each program and of the floors, a floor for each size of window the
// programs have; and the first presses of "Результат", each in a process of its own.
struct TStartup
{
    std::vector<int> Controls = std::vector<int>(questionnaire::testing::ShippedPrograms().size());
    std::vector<TStarts> Program = std::vector<TStarts>(questionnaire::testing::ShippedPrograms().size());
    std::map<int, TStarts> Floor;
    std::vector<std::vector<double>> FirstResult =
            std::vector<std::vector<double>>(questionnaire::testing::ShippedPrograms().size());
    std::string Platform;

    int LargestFloor() const { return Floor.rbegin()->first; }
};

std::vector<std::string> StartArguments(const questionnaire::testing::TProgramDescription &program);

std::vector<std::string> FloorArguments(int labels);

// Round after round, every floor, every program and every program's first "Результат"
// each once, in an order that turns by one every round, so that a drift of the machine
// falls on all of them alike. `self` is this executable, which each child runs.
TStartup MeasureStartup(const std::string &self, int repetitions);

// The files that a start loads after the program's own libraries and before the end of its
// first paint, by the dynamic loader's log (LD_DEBUG=files), by name.
QStringList LoadedBeforeFirstPaint(const std::string &self, const std::vector<std::string> &arguments,
                                   const std::string &scratch);

} // namespace benchmark
