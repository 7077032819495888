#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The size of the universe's space: where sectors stand and how far a unit may stray from its sector's origin.
class UniverseBoundsSettings : public Component {
public:
    /// World units between neighbouring sectors on the square grid on which they are laid out.
    float SectorSize = 16000;
    /// A unit is within bounds while both its x and z offsets from its sector's origin lie strictly inside plus and
    /// minus this.
    float MaxUnitDistanceFromOriginUpperBound = 7000;

    float GetSectorSizeOverTwo() const { return SectorSize / 2; }

    void Describe(Fields& fields) override;
};

} // namespace gatewake
