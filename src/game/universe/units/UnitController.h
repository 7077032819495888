#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class ActiveTurret;
class ComponentBase;
class EngineWQD;
class Faction;
class Missile;
class Person;
class Sector;
class Unit;
class UnitComponentHolder;

/// The brain that acts for a person on a unit: binds the person to the unit's component holder, keeps the binding
/// whole when either side changes, and offers the hooks that a pilot brain overrides. The base brain does nothing.
class UnitController : public Component {
public:
    /// Destroy this controller once its person no longer pilots its unit.
    bool DestroyWhenNotPilotting = false;
    /// Allow destroying this controller once it has no unit.
    bool DestroyWhenNoUnit = true;
    /// The running engine, taken at initialisation.
    Ref<EngineWQD> engine;

    void Describe(Fields& fields) override;

    /// Runs once; later calls do nothing.
    void Init();
    /// Called by the unit of the person it pilots, with the unit's elapsed game time in seconds.
    void Tick(float elapsedTime);

    Ref<UnitComponentHolder> GetPilottedUnitComponents() const { return pilottedUnitComponents; }
    void SetPilottedUnitComponents(UnitComponentHolder* value);
    Ref<Unit> GetPilottedUnit() const;
    void SetPilottedUnit(Unit* value);
    Ref<Person> GetPerson() const { return person; }
    void SetPerson(Person* value);
    /// The sector of the person's current unit.
    Ref<Sector> GetSector() const;
    /// The controller object's instance id, taken at initialisation.
    int GetID() const { return id; }

    /// Takes the component holder found on this object's parents.
    void FindUnit();
    /// Destroys this controller when the flags say it may and it has lost its unit or its seat.
    void CheckNoControlledUnit();

    void NotifyUnitActiveChanged(bool active);
    void NotifyTurretAdded(ActiveTurret& turret);
    void NotifyTurretRemoved(ActiveTurret& turret);
    void NotifyMissileLock(Missile& missile, int missileLockCount);
    void NotifyComponentAdded(ComponentBase& component);
    void NotifyComponentRemoved(ComponentBase& component);

    virtual bool IsInCombat() const;
    /// Asked by another unit's avoidance trigger; distances in world units.
    virtual void RequestAvoidUnit(Unit& unit, float minDistance, float maxDistance);

protected:
    virtual void OnUnitSceneChanged(Sector* oldScene);
    /// Also called once with no old faction when a person with a faction is assigned.
    virtual void OnPilotFactionChanged(Faction* oldFaction, Faction* newFaction);
    virtual void onInit();
    virtual void onStart();
    /// Each tick while the unit is in the active sector.
    virtual void update();
    /// Each tick while the unit is in another sector; seconds since the last.
    virtual void tickInactive(float elapsedTime);
    virtual void onDestroy();
    /// Before the controlled unit changes.
    virtual void OnUnitChanging(Unit* newUnit);
    /// After the controlled unit changed.
    virtual void OnUnitComponentsChanged(UnitComponentHolder* oldUnitComponents,
                                         UnitComponentHolder* newUnitComponents);
    /// The controlled unit gained its in-sector form, or the controller took a unit that has one.
    virtual void OnUnitActive();
    virtual void OnUnitInactive();
    virtual void notifyMissileLocked(Missile& missile, int missileLockCount);
    virtual void notifyTurretAdded(ActiveTurret& turret);
    virtual void notifyTurretRemoved(ActiveTurret& turret);
    /// The base brain switches a new component on for the user.
    virtual void notifyComponentAdded(ComponentBase& component);
    virtual void notifyComponentRemoved(ComponentBase& component);

private:
    void Start() override;
    void OnDestroy() override;

    void onPersonFactionChanged(Person& person, Faction* oldFaction, Faction* newFaction);
    void onUnitSectorChanged(Unit& unit, Sector* oldSector);
    /// Stops listening to the holder's unit and takes the controller off its pilot.
    void releaseHolder(UnitComponentHolder& holder);
    void bindHolder(UnitComponentHolder& holder);

    Ref<UnitComponentHolder> pilottedUnitComponents;
    bool hasInit = false;
    int id = 0;
    Ref<Person> person;
};

} // namespace gatewake
