#pragma once

#include "game/engine/scenarios/ScenarioLoadData.h"

#include <string>

namespace gatewake {

class Fields;
class UniverseGameTypeInfo;
class WorldSeedSettings;

/// The open-universe set-up's choices, handed to the world with the scenario.
struct UniverseScenarioData : ScenarioLoadData {
    Ref<UniverseGameTypeInfo> GameTypeInfo;
    std::string PilotName;
    /// Replaces the seeder's own settings for this game; may be none.
    Ref<WorldSeedSettings> SeedSettings;

    /// A world scene may hold one as the game it starts when started without the set-up screens.
    void Describe(Fields& fields);
};

} // namespace gatewake
