#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class NewDerilectShip;
class UnitClass;

/// Fills the derelict-ship event beside it with the loaded ship classes once the game controller exists, then
/// removes itself.
class NewDerilectShipEventUnitClassPopulator : public Component {
public:
    void Describe(Fields& fields) override;

    /// The loaded ships of type Normal that are usable and have a purpose, in the loaded order.
    static std::vector<Ref<UnitClass>> GetUnitClasses();

private:
    void Awake() override;
    void Update() override;

    /// On the same object.
    Ref<NewDerilectShip> newDerilectShipEvent;
    bool hasInitialised = false;
};

} // namespace gatewake
