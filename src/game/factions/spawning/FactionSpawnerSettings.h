#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class FactionSpawnerSpawnType;
class UnitClass;

/// The kinds of faction that the faction spawner creates, and how long it waits after each.
class FactionSpawnerSettings : public Component {
public:
    /// No rule reads it.
    Ref<UnitClass> RefineryUnitClass;
    /// Seconds of scenario time after spawning a faction that is not minor.
    float TimeBetweenFactionSpawns = 600;
    /// Seconds of scenario time after spawning a faction that prefers a single ship.
    float TimeBetweenMinorFactionSpawns = 60;
    std::vector<Ref<FactionSpawnerSpawnType>> FactionTypes;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
