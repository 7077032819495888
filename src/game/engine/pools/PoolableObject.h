#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Tells which template a pooled copy was made from.
class PoolableObject : public Component {
public:
    /// Instance id of the template; -1 when not set.
    int PrefabId = -1;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
