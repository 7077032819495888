#include "game/ai/runs/AiRunsWorld.h"

#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/scene/VarnObjectHelper.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

using PatrolRun = AiRunsWorld;

/// Game seconds that a patrol of West and Mid may take.
constexpr double PatrolSeconds = 1500;
/// How near the group's anchor comes to a node it visits.
constexpr double NodeReach = 150;

TEST_F(PatrolRun, APatrolVisitsItsNodesInOrderAcrossAGateAndEndsAtTheLast) {
    const Ref<AIGroup> group = formWing();
    const Ref<PatrolObjective> patrol = VarnObjectHelper::NewGameObject<PatrolObjective>();
    patrol->AllowTimeout = false;
    // Back and forth once: out along the route and done at its end.
    patrol->IsLoop = false;
    patrol->IsLooping = false;
    struct Node {
        Ref<Sector> sector;
        Vec3 local;
    };
    // One node in West, unwatched, and two in Mid, watched; the first is the nearest, so the patrol starts there.
    const std::vector<Node> nodes{{west, {0, 0, 1500}}, {mid, {-1500, 0, -1200}}, {mid, {1500, 0, -1200}}};
    for (const Node& node : nodes) {
        AIPatrolPathNode& added = patrol->Nodes.emplace_back();
        added.SetSector(node.sector.Get());
        added.SetPosition(node.sector->GetTransform().GetPosition() + node.local);
    }
    OrdersHelper::SetAiGroupObjective(*group, *patrol);
    EXPECT_EQ(OrdersHelper::GetCurrentOrderText(*wing[0]).rfind("Patrol", 0), 0u)
        << OrdersHelper::GetCurrentOrderText(*wing[0]);

    // The group disposes of the finished patrol, so the route is read now.
    const std::vector<AIPatrolPathNode> route = patrol->Nodes;
    std::vector<int> visits;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (int i = 0; i < static_cast<int>(route.size()); ++i) {
                const AIPatrolPathNode& node = route[static_cast<std::size_t>(i)];
                const bool there = group->GetSector() == node.GetSector() &&
                                   (group->GetTransform().GetPosition() - node.GetPosition()).Length() < NodeReach;
                if (there && (visits.empty() || visits.back() != i))
                    visits.push_back(i);
            }
            return !group->GetActiveObjective();
        },
        PatrolSeconds))
        << visits.size() << " nodes visited";
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(countIn(*mid), 6) << "the wing patrolled as one";
}

/// The raiders' spawner of East, where the player is not.
class RespawnRun : public AiRunsWorld {
protected:
    void SetUp() override {
        AiRunsWorld::SetUp();
        if (HasFatalFailure())
            return;
        spawner = spawnerNamed("EastRaiderSpawner");
        ASSERT_TRUE(spawner);
        ASSERT_EQ(spawner->GetSector(), east);
    }

    Ref<AIGroupSpawner> spawnerNamed(std::string_view name) const {
        for (const Ref<AIGroupSpawner>& found : engine->GroupSpawners)
            if (found && found->GetGameObject().GetName() == name)
                return found;
        return nullptr;
    }

    /// Ships of the kept group, as long as it stands.
    std::vector<Ref<Unit>> spawnedShips(const AIGroupSpawner& from) const {
        std::vector<Ref<Unit>> ships;
        if (const Ref<AIGroup> group = from.GetSpawnedGroup())
            for (const Ref<AIUnitController>& pilot : group->GetControllers())
                if (pilot && pilot->GetPilottedUnit())
                    ships.push_back(pilot->GetPilottedUnit());
        return ships;
    }

    std::vector<Ref<Unit>> spawnedShips() const { return spawnedShips(*spawner); }

    Ref<AIGroupSpawner> spawner;
};

TEST_F(RespawnRun, AWipedOutGroupIsSpawnedAgainOnceItsTimeHasPassed) {
    // The designer's delay held the first group back until now.
    RunSeconds(10);
    EXPECT_FALSE(spawner->GetSpawnedGroup());
    spawner->NextSpawnTime = engine->ScenarioElapsedTime;
    ASSERT_TRUE(RunUntil([&] { return spawnedShips().size() == 2; }, 30));
    const Ref<AIGroup> first = spawner->GetSpawnedGroup();
    EXPECT_EQ(spawner->SpawnCounter, 1);
    for (const Ref<Unit>& ship : spawnedShips()) {
        EXPECT_EQ(ship->GetSector(), east);
        EXPECT_EQ(ship->GetUnitClass(), engine->LoadUnitClass("Raider"));
        EXPECT_EQ(ship->GetFaction(), first->GetFaction());
    }

    for (const Ref<Unit>& ship : spawnedShips())
        ship->GetDestructable()->Kill();
    ASSERT_TRUE(RunUntil([&] { return !spawner->GetSpawnedGroup(); }, 30)) << "the emptied group goes";
    const double wipedOut = engine->ScenarioElapsedTime;
    ASSERT_TRUE(RunUntil([&] { return spawnedShips().size() == 2; }, 120));
    const double respawned = engine->ScenarioElapsedTime;
    // Sixty seconds without randomness; the check runs every 2 s and the round of far spawners takes a frame each.
    EXPECT_GE(respawned - wipedOut, 60);
    EXPECT_LE(respawned - wipedOut, 63);
    EXPECT_NE(spawner->GetSpawnedGroup(), first);
    EXPECT_EQ(spawner->SpawnCounter, 2);
}

TEST_F(RespawnRun, AStationsSpawnerDocksItsPairInTheHangarOrLeavesItInSpaceBesideAStationWithout) {
    struct Case {
        std::string spawner;
        std::string station;
        bool docked;
    };
    for (const Case& c :
         {Case{"FarStationSpawner", "FarStation", true}, Case{"EastDepotSpawner", "EastDepot", false}}) {
        const Ref<AIGroupSpawner> at = spawnerNamed(c.spawner);
        const Ref<Unit> station = unitNamed(c.station);
        ASSERT_TRUE(at && station) << c.spawner;
        EXPECT_EQ(at->SpawnDock, station) << c.spawner;
        at->NextSpawnTime = engine->ScenarioElapsedTime;
        ASSERT_TRUE(RunUntil([&] { return spawnedShips(*at).size() == 2; }, 30)) << c.spawner;
        for (const Ref<Unit>& ship : spawnedShips(*at)) {
            EXPECT_EQ(ship->GetSector(), station->GetSector()) << c.spawner;
            EXPECT_EQ(ship->GetComponents()->GetDockUnit() == station, c.docked) << c.spawner;
            if (!c.docked)
                EXPECT_LT(distance(*ship, *station), 200) << c.spawner << ": beside the depot";
        }
        RunSeconds(10);
        EXPECT_EQ(spawnedShips(*at).size(), 2u) << c.spawner << ": the pair stays";
    }
}

} // namespace
} // namespace gatewake
