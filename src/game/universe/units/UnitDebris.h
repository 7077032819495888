#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class EngineWQD;
class Unit;
class UnitClass;

/// A wreck that carries scrap metal and disappears after a while, unless the player tows it to a receiver.
class UnitDebris : public Component {
public:
    bool Expires = true;
    /// The class of the unit this came from, for its name.
    Ref<UnitClass> RelatedUnitClass;
    /// Units of scrap metal it yields when collected.
    int ScrapQuantity = 1;

    void Describe(Fields& fields) override;

    /// Run by the unit's own initialisation.
    void Init();
    /// Expires the debris when its time has come and nobody can see it go. Running twice in a frame changes nothing.
    void Tick();
    /// Names the unit after the class it came from.
    void UpdateName();

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Unit* value);
    /// Scenario time (`EngineWQD::ScenarioElapsedTime`), seconds.
    double GetExpiryTime() const { return expiryTime; }
    void SetExpiryTime(double value) { expiryTime = value; }

private:
    void Update() override;
    /// In the active sector, only where the player cannot watch it go.
    bool mayExpireInActiveSector() const;

    Ref<EngineWQD> engine;
    /// Replaced at initialisation by the scenario time plus the debris lifetime.
    double expiryTime = 5;
    Ref<Unit> unit;
};

} // namespace gatewake
