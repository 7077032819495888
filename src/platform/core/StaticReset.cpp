/*
 * Collects the functions that StaticReset objects register, for RunAll to call.
 */
#include "platform/core/StaticReset.h"

#include <vector>

namespace gatewake {

namespace {

// Made on first use, so static objects in other source files can register whatever the
// initialisation order.
std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> registered;
    return registered;
}

} // namespace

StaticReset::StaticReset(void (*reset)()) {
    resets().push_back(reset);
}

void StaticReset::RunAll() {
    for (void (*reset)() : resets())
        reset();
}

} // namespace gatewake
