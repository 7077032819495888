/*
 * Checks what the engine does with news from the world: whom it credits with a kill, and which new
 * stations may be announced to the player. Ships get their faction through their pilots and
 * stations get it directly, and the tests change one property at a time to show which of them
 * decides the answer.
 */
#include "game/engine/core/EngineTestWorld.h"

#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

namespace gatewake {
namespace {

/// Two piloted ships of their own factions.
class EngineNotificationsTest : public EngineTestWorld {
protected:
    struct Ship {
        Ref<Unit> unit;
        Ref<Person> pilot;
    };

    Ship makeShip(const std::string& name, Faction* faction) {
        const Ref<GameObject> object = GameObject::Create(name, root);
        Ship ship{object->AddComponent<Unit>(), GameObject::Create(name + " pilot", root)->AddComponent<Person>()};
        object->AddComponent<UnitComponentHolder>()->Init();
        // The faction goes to the pilot before the pilot takes the ship; the unit itself is not
        // handed one here.
        ship.pilot->SetFaction(faction);
        ship.unit->GetComponents()->SetPilot(ship.pilot.Get());
        return ship;
    }

    // These initialisers run when the fixture is constructed, before SetUp, so they rely on root
    // being ready by then.
    Ref<Faction> red = GameObject::Create("Red", root)->AddComponent<Faction>();
    Ref<Faction> blue = GameObject::Create("Blue", root)->AddComponent<Faction>();
};

TEST_F(EngineNotificationsTest, AKillCountsForThePilotOnlyAgainstAnotherFaction) {
    const Ship hunter = makeShip("Hunter", red.Get());
    const Ship enemy = makeShip("Enemy", blue.Get());
    const Ship friendly = makeShip("Friendly", red.Get());
    int raised = 0;
    engine->UnitKilled.Subscribe(*root, [&](EngineWQD&, Unit&, Ref<Unit>, Ref<Faction>) { ++raised; });

    engine->NotifyUnitKilled(*enemy.unit, hunter.unit.Get(), red.Get());
    // Victim and killer are both red, so the pilot's count stays at 1, yet the event is still
    // raised and reaches 2.
    engine->NotifyUnitKilled(*friendly.unit, hunter.unit.Get(), red.Get());
    EXPECT_EQ(hunter.pilot->Kills, 1);
    EXPECT_EQ(raised, 2);
}

TEST_F(EngineNotificationsTest, OnlyAnotherFactionsCivilianStationMayAnnounceItself) {
    // The player is red, so a red station is the player's own faction's and a blue one is
    // another's.
    person->SetFaction(red.Get());
    const Ref<UnitClass> tradeStation = GameObject::Create("Trade", root)->AddComponent<UnitClass>();
    tradeStation->HullType = ShipHullType::Station;
    tradeStation->unitType = UnitType::Station;
    tradeStation->stationPurpose = StationPurpose::TradeStation;
    const Ref<UnitClass> defence = GameObject::Create("Defence", root)->AddComponent<UnitClass>();
    defence->HullType = ShipHullType::Station;
    defence->unitType = UnitType::Station;
    // The purpose is the one property in which this class differs from the trade station, so the
    // refusal of the blue defence station below rests on it.
    defence->stationPurpose = StationPurpose::Defence;

    const auto station = [&](UnitClass& unitClass, Faction& faction) {
        const Ref<Unit> unit = GameObject::Create(unitClass.GetObjectName() + " station", root)->AddComponent<Unit>();
        unit->SetUnitClass(&unitClass);
        unit->SetFaction(&faction);
        return unit;
    };
    EXPECT_TRUE(engine->CanSendPlayNotificationForNewStation(*station(*tradeStation, *blue)));
    EXPECT_FALSE(engine->CanSendPlayNotificationForNewStation(*station(*tradeStation, *red)));
    EXPECT_FALSE(engine->CanSendPlayNotificationForNewStation(*station(*defence, *blue)));
}

} // namespace
} // namespace gatewake
