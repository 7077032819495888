#pragma once

// Ships to install components in, for the tests of the installed components.

#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/PwrGeneratorComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

#include <string>

namespace gatewake {

/// A definition of a kind of component, with its own component type and bay type.
template <class T>
Ref<T> MakeComponentClass(const std::string& name, bool requiresRecharge = true) {
    const Ref<T> definition = GameObject::Create(name)->AddComponent<T>();
    definition->componentType = GameObject::Create(name + " type")->AddComponent<ComponentType>();
    definition->componentType->FriendlyName = name;
    definition->componentType->RequiresRecharge = requiresRecharge;
    definition->componentBayType = GameObject::Create(name + " bay")->AddComponent<ComponentBayType>();
    definition->MinHullType = ShipHullType::Scout;
    return definition;
}

/// A frigate with a cargo bay and a component holder; each installation makes a bay of its own.
struct TestShip {
    Ref<UnitClass> unitClass = GameObject::Create("Heron")->AddComponent<UnitClass>();
    Ref<GameObject> object = GameObject::Create("Ship");
    Ref<Unit> unit;
    Ref<UnitComponentHolder> holder;

    TestShip() {
        unitClass->HullType = ShipHullType::Frigate;
        unit = object->AddComponent<Unit>();
        unit->SetUnitClass(unitClass.Get());
        object->AddComponent<CargoBayComponent>();
        holder = object->AddComponent<UnitComponentHolder>();
        holder->Init();
    }

    template <class T>
    Ref<T> Install(ComponentClass& definition) const {
        const Ref<ComponentBay> bay =
            GameObject::Create(definition.GetObjectName() + " bay", object)->AddComponent<ComponentBay>();
        bay->bayType = definition.componentBayType;
        return bay->InstallComponent(definition).As<T>();
    }
};

/// A ship with a capacitor of 1000, full, and whatever drive a test installs.
struct DriveShip : TestShip {
    Ref<CapacitorComponent> capacitor;

    DriveShip() {
        const Ref<CapacitorClass> capacitorClass = MakeComponentClass<CapacitorClass>("Capacitor", false);
        capacitorClass->Capacity = 1000;
        capacitor = Install<CapacitorComponent>(*capacitorClass);
        capacitor->RechargeFull();
    }
};

/// A generator of 100 a second feeding a capacitor of 1000, both empty.
struct PoweredShip : TestShip {
    Ref<CapacitorComponent> capacitor;
    Ref<PwrGeneratorComponent> generator;

    PoweredShip() {
        const Ref<CapacitorClass> capacitorClass = MakeComponentClass<CapacitorClass>("Capacitor", false);
        capacitorClass->Capacity = 1000;
        const Ref<PwrGeneratorClass> generatorClass = MakeComponentClass<PwrGeneratorClass>("Generator");
        generatorClass->PowerGenRate = 100;
        capacitor = Install<CapacitorComponent>(*capacitorClass);
        generator = Install<PwrGeneratorComponent>(*generatorClass);
        capacitor->RemoveCharge();
    }
};

} // namespace gatewake
