#pragma once

#include "game/universe/sectors/SectorType.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// The share of a new universe's sectors wanted for one sector type.
class WorldPopulatorSectorType : public Component {
public:
    SectorType sectorType = SectorType::Unspecified;
    /// Relative to the sum over all entries.
    float Weighting = 1;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
