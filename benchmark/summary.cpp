// Quantiles interpolated between the sorted samples.
#include "summary.h"

#include <algorithm>

namespace benchmark {

namespace {

double Quantile(const std::vector<double> &sorted, double q)
{
    // Needs sorted, non-empty input, since size() - 1 would wrap at zero. For 10, 20, 30, 40 and q
    // = 0.25 the position is 0.75, giving 17.5.
    const double position = q * double(sorted.size() - 1);
    const auto below = std::size_t(position);
    // Keeps a single sample, or q = 1, from reading past the end.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (position - double(below));
}

} // namespace

std::optional<TSummary> Summarise(std::vector<double> samples)
{
    if (samples.empty())
        return std::nullopt;
    std::sort(samples.begin(), samples.end());
    return TSummary{Quantile(samples, 0.5), Quantile(samples, 0.25), Quantile(samples, 0.75),
                    samples.back()};
}

} // namespace benchmark
