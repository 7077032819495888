#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class WorldBase;

/// Destroys, once, the scene's misc units that hand out requisition points by hand, when the world initialises.
class RemoveManualRequisitionPointsOnLoadGame : public Component {
public:
    Ref<WorldBase> World;

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    void onWorldInitialised(WorldBase& sender);
};

} // namespace gatewake
