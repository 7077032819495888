#pragma once

#include "game/economy/cargo/CargoBayItem.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

/// Cargo that goes with a template object; the modded-unit seeder adds it as equipment.
class CargoBayItems : public Component {
public:
    std::vector<CargoBayItem> Items;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
