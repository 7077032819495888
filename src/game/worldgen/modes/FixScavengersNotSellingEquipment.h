#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class AIObjective;
class WorldBase;

/// Makes every scavenger faction's sell-cargo orders sell equipment too, whenever the world initialises.
class FixScavengersNotSellingEquipment : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches on `SellEquipment` of a sell-cargo objective; leaves any other alone.
    static void FixObjective(AIObjective* objective);

private:
    void Awake() override;

    void onWorldInitialised(WorldBase& sender);

    /// Found among the parents at creation.
    Ref<WorldBase> world;
};

} // namespace gatewake
