#pragma once

#include "game/economy/cargo/UnitCargoLoadout.h"

namespace gatewake {

/// A loadout that applies itself to another unit named on the template, without waiting for the world, then removes
/// itself.
class UnitCargoLoadoutExt : public UnitCargoLoadout {
public:
    bool AutoApply = true;
    Ref<Unit> unit;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};

} // namespace gatewake
