/*
 * Assembles a unit with a fitted shield, so that a test only has to create the struct and use its
 * refs. The member initialisers make the objects and main components; the constructor body then
 * initialises the unit, describes a shield class and installs it in a bay under the ship. Callers
 * must check the shield ref first, since it stays null when the installation yields no shield.
 */
#pragma once

#include "support/TestSupport.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

/// A ship with a hull and a shield whose six facings are charged to 30.
struct ShieldedShip {
    Ref<UnitClass> unitClass = LoadYaml("UnitClass: {className: Heron, maxHealth: 100}")->GetComponent<UnitClass>();
    // Members initialise in declaration order, so this has to stay above the unit and hull that
    // are added to it.
    Ref<GameObject> object = GameObject::Create("Ship");
    Ref<Unit> unit = object->AddComponent<Unit>();
    Ref<DestructableUnit> hull = object->AddComponent<DestructableUnit>();
    Ref<ShieldClass> shieldClass = GameObject::Create("Shield")->AddComponent<ShieldClass>();
    Ref<ShieldComponent> shield;

    ShieldedShip() {
        object->AddComponent<CargoBayComponent>();
        object->AddComponent<UnitComponentHolder>();
        unit->Init();
        unit->SetUnitClass(unitClass.Get());
        const Ref<ComponentType> shieldType = GameObject::Create("Shield type")->AddComponent<ComponentType>();
        const Ref<ComponentBayType> bayType = GameObject::Create("Shield bay")->AddComponent<ComponentBayType>();
        shieldClass->componentType = shieldType;
        shieldClass->componentBayType = bayType;
        shieldClass->MinHullType = ShipHullType::Scout;
        shieldClass->Capacities.fill(30);
        const Ref<ComponentBay> bay = GameObject::Create("Bay", object)->AddComponent<ComponentBay>();
        // The bay carries the same type that the shield class names as its bay type.
        bay->bayType = bayType;
        shield = bay->InstallComponent(*shieldClass).As<ShieldComponent>();
        if (!shield)
            return;
        // 30 is also the capacity given to the class above, so the shield starts full, at 180 over
        // six facings.
        for (int facing = 0; facing < ShieldClass::FacingCount; ++facing)
            shield->SetShieldsPoints(facing, 30);
    }
};

} // namespace gatewake
