#pragma once

#include "game/economy/cargo/UnitCargoLoadout.h"

namespace gatewake {

/// A loadout that applies itself to the unit on its object once the world is ready, then removes itself. The
/// component holder never applies it.
class UnitCargoLoadoutAuto : public UnitCargoLoadout {
public:
    bool AutoApply = true;

    void Describe(Fields& fields) override;

    /// A unit rebuilt from a save already holds the cargo it was saved with: the loadout stands down and goes, so
    /// that a load does not add it again. The save reader calls it for every unit it restores.
    void NotifyRestoredFromSave();

private:
    void Awake() override;
    void Update() override;

    Ref<Unit> unit;
};

} // namespace gatewake
