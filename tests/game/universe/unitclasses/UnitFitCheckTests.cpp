#include "support/TestSupport.h"

#include "game/universe/unitclasses/UnitFitCheck.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

std::vector<std::string> faultsOf(const std::vector<std::string>& faults, const std::string& ship) {
    std::vector<std::string> found;
    for (const std::string& fault : faults)
        if (fault.starts_with(ship + ":"))
            found.push_back(fault);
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
    const std::vector<Case> cases{
        {"Sound", {}},
        {"WrongBay", {"WrongBay: bay Shield does not take PulseLaserS2"}},
        {"WrongSize",
         {"WrongSize: PulseLaserL1 in bay Turret1 is not made for its hull",
          "WrongSize: the generator makes 100 a second, the fit needs 253.5 at full load"}},
        {"NoEngine", {"NoEngine: 0 Engine fitted, 1 to 1 allowed"}},
        {"Underpowered", {"Underpowered: the generator makes 100 a second, the fit needs 133.5 at full load"}},
        {"Overpriced", {"Overpriced: sells for 6000 but costs 1000"}},
        {"SharedId", {"SharedId: two bays have the id 4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faultsOf(faults, c.ship), c.faults) << c.ship;
}

TEST(UnitFitCheck, NamesEachStationThatCannotBeSeenDockedAtOrArmed) {
    MountContent();
    MountTestContent("StationFits");
    const std::vector<std::string> faults = CheckUnitFits();
    struct Case {
        std::string station;
        std::vector<std::string> faults;
    };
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
