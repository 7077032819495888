#pragma once

#include "ui/framework/widgets/ItemListUI.h"
#include "ui/hud/targeting/HUDScannerItem.h"

namespace gatewake {

/// The scanner list's list widget. It keeps its scroll bar clamped to the rows and never picks another row by
/// itself when the chosen one goes away.
class HUDScannerDisplayList : public ItemListUI<HUDScannerItemRef> {
public:
    void SetItems(std::span<const HUDScannerItemRef> items) override;
    void ResetScrollPosition() override;

protected:
    void OnLostActiveItem() override {}

private:
    Routine fixScrollRoutine();
};

} // namespace gatewake
