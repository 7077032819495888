#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class AsteroidFieldPlacementSettings;
class AsteroidFieldPrefabSettings;

/// Places a visual asteroid field at its own position, below itself.
class AsteroidFieldSpawner : public Component {
public:
    Ref<AsteroidFieldPrefabSettings> PrefabSettings;
    Ref<AsteroidFieldPlacementSettings> Settings;

    void Describe(Fields& fields) override;

    /// Clears the field placed before, then places a new one.
    void Spawn();
};

} // namespace gatewake
