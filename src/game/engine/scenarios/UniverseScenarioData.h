#pragma once

#include "game/engine/scenarios/ScenarioLoadData.h"

#include <string>

namespace gatewake {

class UniverseGameTypeInfo;
class WorldSeedSettings;

/// The open-universe set-up's choices, handed to the world with the scenario.
struct UniverseScenarioData : ScenarioLoadData {
    Ref<UniverseGameTypeInfo> GameTypeInfo;
    std::string PilotName;
    /// Replaces the seeder's own settings for this game; may be none.
    Ref<WorldSeedSettings> SeedSettings;
};

} // namespace gatewake
