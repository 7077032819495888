#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace gatewake {

/// The time of each frame's work in milliseconds, for the mean and the 99th percentile. Kept as a histogram of
/// microseconds, so that a soak of many hours measures without growing: the times beyond the histogram's reach,
/// which are few, are kept one by one.
class FrameTimes {
public:
    void Add(double milliseconds) {
        sum += milliseconds;
        ++count;
        const auto microseconds = static_cast<std::size_t>(std::max(0.0, milliseconds * 1000));
        if (microseconds < bins.size())
            ++bins[microseconds];
        else
            beyond.push_back(milliseconds);
    }

    double GetMean() const { return count == 0 ? 0 : sum / static_cast<double>(count); }

    double GetPercentile99() const {
        if (count == 0)
            return 0;
        const auto rank = static_cast<long>(std::ceil(0.99 * static_cast<double>(count)));
        long seen = 0;
        for (std::size_t microseconds = 0; microseconds < bins.size(); ++microseconds) {
            seen += bins[microseconds];
            if (seen >= rank)
                return static_cast<double>(microseconds) / 1000;
        }
        std::vector<double> sorted = beyond;
        std::ranges::sort(sorted);
        return sorted[std::min(static_cast<std::size_t>(rank - seen - 1), sorted.size() - 1)];
    }

private:
    static constexpr std::size_t HistogramMicroseconds = 100'000;
    std::vector<int> bins = std::vector<int>(HistogramMicroseconds);
    std::vector<double> beyond;
    double sum = 0;
    long count = 0;
};

} // namespace gatewake
