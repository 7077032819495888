#pragma once

#include "ui/framework/widgets/ItemListUI.h"
#include "ui/hud/targeting/HUDScannerItem.h"

#include <optional>

namespace gatewake {

class Unit;

/// The scanner list's list widget. It keeps its scroll bar clamped to the rows and never picks another row by
/// itself when the chosen one goes away. A rebuild keeps the scroll position, and the unit of the row under the
/// pointer stays under it when the new order moves its row, so that a tap lands on the row the player aimed at.
class HUDScannerDisplayList : public ItemListUI<HUDScannerItemRef> {
public:
    void SetItems(std::span<const HUDScannerItemRef> items) override;
    void ResetScrollPosition() override;

protected:
    void OnLostActiveItem() override {}

private:
    /// Where the view should stand after a rebuild that moved the row under the pointer.
    std::optional<double> followPointerRow(const Unit* unit, int oldIndex) const;
    /// The index of the row under the pointer (hovered, or held by a finger), before the rows are refilled.
    std::optional<int> rowUnderPointer() const;
    /// The view clamped to the new rows one frame later: at the offset that follows the pointer, or where it stands.
    Routine fixScrollRoutine(std::optional<double> offset);
};

} // namespace gatewake
