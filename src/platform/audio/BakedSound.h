#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace gatewake {

/// The samples of one recipe. The worker thread writes them and then completes `made`; after that only the main
/// thread touches this. A sound whose making failed or was given up has none, and lasts its length all the same.
struct BakedSound {
    std::string key;
    /// Seconds, known from the recipe before the samples are made.
    float length = 0;
    std::shared_future<void> made;
    std::vector<float> samples;
    /// The device's copy, made when first played; 0 when there is none.
    unsigned buffer = 0;
    /// Which opening of the device `buffer` belongs to.
    std::uint64_t bufferOpening = 0;
    /// Stands in for a sound that nobody hears, without a device: it has its length and no samples, and none are made.
    bool isStandIn = false;

    BakedSound() = default;
    BakedSound(const BakedSound&) = delete;
    BakedSound& operator=(const BakedSound&) = delete;
    ~BakedSound();

    bool IsReady() const { return made.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

} // namespace gatewake
