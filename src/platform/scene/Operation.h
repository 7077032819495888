#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gatewake {

/// Calls that content binds to something like a click: each names an operation that a component lists in `Describe`,
/// or "Activate", "Deactivate" or "ToggleActive" of an object.
struct OperationList {
    struct Call {
        Ref<Object> target;
        std::string name;
    };

    std::vector<Call> calls;

    /// Skips targets that are gone, and logs what an operation throws.
    void Invoke() const;
};

} // namespace gatewake
