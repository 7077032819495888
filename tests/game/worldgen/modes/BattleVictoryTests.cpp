#include "game/engine/RunningWorld.h"

#include "game/engine/interface/UIController.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/scenarios/SkirmishScenarioData.h"
#include "game/engine/scenarios/SkirmishScenarioParams.h"
#include "game/factions/Faction.h"
#include "game/scripting/triggers/TriggerGroup.h"
#include "game/universe/units/Unit.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace gatewake {

namespace {

constexpr std::string_view SceneName = "SkirmishWorld";

/// The battle as the battles screen starts it, on its own line-up.
std::shared_ptr<SkirmishScenarioData> loadDataOf(const Ref<ScenarioInfo>& battle,
                                                 const SkirmishScenarioParams& lineUp) {
    auto data = std::make_shared<SkirmishScenarioData>();
    data->scenarioInfo = battle;
    data->Teams = lineUp.Teams;
    return data;
}

/// The ships of the line-up's teams after the player's, which are all at war with it.
std::size_t hostileShipsOf(const SkirmishScenarioData& data) {
    std::size_t ships = 0;
    for (std::size_t team = 1; team < data.Teams.size(); ++team)
        ships += data.Teams[team].Ships.size();
    return ships;
}

/// The ships and stations of the factions at war with the player's that are still flying.
std::size_t enemiesLeft(const EngineWQD& engine) {
    const Ref<Faction> own = engine.GetLocalFaction();
    std::size_t enemies = 0;
    for (const Ref<Faction>& faction : engine.Factions)
        if (faction && faction != own && faction->IsHostileTo(own.Get()))
            for (const Ref<Unit>& unit : faction->GetUnits())
                enemies += unit && unit->IsValidAndNotDestroyed();
    return enemies;
}

/// Every ship and station of the factions at war with the player's, destroyed by no one.
void destroyEnemies(EngineWQD& engine) {
    const Ref<Faction> own = engine.GetLocalFaction();
    for (const Ref<Faction>& faction : engine.Factions)
        if (faction && faction != own && faction->IsHostileTo(own.Get()))
            for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(faction->GetUnits()))
                if (unit)
                    unit->DestroyGameObject();
}

} // namespace

// No rule of code ends a battle: the script of the battles' scene completes each as won once no team at war with the
// player has a ship left, which shows the end screen. Every battle on its own line-up, and a skirmish of the scene's.
TEST_F(RunningWorld, EveryBattleIsWonOnceNoEnemyShipIsLeft) {
    std::vector<Ref<ScenarioInfo>> battles{controller->SkirmishScenarioInfo};
    for (const Ref<ScenarioInfo>& scenario : controller->GetLoadedScenarioInfos())
        if (scenario && scenario->GetGameObject().GetComponent<SkirmishScenarioParams>())
            battles.push_back(scenario);
    ASSERT_GE(battles.size(), 7u);
    for (const Ref<ScenarioInfo>& battle : battles) {
        // The skirmish has no line-up of its own and fights the scene's.
        const Ref<SkirmishScenarioParams> lineUp = battle->GetGameObject().GetComponent<SkirmishScenarioParams>();
        const std::shared_ptr<SkirmishScenarioData> data = lineUp ? loadDataOf(battle, *lineUp) : nullptr;
        if (data)
            controller->ScenarioLoader->LoadScenario(data);
        else
            controller->ScenarioLoader->LoadScenario(*battle);
        world = waitForWorld(SceneName, world.Get());
        ASSERT_TRUE(world && world->HasInitialised()) << battle->Title;
        engine = EngineWQD::GetInstance();
        auto* navigator = dynamic_cast<HeadlessNavigator*>(UIController::GetInstance()->GetScreenNavigator().Get());
        ASSERT_TRUE(navigator);
        const int endScreensBefore = navigator->EndGameScreensShown;
        ASSERT_TRUE(RunUntil([&] { return world->GetObjectiveState() == ScenarioState::Playing; }, 30))
            << battle->Title;
        if (data)
            EXPECT_EQ(enemiesLeft(*engine), hostileShipsOf(*data)) << battle->Title << ": not its own line-up";
        RunSeconds(3);
        EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Playing) << battle->Title << ": the enemy is still there";

        destroyEnemies(*engine);
        EXPECT_TRUE(RunUntil([&] { return world->GetObjectiveState() == ScenarioState::Complete; }, 60))
            << battle->Title;
        EXPECT_TRUE(world->GetScenarioSuccess()) << battle->Title;
        EXPECT_EQ(navigator->EndGameScreensShown, endScreensBefore + 1) << battle->Title;
    }
}

} // namespace gatewake
