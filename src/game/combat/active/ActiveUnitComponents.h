#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class ActiveTurret;
class Unit;
class UnitComponentHolder;

/// Links a unit's in-sector form to its component holder and keeps the list of its in-sector turrets.
class ActiveUnitComponents : public Component {
public:
    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    /// Links the holder back to this object.
    void SetUnitComponents(UnitComponentHolder* value);
    Ref<Unit> GetUnit() const;
    /// In the order the turrets joined.
    const std::vector<Ref<ActiveTurret>>& GetActiveTurrets() const { return activeTurrets; }
    /// Called by a turret when it joins or leaves this list.
    void AddTurret(ActiveTurret& turret);
    void RemoveTurret(ActiveTurret& turret);

    void SetTurretsTarget(Unit* target);
    void SetTurretsAutoFire(bool autoFire);
    /// Only turrets whose class is a conventional weapon for the AI.
    void SetConventionalTurretsAutoFire(bool autoFire);

private:
    /// Takes its turrets' objects along.
    void OnDestroy() override;

    std::vector<Ref<ActiveTurret>> activeTurrets;
    Ref<UnitComponentHolder> unitComponents;
};

/// A list of in-sector turrets that content may hold; nothing fills or reads it.
struct TurretGroup {
    std::vector<Ref<ActiveTurret>> Turrets;

    void Describe(Fields& fields);
};

} // namespace gatewake
