#pragma once

#include "game/engine/RunningWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"

#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

inline constexpr int AiRunsId = 4100;
/// The wing's largest ship, its Drover, has a radius of 15, so the wing flies max(40, 2.5 x 15) apart.
inline constexpr double WingSpacing = 40;

/// The AI runs' world of four sectors in a row, started through the controller and the scenario loader as the game
/// starts any scenario, with the wing of six in West and the player off the route in Mid. The sixth ship is a
/// frigate, which leads the wing from the last place of its wedge.
class AiRunsWorld : public RunningWorld {
protected:
    void SetUp() override {
        MountTestContent("AiRuns");
        RunningWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(startWorld(AiRunsId, "AiRunsWorld"));
        world->SetObjectiveState(ScenarioState::Playing);
        west = sectorNamed("West");
        mid = sectorNamed("Mid");
        east = sectorNamed("East");
        far = sectorNamed("Far");
        pilots = engine->GetLocalPlayer()->GetFaction();
        for (int i = 1; i <= 6; ++i)
            wing.push_back(unitNamed("Wing" + std::to_string(i)));
        stillFactionMinds();
    }

    /// The runs' ships fly only as the runs order them: a faction's own mind would crew the idle wing and the raiders
    /// and send them about their own business, so every faction of the world is left without one.
    void stillFactionMinds() const {
        for (const Ref<Faction>& faction : engine->Factions)
            if (const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr)
                DestroyImmediate(Ref<GameObject>(&ai->GetGameObject()));
    }

    /// The wing as one group of the player's faction, made and seated as the player's fleets are.
    Ref<AIGroup> formWing() {
        const Ref<AIGroup> group =
            OrdersHelper::CreateGroup(pilots.Get(), west.Get(), wing[0]->GetTransform().GetPosition());
        for (const Ref<Unit>& ship : wing)
            OrdersHelper::FindOrCreateController(*ship, true)->SetAIGroup(group.Get());
        return group;
    }

    /// Moves the player, and so the active sector, through the gate into the gate's far sector at once.
    void jumpPlayerThrough(std::string_view gateName) {
        const Ref<Unit> gateUnit = unitNamed(gateName);
        const Ref<JumpGate> gate = gateUnit->GetGameObject().GetComponent<JumpGate>();
        ASSERT_TRUE(gate && gate->GetActualTargetSector());
        const Ref<Sector> target = gate->GetActualTargetSector();
        engine->StartJumpgateSceneTransition(*engine->GetPlayerUnit(), *gate, *target);
        ASSERT_TRUE(RunUntil([&] { return engine->GetActiveSector() == target; }, 5));
    }

    /// Where a member should be: its place in the formation around the group's anchor.
    static Vec3 formationPlace(const AIGroup& group, const AIUnitController& pilot) {
        const Transform& anchor = group.GetTransform();
        return anchor.GetPosition() + anchor.GetRotation() * pilot.FormationPosition;
    }

    static double distance(const Unit& a, const Unit& b) {
        return (a.GetTransform().GetPosition() - b.GetTransform().GetPosition()).Length();
    }

    int countIn(const Sector& sector) const {
        int count = 0;
        for (const Ref<Unit>& ship : wing)
            if (ship && ship->GetSector().Get() == &sector)
                ++count;
        return count;
    }

    Ref<Faction> pilots;
    Ref<Sector> west;
    Ref<Sector> mid;
    Ref<Sector> east;
    Ref<Sector> far;
    std::vector<Ref<Unit>> wing;
};

} // namespace gatewake
