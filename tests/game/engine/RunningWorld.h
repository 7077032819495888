#pragma once

#include "game/engine/WorldLifecycle.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"

#include <string_view>

namespace gatewake {

/// A world on the game's content, started through the controller and the scenario loader as the game starts any
/// scenario, and initialised. A test may speed the clock up; the next one gets it back at its own pace.
class RunningWorld : public WorldLifecycle {
protected:
    void TearDown() override {
        Time::SetScale(1);
        WorldLifecycle::TearDown();
    }

    /// Loads the scenario and waits for the world of its scene; a fatal failure unless that world initialises.
    void startWorld(ScenarioInfo& scenario, std::string_view sceneName) {
        ASSERT_TRUE(controller) << "the game did not boot";
        world = loadScenario(scenario, sceneName);
        ASSERT_TRUE(world && world->HasInitialised()) << sceneName;
        engine = EngineWQD::GetInstance();
        ASSERT_TRUE(engine);
    }

    /// The same for the scenario of that id in the mounted content.
    void startWorld(int scenarioId, std::string_view sceneName) {
        ASSERT_TRUE(controller) << "the game did not boot";
        const Ref<ScenarioInfo> scenario = controller->GetScenarioInfoById(scenarioId);
        ASSERT_TRUE(scenario) << "no scenario " << scenarioId;
        startWorld(*scenario, sceneName);
    }

    void startFirstFlightWorld() { startWorld(FirstFlightId, "FirstFlightWorld"); }

    Ref<Unit> unitNamed(std::string_view name) const {
        for (const Ref<Unit>& unit : engine->GetUnits())
            if (unit && unit->GetGameObject().GetName() == name)
                return unit;
        ADD_FAILURE() << "no unit " << name;
        return nullptr;
    }

    Ref<Sector> sectorNamed(std::string_view name) const {
        for (const Ref<Sector>& sector : engine->GetSectors())
            if (sector && sector->Name == name)
                return sector;
        ADD_FAILURE() << "no sector " << name;
        return nullptr;
    }

    Ref<WorldBase> world;
    Ref<EngineWQD> engine;
};

} // namespace gatewake
