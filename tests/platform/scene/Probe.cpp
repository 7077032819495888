/*
 * Holds the one list of heard hooks that probes share, and registers its clearing with
 * StaticReset.
 */
#include "Probe.h"

#include "platform/core/StaticReset.h"

namespace gatewake {

namespace {

const StaticReset reset{[] { Probe::Heard().clear(); }};

} // namespace

std::vector<std::string>& Probe::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

} // namespace gatewake
