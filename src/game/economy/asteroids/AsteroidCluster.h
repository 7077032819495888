#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class AsteroidType;
class Unit;

/// A cluster unit around which sector population scatters asteroids of its type.
class AsteroidCluster : public Component {
public:
    Ref<AsteroidType> asteroidType;

    void Describe(Fields& fields) override;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Unit* value);
    /// Takes the unit on the same object when none is set.
    void Init();

private:
    Ref<Unit> unit;
};

} // namespace gatewake
