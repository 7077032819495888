#pragma once

#include "game/universe/support/Universe.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"

#include <string>

namespace gatewake {

/// Reaches the hook that a group's tick calls once the objective is found valid, without the leader pilot that a
/// tick needs.
struct ObjectiveUpdate : AIActiveObjective {
    static void Run(AIActiveObjective& objective, float elapsedTime = 0) {
        (objective.*(&ObjectiveUpdate::update))(elapsedTime);
    }
};

/// Sectors, factions and AI groups in a running engine, and objectives run on those groups as a group runs them.
class ObjectiveWorld : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        // Sectors measure their gate distance by the world; switched off, it starts nothing of its own.
        const Ref<GameObject> dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        engine->world = GameObject::Create("World", dormant)->AddComponent<WorldBase>();
        home = AddSector("Home", 0);
    }

    Ref<Faction> makeFaction(std::string name) const {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        return faction;
    }

    Ref<AIGroup> makeGroup(Faction* faction, Sector& sector, const Vec3& position = {}) const {
        const Ref<AIGroup> group = GameObject::Create("Group")->AddComponent<AIGroup>();
        group->SetEngine(engine.Get());
        group->SetFaction(faction);
        group->SetSector(&sector);
        group->GetTransform().SetPosition(position);
        return group;
    }

    /// A unit of the running engine with a component holder, so that a person can fly it.
    Ref<Unit> addUnit(UnitClass& unitClass, Sector& sector, const Vec3& position = {}) {
        const Ref<Unit> unit = AddUnit(unitClass, sector, position);
        unit->SetEngine(engine.Get());
        const Ref<UnitComponentHolder> holder = unit->GetGameObject().AddComponent<UnitComponentHolder>();
        unit->SetComponents(holder.Get());
        return unit;
    }

    /// A hangar of one bay for ships up to cruisers, on a unit made by `addUnit`.
    static void addHangar(Unit& station) {
        const Ref<GameObject> hangarObject = GameObject::Create("Hangar", station.GetGameObject());
        const Ref<UnitHangar> hangar = hangarObject->AddComponent<UnitHangar>();
        GameObject::Create("Bay", hangarObject)->AddComponent<UnitHangarBay>()->MaxHullType = ShipHullType::Cruiser;
        station.GetComponents()->Init();
        hangar->Init();
    }

    template <class TDefinition>
    static Ref<TDefinition> makeDefinition() {
        return GameObject::Create("Objective")->AddComponent<TDefinition>();
    }

    /// The definition's running form, made the group's running objective and initialised.
    template <class TActive>
    static Ref<TActive> start(AIGroup& group, AIObjective& definition) {
        const Ref<TActive> active = definition.CreateActiveObject().As<TActive>();
        group.SetActiveObjective(active.Get());
        active->Init();
        return active;
    }

    Ref<Sector> home;
};

} // namespace gatewake
