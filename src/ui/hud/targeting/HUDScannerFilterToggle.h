#pragma once

#include "platform/scene/Component.h"
#include "ui/hud/targeting/HUDScannerItem.h"

namespace gatewake {

class Toggle;

/// One filter of the scanner list, with the mark that shows whether units of its kind are around at all.
class HUDScannerFilterToggle : public Component {
public:
    HUDScannerFilterType FilterType = HUDScannerFilterType::Ships;
    Ref<gatewake::Toggle> Toggle;
    /// Shown while units of this kind are present.
    Ref<GameObject> AvailableObject;

    void Describe(Fields& fields) override;

    bool IsOn() const;
    void SetAvailable(bool available);
};

} // namespace gatewake
