/*
 * Checks how a sector keeps its units and how a SceneTarget resolves to a place, using a sector
 * set up by hand without a running game. The helpers build a unit class with a type, a purpose and
 * a radius, then a unit of that class placed in the sector. From there the tests read the lists by
 * type, the station counts and the overlaps, or point a target at the unit and ask for its
 * position, sector and radius. Type and radius come from the unit's class, so a unit needs its
 * class before it joins a sector.
 */
#include "support/TestSupport.h"

#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

namespace {

// Serves two suites: the aliases after the class give the same fixture two names, so tests of unit
// lists and tests of targets are reported apart.
class SectorWithUnits : public testing::Test {
protected:
    void SetUp() override {
        sector = GameObject::Create("Alpha")->AddComponent<Sector>();
        sector->Name = "Alpha";
        sector->UniqueId = 1;
        // Init creates the lists by type. Until then GetUnitsByType returns null, so it has to run
        // before a unit joins.
        sector->Init();
    }

    Ref<UnitClass> MakeClass(UnitType type, StationPurpose purpose = StationPurpose::None, float radius = 10) {
        const Ref<GameObject> object = GameObject::Create("Class");
        const Ref<UnitClass> unitClass = object->AddComponent<UnitClass>();
        const Ref<UnitClassDisplayData> display = object->AddComponent<UnitClassDisplayData>();
        display->Radius = radius;
        unitClass->DisplayData = display;
        unitClass->unitType = type;
        unitClass->stationPurpose = purpose;
        return unitClass;
    }

    // The class is set before the sector, so the type is known when the sector files the unit in a
    // list. A null sector leaves the unit outside any.
    Ref<Unit> MakeUnit(UnitClass& unitClass, Sector* in, const Vec3& position = {}) {
        const Ref<Unit> unit = GameObject::Create("Unit")->AddComponent<Unit>();
        unit->SetUnitClass(&unitClass);
        unit->GetTransform().SetPosition(position);
        unit->SetSector(in);
        return unit;
    }

    Ref<Sector> sector;
};

using SectorUnits = SectorWithUnits;
using SceneTargets = SectorWithUnits;

TEST_F(SectorUnits, UnitsAreListedByTheirTypeAndLeaveTheListWithTheSector) {
    const Ref<UnitClass> shipClass = MakeClass(UnitType::Ship);
    const Ref<UnitClass> planetClass = MakeClass(UnitType::Planet);
    const Ref<Unit> first = MakeUnit(*shipClass, sector.Get());
    const Ref<Unit> second = MakeUnit(*shipClass, sector.Get());
    MakeUnit(*planetClass, sector.Get());

    // Ships are listed in the order they joined, and the planet does not appear among them.
    EXPECT_THAT(*sector->GetUnitsByType(UnitType::Ship), testing::ElementsAre(first, second));
    EXPECT_TRUE(SectorExtensions::HasPlanets(*sector));
    EXPECT_FALSE(SectorExtensions::HasAsteroidClusters(*sector));
    // Joining a sector also makes the unit's object a child of the sector's object.
    EXPECT_EQ(first->GetGameObject().GetParent(), &sector->GetGameObject());

    first->SetSector(nullptr);
    EXPECT_THAT(*sector->GetUnitsByType(UnitType::Ship), testing::ElementsAre(second));
    EXPECT_EQ(SectorExtensions::GetValidShipCount(*sector), 1);
}

TEST_F(SectorUnits, AShipThatEndsLeavesTheListAndASectorEndsWithItsShipsWithoutMovingThemOut) {
    // A ship with a component holder finds its parent through the holder.
    const Ref<UnitClass> shipClass = MakeClass(UnitType::Ship);
    const Ref<Unit> ship = MakeUnit(*shipClass, sector.Get());
    ship->GetGameObject().AddComponent<CargoBayComponent>();
    ship->GetGameObject().AddComponent<UnitComponentHolder>();
    ship->Init();
    ASSERT_EQ(ship->GetGameObject().GetParent(), &sector->GetGameObject());
    const Ref<Unit> second = MakeUnit(*shipClass, sector.Get());
    second->GetGameObject().AddComponent<CargoBayComponent>();
    second->GetGameObject().AddComponent<UnitComponentHolder>();
    second->Init();

    // A ship that ends on its own leaves the sector's list.
    Destroy(Ref<GameObject>(&second->GetGameObject()));
    // Destroy takes effect as the frames run, so the list is read only afterwards.
    RunFrames();
    EXPECT_THAT(*sector->GetUnitsByType(UnitType::Ship), testing::ElementsAre(ship));

    // The ship is a child of the sector's object and ends with it. Its reference then tests false.
    Destroy(Ref<GameObject>(&sector->GetGameObject()));
    RunFrames();
    EXPECT_FALSE(ship);
}

TEST_F(SectorUnits, StationPurposesAreCountedByTheirWholeValue) {
    const Ref<UnitClass> refinery = MakeClass(UnitType::Station, StationPurpose::Refinery);
    const Ref<UnitClass> tradingRefinery =
        MakeClass(UnitType::Station, StationPurpose::Refinery | StationPurpose::TradeStation);
    MakeUnit(*refinery, sector.Get());
    MakeUnit(*tradingRefinery, sector.Get());
    MakeUnit(*tradingRefinery, sector.Get());

    // The purposes are flags, but a station is counted only where its whole value matches. All
    // three stations have the Refinery flag, yet just one is nothing else, and no station is a
    // TradeStation alone, so the counts are 1, 2 and 0.
    EXPECT_EQ(sector->GetCountOfStationPurpose(StationPurpose::Refinery), 1);
    EXPECT_EQ(sector->GetCountOfStationPurpose(StationPurpose::Refinery | StationPurpose::TradeStation), 2);
    EXPECT_EQ(sector->GetCountOfStationPurpose(StationPurpose::TradeStation), 0);
}

TEST_F(SectorUnits, OverlapsAreMeasuredAgainstTheDisplayRadiiAndOnlyTheFreeUnitMoves) {
    const Ref<UnitClass> shipClass = MakeClass(UnitType::Ship, StationPurpose::None, 10);
    const Ref<UnitClass> stationClass = MakeClass(UnitType::Station, StationPurpose::None, 30);
    const Ref<Unit> ship = MakeUnit(*shipClass, sector.Get(), {25, 0, 0});
    const Ref<Unit> station = MakeUnit(*stationClass, sector.Get(), {0, 0, 0});

    float dist = 0;
    // The ship's centre at 25 is 15 from the point at 40. Its radius 10 plus an area of 6 gives
    // 16, which overlaps, while 10 plus 5 gives exactly 15, and touching does not count. The
    // distance returned runs from centre to centre.
    EXPECT_TRUE(Sector::UnitIntersectsArea(*ship, {40, 0, 0}, 6, dist));
    EXPECT_FLOAT_EQ(dist, 15);
    EXPECT_FALSE(Sector::UnitIntersectsArea(*ship, {40, 0, 0}, 5, dist));

    // The first unit moves and the second stays. The centres are 25 apart and the radii add up to
    // 40, so the ship is pushed along x, away from the station, by 16.5.
    Sector::SeparateUnit(*ship, *station);
    // 15 units of overlap, moved a tenth further.
    EXPECT_THAT(ship->GetTransform().GetPosition(), IsNear(Vec3(41.5, 0, 0), 1e-4));
    EXPECT_THAT(station->GetTransform().GetPosition(), IsNear(Vec3(0, 0, 0), 1e-9));

    // With 40 passed, the sum of the two radii, there is nothing to separate and the ship stays at
    // 41.5.
    Sector::SeparateUnit(*ship, *station, 40);
    EXPECT_THAT(ship->GetTransform().GetPosition(), IsNear(Vec3(41.5, 0, 0), 1e-4));
    // Both centres now coincide, so no direction leads from one to the other, and the ship stays
    // where it is.
    ship->GetTransform().SetPosition({});
    Sector::SeparateUnit(*ship, *station, 0);
    EXPECT_THAT(ship->GetTransform().GetPosition(), IsNear(Vec3(0, 0, 0), 1e-9));
}

TEST_F(SceneTargets, AUnitTargetFollowsTheUnitAndAPositionTargetStaysPut) {
    const Ref<UnitClass> shipClass = MakeClass(UnitType::Ship, StationPurpose::None, 12);
    const Ref<Unit> ship = MakeUnit(*shipClass, sector.Get(), {100, 0, 0});
    SceneTarget target;
    target.HadSceneObject = true;
    target.TargetUnit = ship;
    target.RelativeTargetPosition = {0, 0, 10};
    // The turn comes after the target was filled in, which shows that the position is worked out
    // on request. A quarter turn about y carries the offset of 10 from z to x, so 100 becomes 110.
    ship->GetTransform().SetRotation(Quat::Euler(0, 90, 0));

    EXPECT_THAT(target.GetTargetPosition(), IsNear(Vec3(110, 0, 0), 1e-6));
    // The target's own sector field was left unset, so this answer comes from the unit.
    EXPECT_EQ(target.GetTargetSector(), sector);
    EXPECT_FLOAT_EQ(target.GetTargetRadius(), 12);

    // A target without a unit needs a sector to be valid, as a position alone does not say where
    // it lies. It has radius 0 and never counts as moving.
    SceneTarget place;
    place.Position = {1, 2, 3};
    EXPECT_FALSE(place.IsValid());
    place.sector = sector;
    EXPECT_TRUE(place.IsValid());
    EXPECT_FALSE(place.IsMovingTarget());
    EXPECT_FLOAT_EQ(place.GetTargetRadius(), 0);
}

TEST_F(SceneTargets, StationsAndShipsWithoutAPilotDoNotMoveByThemselves) {
    const Ref<Unit> station = MakeUnit(*MakeClass(UnitType::Station), sector.Get());
    const Ref<Unit> ship = MakeUnit(*MakeClass(UnitType::Ship), sector.Get());
    const Ref<Unit> pod = MakeUnit(*MakeClass(UnitType::Cargo), sector.Get());
    SceneTarget target;

    target.TargetUnit = station;
    EXPECT_FALSE(target.IsMovingTarget());
    target.TargetUnit = ship;
    EXPECT_FALSE(target.IsMovingTarget());
    // A cargo pod counts as moving although nobody flies it, since it can drift. A ship needs a
    // pilot for that, and a station does not count at all.
    target.TargetUnit = pod;
    EXPECT_TRUE(target.IsMovingTarget());
}

TEST_F(SceneTargets, ATargetMadeForAnObjectIsInvalidOnceTheObjectIsGone) {
    const Ref<Unit> ship = MakeUnit(*MakeClass(UnitType::Ship), sector.Get());
    SceneTarget target;
    // This flag tells a target that lost its unit from one that was only ever a position. Without
    // it, the sector set below would be enough to make the target valid after the ship is gone.
    target.HadSceneObject = true;
    target.TargetUnit = ship;
    target.sector = sector;

    DestroyImmediate(ship->GetGameObject());
    EXPECT_FALSE(target.IsValid());
    // With the unit gone, the sector falls back to the one stored in the target.
    EXPECT_EQ(target.GetTargetSector(), sector);
}

} // namespace

} // namespace gatewake
