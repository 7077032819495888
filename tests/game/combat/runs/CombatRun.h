#pragma once

#include "game/engine/RunningWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/combat/turrets/ActiveLaserState.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/DestroyedUnitArgs.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

/// Kept clear of the ids of the game's own scenarios.
inline constexpr int CombatRunId = 4200;
/// Game seconds that a run may take to reach its result.
inline constexpr double RunTimeout = 60;

/// A combat run on the game's content: a world of tests/content/CombatRuns started through the controller and the
/// scenario loader as the game starts any scenario, played until the result.
class CombatRun : public RunningWorld {
protected:
    void SetUp() override {
        MountTestContent("CombatRuns");
        RunningWorld::SetUp();
    }

    /// Starts the world of that scene with the player in Near.
    void start(std::string_view sceneName) {
        const Ref<GameObject> scenarioObject =
            LoadYaml(Format("ScenarioInfo: {{UniqueId: {0}, Title: Combat run, TargetSceneName: {1}, SectorName: Near, "
                            "PilotName: Player, DateYear: 2236, DateMonth: 4, DateDay: 1}}",
                            CombatRunId, sceneName));
        scenario = scenarioObject->GetComponent<ScenarioInfo>();
        ASSERT_NO_FATAL_FAILURE(startWorld(*scenario, sceneName));
        world->SetObjectiveState(ScenarioState::Playing);
        // Made in the world's scene, which a scene load before would have swept away.
        witness = GameObject::Create("Witness");
        player = engine->GetPlayerUnit();
        ASSERT_TRUE(player && player->GetComponents());
        near = sectorNamed("Near");
        far = sectorNamed("Far");
        ASSERT_EQ(engine->GetActiveSector(), near);
        stillFactionMinds();
        declareWar();
    }

    /// A run's ships fly only with the pilots the run gives them: a faction's own mind would crew the Raider and
    /// fight back, so every faction of the world is left without one.
    void stillFactionMinds() const {
        for (const Ref<Faction>& faction : engine->Factions)
            if (const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr)
                DestroyImmediate(Ref<GameObject>(&ai->GetGameObject()));
        const Ref<Unit> raider = unitNamed("Target");
        const Ref<UnitComponentHolder> holder = raider ? raider->GetComponents() : nullptr;
        ASSERT_TRUE(!holder || !holder->GetPilot()) << "nobody is aboard the Raider at the start";
    }

    /// The raiders and the player's pilots at war, as a scenario's script would set them.
    void declareWar() const {
        const Ref<Unit> raider = unitNamed("Target");
        const Ref<Faction> raiders = raider ? raider->GetFaction() : nullptr;
        const Ref<Faction> pilots = player->GetFaction();
        ASSERT_TRUE(raiders && pilots);
        raiders->SetAsHostileToTwoWay(*pilots, 0, true);
        ASSERT_TRUE(Faction::IsFactionHostileTo(raiders.Get(), pilots.Get()));
    }

    /// The component in the ship's bay of that name, of the kind asked for.
    template <class T = TurretComponent>
    Ref<T> componentIn(const Unit& ship, std::string_view bayName) const {
        const Ref<GameObject> bayObject = ship.GetGameObject().Find(bayName);
        const Ref<ComponentBay> bay = bayObject ? bayObject->GetComponent<ComponentBay>() : nullptr;
        const Ref<T> component = bay ? bay->GetInstalledComponent().As<T>() : nullptr;
        if (!component)
            ADD_FAILURE() << ship.GetGameObject().GetName() << " has no such component in " << bayName;
        return component;
    }

    /// Loads the turret as the flight display's turret grid does, after putting up to that many rounds of ammunition
    /// for its first shot class into the ship's hold, as much as fits, as a dock's shop would. The rounds held after.
    static int load(ProjectileTurretComponent& turret, int rounds) {
        turret.SelectFirstProjectileClass();
        const Ref<ProjectileClass> shots = turret.CurProjectileClass;
        if (!shots)
            return 0;
        const Ref<Unit> ship = turret.GetUnit();
        const Ref<CargoBayComponent> hold = ship ? ship->GetCargoBayComponent() : nullptr;
        if (!shots->AmmoClass || !hold)
            return rounds;
        hold->AddToCargo(*shots->AmmoClass, std::min(rounds, hold->GetFreeSpaceFor(*shots->AmmoClass)));
        return hold->GetCountOf(*shots->AmmoClass);
    }

    /// The beam of the tractor while it is out.
    static Ref<ActiveTractorTurret> beamOf(const TractorTurretComponent& tractor) {
        return tractor.activeTurret.As<ActiveTractorTurret>();
    }

    /// The player's trigger on the unit until the tractor's beam holds it; false when it never does.
    bool holdWithTractor(TractorTurretComponent& tractor, Unit& target) {
        return RunUntil(
            [&] {
                const Ref<ActiveTractorTurret> active = beamOf(tractor);
                if (!active)
                    return false;
                if (active->GetLaserState() == ActiveLaserState::HitTarget && target.GetTractorer() == active)
                    return true;
                if (tractor.IsReadyToFire(&target, false))
                    tractor.Fire(&target);
                return false;
            },
            10);
    }

    /// Records who killed the unit, when it dies.
    void watchKill(Unit& unit) {
        unit.Killed.Subscribe(
            *witness,
            std::function<void(Unit&, const DestroyedUnitArgs&)>([this](Unit& killed, const DestroyedUnitArgs& args) {
                kills.push_back({Ref<Unit>(killed), args.Destroyer, killed.GetTransform().GetPosition()});
            }));
    }

    bool wasKilledBy(const Unit* victim, const Unit* killer) const {
        for (const Kill& kill : kills)
            if (kill.victim.Get() == victim && kill.destroyer.Get() == killer)
                return true;
        return false;
    }

    static bool gone(const Ref<Unit>& unit) { return !unit || unit->IsDestroyed(); }

    /// The player's trigger: fires the turret at the target whenever it is ready, until the target dies.
    bool fireUntilKilled(TurretComponent& turret, const Ref<Unit>& target, double seconds = RunTimeout) {
        return RunUntil(
            [&] {
                if (gone(target))
                    return true;
                if (turret.IsReadyToFire(target.Get(), false))
                    turret.Fire(target.Get());
                return false;
            },
            seconds);
    }

    /// An AI pilot for the ship in a group of its own, seated as the game seats a ship's crew.
    Ref<AIUnitController> crew(Unit& ship) const {
        const Ref<AIGroup> group = OrdersHelper::FindOrCreateGroup(ship, true);
        if (!group) {
            ADD_FAILURE() << "no group for " << ship.GetGameObject().GetName();
            return nullptr;
        }
        group->SetAggression(1);
        return OrdersHelper::FindController(ship);
    }

    struct Kill {
        Ref<Unit> victim;
        Ref<Unit> destroyer;
        Vec3 where;
    };

    Ref<ScenarioInfo> scenario;
    Ref<Unit> player;
    Ref<Sector> near;
    Ref<Sector> far;
    Ref<GameObject> witness;
    std::vector<Kill> kills;
};

} // namespace gatewake
