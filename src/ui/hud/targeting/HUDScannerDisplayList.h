#pragma once

#include "platform/scene/KeptFinds.h"
#include "platform/scene/KeptSearch.h"
#include "ui/framework/widgets/ItemListUI.h"
#include "ui/hud/targeting/HUDScannerItem.h"

#include <cstdint>
#include <optional>

namespace gatewake {

class ScrollView;
class Toggle;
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
    std::optional<double> followPointerRow(const Unit* unit, int oldIndex);
    /// The index of the row under the pointer (hovered, or held by a finger), before the rows are refilled.
    std::optional<int> rowUnderPointer();
    /// The view clamped to the new rows one frame later: at the offset that follows the pointer, or where it stands.
    Routine fixScrollRoutine(std::optional<double> offset);
    /// The nearest scroll view on the list's object or above it, looked for again once an object that the search
    /// met on its way up has changed its components or its parent.
    Ref<ScrollView> scrollView();

    KeptSearch<Ref<ScrollView>> keptScrollView;
    /// The toggle on each row's own object, which tells whether the pointer is over the row.
    KeptFinds<Ref<Toggle>> rowToggles;
};

} // namespace gatewake
