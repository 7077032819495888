/*
 * Finds the turret units known to the engine and makes sure that each has an AI group and a pilot.
 * SpawnTurretGroups walks the units: one whose controller already leads to a group only has that
 * group's aggression set, while the others go to CreateTurretGroupAndController. That method
 * builds the group and the pilot from the engine's prefabs and then ties both to the unit.
 */
#include "game/ai/pilots/TurretControllerSpawner.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(TurretControllerSpawner);

namespace {

Ref<AIGroup> createTurretGroup(EngineWQD& engine, Unit& unit) {
    const Ref<AIGroup> group = Instantiate(engine.TurretGroupPrefab);
    group->SetFaction(unit.GetFaction().Get());
    group->SetSector(unit.GetSector().Get());
    group->GetTransform().SetPosition(unit.GetTransform().GetPosition());
    group->Init();
    // Set after Init, so that this value is the one that remains.
    group->SetAggression(TurretControllerSpawner::TurretGroupAggression);
    return group;
}

Ref<AIUnitController> createTurretPilot(EngineWQD& engine) {
    const Ref<AIUnitController> pilot = Instantiate(engine.TurretControllerPrefab);
    pilot->Init();
    // The pilot prefab must carry a Person on the same object, since the result is used without a
    // check.
    const Ref<Person> person = pilot->GetGameObject().GetComponent<Person>();
    person->Init();
    person->Name = "AutoPilot";
    // The person's object goes with the pilot when the turret is killed.
    person->DestroyGameObjectOnKill = true;
    return pilot;
}

} // namespace

void TurretControllerSpawner::SpawnTurretGroups(EngineWQD& engine) {
    // Creating pilots may register more objects; walk the units as they stood.
    const std::vector<Ref<Unit>> units(engine.GetUnits().begin(), engine.GetUnits().end());
    for (const Ref<Unit>& unit : units) {
        if (!unit || !UnitExtensions::IsTurret(*unit))
            continue;
        const Ref<AIGroup> group = OrdersHelper::FindGroupFromController(*unit);
        if (!group) {
            CreateTurretGroupAndController(*unit);
            continue;
        }
        group->SetAggression(TurretGroupAggression);
    }
}

void TurretControllerSpawner::CreateTurretGroupAndController(Unit& unit) {
    // Only reported: the unit still gets its group, which then has no faction either.
    if (!unit.GetFaction())
        Log::Error("TurretControllerSpawner creating group for unit \"{0}\" with null faction", unit);
    // Inactive children count too, so a pilot that is switched off also prevents a second one.
    // This makes repeated calls for the same unit harmless.
    if (unit.GetGameObject().GetComponentInChildren<AIUnitController>(Inactive::Include))
        return;
    if (!UnitExtensions::IsTurret(unit) && LogWrapper::LogMsgs())
        Log::Warning("unit is not a turret? {0}", unit);
    // A unit not yet tied to an engine falls back on the global instance, which must exist by
    // then.
    EngineWQD& engine = unit.GetEngine() ? *unit.GetEngine() : *EngineWQD::GetInstance();
    const Ref<AIGroup> group = createTurretGroup(engine, unit);
    const Ref<AIUnitController> pilot = createTurretPilot(engine);
    pilot->SetPilottedUnit(&unit);
    pilot->SetAIGroup(group.Get());
}

} // namespace gatewake
