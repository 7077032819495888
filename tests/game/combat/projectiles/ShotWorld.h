/*
 * Provides the ground for shot tests: a sector, unit classes for ships and shots, two factions,
 * and makers for ships, shot classes, blasts and templates. A template goes into the pool, `Fire`
 * takes a copy out and passes it to `PlaceAndArm`, which puts it in the sector and fills in what a
 * launch would. Copies that do not come from the pool can be given to `PlaceAndArm` directly. The
 * makers use the sector and classes from `SetUp`, so a derived fixture must call that first.
 */
#pragma once

#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/damage/DamageType.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/ExplosionClass.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <functional>
#include <string>

namespace gatewake {

/// A sector that is not the active one, with ships to shoot at and a pool for the shots. A shot is set up as the
/// turret leaves it, without a turret: its class, damage, target and fuel are given directly.
class ShotWorld : public RunningGame {
protected:
    static constexpr Layer MissileLayer = static_cast<Layer>(9);

    void SetUp() override {
        RunningGame::SetUp();
        // The ships and shots made here are given no layer of their own, so the mask lets damage
        // reach all layers.
        controller->DamageableMask = LayerMask::All;
        controller->MissileLayer = LayerMask::Of(MissileLayer);
        // A pooler that the engine already has is kept.
        if (!engine->Pooler)
            engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
        sector = GameObject::Create("Sector")->AddComponent<Sector>();
        sector->Init();
        // Ships get 1000 so that they outlast the hits and the loss is easy to read. Shots get 10,
        // so a blast of 30 is enough to kill one.
        shipClass = MakeUnitClass(UnitType::Ship, 1000);
        shotUnitClass = MakeUnitClass(UnitType::Projectile, 10);
        red = GameObject::Create("Red")->AddComponent<Faction>();
        blue = GameObject::Create("Blue")->AddComponent<Faction>();
    }

    Ref<UnitClass> MakeUnitClass(UnitType type, float maxHealth) {
        // The doubled braces come out as single ones, and {0} takes the health. The YAML describes
        // the class alone, so display data and unit type are added by hand.
        const Ref<GameObject> object = LoadYaml(Format("UnitClass: {{className: Hull, maxHealth: {0}}}", maxHealth));
        const Ref<UnitClass> unitClass = object->GetComponent<UnitClass>();
        unitClass->DisplayData = object->AddComponent<UnitClassDisplayData>();
        unitClass->DisplayData->Radius = 0;
        unitClass->unitType = type;
        return unitClass;
    }

    /// A ship in the sector with a hull, a collider of radius 5 and, when asked, its in-sector form.
    Ref<Unit> MakeShip(const Vec3& position, bool withForm = true) {
        const Ref<GameObject> object = GameObject::Create("Ship", sector->GetGameObject());
        object->GetTransform().SetPosition(position);
        const Ref<Unit> unit = object->AddComponent<Unit>();
        object->AddComponent<DestructableUnit>();
        object->AddComponent<SphereCollider>()->SetRadius(5);
        // The class, the hull and the position are in place before `Init`, and the in-sector form
        // is added only to a unit that has been initialised.
        unit->SetUnitClass(shipClass.Get());
        unit->Init();
        if (withForm)
            object->AddComponent<ActiveUnit>()->SetUnit(unit.Get());
        return unit;
    }

    // Damage is taken off the energy cost so that it does not depend on a turret. Everything else
    // stays at the class defaults, which the distances in the tests count on.
    Ref<ProjectileClass> MakeShotClass() {
        const Ref<ProjectileClass> shotClass = GameObject::Create("Shells")->AddComponent<ProjectileClass>();
        shotClass->SetDamageUsingEnergyCost = false;
        return shotClass;
    }

    // A falloff power of 0 gives the full damage anywhere in the radius: with 100 and 30, ships at
    // 15 and at 60 both drop from 1000 to 970.
    Ref<ExplosionClass> MakeBlast(float radius, float damage) {
        const Ref<ExplosionClass> blast = GameObject::Create("Blast")->AddComponent<ExplosionClass>();
        blast->MaxDistance = radius;
        blast->MaxDamage = damage;
        blast->DamageFalloffPower = 0;
        return blast;
    }

    /// A shot template: a projectile unit of its class, with its hull and a small collider; `extend` adds the parts of
    /// its kind.
    Ref<GameObject> MakeShotTemplate(const std::function<void(GameObject&)>& extend = {}) {
        const Ref<GameObject> shotTemplate = GameObject::CreateTemplate("Shot");
        shotTemplate->AddComponent<Unit>()->SetUnitClass(shotUnitClass.Get());
        shotTemplate->AddComponent<DestructableUnit>();
        shotTemplate->AddComponent<SphereCollider>()->SetRadius(1);
        // The extra parts come before `Projectile`, so they are already on the object when it is
        // added. The pool gets the template last, when it is complete.
        if (extend)
            extend(*shotTemplate);
        shotTemplate->AddComponent<Projectile>();
        engine->Pooler->AddNewToPoolFromPrefab(*shotTemplate, true);
        return shotTemplate;
    }

    /// A copy from the pool placed in the sector and set up as fired.
    Ref<Projectile> Fire(GameObject& shotTemplate, ProjectileClass& shotClass, const Vec3& position,
                         const Vec3& forward, Unit* target, Faction* faction = nullptr, float damage = 40) {
        const Ref<GameObject> copy = engine->Pooler->GetPooledObjectOrCreate(shotTemplate);
        PlaceAndArm(*copy, shotClass, position, forward, target, faction, damage);
        return copy->GetComponent<Projectile>();
    }

    // Arms a copy whether it is new or has flown before. A unit that went back to the pool has
    // lost its engine and sector, so class, `Init` and faction are applied each time, in that
    // order.
    void PlaceAndArm(GameObject& copy, ProjectileClass& shotClass, const Vec3& position, const Vec3& forward,
                     Unit* target, Faction* faction, float damage) {
        copy.SetParent(Ref<GameObject>(&sector->GetGameObject()), Keep::WorldPose);
        copy.GetTransform().SetPosition(position);
        copy.GetTransform().SetRotation(Quat::LookRotation(forward));
        copy.SetActive(true);
        const Ref<Projectile> shot = copy.GetComponent<Projectile>();
        const Ref<Unit> unit = shot->GetUnit();
        unit->SetUnitClass(shotUnitClass.Get());
        unit->Init();
        unit->SetFaction(faction);
        shot->projectileClass = &shotClass;
        // Given as an exact figure with no random spread, so 40 leaves a ship at 960.
        shot->SetDamage(DamageType{damage, 0});
        shot->SetTarget(target);
        // The fuel is the distance still to fly, read from the class now, so a test must change
        // the range before it fires.
        shot->SetRemainingMovement(shotClass.MaxMoveRange);
        shot->SetFireTime(engine->ScenarioElapsedTime);
    }

    float Health(const Unit& unit) const { return unit.GetDestructable()->GetCurrentHealth(); }

    Ref<Sector> sector;
    Ref<UnitClass> shipClass;
    Ref<UnitClass> shotUnitClass;
    Ref<Faction> red;
    Ref<Faction> blue;
};

} // namespace gatewake
