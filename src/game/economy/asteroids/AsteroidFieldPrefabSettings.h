#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

/// The asteroid templates of a purely visual field.
class AsteroidFieldPrefabSettings : public Component {
public:
    /// Copies of these are scattered; a field needs at least one.
    std::vector<Ref<GameObject>> Prefabs;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
