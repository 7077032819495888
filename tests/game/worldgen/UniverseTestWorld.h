/*
 * Builds scenario data from the test prefabs, hands it to the scenario loader and waits for the
 * world of the test scene. SetUp mounts the content first, then a test passes the result of
 * startOf to start or startAndInitialise. The world and engine fields are filled in by start, so
 * player() needs it to have run.
 */
#pragma once

#include "game/engine/RunningWorld.h"

#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/content/Resources.h"

#include <memory>
#include <string>
#include <string_view>

namespace gatewake {

/// The small open universe of the test content (two sectors, a station, start markers, events and notices),
/// started as the set-up screens start one.
class UniverseTestWorld : public RunningWorld {
protected:
    static constexpr std::string_view SceneName = "UniverseTestWorld";

    void SetUp() override {
        RunningWorld::SetUp();
        MountTestContent("Universe");
    }

    static std::shared_ptr<UniverseScenarioData> startOf(std::string_view gameType, std::string pilotName = {}) {
        auto data = std::make_shared<UniverseScenarioData>();
        data->scenarioInfo = Resources::Load<ScenarioInfo>("Prefabs/UniverseTest/Scenario");
        data->GameTypeInfo = Resources::Load<UniverseGameTypeInfo>("Prefabs/UniverseTest/" + std::string(gameType));
        data->PilotName = std::move(pilotName);
        return data;
    }

    void start(std::shared_ptr<ScenarioLoadData> data) {
        controller->ScenarioLoader->LoadScenario(std::move(data));
        world = waitForWorld(SceneName);
        engine = EngineWQD::GetInstance();
    }

    // The ASSERT leaves only this function, so a caller that must stop as well wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void startAndInitialise(std::shared_ptr<ScenarioLoadData> data) {
        start(std::move(data));
        ASSERT_TRUE(world && world->HasInitialised());
    }

    Ref<GamePlayer> player() const { return engine->GetLocalPlayer(); }

    template <class T>
    Ref<T> componentNamed(std::string_view name) const {
        // Inactive objects are searched too and the first match wins; with no match the failure is
        // recorded, but the test runs on with a null reference.
        for (const Ref<T>& found : Scenes::FindComponents<T>(Inactive::Include))
            if (found->GetGameObject().GetName() == name)
                return found;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
};

} // namespace gatewake
