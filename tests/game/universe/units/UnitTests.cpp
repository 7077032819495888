/*
 * Builds small units in memory and checks how they answer about facings, geometry, kind, names,
 * services, bounds and money. Most tests take a class from inline YAML, or none, and put a unit on
 * a template, where nothing ticks and no sector is needed. The tests for ticking and hull damage
 * use real game objects instead, add a DestructableUnit, set the class and then call Init before
 * touching health or ticking. Expected numbers such as the radius of 20 and the Mk2 series come
 * from that YAML, so a change there moves the results of several tests.
 */
#include "support/TestSupport.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/trade/UnitSeries.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitDebris.h"
#include "game/universe/units/UnitOutOfBoundsValidator.h"

#include "platform/core/Enum.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

namespace {

// Templates get no hooks, so a unit on one can be asked about its geometry and names without an engine or a sector.

Ref<UnitClass> MakeClass(std::string_view name, UnitType type = UnitType::Ship) {
    // Doubled braces become single ones in the YAML, {0} is the class name and {1} the name of the
    // enum value. The Mk2 child carries the series, so a class made as Hawk is shown as Mk2-Hawk.
    const Ref<GameObject> object = LoadYaml(Format(R"(
UnitClass: {{className: {0}, UnitType: {1}, DisplayData: ., UnitSeries: Mk2}}
UnitClassDisplayData: {{Radius: 20, ActiveUnitClassName: {0}Active}}
children:
  - {{name: Mk2, UnitSeries: {{}}}}
)",
                                                   name, EnumName(type)));
    return object->GetComponent<UnitClass>();
}

// A null class is allowed, and the facing and bearing tests use that since direction does not
// depend on a class. The template name Ship turns up again in the text form of the unit.
Ref<Unit> MakeUnit(UnitClass* unitClass, double yaw = 0) {
    const Ref<Unit> unit = GameObject::CreateTemplate("Ship")->AddComponent<Unit>();
    unit->SetUnitClass(unitClass);
    unit->GetTransform().SetRotation(Quat::Euler(0, yaw, 0));
    return unit;
}

// Sine goes to x and cosine to z, so 0 degrees lies on +z and 90 on +x: AtBearing(90) is about
// (10, 0, 0).
Vec3 AtBearing(double degrees, double distance = 10) {
    const double radians = degrees * 3.14159265358979323846 / 180;
    return Vec3{std::sin(radians), 0, std::cos(radians)} * distance;
}

} // namespace

// Facings are 60 degrees wide and the first is centred on the nose, so facing 0 runs from -30 up
// to but not including 30, and 1 from 30 up to 90. Facing 3 starts at 150 and crosses the 180 seam
// to end at -150, which belongs to 4.
TEST(UnitShieldFacing, EachBearingFallsInTheFacingThatStartsAtOrBeforeIt) {
    const Ref<Unit> unit = MakeUnit(nullptr);
    const struct {
        double bearing;
        int facing;
    } cases[] = {
        {0, 0},   {29.9, 0}, {30, 1},   {-30, 0}, {89.9, 1}, {90, 2},
        {150, 3}, {180, 3},  {-150, 4}, {-91, 4}, {-90, 5},  {-30.5, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unit->GetShieldIndex(AtBearing(c.bearing)), c.facing) << "bearing " << c.bearing;
}

// Just below -30 the facing comes from a tiny negative number, and adding the 6 facings to it can
// round to 6 in float, one past the last. Both 0 and 5 touch this edge, so the test checks the
// range and not one value.
TEST(UnitShieldFacing, APointAHairBeyondTheFrontLeftEdgeStillNamesOneOfTheSixFacings) {
    const Ref<Unit> unit = MakeUnit(nullptr);
    for (const double hair : {1e-5, 1e-6, 1e-7, 1e-9}) {
        const int facing = unit->GetShieldIndex(AtBearing(-30 - hair, 1000));
        EXPECT_GE(facing, 0) << hair;
        EXPECT_LE(facing, 5) << hair;
    }
}

TEST(UnitShieldFacing, FacingsTurnWithTheUnit) {
    // Turned to face +x, the unit has +x ahead and -z on its right.
    const Ref<Unit> unit = MakeUnit(nullptr, 90);
    // The heading of 90 is taken off the world bearing: -z is at 180 and so 90 to the right, which
    // starts facing 2, while +z is at 0 and so at -90, which starts facing 5.
    EXPECT_EQ(unit->GetShieldIndex(Vec3{10, 0, 0}), 0);
    EXPECT_EQ(unit->GetShieldIndex(Vec3{0, 0, -10}), 2);
    EXPECT_EQ(unit->GetShieldIndex(Vec3{-10, 0, 0}), 3);
    EXPECT_EQ(unit->GetShieldIndex(Vec3{0, 0, 10}), 5);
}

TEST(UnitGeometry, BearingsAreMeasuredFromPlusZTowardsPlusXAndRelativeToTheHeading) {
    EXPECT_NEAR(Unit::GetYBearing(Vec3{1, 0, 1}), 45, 1e-4);
    // With two points the bearing runs from the first to the second: the step is (-1, -5, 0), and
    // with the height left out that points straight along -x.
    EXPECT_NEAR(Unit::GetYBearing(Vec3{1, 5, 1}, Vec3{0, 0, 1}), -90, 1e-4);
    const Ref<Unit> unit = MakeUnit(nullptr, 90);
    EXPECT_NEAR(unit->GetLocalYBearingTo(Vec3{0, 0, 10}), -90, 1e-3);
    EXPECT_NEAR(unit->GetLocalYBearingTo(Vec3{0, 0, -10}), 90, 1e-3);
}

TEST(UnitGeometry, APointOverlapsWithinTheDisplayRadiusTimesTheMultiplier) {
    const Ref<Unit> unit = MakeUnit(MakeClass("Hawk").Get());
    // The class radius is 20 and the test is strict, so a point at exactly 20 is outside. A
    // multiplier of 2 moves the limit to 40 and lets 39 in.
    EXPECT_TRUE(unit->OverlapsPosition(Vec3{0, 0, 19.9}, 1));
    EXPECT_FALSE(unit->OverlapsPosition(Vec3{0, 0, 20}, 1));
    EXPECT_TRUE(unit->OverlapsPosition(Vec3{0, 0, 39}, 2));
}

TEST(UnitKinds, StationsGatesAndAsteroidsAreDiscoverableAndStatic) {
    const struct {
        UnitType type;
        bool discoverable;
    } cases[] = {
        {UnitType::Ship, false},    {UnitType::Station, true},          {UnitType::Cargo, false},
        {UnitType::JumpGate, true}, {UnitType::Asteroid, true},         {UnitType::Debris, false},
        {UnitType::Planet, false},  {UnitType::AsteroidCluster, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Unit::UnitTypeIsDiscoverable(c.type), c.discoverable) << static_cast<int>(c.type);
        // The type belongs to the class, so each case needs a class of its own to show that the
        // unit's answers agree with the static lookup.
        const Ref<Unit> unit = MakeUnit(MakeClass("Thing", c.type).Get());
        EXPECT_EQ(unit->IsDiscoverable(), c.discoverable);
        EXPECT_EQ(unit->IsStatic(), c.discoverable);
    }
    const Ref<Unit> marked = MakeUnit(MakeClass("Hawk").Get());
    // Ship is not a static type, so here the flag on the game object alone makes the unit static.
    marked->GetGameObject().SetStatic(true);
    EXPECT_TRUE(marked->IsStatic());
    // A static unit never reports a speed, and one without a body has none.
    EXPECT_EQ(marked->GetCurrentSpeed(), 0);
}

TEST(UnitNames, TheTextFormAndTheObjectNameCarryIdClassAndFaction) {
    const Ref<Unit> unit = MakeUnit(MakeClass("Hawk").Get());
    // The text form quotes the object's name, Ship, while the automatic name joins the id, series,
    // class and faction. A missing class or faction leaves a fixed word in its place, so the name
    // keeps its four parts.
    unit->UniqueId = 100007;
    EXPECT_EQ(unit->ToString(), "[Unit \"Ship\" ID:100007]");
    EXPECT_EQ(unit->GetClassAndSeriesName(false), "Mk2-Hawk");
    unit->AutoNameGameObject();
    EXPECT_EQ(unit->GetObjectName(), "unit_100007_Mk2-Hawk_No-faction");

    const Ref<Unit> bare = MakeUnit(nullptr);
    bare->UniqueId = 5;
    bare->AutoNameGameObject();
    EXPECT_EQ(bare->GetObjectName(), "unit_5_No_class_No-faction");
}

TEST(UnitActiveForm, TheTemplateNameComesFromTheDisplayData) {
    EXPECT_EQ(MakeUnit(MakeClass("Hawk").Get())->GetActiveUnitResourceName(), "HawkActive");
    // This class is given no display data and the last unit has no class at all, two separate gaps
    // the lookup must get across without failing.
    const Ref<UnitClass> plain = GameObject::CreateTemplate("Plain")->AddComponent<UnitClass>();
    EXPECT_EQ(MakeUnit(plain.Get())->GetActiveUnitResourceName(), "");
    EXPECT_EQ(MakeUnit(nullptr)->GetActiveUnitResourceName(), "");
}

TEST(UnitDebrisName, DebrisIsNamedAfterTheClassItCameFrom) {
    const Ref<Unit> unit = MakeUnit(MakeClass("Debris", UnitType::Debris).Get());
    const Ref<UnitDebris> debris = unit->GetGameObject().AddComponent<UnitDebris>();
    // The unit's own class is called Debris, yet that word does not stand in for the origin: with
    // no RelatedUnitClass the name starts with Ship. Setting the related class and calling
    // UpdateName again puts its series and class name there.
    debris->SetUnit(unit.Get());
    debris->UpdateName();
    EXPECT_EQ(unit->UnitName, "Ship Debris");
    debris->RelatedUnitClass = MakeClass("Hawk");
    debris->UpdateName();
    EXPECT_EQ(unit->UnitName, "Mk2-Hawk Debris");
}

TEST(UnitServices, TheComponentTraderIsTheOneTheUnitHasNow) {
    // The unit keeps what it found between frames; a trader that comes or goes must still count.
    const Ref<Unit> station = MakeUnit(nullptr);
    EXPECT_FALSE(station->HasComponentTrader());
    const Ref<UnitComponentTrader> trader = station->GetGameObject().AddComponent<UnitComponentTrader>();
    EXPECT_EQ(station->GetComponentTrader(), trader);
    // DestroyImmediate takes effect inside the test, with no frame in between, so an answer kept
    // from the line before would be stale here.
    DestroyImmediate(Ref<Component>(trader));
    EXPECT_FALSE(station->HasComponentTrader());
}

TEST(UnitBounds, TheBoundsAreOpenAndIgnoreTheHeight) {
    // A limit of 10 excludes 10 itself, in the negative direction too. The last point is about 14
    // from the centre in the plane and still inside, so x and z are each held to the limit and the
    // shape is a square, not a circle.
    EXPECT_FALSE(UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(10, Vec3{10, 0, 0}));
    EXPECT_FALSE(UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(10, Vec3{0, 0, -10}));
    EXPECT_TRUE(UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(10, Vec3{9.9, 500, -9.9}));
}

TEST(UnitTick, AKilledUnitWithoutAnExplosionGoesOnItsNextTickAndALivingOneStays) {
    const Ref<UnitClass> unitClass = MakeClass("Hawk");
    // Both units share one class and the same steps, which leaves the destroyed flag as the only
    // difference that can decide their fate.
    const auto spawn = [&](std::string name) {
        const Ref<GameObject> object = GameObject::Create(std::move(name));
        const Ref<Unit> unit = object->AddComponent<Unit>();
        object->AddComponent<DestructableUnit>();
        unit->SetUnitClass(unitClass.Get());
        unit->Init();
        return unit;
    };
    const Ref<Unit> wreck = spawn("Wreck");
    const Ref<Unit> survivor = spawn("Survivor");
    wreck->GetDestructable()->SetIsDestroyed(true);
    for (const Ref<Unit>& unit : {wreck, survivor})
        unit->Tick();
    // The removal asked for in Tick is carried out as frames run. A reference to a destroyed
    // object then tests false, which is how the wreck is seen to be gone.
    RunFrames();
    EXPECT_FALSE(wreck);
    EXPECT_TRUE(survivor);
}

TEST(UnitMoney, WithoutEconomySettingsAUnitIsWorthItsHullAtTheDefaultPriceAndNothingElse) {
    // BaseCost 10000 plus 100 hull points at 20 credits gives the 12000 expected below.
    const Ref<UnitClass> unitClass =
        LoadYaml("UnitClass: {className: Hawk, BaseCost: 10000, maxHealth: 100}")->GetComponent<UnitClass>();
    const Ref<Unit> unit = MakeUnit(unitClass.Get());
    // The default economy prices a hull point at 20 credits; a unit without holder has neither cargo nor components.
    for (const bool includeExtras : {false, true})
        EXPECT_EQ(unit->CalculateCurrentMoneyValue(includeExtras, includeExtras), 12000);

    // A damaged hull loses its repair at the same default prices: 40 points at 20 credits, times the class's 0.5.
    const Ref<GameObject> object = GameObject::Create("Damaged");
    const Ref<Unit> damaged = object->AddComponent<Unit>();
    object->AddComponent<DestructableUnit>();
    damaged->SetUnitClass(unitClass.Get());
    damaged->Init();
    // Health 60 out of 100 leaves 40 points to repair: 40 x 20 x 0.5 = 400, and 12000 - 400 =
    // 11600.
    damaged->GetDestructable()->SetCurrentHealth(60);
    EXPECT_EQ(damaged->GetDestructable()->GetHullRepairCost(), 400);
    EXPECT_EQ(damaged->CalculateCurrentMoneyValue(false, false), 11600);
}

} // namespace gatewake
