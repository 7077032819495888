#include "game/combat/runs/CombatRun.h"

#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/turrets/ActiveLaserState.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/economy/cargo/Cargo.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "platform/content/Resources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gatewake {
namespace {

/// The Pick with its beam and hold, the game's own pod template making the pods.
class PodCollection : public CombatRun {
protected:
    void SetUp() override {
        CombatRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(start("PodRunWorld"));
        tractor = componentIn<TractorTurretComponent>(*player, "TractorBeam1");
        hold = player->GetCargoBayComponent();
        ore = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Ore");
        ASSERT_TRUE(tractor && hold && ore);
        ASSERT_TRUE(engine->CargoContainerPrefab) << "the engine has no pod template";
    }

    Ref<ActiveTractorTurret> beam() const {
        return tractor ? tractor->activeTurret.As<ActiveTractorTurret>() : nullptr;
    }

    /// A pod of the game's template, that far ahead of the Pick.
    Ref<Cargo> podAhead(double distance, int quantity) const {
        const Vec3 at = player->GetTransform().GetPosition() + player->GetTransform().GetForward() * distance;
        return player->CreateCargoItem(ore.Get(), quantity, at);
    }

    /// The player's trigger on the unit until the beam holds it.
    bool takeHold(Unit& target) {
        return RunUntil(
            [&] {
                const Ref<ActiveTractorTurret> active = beam();
                if (active && active->GetLaserState() == ActiveLaserState::HitTarget && target.GetTractorer() == active)
                    return true;
                if (tractor->IsReadyToFire(&target, false))
                    tractor->Fire(&target);
                return false;
            },
            10);
    }

    /// The player's trigger on the pod whenever the beam is ready, until the pod is gone into the hold.
    bool collect(const Ref<Cargo>& pod, double seconds = 20) {
        const Ref<Unit> unit = pod ? pod->GetUnit() : nullptr;
        return RunUntil(
            [&] {
                if (gone(unit))
                    return true;
                if (tractor->IsReadyToFire(unit.Get(), false))
                    tractor->Fire(unit.Get());
                return false;
            },
            seconds);
    }

    Ref<TractorTurretComponent> tractor;
    Ref<CargoBayComponent> hold;
    Ref<CargoClass> ore;
};

TEST_F(PodCollection, TheBeamReelsAPodInAndItsCargoEndsInTheHold) {
    const Ref<Cargo> pod = podAhead(40, 6);
    ASSERT_TRUE(pod) << "no pod";
    ASSERT_TRUE(pod->GetUnit()) << "no unit";
    ASSERT_TRUE(pod->GetUnit()->GetActiveUnit()) << "the pod has no in-sector form";
    EXPECT_EQ(pod->GetCargoClass(), ore);
    ASSERT_TRUE(takeHold(*pod->GetUnit()));
    EXPECT_TRUE(beam()->IsRetracting());
    const Vec3 start = pod->GetTransform().GetPosition();
    RunSeconds(2);
    EXPECT_LT(Distance(pod->GetTransform().GetPosition(), player->GetTransform().GetPosition()),
              Distance(start, player->GetTransform().GetPosition()) - 5)
        << "the pod was not reeled in";
    ASSERT_TRUE(collect(pod)) << "the pod never reached the hold";
    EXPECT_EQ(hold->GetCountOf(*ore), 6);
    EXPECT_FALSE(beam()->IsRetracting());
}

TEST_F(PodCollection, ALaterHoldOfAnObjectWithoutABodyDoesNotCollectThePodLetGoBefore) {
    const Ref<Cargo> pod = podAhead(60, 4);
    const Ref<Unit> buoy = unitNamed("Buoy");
    ASSERT_TRUE(pod && buoy);
    ASSERT_TRUE(takeHold(*pod->GetUnit()));
    RunSeconds(1);
    // Let go half way, then hold the buoy, which has no body to pull.
    tractor->CancelFiring();
    RunFrames(1);
    EXPECT_FALSE(beam()->IsRetracting());
    const Vec3 left = pod->GetTransform().GetPosition();
    ASSERT_TRUE(takeHold(*buoy));
    EXPECT_FALSE(beam()->IsPullingUnit());
    RunSeconds(15);
    ASSERT_FALSE(gone(pod->GetUnit())) << "the pod let go before was collected";
    EXPECT_EQ(hold->GetCountOf(*ore), 0);
    EXPECT_FALSE(beam()->IsRetracting());
    EXPECT_LT(Distance(pod->GetTransform().GetPosition(), left), 5) << "the pod let go before was reeled in";
}

TEST_F(PodCollection, ADestroyedShipSpillsItsHoldInPodsThatTheBeamCollects) {
    const Ref<Unit> raider = unitNamed("Target");
    ASSERT_TRUE(raider && raider->GetCargoBayComponent());
    raider->GetCargoBayComponent()->AddToCargo(*ore, 20);
    const int podsBefore = near->GetCountOfUnitType(UnitType::Cargo);
    raider->GetDestructable()->KillUnit(player.Get(), player->GetFaction().Get());
    // The hold spills when the wreck's object goes, after its death sequence.
    ASSERT_TRUE(RunUntil([&] { return !raider; }, 30)) << "the raider never went";
    std::vector<Ref<Cargo>> pods;
    for (const Ref<Unit>& unit : engine->GetUnits())
        if (unit && unit->CargoComponent && unit->GetSector() == near)
            pods.push_back(unit->CargoComponent);
    ASSERT_GT(static_cast<int>(pods.size()), podsBefore) << "the raider spilt nothing";
    int spilt = 0;
    for (const Ref<Cargo>& pod : pods)
        if (pod->GetCargoClass() == ore)
            spilt += pod->Quantity;
    ASSERT_GT(spilt, 0) << "none of its ore was spilt";
    // Every pod lies within the beam's reach of the Pick, 80 behind the wreck.
    for (const Ref<Cargo>& pod : pods)
        ASSERT_TRUE(collect(pod)) << pod->GetFriendlyName(false) << " was not collected";
    EXPECT_EQ(hold->GetCountOf(*ore), spilt);
    // The spilt hold kept the raiders' colours: taking it is theft, and the player is told so.
    const std::vector<std::string> notices = ui->GetHeadlessQuickMsg()->GetTexts();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Cargo Stolen from Raiders"), notices.end());
}

TEST_F(PodCollection, AShipFliesUpToAPodOutOfReachAndTakesIt) {
    const Ref<Cargo> pod = podAhead(400, 3);
    ASSERT_TRUE(pod);
    const Ref<Unit> unit = pod->GetUnit();
    // Out of the beam's reach: the ship flies at it until the beam can take it.
    ASSERT_FALSE(tractor->IsReadyToFire(unit.Get(), false));
    player->GetComponents()->SetEngineThrottle(1);
    ASSERT_TRUE(RunUntil([&] { return tractor->IsReadyToFire(unit.Get(), false); }, 40)) << "never came in reach";
    player->GetComponents()->SetEngineThrottle(0);
    ASSERT_TRUE(collect(pod));
    EXPECT_EQ(hold->GetCountOf(*ore), 3);
}

} // namespace
} // namespace gatewake
