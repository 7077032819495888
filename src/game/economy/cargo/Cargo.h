#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class CargoBayComponent;
class CargoClass;
class EngineWQD;
class Unit;

/// The loose-pod part of a cargo unit: a quantity of one cargo class floating in space, which may expire.
class Cargo : public Component {
public:
    bool Expires = true;
    int Quantity = 1;

    void Describe(Fields& fields) override;

    /// Called by the unit's own initialisation.
    void Init();
    Ref<Unit> GetUnit() const { return unit; }
    /// Setting the same unit again does nothing.
    void SetUnit(Unit* value);
    Ref<CargoClass> GetCargoClass() const { return cargoClass; }
    void SetCargoClass(CargoClass* value);
    /// Scenario time.
    double GetExpiryTime() const { return expiryTime; }
    void SetExpiryTime(double value) { expiryTime = value; }
    /// Expires this many scenario seconds from now.
    void SetExpiryTimeFromNow(double lifetimeSeconds);
    /// Expires after the standard lifetime; an error without a cargo class.
    void SetExpiryTime();
    /// Game seconds.
    float GetLifetime() const;
    /// The expiry rule; also run when the unit is ticked, which is how pods in inactive sectors expire.
    void Tick();
    /// Returns the quantity moved, into the bay with its capacity ignored; the pod goes when it is empty.
    int Collect(CargoBayComponent* target);
    std::string GetFriendlyName(bool useShortName) const;

private:
    void Update() override;
    /// In the active sector, only where the player cannot watch it go.
    bool mayExpireInActiveSector() const;
    void destroyPod();

    Ref<CargoClass> cargoClass;
    Ref<EngineWQD> engine;
    double expiryTime = 0;
    Ref<Unit> unit;
};

} // namespace gatewake
