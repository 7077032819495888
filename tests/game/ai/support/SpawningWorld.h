#pragma once

#include "game/universe/support/Universe.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/groups/PlayerAutopilotCachedGroupController.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace gatewake {

/// The warnings and errors written while it exists. Errors still reach the test's own check.
class LogRecorder {
public:
    LogRecorder() {
        outer = Log::SetSink([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Warning)
                warnings.push_back(message);
            if (level == LogLevel::Error)
                errors.push_back(message);
            if (outer)
                outer(level, message);
        });
    }
    LogRecorder(const LogRecorder&) = delete;
    ~LogRecorder() { Log::SetSink(outer); }

    bool HasWarning(const std::string& text) const {
        for (const std::string& warning : warnings)
            if (warning.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Log::Sink outer;
};

/// A home sector with a player of the guild, the engine's wingmen templates, its fleet and autopilot registries, and
/// ship classes whose templates carry a unit and a component holder.
class SpawningWorld : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        // Spawned units take ids from the start of the range.
        nextUnitId = Unit::FirstUniqueId + 50000;
        home = AddSector("Home", 0);
        guild = GameObject::Create("Guild")->AddComponent<Faction>();
        guild->Init();
        const Ref<GameObject> playerObject = GameObject::Create("Player");
        playerPerson = playerObject->AddComponent<Person>();
        playerPerson->SetFaction(guild.Get());
        player = playerObject->AddComponent<GamePlayer>();
        engine->SetLocalPlayer(player);

        groupTemplate = MakeGroupTemplate("Wingmen");
        pilotTemplate = MakePilotTemplate("Wingman");
        engine->WingmenGroupTemplate = groupTemplate;
        engine->WingmenPilotTemplate = pilotTemplate;
        engine->FleetController = GameObject::Create("Fleets", Ref<GameObject>(&engine->GetGameObject()))
                                      ->AddComponent<PlayerFleetController>();
        engine->playerAutopilotCachedGroupController =
            GameObject::Create("Autopilot", Ref<GameObject>(&engine->GetGameObject()))
                ->AddComponent<PlayerAutopilotCachedGroupController>();
    }

    static Ref<AIGroup> MakeGroupTemplate(const std::string& name) {
        const Ref<GameObject> object = GameObject::CreateTemplate(name);
        const Ref<AIGroup> group = object->AddComponent<AIGroup>();
        group->Settings = object->AddComponent<AIGroupSettings>();
        return group;
    }

    /// A person with an AI pilot on the same object.
    static Ref<AIUnitController> MakePilotTemplate(const std::string& name) {
        const Ref<GameObject> object = GameObject::CreateTemplate(name);
        object->AddComponent<Person>();
        return object->AddComponent<AIUnitController>();
    }

    Ref<UnitClass> MakeShipClass(const std::string& name, ShipHullType hull = ShipHullType::Frigate) {
        const Ref<UnitClass> unitClass = MakeClass(UnitType::Ship);
        unitClass->HullType = hull;
        unitClass->IsPilottable = true;
        const Ref<GameObject> prefab = GameObject::CreateTemplate(name);
        prefab->AddComponent<Unit>()->SetUnitClass(unitClass.Get());
        prefab->AddComponent<UnitComponentHolder>();
        unitClass->UnitPrefab = prefab->GetComponent<Unit>();
        return unitClass;
    }

    /// A ship of the class with its holder, and a hull when asked, in the home sector.
    Ref<Unit> AddShip(UnitClass& unitClass, Faction* faction, const Vec3& position = {}, bool withHull = false) {
        const Ref<Unit> unit = AddUnit(unitClass, *home, position);
        if (withHull)
            unit->GetGameObject().AddComponent<DestructableUnit>();
        const Ref<UnitComponentHolder> holder = unit->GetGameObject().AddComponent<UnitComponentHolder>();
        unit->Init();
        holder->Init();
        unit->SetFaction(faction);
        return unit;
    }

    /// A station in the home sector whose hangar has one bay for each hull type given; none for no hangar.
    Ref<Unit> AddStation(const std::vector<ShipHullType>& bayHullTypes, bool withHangar = true) {
        const Ref<Unit> station = AddShip(*stationClass, guild.Get(), {0, 0, 500});
        if (!withHangar)
            return station;
        const Ref<GameObject> hangarObject = GameObject::Create("Hangar", Ref<GameObject>(&station->GetGameObject()));
        const Ref<UnitHangar> hangar = hangarObject->AddComponent<UnitHangar>();
        int bayId = 1;
        for (const ShipHullType hullType : bayHullTypes) {
            const Ref<UnitHangarBay> bay = GameObject::Create("Bay", hangarObject)->AddComponent<UnitHangarBay>();
            bay->BayId = bayId++;
            bay->MaxHullType = hullType;
        }
        hangar->Init();
        return station;
    }

    Ref<Sector> home;
    Ref<Faction> guild;
    Ref<Person> playerPerson;
    Ref<GamePlayer> player;
    Ref<AIGroup> groupTemplate;
    Ref<AIUnitController> pilotTemplate;
};

} // namespace gatewake
