/*
 * Runs CheckUnitFits over mounted content and compares the fault strings it returns. The first
 * test mounts the shipped content alone and expects no fault. The other two mount a further folder
 * of deliberately broken units on top, then look up the faults by unit name, since one call
 * reports on the whole catalogue at once. A unit with an empty expected list proves that a sound
 * fit stays unreported beside the broken ones.
 */
#include "support/TestSupport.h"

#include "game/universe/unitclasses/UnitFitCheck.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

/// The faults of one ship, each without the file and line that it begins with.
std::vector<std::string> faultsOf(const std::vector<std::string>& faults, const std::string& ship) {
    // The name is matched with the separators on both sides, so a name that is only part of a
    // longer one does not match. Skipping two characters drops the leading separator:
    // "…/SharedId.yaml:5: SharedId: two bays have the Id 4" becomes "SharedId: two bays have the
    // Id 4".
    std::vector<std::string> found;
    for (const std::string& fault : faults)
        if (const std::size_t name = fault.find(": " + ship + ": "); name != std::string::npos)
            found.push_back(fault.substr(name + 2));
    return found;
}

} // namespace

TEST(UnitFitCheck, EveryShipAndStationOfTheCatalogueSpawnsWithAFitThatFitsIsPoweredAndCostsNoMoreThanItSellsFor) {
    MountContent();
    EXPECT_THAT(CheckUnitFits(), testing::IsEmpty());
}

TEST(UnitFitCheck, NamesEachShipWhoseFitBreaksARule) {
    MountContent();
    MountTestContent("ShipFits");
    const std::vector<std::string> faults = CheckUnitFits();
    struct Case {
        std::string ship;
        std::vector<std::string> faults;
    };
    // Lists are compared whole and in order, so an extra or reordered fault fails too. The single
    // wrong laser of WrongSize yields two faults, one for its size and one for its load of 253.5
    // against 100.
    const std::vector<Case> cases{
        {"Sound", {}},
        {"WrongBay", {"WrongBay: bay Shield does not take PulseLaserS2"}},
        {"WrongSize",
         {"WrongSize: PulseLaserL1 in bay Turret1 is not made for its hull",
          "WrongSize: the generator makes 100 a second, the fit needs 253.5 at full load"}},
        {"NoEngine", {"NoEngine: 0 Engine fitted, 1 to 1 allowed"}},
        {"Underpowered", {"Underpowered: the generator makes 100 a second, the fit needs 133.5 at full load"}},
        {"Overpriced", {"Overpriced: SaleCost 1000 is below 6000, what the ship and its fit are worth"}},
        {"SharedId", {"SharedId: two bays have the Id 4"}},
        {"ReservedId", {"ReservedId: bay Turret2 has the Id -3, below -1, which saves keep for their own"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faultsOf(faults, c.ship), c.faults) << c.ship;
    // A fault begins at the field that holds it: the second bay's id, the price.
    EXPECT_THAT(faults, testing::Contains("ShipFits/Prefabs/WorldData/Units/SharedId.yaml:5: SharedId: two bays have "
                                          "the Id 4"));
    EXPECT_THAT(faults, testing::Contains(testing::StartsWith(
                            "ShipFits/Prefabs/WorldData/UnitClasses.yaml:9: Overpriced: SaleCost 1000")));
}

TEST(UnitFitCheck, NamesEachStationThatCannotBeSeenDockedAtOrArmed) {
    MountContent();
    MountTestContent("StationFits");
    const std::vector<std::string> faults = CheckUnitFits();
    struct Case {
        std::string station;
        std::vector<std::string> faults;
    };
    // Depot lacks three things and gets three faults, so the check goes on after the first one.
    // Bloated fails because 130 is more than twice 60, which is 120.
    const std::vector<Case> cases{
        {"Post", {}},
        {"Battery", {}},
        {"Depot",
         {"Depot: a station without an in-sector template", "Depot: a station without a construction form",
          "Depot: no unit template"}},
        {"Formless", {"Formless: no in-sector template Missing"}},
        {"Cramped", {"Cramped: the hangar does not take a group of 6 cruisers"}},
        {"Inward", {"Inward: hangar bay 1 opens towards the hull"}},
        {"Bloated", {"Bloated: the hull of radius 130 reaches past twice the radius 60"}},
        {"Gunless", {"Gunless: an armed station without a turret"}},
        {"Harmless", {"Harmless: a defence turret that is not armed"}},
        {"Starved", {"Starved: the generator makes 650 a second, the fit needs 1095 at full load"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faultsOf(faults, c.station), c.faults) << c.station;
}

} // namespace gatewake
