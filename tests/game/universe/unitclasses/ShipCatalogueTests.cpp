/*
 * Loads the unit classes from the mounted content, keeps the ships and holds them to rules that
 * concern the whole set or several assets at once: ids and purposes, the maker behind each model,
 * and flight figures, collider and in-sector form. Each test mounts the content before it asks for
 * the ships, because the helpers load through Resources. Checks that later lines depend on are
 * assertions that end the test, while the others carry the ship's name and let the loop go on to
 * the next ship.
 */
#include "support/TestSupport.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/UnitAvoidBounds.h"
#include "game/combat/damage/UnitDamageParticlesInfo.h"
#include "game/combat/effects/UnitThruster.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/HullTargetPosition.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/content/Yaml.h"
#include "platform/physics/Collider.h"

#include <fstream>
#include <set>
#include <sstream>

namespace gatewake {

namespace {

// Chooses by unit type, so other kinds of unit in the same folder are passed over.
std::vector<Ref<UnitClass>> ships() {
    std::vector<Ref<UnitClass>> found;
    for (const Ref<UnitClass>& unitClass : Resources::LoadAll<UnitClass>("Prefabs/WorldData/UnitClasses"))
        if (unitClass->unitType == UnitType::Ship)
            found.push_back(unitClass);
    return found;
}

// Top speed is where thrust and drag balance: an engine of power 200 in a ship of drag 0.5 and
// mass 10 gives 200 / 0.5 / 10 = 40. Only bays directly under the prefab's root are searched, and
// the first that holds an engine decides. The ship must have its UnitPrefab.
float speedOf(const UnitClass& ship) {
    for (const Ref<ComponentBay>& bay : ship.UnitPrefab->GetGameObject().GetComponentsInDirectChildren<ComponentBay>())
        if (const auto* engine = dynamic_cast<const UnitEngineClass*>(bay->InitialComponentClass.Get()))
            return engine->EnginePower / ship.Drag / ship.Mass;
    // Without an engine the speed is 0, which fails the lower bound of 20 in the flight test.
    return 0;
}

} // namespace

TEST(ShipCatalogue, HasThirtyShipsWithFinalIdsThatCoverEveryPurpose) {
    MountContent();
    const std::vector<Ref<UnitClass>> catalogue = ships();
    ASSERT_EQ(catalogue.size(), 30u);
    // A set drops repeats, so two ships with one id leave it short of 30 entries, which the count
    // of ships alone would not show.
    std::set<int> ids;
    int purposes = 0;
    for (const Ref<UnitClass>& ship : catalogue) {
        ids.insert(ship->UniqueID);
        purposes |= static_cast<int>(ship->GetPurposes());
    }
    EXPECT_EQ(ids, (std::set<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                  16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    // Seven purposes of one bit each add up to 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127, so each needs
    // at least one ship that serves it.
    EXPECT_EQ(purposes, 127);
}

// Every ship names its maker on the information screens: the builder of the family whose shape its model takes.
TEST(ShipCatalogue, EveryShipNamesTheMakerWhoseFamilyItsModelTakes) {
    MountContent();
    for (const Ref<UnitClass>& ship : ships()) {
        SCOPED_TRACE(ship->GetObjectName());
        ASSERT_TRUE(ship->Manufacturer);
        EXPECT_FALSE(ship->Manufacturer->Name.empty());
        EXPECT_FALSE(ship->Manufacturer->ShortName.empty());
        const std::string modelFile = "Models/Ships/" + ship->GetActiveUnitClassName() + ".yaml";
        std::ifstream file(Resources::GetDefaultFolder() / modelFile);
        std::stringstream text;
        text << file.rdbuf();
        const DataNode model = Yaml::Parse(text.str(), std::make_shared<const std::string>(modelFile));
        const DataNode* family = model.Find("base");
        ASSERT_TRUE(family && family->text.starts_with("Models/Makers/")) << modelFile << " takes no maker's shape";
        // Without its leading Models/, the base is also the path of the maker's faction:
        // Models/Makers/X leads to Prefabs/WorldData/Factions/Makers/X.
        EXPECT_EQ(ship->Manufacturer, Resources::Load<Faction>("Prefabs/WorldData/Factions/" +
                                                               family->text.substr(std::string("Models/").size())));
    }
}

// Every ship flies at a speed and turn rate the pilots can use, has one collider on its unit, and an in-sector form
// whose aim points lie inside that collider, whose thrusters have a rate for every particle template and which has
// spots for smoke and fire and asks other ships to keep clear of its hull.
TEST(ShipCatalogue, EveryShipFliesAndShowsWithinTheScaleThatTheAiExpects) {
    MountContent();
    for (const Ref<UnitClass>& ship : ships()) {
        const std::string name = ship->GetObjectName();
        // Both are dereferenced below, the prefab also inside speedOf, so the test stops here when
        // one is unset.
        ASSERT_TRUE(ship->UnitPrefab && ship->DisplayData) << name;
        const float radius = ship->DisplayData->Radius;
        const float speed = speedOf(*ship);
        EXPECT_GE(speed, 20) << name;
        EXPECT_LE(speed, 60) << name;
        EXPECT_GE(ship->GetTurnRate(), 18) << name;
        EXPECT_LE(ship->GetTurnRate(), 90) << name;
        EXPECT_GE(ship->GetMaxHealth(), 100) << name;

        const GameObject& unit = ship->UnitPrefab->GetGameObject();
        const std::vector<Ref<Collider>> colliders = unit.GetComponentsInChildren<Collider>(Inactive::Include);
        // Inactive children are searched too, so a second collider fails the test even when it is
        // switched off. The one that remains must be a sphere on the unit's root object, not on a
        // child.
        ASSERT_EQ(colliders.size(), 1u) << name;
        const auto* sphere = dynamic_cast<const SphereCollider*>(colliders[0].Get());
        ASSERT_TRUE(sphere && &sphere->GetGameObject() == &unit) << name;
        EXPECT_FLOAT_EQ(sphere->GetRadius(), radius) << name;

        const Ref<ActiveUnit> form =
            Resources::Load<ActiveUnit>("Prefabs/WorldData/ActiveUnits/" + ship->GetActiveUnitClassName());
        ASSERT_TRUE(form) << name;
        const GameObject& object = form->GetGameObject();
        // Aim points are taken from direct children only, so the length of a local position is
        // already the distance from the form's centre and can be held against the radius.
        const std::vector<Ref<HullTargetPosition>> aims = object.GetComponentsInDirectChildren<HullTargetPosition>();
        EXPECT_GE(aims.size(), 4u) << name;
        for (const Ref<HullTargetPosition>& aim : aims)
            EXPECT_LT(aim->GetTransform().GetLocalPosition().Length(), radius) << name;
        const std::vector<Ref<UnitThruster>> thrusters =
            object.GetComponentsInChildren<UnitThruster>(Inactive::Include);
        // The loop below would pass over an empty list without a word, so a form without thrusters
        // is caught here.
        EXPECT_FALSE(thrusters.empty()) << name;
        for (const Ref<UnitThruster>& thruster : thrusters)
            EXPECT_EQ(thruster->MinEmissionRates.size(), thruster->ParticleSystemPrefabs.size()) << name;
        EXPECT_EQ(object.GetComponentsInChildren<UnitDamageParticlesInfo>(Inactive::Include).size(), 4u) << name;
        // Two ships meeting head-on turn aside only when one asks the other for room, so every hull asks.
        EXPECT_EQ(object.GetComponentsInChildren<UnitAvoidBounds>(Inactive::Include).size(), 1u) << name;
    }
}

} // namespace gatewake
