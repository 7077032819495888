/*
 * Places stations in a small world of joined sectors and checks where WorldStationSeeder puts
 * them, how it weighs sectors, and how many and which stations it allows a faction. The fixture
 * supplies station classes, factions with an AI, and owned stations, and each test then changes
 * the one setting it is about. Positions are drawn at random, so the tests check distances and
 * bands over repeated draws and not exact points.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/worldgen/WorldStationSeeder.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace gatewake {
namespace {

class WorldStationSeederTest : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        // The base SetUp must run first, since it provides the home sector that is joined to this
        // one.
        far = AddSector("Far", 16000);
        Join(*home, *far);
    }

    // Each call makes a new class, so a test can change the radius of one without touching another
    // of the same purpose. The cost of 100000 is what the credits in the building test are
    // measured against.
    Ref<UnitClass> stationOf(StationPurpose purpose) {
        const Ref<UnitClass> unitClass = MakeClass(UnitType::Station);
        unitClass->stationPurpose = purpose;
        unitClass->SaleCost = 100000;
        return unitClass;
    }

    /// A faction with an AI and a type definition that allows every purpose.
    Ref<Faction> aiFaction(FactionType type) {
        const Ref<Faction> faction = makeFaction("Faction");
        faction->factionType = type;
        faction->CreateAISettingsIfNull();
        // The AI sits on a child object of the faction and needs both links: the faction is told
        // of its AI here, and the AI is given the type definition once its list is filled.
        const Ref<FactionAIBase> ai = GameObject::Create("AI", faction->GetGameObject())->AddComponent<FactionAIBase>();
        faction->SetFactionAI(ai.Get());
        info = GameObject::Create("Info")->AddComponent<FactionTypeInfo>();
        info->factionType = type;
        for (const StationPurpose purpose :
             {StationPurpose::Refinery, StationPurpose::TradeStation, StationPurpose::Factory, StationPurpose::Shipyard,
              StationPurpose::Equipment, StationPurpose::Repair, StationPurpose::Defence, StationPurpose::Lab})
            info->AllowableStationPurposes.push_back(purpose);
        ai->SetFactionTypeInfo(info.Get());
        return faction;
    }

    Ref<Unit> ownedStation(Faction& faction, StationPurpose purpose, Sector& sector, const Vec3& localPosition) {
        const Ref<Unit> station = addUnit(*stationOf(purpose), sector, localPosition);
        station->SetFaction(&faction);
        return station;
    }

    // Height is dropped from both points, so a station set above or below the plane does not upset
    // the expected distance.
    static double horizontalDistance(const Vec3& a, const Vec3& b) {
        return Distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z));
    }

    Ref<Sector> far;
    // Belongs to the faction made by the latest aiFaction call; a second call replaces it, so a
    // test that edits the allowed purposes must do so before making another faction.
    Ref<FactionTypeInfo> info;
};

TEST_F(WorldStationSeederTest, ABanditStationStandsBesideItsOwnStationOnlyInTheChosenSectorElseAtTheEdge) {
    const Ref<Faction> bandit = aiFaction(FactionType::Bandit);
    const Ref<Unit> station = ownedStation(*bandit, StationPurpose::TradeStation, *home, {500, 0, 0});
    const Ref<UnitClass> shipyard = stationOf(StationPurpose::Shipyard);
    for (int i = 0; i < 10; ++i) {
        // Only the distance is fixed, at 270 from the trade station's centre; the direction is
        // left open, hence the ten rounds.
        const Vec3 beside = WorldStationSeeder::GetNewStationPositionForBandits(*shipyard, *home, *bandit);
        // The clearance between the two hulls, each of the default radius.
        EXPECT_NEAR(horizontalDistance(beside, station->GetTransform().GetPosition()), 10 + 250 + 10, 1e-3);
        // The station at home must not pull a station of the far sector out of it.
        const Vec3 elsewhere = WorldStationSeeder::GetNewStationPositionForBandits(*shipyard, *far, *bandit);
        const double fromCentre = horizontalDistance(elsewhere, far->GetTransform().GetPosition());
        // With no station of its own in the far sector the bandit falls back to the edge, a ring
        // from 5100 to 5550 from the centre.
        EXPECT_GE(fromCentre, 1.7 * 3000 - 1e-3);
        EXPECT_LE(fromCentre, 1.85 * 3000 + 1e-3);
    }
    // A trade station does not stand beside another trade station.
    const Vec3 edge =
        WorldStationSeeder::GetNewStationPositionForBandits(*stationOf(StationPurpose::TradeStation), *home, *bandit);
    EXPECT_GE(horizontalDistance(edge, home->GetTransform().GetPosition()), 1.7 * 3000 - 1e-3);
}

TEST_F(WorldStationSeederTest, ANewStationKeepsTheClearanceFromEitherCentre) {
    // Small stations 700 apart leave room between them for a larger one only where it keeps the clearance from its
    // own centre to their hulls and from their centres to its hull, as the stations' distance check measures.
    controller->NonOVerlappingUnitsMask = LayerMask::All;
    const Ref<UnitClass> small = stationOf(StationPurpose::Repair);
    // The radius of the class and that of the collider added below must agree, since the expected
    // distances are worked out from this one number.
    small->DisplayData->Radius = 66;
    std::vector<Vec3> centres;
    // Nine steps each way give 81 stations. The middle of a grid square is about 495 from its four
    // corners, so there is room for a newcomer that must stay 345 away.
    for (int x = -2800; x <= 2800; x += 700)
        for (int z = -2800; z <= 2800; z += 700) {
            const Ref<Unit> station = addUnit(*small, *home, Vec3(x, 0, z));
            station->GetGameObject().AddComponent<SphereCollider>()->SetRadius(66);
            centres.push_back(station->GetTransform().GetPosition());
        }
    const Ref<Faction> trader = aiFaction(FactionType::Trader);
    const Ref<UnitClass> large = stationOf(StationPurpose::Factory);
    large->DisplayData->Radius = 95;
    // A fixed seed makes the 60 draws the same on each run; one draw could miss a bad spot by
    // luck.
    Random::Shared().Seed(3);
    for (int i = 0; i < 60; ++i) {
        const std::optional<Vec3> position = WorldStationSeeder::GetNewStationPosition(*large, *home, *trader);
        // No position may come back at all, so this must stop the test before the value is read.
        ASSERT_TRUE(position);
        for (const Vec3& centre : centres) {
            const double apart = Distance(*position, centre);
            // This asks for 66 + 250 = 316 between centres and the next check for 95 + 250 = 345,
            // so with a larger newcomer the second is the stricter one.
            ASSERT_GE(apart - 66, 250) << "its centre within the clearance of a neighbour's hull";
            ASSERT_GE(apart - 95, 250) << "a neighbour's centre within the clearance of its hull";
        }
    }
    // A bandit station beside its own keeps the clearance between the two hulls.
    const Ref<Faction> bandit = aiFaction(FactionType::Bandit);
    const Ref<Unit> hub = ownedStation(*bandit, StationPurpose::TradeStation, *far, {0, 0, 0});
    // The hub's class was made for it alone, so its radius can still be changed here without
    // altering the small stations.
    hub->GetUnitClass()->DisplayData->Radius = 80;
    const Vec3 beside = WorldStationSeeder::GetNewStationPositionForBandits(*large, *far, *bandit);
    // The hulls and the clearance add up to 80 + 250 + 95 = 425 between the centres.
    EXPECT_NEAR(horizontalDistance(beside, hub->GetTransform().GetPosition()), 80 + 250 + 95, 1e-3);
}

TEST_F(WorldStationSeederTest, TheDirectionOfAGateIsTakenFromTheSectorsCentre) {
    // The far sector's gate lies 3000 toward home, at x 13000.
    const Vec3 centre = far->GetTransform().GetPosition();
    // The gate lies straight along negative x from the centre, and this point is about 11 degrees
    // off that line, well inside 30.
    EXPECT_TRUE(WorldStationSeeder::SectorPositionWithinAngleOfWormhole(*far, centre + Vec3(-5000, 0, 1000), 30));
    // Seen from the world's origin this point lies within a few degrees of the gate; from the sector it is square to
    // it.
    EXPECT_FALSE(WorldStationSeeder::SectorPositionWithinAngleOfWormhole(*far, centre + Vec3(0, 0, -5000), 30));
    // This point is directly opposite the gate, 180 degrees away.
    EXPECT_FALSE(WorldStationSeeder::SectorPositionWithinAngleOfWormhole(*far, centre + Vec3(5000, 0, 0), 30));
}

TEST_F(WorldStationSeederTest, ASectorFromWhichHomeCannotBeReachedWeighsLeast) {
    // The island is never joined to another sector, so no route leads from it to home.
    const Ref<Sector> island = AddSector("Island", 32000);
    const Ref<UnitClass> factory = stationOf(StationPurpose::Factory);
    for (const FactionType type : {FactionType::Trader, FactionType::Bandit}) {
        const Ref<Faction> faction = aiFaction(type);
        // The home sector is set by hand, because the weights below are measured from it.
        faction->GetFactionAI()->HomeSector = home;
        const float atHome = WorldStationSeeder::GetSectorSpawnPriority(*home, *faction, *factory);
        EXPECT_GE(atHome, 10);
        EXPECT_LE(atHome, 11);
        const float oneJump = WorldStationSeeder::GetSectorSpawnPriority(*far, *faction, *factory);
        EXPECT_LT(oneJump, atHome);
        // Both kinds of faction must give exactly 1 here, while home scores between 10 and 11 and
        // a sector one jump away scores less than home.
        EXPECT_FLOAT_EQ(WorldStationSeeder::GetSectorSpawnPriority(*island, *faction, *factory), 1);
    }
}

TEST_F(WorldStationSeederTest, TheCountsPerFactionTypeFollowTheSectorsAndWhatTheyHold) {
    AddSector("Third", 32000);
    const struct {
        StationPurpose purpose;
        // The maximum stands before the minimum in each row, so a shipyard has at most 3 and at
        // least 1. The two are worked out apart: a refinery has a maximum of 0 and still a minimum
        // of 1.
        int max;
        int min;
    } cases[] = {
        // Neither clusters nor planets: no refinery and no trade station may stand anywhere.
        {StationPurpose::Refinery, 0, 1}, {StationPurpose::TradeStation, 0, 1}, {StationPurpose::Factory, 6, 0},
        {StationPurpose::Shipyard, 3, 1}, {StationPurpose::Lab, 3, 0},          {StationPurpose::Equipment, 2, 2},
        {StationPurpose::Repair, 2, 1},
    };
    for (const auto& c : cases) {
        const Ref<UnitClass> unitClass = stationOf(c.purpose);
        EXPECT_EQ(WorldStationSeeder::GetFactionTypeMaxCountOfUnitClass(*engine, *unitClass, FactionType::Trader),
                  c.max)
            << EnumName(c.purpose);
        // The minimum takes no faction type, unlike the maximum, which is asked for traders here.
        EXPECT_EQ(WorldStationSeeder::GetMinCountOfUnitClass(*engine, *unitClass), c.min) << EnumName(c.purpose);
    }
}

TEST_F(WorldStationSeederTest, AFactionMayBuildOnlyWhatItsKindAllowsAndWhatItsFleetCanKeep) {
    const Ref<UnitClass> factory = stationOf(StationPurpose::Factory);
    const Ref<UnitClass> lab = stationOf(StationPurpose::Lab);
    const Ref<Faction> faction = aiFaction(FactionType::Trader);
    faction->AISettings->PreferenceToBuildStations = 1; // two ships a station
    faction->SetCredits(1000000);
    faction->Virtue = 0.5f;
    // The last argument decides whether credits count: a million covers the cost of 100000, and
    // further down 50000 fails with true but passes with false.
    EXPECT_TRUE(WorldStationSeeder::CanFactionHaveStation(*faction, *factory, true));
    EXPECT_FALSE(WorldStationSeeder::CanFactionHaveStation(*faction, *lab, true)) << "too virtuous for a lab";
    faction->SetCredits(50000);
    EXPECT_FALSE(WorldStationSeeder::CanFactionHaveStation(*faction, *factory, true));
    EXPECT_TRUE(WorldStationSeeder::CanFactionHaveStation(*faction, *factory, false));

    // With one station it needs more ships than the ratio before a second.
    ownedStation(*faction, StationPurpose::TradeStation, *home, {});
    // Credits are left out of this check, so the refusal comes from the fleet: one station and no
    // ships.
    EXPECT_FALSE(WorldStationSeeder::CanFactionHaveStation(*faction, *factory, false));
    const Ref<UnitClass> shipClass = MakeClass(UnitType::Ship);
    // Three ships are one more than the two that a single station calls for, which is enough for
    // the second station.
    for (int i = 0; i < 3; ++i)
        addUnit(*shipClass, *home)->SetFaction(faction.Get());
    EXPECT_TRUE(WorldStationSeeder::CanFactionHaveStation(*faction, *factory, false));

    // The type definition is edited in place, so the faction's AI sees the shorter list at once.
    std::erase(info->AllowableStationPurposes, StationPurpose::Factory);
    EXPECT_FALSE(WorldStationSeeder::CanFactionHaveStation(*faction, *factory, false));
    faction->AISettings->PreferSingleShip = true;
    // Repair is still among the allowed purposes, so this refusal does not come from the purpose
    // removed above.
    EXPECT_FALSE(WorldStationSeeder::CanFactionHaveStation(*faction, *stationOf(StationPurpose::Repair), false));
}

} // namespace
} // namespace gatewake
