/*
 * Builds a small world of sectors, units and gate pairs on top of the running engine, for tests
 * that need routes and distances between places. SetUp wires one path finder and one distance
 * calculator into the engine and makes the classes that gates and stations are built from. A test
 * then adds sectors, and joins them or puts units in them, since both steps need sectors that
 * already exist.
 */
#pragma once

#include "game/universe/support/RunningGame.h"

#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PathFinder.h"
#include "game/universe/navigation/StationDistanceCache.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"

#include <string>

namespace gatewake {

/// Sectors 16000 apart along x, each with its gates on the side of the other.
class Universe : public RunningGame {
protected:
    void SetUp() override {
        // The base goes first because it creates the engine that the lines below fill in.
        RunningGame::SetUp();
        pathFinder = GameObject::Create("PathFinder")->AddComponent<PathFinder>();
        engine->pathFinder = pathFinder;
        const Ref<GameObject> calculatorObject = GameObject::Create("Distances");
        calculator = calculatorObject->AddComponent<StationDistanceCalculator>();
        calculator->pathFinder = pathFinder;
        calculator->stationDistanceCache = calculatorObject->AddComponent<StationDistanceCache>();
        engine->DistanceCalculator = calculator;
        gateClass = MakeClass(UnitType::JumpGate);
        stationClass = MakeClass(UnitType::Station);
    }

    Ref<UnitClass> MakeClass(UnitType type) {
        const Ref<GameObject> object = GameObject::Create("Class");
        const Ref<UnitClass> unitClass = object->AddComponent<UnitClass>();
        unitClass->DisplayData = object->AddComponent<UnitClassDisplayData>();
        unitClass->unitType = type;
        return unitClass;
    }

    Ref<Sector> AddSector(const std::string& name, double x) {
        const Ref<Sector> sector = GameObject::Create(name)->AddComponent<Sector>();
        sector->Name = name;
        sector->GetTransform().SetPosition({x, 0, 0});
        // Map coordinates are a thousandth of the world's: a sector at x = 16000 stands at 16 on
        // the map.
        sector->MapPosition = {x / 1000, 0, 0};
        sector->Init();
        return sector;
    }

    Ref<Unit> AddUnit(UnitClass& unitClass, Sector& sector, const Vec3& localPosition) {
        // The unit hangs under the sector's object, so its position counts from the sector's
        // centre.
        const Ref<GameObject> object = GameObject::Create(unitClass.GetObjectName(), sector.GetGameObject());
        object->GetTransform().SetLocalPosition(localPosition);
        const Ref<Unit> unit = object->AddComponent<Unit>();
        // Distances are kept by the pair of ids.
        unit->UniqueId = nextUnitId++;
        unit->SetUnitClass(&unitClass);
        unit->SetSector(&sector);
        return unit;
    }

    /// A gate pair placed 3000 from each centre, facing it.
    void Join(Sector& a, Sector& b) {
        const Ref<Unit> inA = AddUnit(*gateClass, a, {});
        const Ref<JumpGate> gateA = inA->GetGameObject().AddComponent<JumpGate>();
        const Ref<Unit> inB = AddUnit(*gateClass, b, {});
        const Ref<JumpGate> gateB = inB->GetGameObject().AddComponent<JumpGate>();
        // Each gate must know its partner before it is placed, as it is moved out towards the
        // other sector: with a at x = 0 and b at x = 16000, the gates end at 3000 and 13000.
        gateA->TargetGate = gateB;
        gateB->TargetGate = gateA;
        gateA->Init();
        gateB->Init();
        gateA->AutoTransformGate(GateDistance, true, true);
        gateB->AutoTransformGate(GateDistance, true, true);
    }

    static constexpr float GateDistance = 3000;

    Ref<PathFinder> pathFinder;
    Ref<StationDistanceCalculator> calculator;
    Ref<UnitClass> gateClass;
    Ref<UnitClass> stationClass;
    // Counts up within one test, so no two units made by AddUnit share an id.
    int nextUnitId = Unit::FirstUniqueId;
};

} // namespace gatewake
