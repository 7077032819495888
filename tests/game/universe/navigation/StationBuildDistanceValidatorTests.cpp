/*
 * Places stations with sphere colliders in one sector, runs the build distance validator and
 * collects the errors it logs. The validator reports through the log alone, so the fixture swaps
 * the log sink for the length of a run and the test judges by number and text of the messages.
 */
#include "game/universe/support/Universe.h"

#include "game/universe/navigation/StationBuildDistanceValidator.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

class StationClearance : public Universe {
protected:
    void SetUp() override {
        // The base has to run first, because the lines after it use the controller, the settings
        // and the sector helper.
        Universe::SetUp();
        controller->StationsMask = LayerMask::All;
        settings().MinDistanceBetweenStations = 250;
        home = AddSector("Home", 0);
    }

    Ref<Unit> station(StationPurpose purpose, const Vec3& position, float radius) {
        const Ref<UnitClass> unitClass = MakeClass(UnitType::Station);
        unitClass->stationPurpose = purpose;
        const Ref<Unit> unit = AddUnit(*unitClass, *home, position);
        unit->SetEngine(engine.Get());
        unit->GetGameObject().AddComponent<SphereCollider>()->SetRadius(radius);
        return unit;
    }

    std::vector<std::string> validate() const {
        std::vector<std::string> errors;
        // The sink writes to a local list by reference, so the outer sink must be back in place
        // before this function returns.
        const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error)
                errors.push_back(message);
        });
        StationBuildDistanceValidator validator;
        validator.Validate();
        Log::SetSink(outer);
        return errors;
    }

    Ref<Sector> home;
};

TEST_F(StationClearance, StationsWithinTheClearanceAreReportedFromBothSidesButTheirTurretsAreNot) {
    station(StationPurpose::Shipyard, {0, 0, 0}, 110);
    // Turrets stand one and a half shield radii out from the station they guard, and beside each other.
    station(StationPurpose::Defence, {165, 0, 0}, 68);
    // The turrets overlap the shipyard, 165 being less than 110 + 68, and stand about 233 apart,
    // yet neither closeness is reported.
    station(StationPurpose::Defence, {0, 0, 165}, 68);
    EXPECT_TRUE(validate().empty());

    // The centres are 300 apart, more than the 250 asked for, but less the radii 110 and 60 only
    // 130 remain. The two errors are this pair, seen once from each station. The turret at z 165
    // is also nearer than 250 by that measure and must add none.
    station(StationPurpose::TradeStation, {-300, 0, 0}, 60);
    const std::vector<std::string> errors = validate();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("too close to"), std::string::npos) << errors[0];
}

} // namespace
} // namespace gatewake
