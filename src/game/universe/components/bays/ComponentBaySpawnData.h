#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class ComponentBay;
class Fields;

/// The condition a spawned unit's component starts in, for one of its bays.
struct ComponentBaySpawnData {
    Ref<ComponentBay> TargetBay;
    /// A fraction of the component's full health.
    float InitialCondition = 1;

    void Describe(Fields& fields);
};

} // namespace gatewake
