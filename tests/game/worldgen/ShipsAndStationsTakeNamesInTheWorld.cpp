/*
 * Starts the first-flight world and walks its units once, checking the names they carry against
 * the engine's list and StationPostscriptGenerator. The checks inside the loop do not stop it, so
 * one run reports each unit that breaks a rule.
 */
#include "support/TestSupport.h"

#include "game/engine/RunningWorld.h"

#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/worldgen/ShipNames.h"
#include "game/worldgen/StationPostscriptGenerator.h"

#include <set>
#include <string>

namespace gatewake {

namespace {

class ShipsAndStationsTakeNamesInTheWorld : public RunningWorld {};

} // namespace

TEST_F(ShipsAndStationsTakeNamesInTheWorld, ShipsHoldEntriesOfTheEnginesListOfTheirOwnAndStationsTheirLetters) {
    ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
    ASSERT_TRUE(engine->shipNames);
    ASSERT_GE(engine->shipNames->GetCount(), 1000);
    ASSERT_TRUE(engine->UniverseSceneNamer);

    std::set<int> indexes;
    int numberedStations = 0;
    for (const Ref<Unit>& unit : engine->GetUnits()) {
        if (!unit || !unit->GetComponents())
            continue;
        const UnitComponentHolder& holder = *unit->GetComponents();
        // Stations with a negative class number are passed over; one numbered 26 must have a
        // friendly name that ends in a space and BA.
        if (UnitExtensions::IsStation(*unit) && holder.StationUnitClassNumber >= 0) {
            ++numberedStations;
            EXPECT_THAT(UnitExtensions::GetFriendlyName(*unit, false),
                        testing::EndsWith(" " + StationPostscriptGenerator::GetName(holder.StationUnitClassNumber)));
        }
        if (holder.GetShipNameIndex() < 0)
            continue;
        // insert reports false for an index already in the set, which is how two holders sharing
        // one list entry show up.
        EXPECT_TRUE(indexes.insert(holder.GetShipNameIndex()).second) << holder.GetShipName();
        EXPECT_EQ(holder.GetShipName(), engine->shipNames->GetShipName(holder.GetShipNameIndex()));
    }
    EXPECT_GE(indexes.size(), 2u) << "the first flight has ships besides the player's";
    EXPECT_GE(numberedStations, 1);
}

} // namespace gatewake
