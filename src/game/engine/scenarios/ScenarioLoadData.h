#pragma once

#include "game/engine/controller/Version.h"
#include "platform/core/Ref.h"

#include <string>

namespace gatewake {

class ScenarioInfo;

/// What the interface hands a world scene when it starts: the scenario and, for a saved game, the file to load. The
/// skirmish and open-universe set-ups extend it. Shared by the loader, the world and a later retry.
struct ScenarioLoadData {
    virtual ~ScenarioLoadData() = default;

    Ref<ScenarioInfo> scenarioInfo;
    /// Empty for a new game.
    std::string FullSaveGamePath;
    /// From the save file's header, or the current save version for load data that the world makes itself.
    Version SaveVersion;
};

} // namespace gatewake
