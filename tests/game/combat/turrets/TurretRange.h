#pragma once

// Two units in one sector: a ship whose turrets are given their in-sector form, and a target with a hull, a sphere
// collider and an in-sector form, for the tests of the in-sector turrets.

#include "game/universe/components/InstalledComponents.h"
#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitComponents.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

#include <string>
#include <vector>

namespace gatewake {

class TurretRange : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        sector = GameObject::Create("Sector")->AddComponent<Sector>();
        sector->Init();
        otherSector = GameObject::Create("Far")->AddComponent<Sector>();
        otherSector->Init();

        ship.object->AddComponent<DestructableUnit>();
        ship.unit->Init();
        ship.unit->SetSector(sector.Get());
        activeComponents = ship.object->AddComponent<ActiveUnitComponents>();
        activeComponents->SetUnitComponents(ship.holder.Get());

        targetClass = LoadYaml("UnitClass: {className: Drone, maxHealth: 10000}")->GetComponent<UnitClass>();
        const Ref<GameObject> targetObject = GameObject::Create("Target");
        targetObject->GetTransform().SetPosition({0, 0, 50});
        target = targetObject->AddComponent<Unit>();
        targetHull = targetObject->AddComponent<DestructableUnit>();
        targetObject->AddComponent<SphereCollider>()->SetRadius(2);
        target->Init();
        target->SetUnitClass(targetClass.Get());
        target->SetSector(sector.Get());
        targetObject->AddComponent<ActiveUnit>()->SetUnit(target.Get());
        targetHull->RestoreHealth();
    }

    /// The component's in-sector turret, made as the unit's activation makes it, below the component.
    template <class T>
    Ref<T> MakeActive(TurretComponent& component) {
        component.OnUnitActive();
        return component.activeTurret.As<T>();
    }

    void AddCapacitor(float capacity) {
        const Ref<CapacitorClass> capacitorClass = MakeComponentClass<CapacitorClass>("Capacitor", false);
        capacitorClass->Capacity = capacity;
        ship.Install<CapacitorComponent>(*capacitorClass);
        ship.holder->SetCapacitorCharge(capacity);
    }

    /// Records each state change by its old state, and counts the rounds.
    struct Observer {
        std::vector<TurretFireState> oldStates;
        int rounds = 0;

        void Watch(ActiveTurret& turret, Object& owner) {
            turret.FireStateChanged.Subscribe(owner,
                                              [this](ActiveTurret&, TurretFireState old) { oldStates.push_back(old); });
            turret.Fired.Subscribe(owner, [this](ActiveTurret&) { ++rounds; });
        }
    };

    TestShip ship;
    Ref<Sector> sector;
    Ref<Sector> otherSector;
    Ref<ActiveUnitComponents> activeComponents;
    Ref<UnitClass> targetClass;
    Ref<Unit> target;
    Ref<DestructableUnit> targetHull;
};

} // namespace gatewake
