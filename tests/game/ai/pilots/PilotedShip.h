#pragma once

#include "game/universe/support/RunningGame.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/combat/effects/ShieldedShip.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/persons/Person.h"

#include <optional>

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

    /// A charged conventional gun in a bay of its own, firing within 45 degrees of the nose.
    Ref<TurretComponent> AddGun(float range) const {
        const Ref<TurretClass> gunClass = GameObject::Create("Gun")->AddComponent<TurretClass>();
        gunClass->componentType = GameObject::Create("Gun type")->AddComponent<ComponentType>();
        gunClass->componentBayType = GameObject::Create("Gun bay")->AddComponent<ComponentBayType>();
        gunClass->MinHullType = ShipHullType::Scout;
        gunClass->MaxFiringRange = range;
        const Ref<ComponentBay> bay = GameObject::Create("Bay", ship->object)->AddComponent<ComponentBay>();
        bay->bayType = gunClass->componentBayType;
        const Ref<TurretComponent> gun = bay->InstallComponent(*gunClass).As<TurretComponent>();
        if (gun)
            gun->SetChargedEnergy(gunClass->EnergyCost);
        return gun;
    }

    std::optional<ShieldedShip> ship;
    Ref<Person> person;
    Ref<AIUnitController> pilot;
};

} // namespace gatewake
