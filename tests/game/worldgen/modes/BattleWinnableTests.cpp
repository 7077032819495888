#include "game/engine/RunningWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/scenarios/SkirmishScenarioData.h"
#include "game/engine/scenarios/SkirmishScenarioParams.h"
#include "game/factions/Faction.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Random.h"

#include <limits>
#include <memory>
#include <vector>

namespace gatewake {

namespace {

constexpr std::string_view SceneName = "SkirmishWorld";
constexpr int EasyLevel = 0;
/// Long enough for the slowest battle; a battle that has not ended by then counts as lost.
constexpr double MaxBattleSeconds = 900;
/// Fights of each battle, each drawn from a seed of its own.
constexpr int Fights = 8;

/// The enemy ship nearest the player's, or none once every team at war with the player has lost its ships.
Ref<Unit> nearestEnemy(const EngineWQD& engine, const Unit& own) {
    Ref<Unit> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const Ref<Faction>& faction : engine.Factions) {
        if (!faction || !faction->IsHostileTo(own.GetFaction().Get()))
            continue;
        for (const Ref<Unit>& unit : faction->GetUnits()) {
            if (!unit || !unit->IsValidAndNotDestroyed())
                continue;
            const double distance = (unit->GetTransform().GetPosition() - own.GetTransform().GetPosition()).Length();
            if (distance < bestDistance) {
                best = unit;
                bestDistance = distance;
            }
        }
    }
    return best;
}

/// What a player does with the HUD alone: take the nearest enemy as the target and order the autopilot to attack
/// it, which also fires the guns at it, and again whenever the target is gone.
void attackNearest(EngineWQD& engine, Ref<Unit>& target) {
    const Ref<Unit> own = engine.GetPlayerUnit();
    if (!own || (target && target->IsValidAndNotDestroyed()))
        return;
    target = nearestEnemy(engine, *own);
    if (!target)
        return;
    const Ref<AttackTargetObjective> order = VarnObjectHelper::NewGameObject<AttackTargetObjective>();
    order->AllowTimeout = false;
    order->TargetUnit = target;
    order->CompleteWhenNotHostile = false;
    order->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    OrdersHelper::SetAiGroupObjective(*OrdersHelper::FindOrCreateGroup(*own, true), *order);
}

} // namespace

// Each battle is won at Easy by a player who does no more than the HUD's attack order at the nearest enemy, in most
// of a handful of fights: the line-ups are a fight the player's side can win, hard perhaps but never hopeless, and
// the wingmen fight it through to the end.
TEST_F(RunningWorld, EveryBattleIsWonAtEasyByTheAttackOrderAlone) {
    ASSERT_TRUE(controller);
    std::vector<Ref<ScenarioInfo>> battles;
    for (const Ref<ScenarioInfo>& scenario : controller->GetLoadedScenarioInfos())
        if (scenario && scenario != controller->SkirmishScenarioInfo &&
            scenario->GetGameObject().GetComponent<SkirmishScenarioParams>())
            battles.push_back(scenario);
    ASSERT_EQ(battles.size(), 6u);
    controller->SetDifficultyLevelIndex(EasyLevel);
    for (const Ref<ScenarioInfo>& battle : battles) {
        int wins = 0;
        for (int seed = 1; seed <= Fights; ++seed) {
            Random::Shared().Seed(seed);
            // As the battles screen starts one: the battle's own line-up over the world's default.
            auto data = std::make_shared<SkirmishScenarioData>();
            data->scenarioInfo = battle;
            data->Teams = battle->GetGameObject().GetComponent<SkirmishScenarioParams>()->Teams;
            controller->ScenarioLoader->LoadScenario(data);
            world = waitForWorld(SceneName, world.Get());
            ASSERT_TRUE(world && world->HasInitialised()) << battle->Title;
            engine = EngineWQD::GetInstance();
            ASSERT_TRUE(RunUntil([&] { return world->GetObjectiveState() == ScenarioState::Playing; }, 30))
                << battle->Title;

            Ref<Unit> target;
            const bool ended = RunUntil(
                [&] {
                    attackNearest(*engine, target);
                    return world->GetObjectiveState() != ScenarioState::Playing;
                },
                MaxBattleSeconds);
            EXPECT_TRUE(ended) << battle->Title << " (fight " << seed << "): still fighting";
            wins += ended && world->GetScenarioSuccess();
        }
        EXPECT_GT(wins, Fights / 2) << battle->Title << ": won " << wins << " of " << Fights;
    }
    controller->RestoreToDefaultDifficultyLevel();
}

} // namespace gatewake
