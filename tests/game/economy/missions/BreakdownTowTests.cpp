#include "game/combat/runs/CombatRun.h"

#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/recovery/BreakdownMission.h"
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/persons/Person.h"
#include "platform/content/Resources.h"

namespace gatewake {
namespace {

constexpr int Reward = 2750;

/// A ship recovery taken in the tow run's world from the game's own offer: the Raiders' broken-down ship, crewed as
/// the offer crews it, lies where the run's wreck lay, 60 off the Pick's nose and 150 short of Near's gate, and home
/// is Far's gate, on the other side.
class BreakdownTow : public CombatRun {
protected:
    void SetUp() override {
        CombatRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(start("TowRunWorld"));
        tractor = componentIn<TractorTurretComponent>(*player, "TractorBeam1");
        const Ref<Unit> wreck = unitNamed("Wreck");
        const Vec3 where = wreck->GetTransform().GetPosition();
        DestroyImmediate(Ref<GameObject>(&wreck->GetGameObject()));
        ASSERT_NO_FATAL_FAILURE(take(where));
    }

    /// The offer crews the ship from its faction's mind, which the run takes away again once the job is made.
    void take(const Vec3& where) {
        const Ref<Unit> raider = unitNamed("Target");
        const Ref<Faction> raiders = raider->GetFaction();
        raiders->CreateOrInitFactionAI();
        const Ref<BreakdownMissionSpec> spec =
            Instantiate(Resources::Load<BreakdownMissionSpec>("Prefabs/WorldData/Missions/RecoveryOffer"));
        spec->Init();
        spec->SetUnit(unitNamed("FarGate").Get());
        spec->SetFaction(raiders.Get());
        spec->SetRewardCredits(Reward);
        spec->BreakdownUnitClass = raider->GetUnitClass();
        spec->BreakdownDestinationSector = near;
        spec->BreakdownDestinationPosition = where;
        mission = spec->CreateMission(*player->GetFaction()).As<BreakdownMission>();
        spec->SafeDestroy();
        ASSERT_TRUE(mission && mission->BreakdownUnit);
        ship = mission->BreakdownUnit;
        ASSERT_NO_FATAL_FAILURE(stillFactionMinds());
    }

    bool takeHold() { return tractor && ship && holdWithTractor(*tractor, *ship); }

    Ref<TractorTurretComponent> tractor;
    Ref<BreakdownMission> mission;
    Ref<Unit> ship;
};

TEST_F(BreakdownTow, TheCrewedShipIsTowedThroughTheGateHomeAndTheJobPaysOnce) {
    ASSERT_TRUE(tractor);
    const Ref<UnitComponentHolder> holder = ship->GetComponents();
    ASSERT_TRUE(holder);
    ASSERT_FALSE(holder->GetCrew().empty()) << "the offer puts the ship's crew aboard";
    EXPECT_FALSE(holder->GetPilot()) << "nobody flies a broken-down ship";
    EXPECT_TRUE(ActiveTractorTurret::CanTractorUnitThroughGate(*ship));
    const std::int64_t before = player->GetFaction()->GetCredits();

    ASSERT_TRUE(takeHold()) << "the beam never held the ship";
    ASSERT_TRUE(RunUntil([&] { return mission->FlyToShipObjective->IsComplete; }, 2)) << "the Pick is beside it";
    // Full ahead into Near's gate with the ship on the beam; it comes out in Far beside the ship and is home there.
    player->GetComponents()->SetEngineThrottle(1);
    bool towedToFar = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            towedToFar = towedToFar || (ship && ship->GetSector() == far && player->GetSector() == far);
            return !mission || mission->IsFinished();
        },
        40))
        << "the job never ended";
    EXPECT_TRUE(towedToFar) << "the ship never came through the gate with the Pick";
    EXPECT_EQ(player->GetSector(), far);
    EXPECT_EQ(player->GetFaction()->GetCredits(), before + Reward);
    RunSeconds(2);
    EXPECT_EQ(player->GetFaction()->GetCredits(), before + Reward) << "paid once";
}

} // namespace
} // namespace gatewake
