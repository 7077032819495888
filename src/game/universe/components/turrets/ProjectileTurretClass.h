#pragma once

#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/components/turrets/TurretType.h"

#include <vector>

namespace gatewake {

class ProjectileClass;

/// The definition of a launcher of projectiles: guns, missiles, mines and countermeasures.
class ProjectileTurretClass : public TurretClass {
public:
    /// Empty entries are skipped.
    std::vector<Ref<ProjectileClass>> CompatibleProjectiles;
    TurretType ProjectileTurretType = TurretType::Default;

    void Describe(Fields& fields) override;

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;
};

} // namespace gatewake
