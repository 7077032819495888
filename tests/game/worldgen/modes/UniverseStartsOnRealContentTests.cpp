/*
 * Starts a five-sector open universe on the game's content for each pairing of a start type with a
 * random seed, then checks what the player begins with. The whole start happens in SetUp, which
 * seeds the shared random source, fills the load data, loads the world scene and waits for it; the
 * test bodies only read the result through two fields. The first test takes its expected values
 * from the start type itself, so it applies to every type. The second branches on three types that
 * need extra set-up and, for the rest, only makes sure that the player has a ship with components.
 */
#include "game/engine/WorldLifecycle.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/CargoClasses.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionStats.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace gatewake {

namespace {

/// The smallest open universe the set-up makes.
constexpr int SmallestSectorCount = 5;

/// Each start type the set-up offers, begun in an open universe of the smallest size on the game's content, as the
/// set-up begins one.
class UniverseStartsOnRealContent : public WorldLifecycle,
                                    public ::testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    // A failed ASSERT returns from here, and googletest then skips the test body. The tests can
    // therefore use the start type, the engine and the local player without checking them again.
    void SetUp() override {
        WorldLifecycle::SetUp();
        // Seeding comes after the base set-up, so any draws made there cannot shift the numbers
        // this universe is made from, and before the scene load that makes it.
        Random::Shared().Seed(std::get<1>(GetParam()));
        auto data = std::make_shared<UniverseScenarioData>();
        data->scenarioInfo = Resources::Load<ScenarioInfo>("Prefabs/WorldData/ScenarioInfos/Universe");
        // The parameter goes into the path as it stands, spaces included: "Fleet Commander" loads
        // "Prefabs/WorldData/GameTypes/Fleet Commander". A name in the list at the end must
        // therefore match its resource exactly.
        data->GameTypeInfo =
            Resources::Load<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/" + std::get<0>(GetParam()));
        data->PilotName = "Player";
        data->SeedSettings = controller->gameSettings->DefaultWorldSeedSettings;
        // This has to come before the next two lines, which reach through the seed settings.
        ASSERT_TRUE(data->scenarioInfo && data->GameTypeInfo && data->SeedSettings);
        // Equal lower and upper bounds leave the generator one size to choose, which is why the
        // sector count can be compared exactly further down.
        data->SeedSettings->worldGeneratorSettings->SetMinNumScenes(SmallestSectorCount);
        data->SeedSettings->worldGeneratorSettings->SetMaxNumScenes(SmallestSectorCount);
        type = data->GameTypeInfo;
        // The scene load takes no arguments; the data reaches the new world through this static
        // member, so it must be set before the load.
        WorldBase::LoadData = data;
        Scenes::Load("UniverseWorld");
        const Ref<WorldBase> world = waitForWorld("UniverseWorld");
        ASSERT_TRUE(world && world->HasInitialised());
        engine = EngineWQD::GetInstance();
        ASSERT_TRUE(engine && engine->GetLocalPlayer());
        ASSERT_EQ(engine->GetSectors().size(), static_cast<std::size_t>(SmallestSectorCount));
    }

    /// The ships of the player's faction, in its order.
    std::vector<Ref<Unit>> playersShips() const {
        // The faction can answer with no list at all, which counts here as no ships. The caller
        // gets a copy, so it does not depend on the faction's own list staying unchanged.
        const std::vector<Ref<Unit>>* ships = engine->GetLocalFaction()->GetUnitsByType(UnitType::Ship);
        return ships ? *ships : std::vector<Ref<Unit>>{};
    }

    /// A station of the player's start sector, or the one it is docked at, that takes the ship in and has goods to
    /// trade with it.
    bool hasTradingDockAtHand(const Unit& ship) const {
        // Bays are matched against the ship's components, so a ship without them can never
        // qualify.
        const Ref<UnitComponentHolder> components = ship.GetComponents();
        if (!components)
            return false;
        // For a docked ship the sector is taken from the station that holds it, not from the ship
        // itself.
        const Ref<Unit> dockedAt = components->GetDockUnit();
        const Ref<Sector> sector = dockedAt ? dockedAt->GetSector() : ship.GetSector();
        for (const Ref<Unit>& station : engine->GetStations()) {
            if (!station || station->GetSector() != sector || !station->IsDockable() || !station->GetComponents())
                continue;
            // One direction of trade is enough: a station that only sells or only buys passes, and
            // one whose two lists are both empty is skipped.
            const Ref<CargoTrader> trader = station->GetComponents()->GetUnitTrader();
            const Ref<UnitHangar> hangar = station->GetComponents()->HangarComponent;
            if (!trader ||
                (trader->GetSoldTradableCargoClasses().IsEmpty() && trader->GetBoughtTradableCargoClasses().IsEmpty()))
                continue;
            // Docked there already, or a free bay that takes the ship's hull.
            if (station != dockedAt && (!hangar || !hangar->GetBestUnoccupiedBay(*components)))
                continue;
            // Hostility is asked from both sides, and either one being hostile rules the station
            // out. The search then goes on to the next station.
            if (!station->IsHostileTo(&ship) && !ship.IsHostileTo(station.Get()))
                return true;
        }
        return false;
    }

    // The loaded start type itself, not a copy of its numbers, so a change to the content's
    // credits or ships changes the expected values along with it.
    Ref<UniverseGameTypeInfo> type;
    Ref<EngineWQD> engine;
};

// Compares the started universe with the start type's entries: credits, the flown ship's class,
// the pilot's name, the full list of ships and a station to trade with.
TEST_P(UniverseStartsOnRealContent, StartsWithItsShipsAndCreditsBesideADockToTradeAt) {
    EXPECT_EQ(engine->GetLocalPlayer()->GetCredits(), type->StartingCredits);
    const Ref<Unit> flown = engine->GetPlayerUnit();
    ASSERT_TRUE(flown) << "the player starts without a ship";
    ASSERT_TRUE(type->PlayerSpawnUnit);
    EXPECT_EQ(flown->GetUnitClass(), type->PlayerSpawnUnit->unitClass);
    EXPECT_TRUE(flown->IsValidAndNotDestroyed());

    ASSERT_TRUE(engine->GetLocalPlayer()->GetPerson());
    EXPECT_EQ(engine->GetLocalPlayer()->GetPerson()->Name, "Player");

    // Every listed ship, in the player's faction, with the hull its entry gives it, whatever their order.
    using Start = std::pair<const UnitClass*, int>;
    // Whole percents make the hull values comparable with ==. A multiplier of 0.5 and a measured
    // health of 0.4999 both become 50.
    const auto percent = [](float health) { return static_cast<int>(std::lround(health * 100)); };
    std::vector<Start> expected;
    for (const Ref<UniverseGameTypeSpawnUnit>& entry : type->SpawnUnits)
        expected.emplace_back(entry->unitClass.Get(), percent(entry->HealthMultiplier));
    std::vector<Start> owned;
    for (const Ref<Unit>& ship : playersShips()) {
        // Stops the test before the next line reads the hull through a missing part.
        ASSERT_TRUE(ship->GetDestructable()) << ship->GetGameObject().GetName();
        owned.emplace_back(ship->GetUnitClass().Get(), percent(ship->GetDestructable()->GetHealthNormalized()));
    }
    // The pairs sort by class address first and percent second. Addresses may differ from run to
    // run, but both lists use the same ones within a run, so equal contents end up in equal order.
    // Duplicates count: two ships of one class and hull need two entries.
    std::ranges::sort(expected);
    std::ranges::sort(owned);
    EXPECT_EQ(owned, expected);

    EXPECT_TRUE(hasTradingDockAtHand(*flown)) << "no station to trade at in the start sector";
    // The player's faction is the player's own: no mind of a faction kind runs it. It counts its claims, losses and
    // kills, as the log shows them.
    EXPECT_FALSE(engine->GetLocalFaction()->GetFactionAI());
    EXPECT_TRUE(engine->GetLocalFaction()->Stats) << "the player's faction keeps no statistics";
}

// Covers what only certain start types receive. Each block is guarded by the game type, so a run
// enters one block at most.
TEST_P(UniverseStartsOnRealContent, TheStartTypesOfTheirOwnAreSetUp) {
    const Ref<Unit> flown = engine->GetPlayerUnit();
    ASSERT_TRUE(flown && flown->GetComponents());
    if (type->GameType == UniverseGameType::Scavenger) {
        // Stays false when no tractor bay has anything installed, so a missing beam fails the
        // check just as an unpowered one does.
        bool tractorOn = false;
        for (const Ref<ComponentBay>& bay : flown->GetComponents()->GetBays()) {
            const Ref<ComponentBase> installed = bay ? bay->GetInstalledComponent() : nullptr;
            if (bay->bayType && bay->bayType->bayType == BayType::TractorBeam && installed)
                tractorOn = installed->GetUserPowered();
        }
        EXPECT_TRUE(tractorOn) << "the scavenger's tractor beam";
    }
    if (type->GameType == UniverseGameType::RefineryOwner) {
        const Ref<CargoClass> parts = controller->cargoClasses->RefineryPartsCargoClass;
        ASSERT_TRUE(parts && flown->GetCargoBayComponent());
        EXPECT_EQ(flown->GetCargoBayComponent()->GetCountOf(*parts), 1);
    }
    // The flown ship belongs to the same faction and cannot be docked in itself, so it is left
    // out; all the others must be inside it.
    if (type->GameType == UniverseGameType::FleetCommander) {
        for (const Ref<Unit>& ship : playersShips())
            if (ship != flown)
                EXPECT_EQ(ship->GetComponents()->GetDockUnit(), flown) << ship->GetGameObject().GetName();
    }
}

// Combine pairs each of the thirteen start types with each of the three seeds, which gives 39 runs
// of each test above.
INSTANTIATE_TEST_SUITE_P(
    EveryStartType, UniverseStartsOnRealContent,
    ::testing::Combine(::testing::Values("Newcomer", "Enforcer", "Merchant", "Plunderer", "Scavenger",
                                         "Merchant Fleet Captain", "Mining Fleet Captain", "Miner", "Citizen",
                                         "Veteran Fighter", "Fleet Commander", "Refinery Owner", "Interceptor"),
                       // A few universes each, since where the start lies is drawn.
                       ::testing::Values(3, 8, 21)),
    [](const ::testing::TestParamInfo<std::tuple<std::string, int>>& info) {
        // Googletest allows only letters, digits and underscores in these names, so the spaces go.
        // "Fleet Commander" with seed 8 becomes "FleetCommander_Seed8", and the seed keeps the
        // three runs of a type apart.
        std::string name = std::get<0>(info.param);
        std::erase(name, ' ');
        return name + "_Seed" + std::to_string(std::get<1>(info.param));
    });

} // namespace

} // namespace gatewake
