#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class DebrisSimple;
class EngineWQD;

/// The burst of flying debris at a dying unit's final explosion.
class DebrisMaker : public Component {
public:
    /// One is picked at random for each piece.
    std::vector<Ref<DebrisSimple>> DebrisPrefabs;
    /// The count is drawn from `MinCount` up to, but not including, `MaxCount`.
    int MaxCount = 8;
    int MinCount = 5;

    void Describe(Fields& fields) override;

    void CreateDebris(EngineWQD& engine, const Vec3& position);
};

} // namespace gatewake
