#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace gatewake {

/// The time of each frame's work, kept in milliseconds for the mean and the 99th percentile.
class FrameTimes {
public:
    void Add(double milliseconds) { times.push_back(milliseconds); }

    double GetMean() const {
        double sum = 0;
        for (const double time : times)
            sum += time;
        return times.empty() ? 0 : sum / static_cast<double>(times.size());
    }

    double GetPercentile99() const {
        if (times.empty())
            return 0;
        std::vector<double> sorted = times;
        std::ranges::sort(sorted);
        const auto index = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1;
        return sorted[std::min(index, sorted.size() - 1)];
    }

private:
    std::vector<double> times;
};

} // namespace gatewake
