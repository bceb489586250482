// The median, quartiles and worst of a set of samples.
#pragma once

#include <optional>
#include <vector>

namespace benchmark {

struct TSummary
{
    double Median = 0;
    double Q1 = 0;
    double Q3 = 0;
    double Worst = 0;
};

// Nothing for no samples.
std::optional<TSummary> Summarise(std::vector<double> samples);

} // namespace benchmark
