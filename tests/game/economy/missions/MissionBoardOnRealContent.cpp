#include "game/engine/WorldLifecycle.h"

#include "game/ai/groups/AIGroup.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionKindParameter.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionOption.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/missions/courier/CourierMission.h"
#include "game/economy/missions/courier/CourierMissionSpec.h"
#include "game/economy/missions/delivery/DeliverShipMission.h"
#include "game/economy/missions/delivery/DeliverShipMissionSpec.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpec.h"
#include "game/economy/missions/destroy/DestroyUnitsMission.h"
#include "game/economy/missions/recovery/BreakdownMission.h"
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {
namespace {

using Kind = MissionKind;

/// Rich enough to be asked to deliver a ship.
constexpr std::int64_t RichPlayerCredits = 1500000;

/// Debug builds report passengers made at a station that every other is hostile to, who have nowhere to go and so
/// no fare. A universe may hold such a station; the jobs here do not depend on it.
constexpr std::string_view NoFareReport = "Cannot determine revenue. Destination is null";

/// An open universe on the game's content, begun as the set-up begins one. The player takes each kind of job from
/// the boards of the stations it docks at, as a player looking for work would, and does it, fails it or gives it up.
class MissionBoardOnRealContent : public WorldLifecycle, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        WorldLifecycle::SetUp();
        outerSink = Log::SetSink([this](LogLevel level, const std::string& message) {
            if (message.find(NoFareReport) == std::string::npos && outerSink)
                outerSink(level, message);
        });
        // A world whose boards offer every kind of job that a newcomer can take; the offers move with the content's
        // weights, so a change of them may call for another seed here.
        Random::Shared().Seed(8);
        auto data = std::make_shared<UniverseScenarioData>();
        data->scenarioInfo = Resources::Load<ScenarioInfo>("Prefabs/WorldData/ScenarioInfos/Universe");
        data->GameTypeInfo = Resources::Load<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Newcomer");
        data->PilotName = "Player";
        data->SeedSettings = controller->gameSettings->DefaultWorldSeedSettings;
        ASSERT_TRUE(data->scenarioInfo && data->GameTypeInfo && data->SeedSettings);
        data->SeedSettings->worldGeneratorSettings->SetMinNumScenes(SectorCount);
        data->SeedSettings->worldGeneratorSettings->SetMaxNumScenes(SectorCount);
        WorldBase::LoadData = data;
        Scenes::Load("UniverseWorld");
        world = waitForWorld("UniverseWorld");
        ASSERT_TRUE(world && world->HasInitialised());
        engine = EngineWQD::GetInstance();
        ASSERT_TRUE(engine && engine->GetLocalFaction() && engine->GetPlayerUnit());
        player = engine->GetLocalFaction();
        ship = engine->GetPlayerUnit();
        // The universe goes on around the player; the player's own ship is not the subject here.
        if (const Ref<DestructableUnit> hull = ship->GetDestructable())
            hull->AllowDestruction = false;
        // Only a rich player is asked to deliver a ship; a newcomer's hold takes a newcomer's courier loads.
        if (GetParam() == Kind::DeliverShip)
            player->SetCredits(RichPlayerCredits);
    }

    void TearDown() override {
        Log::SetSink(std::move(outerSink));
        WorldLifecycle::TearDown();
    }

    /// Docks the player's ship at the station: docking fills the station's board.
    bool dockAt(Unit& station) {
        const Ref<UnitComponentHolder> holder = ship->GetComponents();
        if (!holder)
            return false;
        if (holder->GetDockUnit() == &station)
            return true;
        holder->UndockIfDocked();
        return holder->TryDockInUnit(&station);
    }

    /// Moves the unit to a place in a sector, out of any bay, as flying or towing it there would.
    static void placeAt(Unit& unit, Sector& sector, const Vec3& position) {
        if (const Ref<UnitComponentHolder> holder = unit.GetComponents())
            holder->UndockIfDocked();
        unit.GetGameObject().SetParent(&sector.GetGameObject());
        unit.GetTransform().SetPosition(position);
        unit.SetSector(&sector);
    }

    bool isOfKind(const MissionSpec& spec, Kind kind) const {
        switch (kind) {
        case Kind::Courier: {
            // Only a job that the player's hold can take, to a station with a free bay.
            const auto* courier = dynamic_cast<const CourierMissionSpec*>(&spec);
            const Ref<CargoBayComponent> bay = ship->GetCargoBayComponent();
            const Ref<UnitHangar> hangar =
                courier ? UnitExtensions::GetHangar(courier->DestinationUnit.Get()) : Ref<UnitHangar>();
            return courier && bay && courier->CargoItem.cargoClass &&
                   bay->GetFreeSpaceFor(*courier->CargoItem.cargoClass) >= courier->CargoItem.Quantity && hangar &&
                   hangar->GetBestUnoccupiedBay(*ship->GetComponents());
        }
        case Kind::DeliverShip:
            return dynamic_cast<const DeliverShipMissionSpec*>(&spec) != nullptr;
        case Kind::Recovery:
            return dynamic_cast<const BreakdownMissionSpec*>(&spec) != nullptr;
        case Kind::DestroyGroup:
            return dynamic_cast<const DestroyGroupMissionSpec*>(&spec) != nullptr;
        }
        return false;
    }

    /// Docks at one station with a board after another until one offers a job of the kind.
    Ref<MissionSpec> findOffer(Kind kind) {
        std::string seen;
        for (const Ref<Unit>& station : engine->GetStations()) {
            if (!station || !station->GetUnitClass() || !station->GetUnitClass()->GenerateMissions ||
                station->IsHostileTo(ship.Get()) || !dockAt(*station))
                continue;
            const std::vector<Ref<MissionSpec>>* board = engine->GetMissionSpecsAtUnit(station.Get());
            if (!board)
                continue;
            for (const Ref<MissionSpec>& spec : *board) {
                if (spec && spec->IsValid() && isOfKind(*spec, kind)) {
                    EXPECT_GT(spec->GetRewardCredits(), 0);
                    return spec;
                }
                if (spec)
                    seen += " " + spec->GetSceneObjectName();
            }
        }
        ADD_FAILURE() << "no board offers the kind; offers seen:" << seen;
        return nullptr;
    }

    /// Accepts the offer as the offer screen does: the mission runs, the offer leaves the board, and the mission
    /// guides the player.
    Ref<Mission> accept(MissionSpec& spec) {
        station = spec.GetUnit();
        const Ref<Mission> mission = spec.CreateMission(*player);
        spec.SafeDestroy();
        if (mission)
            mission->MakeActiveMission();
        return mission;
    }

    Ref<Mission> takeJob(Kind kind) {
        const Ref<MissionSpec> spec = findOffer(kind);
        if (!spec)
            return nullptr;
        reward = spec->GetRewardCredits();
        const Ref<Mission> mission = accept(*spec);
        EXPECT_TRUE(mission && engine->GetMissionByid(mission->GetUniqueId()) == mission);
        EXPECT_FALSE(engine->GetMissionSpecsAtUnit(station.Get()) &&
                     std::ranges::count(*engine->GetMissionSpecsAtUnit(station.Get()), spec) > 0)
            << "the offer left the board";
        return mission;
    }

    /// Does the job as a player does it, and lets the world's checks end it. Returns the credits that come on top
    /// of the reward (the price of a delivered ship).
    std::int64_t doJob(Kind kind, Mission& mission) {
        switch (kind) {
        case Kind::Courier: {
            auto& courier = static_cast<CourierMission&>(mission);
            std::vector<MissionOption> options;
            courier.GetMissionOptions(options);
            EXPECT_EQ(options.size(), 1u) << "docked at the pickup station in a ship";
            EXPECT_TRUE(mission.InvokeOption(CourierMission::PickupOptionMethod));
            EXPECT_TRUE(courier.GetHasPlayerPickedUpCargo());
            EXPECT_FALSE(courier.CanPlayerManualComplete()) << "not yet at the destination";
            EXPECT_TRUE(dockAt(*courier.DestinationUnit));
            EXPECT_TRUE(courier.CanPlayerManualComplete());
            courier.ManualComplete();
            EXPECT_EQ(ship->GetCargoBayComponent()->GetCountOf(*courier.CargoItem.cargoClass), 0)
                << "the goods were handed over";
            return 0;
        }
        case Kind::DeliverShip: {
            auto& delivery = static_cast<DeliverShipMission&>(mission);
            // The player comes by a ship of the class by any means, and flies it into the destination.
            const Ref<Unit> bought = Unit::InstantiateInSector(delivery.unitClass->UnitPrefab->GetGameObject(),
                                                               *delivery.Destination->GetSector(),
                                                               delivery.Destination->GetTransform().GetPosition());
            bought->Init();
            bought->SetFaction(player.Get());
            EXPECT_TRUE(bought->GetComponents()->TryDockInUnit(delivery.Destination.Get()))
                << delivery.unitClass->GetObjectName() << " has no bay at "
                << delivery.Destination->GetGameObject().GetName();
            engine->GetLocalPlayer()->GetPerson()->SetCurrentUnit(bought.Get());
            EXPECT_TRUE(delivery.CanPlayerManualComplete());
            const std::int64_t price = DeliverShipMission::CalculateShipPrice(*bought, *engine);
            delivery.ManualComplete();
            RunFrames(1);
            EXPECT_FALSE(bought) << "the ship changed hands";
            return price;
        }
        case Kind::Recovery: {
            auto& recovery = static_cast<BreakdownMission&>(mission);
            const Ref<Unit> broken = recovery.BreakdownUnit;
            EXPECT_TRUE(broken && broken->GetSector());
            placeAt(*ship, *broken->GetSector(), broken->GetTransform().GetPosition() + Vec3(0, 0, 60));
            RunFrames(2);
            EXPECT_TRUE(recovery.FlyToShipObjective->IsComplete) << "the player reached the ship";
            placeAt(*broken, *station->GetSector(),
                    station->GetTransform().GetPosition() + Vec3(0, 0, TowedHomeDistance));
            RunFrames(2);
            EXPECT_TRUE(recovery.ReturnToBaseObjective->IsComplete) << "the ship was towed home";
            return 0;
        }
        case Kind::DestroyGroup: {
            auto& destroy = static_cast<DestroyUnitsMission&>(mission);
            EXPECT_FALSE(destroy.TargetUnits.empty());
            for (const Ref<Unit>& target : destroy.TargetUnits)
                if (target && target->GetDestructable())
                    target->GetDestructable()->KillUnitAsPlayer();
            return 0;
        }
        }
        return 0;
    }

    /// Fails the job in the way its kind fails.
    void failJob(Kind kind, Mission& mission) {
        switch (kind) {
        case Kind::Courier:
            static_cast<CourierMission&>(mission).DestinationUnit->DestroyGameObject();
            break;
        case Kind::DeliverShip:
            static_cast<DeliverShipMission&>(mission).Destination->DestroyGameObject();
            break;
        case Kind::Recovery:
            static_cast<BreakdownMission&>(mission).BreakdownUnit->GetDestructable()->Kill();
            break;
        case Kind::DestroyGroup:
            // A destroy job has no failure of its own; a scenario's script may fail its objective.
            static_cast<DestroyUnitsMission&>(mission).MainObjective->Complete(false);
            break;
        }
    }

    static constexpr int SectorCount = 9;
    /// From the station's centre: within reach whatever the sizes of the two hulls.
    static constexpr double TowedHomeDistance = 140;
    /// Longer than the world's objective check and the destroy job's own check.
    static constexpr double EndingSeconds = 3;

    Log::Sink outerSink;
    Ref<WorldBase> world;
    Ref<EngineWQD> engine;
    Ref<Faction> player;
    Ref<Unit> ship;
    Ref<Unit> station;
    int reward = 0;
};

TEST_P(MissionBoardOnRealContent, IsTakenFromABoardDoneAndPaidOnce) {
    const Ref<Mission> mission = takeJob(GetParam());
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->MissionRewardCredits, reward);
    EXPECT_TRUE(mission->IsGuidanceActive());
    const std::int64_t before = player->GetCredits();
    const std::int64_t extra = doJob(GetParam(), *mission);
    RunSeconds(EndingSeconds);
    ASSERT_TRUE(!mission || mission->IsFinished());
    EXPECT_EQ(player->GetCredits(), before + reward + extra);
    EXPECT_FALSE(engine->GetMissionByid(mission ? mission->GetUniqueId() : -1));
    EXPECT_FALSE(engine->GetLocalPlayer()->GetActiveMission()) << "the finished job no longer guides the player";
    RunSeconds(EndingSeconds);
    EXPECT_EQ(player->GetCredits(), before + reward + extra) << "paid once";
}

TEST_P(MissionBoardOnRealContent, FailsAndPaysNothing) {
    const Ref<Mission> mission = takeJob(GetParam());
    ASSERT_TRUE(mission);
    const std::int64_t before = player->GetCredits();
    failJob(GetParam(), *mission);
    RunSeconds(EndingSeconds);
    ASSERT_TRUE(!mission || mission->IsFinished());
    if (mission)
        EXPECT_FALSE(mission->GetCompletionSuccess());
    EXPECT_EQ(player->GetCredits(), before);
    EXPECT_FALSE(engine->GetMissionByid(mission ? mission->GetUniqueId() : -1));
}

TEST_P(MissionBoardOnRealContent, IsAbortedAtAnOpinionCostAndPaysNothingEvenWhenTheJobIsThenDone) {
    const Ref<Mission> mission = takeJob(GetParam());
    ASSERT_TRUE(mission);
    const Ref<Faction> giver = mission->MissionGiverFaction;
    ASSERT_TRUE(giver);
    const float opinion = giver->GetOpinion(*player);
    const float change = mission->CompletionOpinionChange;
    EXPECT_GT(change, 0.0f);
    ASSERT_TRUE(mission->GetAllowAbortMission());
    const std::int64_t before = player->GetCredits();
    mission->AbortMission();
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_FALSE(mission->GetCompletionSuccess());
    EXPECT_NEAR(giver->GetOpinion(*player), opinion - 4 * change, 1e-4);
    // Neither a second abort nor the objectives of the finished job change anything.
    mission->AbortMission();
    mission->ManualComplete();
    mission->UpdateObjectiveState();
    RunSeconds(EndingSeconds);
    EXPECT_EQ(player->GetCredits(), before);
    EXPECT_NEAR(giver->GetOpinion(*player), opinion - 4 * change, 1e-4);
    EXPECT_FALSE(mission) << "an aborted job goes at the end of the frame";
}

INSTANTIATE_TEST_SUITE_P(EachKind, MissionBoardOnRealContent, EachMissionKind(), MissionKindName);

} // namespace
} // namespace gatewake
