#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Unit;

/// Marks a unit as a moon. In flight its in-sector form keeps it on its orbit round the planet it circles.
class Moon : public Component {
public:
    /// The planet; none for a moon that circles nothing. Saved as the pair of the moon's and the planet's ids.
    Ref<Unit> OrbitingAroundUnit;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
