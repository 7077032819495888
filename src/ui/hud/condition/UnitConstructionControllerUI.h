#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Label;
class Unit;

/// The construction progress of a unit being built, as a percentage in a panel.
class UnitConstructionControllerUI : public Component {
public:
    Ref<GameObject> Root;
    Ref<Label> Text;
    /// The panel does not hide with the distance from the camera.
    bool IgnoreDistance = false;
    Ref<gatewake::Unit> Unit;

    void Describe(Fields& fields) override;

    void Refresh() { ShowOrHideUnderConstruction(); }
    void ShowOrHideUnderConstruction();
    bool ShouldShowUnderConstructionInfo() const;
};

} // namespace gatewake
