#pragma once

namespace gatewake {

/// Registers a function that returns a file's static state to what it was when the program started:
/// `const StaticReset reset{[] { cache.clear(); }};`. They run, in no set order, after every object is destroyed.
class StaticReset {
public:
    explicit StaticReset(void (*reset)());

    static void RunAll();
};

} // namespace gatewake
