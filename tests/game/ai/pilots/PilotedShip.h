#pragma once

#include "game/universe/support/RunningGame.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/combat/effects/ShieldedShip.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"

#include <optional>
#include <string>

namespace gatewake {

/// A running game with a shielded ship flown by an AI pilot, 500 units behind the origin and facing it.
class PilotedShip : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        ship.emplace();
        ship->object->GetTransform().SetPosition({0, 0, -500});
        const Ref<GameObject> brain = GameObject::Create("Pilot", ship->object);
        person = brain->AddComponent<Person>();
        pilot = brain->AddComponent<AIUnitController>();
        pilot->SetPerson(person.Get());
        pilot->SetPilottedUnitComponents(ship->unit->GetComponents().Get());
        pilot->FindOrCreateControllerProfile();
    }

    AIUnitControllerProfile& profile() const { return *pilot->GetProfile(); }

    /// Every facing at the same charge, out of 30.
    void SetAllShields(float points) const {
        for (int facing = 0; facing < ShieldClass::FacingCount; ++facing)
            ship->shield->SetShieldsPoints(facing, points);
    }

    /// A component of a new class in a bay of its own, on the piloted ship unless another is named; bays fire within
    /// 45 degrees of the nose.
    template <class TComponent, class TClass>
    Ref<TComponent> Install(const Ref<TClass>& componentClass, const Ref<GameObject>& on = {}) const {
        componentClass->componentType = GameObject::Create("Type")->AddComponent<ComponentType>();
        componentClass->componentBayType = GameObject::Create("Bay type")->AddComponent<ComponentBayType>();
        componentClass->MinHullType = ShipHullType::Scout;
        const Ref<ComponentBay> bay = GameObject::Create("Bay", on ? on : ship->object)->AddComponent<ComponentBay>();
        bay->bayType = componentClass->componentBayType;
        return bay->InstallComponent(*componentClass).template As<TComponent>();
    }

    /// A charged conventional gun.
    Ref<TurretComponent> AddGun(float range) const {
        const Ref<TurretClass> gunClass = GameObject::Create("Gun")->AddComponent<TurretClass>();
        gunClass->MaxFiringRange = range;
        const Ref<TurretComponent> gun = Install<TurretComponent>(gunClass);
        if (gun)
            gun->SetChargedEnergy(gunClass->EnergyCost);
        return gun;
    }

    static Ref<Sector> MakeSector(const std::string& name, double x) {
        const Ref<Sector> sector = GameObject::Create(name)->AddComponent<Sector>();
        sector->Name = name;
        sector->GetTransform().SetPosition({x, 0, 0});
        sector->Init();
        return sector;
    }

    std::optional<ShieldedShip> ship;
    Ref<Person> person;
    Ref<AIUnitController> pilot;
};

} // namespace gatewake
