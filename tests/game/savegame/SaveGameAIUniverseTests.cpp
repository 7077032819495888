/*
 * Runs the nine-sector game for a minute, saves it, loads that save and compares what groups,
 * pilots and miners are doing before and after. The helpers shapesOf, crewsOf and asteroidsOf
 * reduce an engine to ids, numbers and text, so a snapshot can still be compared once the game it
 * came from has been replaced. The fixture's saveAndLoad points its world and engine members at
 * the loaded game, so one snapshot has to be taken before that call and the other after it.
 */
#include "game/engine/NineSectorUniverse.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/economy/AIActiveMineObjective.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/factions/Faction.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gatewake {
namespace {

/// What a group is doing, as its ids and kinds tell it, so that two games can be compared.
struct GroupShape {
    int Id = -1;
    int FactionId = -1;
    /// The kinds and ids of the definitions below the group.
    std::vector<std::pair<int, int>> Definitions;
    /// Places among them.
    std::vector<int> Queue;
    // -2 means the group has no active objective, -1 that it has one whose definition is not among
    // Definitions, and 0 or more is a place in that list.
    int Running = -2;
    std::vector<int> Pilots;
    /// The state of a trade and the end of its wait.
    std::string Trade;

    // Compares member by member and the vectors element by element, so a changed order of the
    // queue or the pilots counts as a difference too.
    bool operator==(const GroupShape&) const = default;
};

// GoogleTest finds this by its name when a comparison fails. It prints the sizes of the lists and
// not their contents, so two shapes that differ only in which pilots they have look alike in the
// message.
void PrintTo(const GroupShape& shape, std::ostream* out) {
    *out << "group " << shape.Id << " of " << shape.FactionId << " running " << shape.Running << " with "
         << shape.Pilots.size() << " pilots, " << shape.Definitions.size() << " definitions, " << shape.Queue.size()
         << " queued, trading " << shape.Trade;
}

// Keeps the engine's order of groups, so comparing two results compares that order as well.
std::vector<GroupShape> shapesOf(const EngineWQD& engine) {
    std::vector<GroupShape> shapes;
    for (const Ref<AIGroup>& group : engine.AIGroups) {
        if (!group)
            continue;
        GroupShape& shape = shapes.emplace_back();
        shape.Id = group->UniqueId;
        shape.FactionId = group->GetFaction() ? group->GetFaction()->UniqueId : -1;
        // Most definitions were never registered and have no id: the queue and the running one name them by place.
        const std::vector<Ref<AIObjective>> definitions =
            group->GetGameObject().GetComponentsInChildren<AIObjective>(Inactive::Include);
        // Matches by object pointer: with definitions A, B and C, B gives 1 and an objective from
        // elsewhere gives -1.
        const auto indexOf = [&](const AIObjective* objective) {
            const auto found = std::ranges::find(definitions, objective, &Ref<AIObjective>::Get);
            return found == definitions.end() ? -1 : static_cast<int>(found - definitions.begin());
        };
        for (const Ref<AIObjective>& definition : definitions)
            shape.Definitions.emplace_back(static_cast<int>(definition->GetObjectiveType()), definition->UniqueId);
        for (const Ref<AIObjective>& queued : group->ObjectiveQueue)
            shape.Queue.push_back(indexOf(queued.Get()));
        if (const Ref<AIActiveObjective> running = group->GetActiveObjective())
            shape.Running = indexOf(running->GetObjectiveData().Get());
        // Only a running trade fills this text. The first test relies on that when it looks for a
        // shape whose Trade is not empty.
        if (const Ref<AIActiveTradeObjective> trade = group->GetActiveObjective().As<AIActiveTradeObjective>())
            shape.Trade = std::to_string(static_cast<int>(trade->GetCurrentState())) + " until " +
                          std::to_string(trade->GetEndBuySellTime());
        for (const Ref<AIUnitController>& pilot : group->GetControllers())
            shape.Pilots.push_back(pilot->GetPerson() ? pilot->GetPerson()->UniqueId : -1);
    }
    return shapes;
}

/// Who is aboard what, and who flies it.
std::vector<std::string> crewsOf(const EngineWQD& engine) {
    std::vector<std::string> crews;
    for (const Ref<Person>& person : engine.GetPeople()) {
        const Ref<Unit> unit = person->GetCurrentUnit();
        // Gives text such as "12 X in 40 flying", with -1 as the unit of a person who is aboard
        // nothing.
        crews.push_back(std::to_string(person->UniqueId) + " " + person->Name + " in " +
                        std::to_string(unit ? unit->UniqueId : -1) + (person->IsPilot() ? " flying" : ""));
    }
    return crews;
}

/// The nine sectors, saved as a player saves and loaded from the load screen.
class SavedUniverse : public NineSectorUniverse {
protected:
    // A failed ASSERT returns from this function alone, so a test has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop there too.
    void saveAndLoad() {
        Host::SetDataFolder(MakeTempFolder());
        ASSERT_TRUE(EngineIO::Save(*engine));
        const std::optional<EngineSaveGameHeader> header = SaveGameUtilities::GetMostRecentSaveGame();
        ASSERT_TRUE(header);
        auto loadData = std::make_shared<ScenarioLoadData>();
        loadData->scenarioInfo = controller->GetScenarioInfoById(header->ScenarioInfoId);
        loadData->FullSaveGamePath = header->FullPath;
        loadData->SaveVersion = header->SaveVersion;
        // Taken before the load, because world is assigned again below and the wait is given the
        // old world's address along with the name.
        const WorldBase* saved = world.Get();
        controller->ScenarioLoader->LoadScenario(loadData);
        world = waitForWorld("UniverseWorld", saved);
        ASSERT_TRUE(world && world->HasInitialised());
        // The tests read the game through this member, which would otherwise still refer to the
        // engine from before the load.
        engine = EngineWQD::GetInstance();
    }
};

TEST_F(SavedUniverse, EveryGroupComesBackWithItsObjectivesAndItsPilotsAndEveryPersonAboardTheirShip) {
    RunSeconds(60);
    const std::vector<GroupShape> groups = shapesOf(*engine);
    const std::vector<std::string> crews = crewsOf(*engine);
    // Without enough groups, and at least one of them trading, the comparison after the load could
    // pass while proving little.
    ASSERT_GT(groups.size(), 10u);
    ASSERT_TRUE(std::ranges::any_of(groups, [](const GroupShape& shape) { return !shape.Trade.empty(); }));

    ASSERT_NO_FATAL_FAILURE(saveAndLoad());

    EXPECT_EQ(shapesOf(*engine), groups);
    EXPECT_EQ(crewsOf(*engine), crews);
}

/// The asteroid of each miner at work, by group id.
std::map<int, int> asteroidsOf(const EngineWQD& engine) {
    // A group that is not mining, or whose asteroid has no unit, gets no entry, so a miner that
    // lost its target in the load shows up as a missing key.
    std::map<int, int> asteroids;
    for (const Ref<AIGroup>& group : engine.AIGroups) {
        const Ref<AIActiveMineObjective> mine =
            group ? group->GetActiveObjective().As<AIActiveMineObjective>() : nullptr;
        const Ref<Asteroid> asteroid = mine ? mine->GetMineTarget() : nullptr;
        if (asteroid && asteroid->GetUnit())
            asteroids[group->UniqueId] = asteroid->GetUnit()->UniqueId;
    }
    return asteroids;
}

TEST_F(SavedUniverse, EveryMinerGoesOnWithTheAsteroidItWorked) {
    RunSeconds(60);
    const std::map<int, int> asteroids = asteroidsOf(*engine);
    ASSERT_GT(asteroids.size(), 5u);

    ASSERT_NO_FATAL_FAILURE(saveAndLoad());

    EXPECT_EQ(asteroidsOf(*engine), asteroids);
}

} // namespace
} // namespace gatewake
