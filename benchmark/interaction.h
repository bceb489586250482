// The interactions timed in the benchmark's own process: answering a cell, "Результат"
// pressed again, and the reset.
#pragma once

#include "questionnaire/testing/description.h"

#include <vector>

namespace benchmark {

// Milliseconds from each click to the end of the last repaint that followed it.
struct TInteraction
{
    std::vector<double> Answer;
    std::vector<double> Result;
    std::vector<double> Reset;
};

// Needs a TTimedApplication. Up to `repetitions` samples of each kind (a click that
// repainted nothing within a second gives none), and none of the reset for a program
// without one.
TInteraction MeasureInteraction(const questionnaire::testing::TProgramDescription &program, int repetitions);

} // namespace benchmark
