#pragma once

#include "platform/core/Ref.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <optional>
#include <string>

namespace gatewake {

class ComponentBase;
class Image;
class Label;
class RepairUI;
class Slider;

/// One damaged part of a ship: an installed component, or the hull when there is none.
struct RepairItem {
    Ref<ComponentBase> Component;

    bool IsHull() const { return !Component; }
    /// Equal parts keep the list's selection across a rebuild.
    bool operator==(const RepairItem& other) const = default;
    std::string ToString() const;
};

/// A list entry: empty for no entry, and compared by the part it names.
using RepairEntry = std::optional<RepairItem>;

/// The damaged parts of the ship at the repair screen: the hull first when it is below its class's maximum, then each
/// component below full condition in the holder's order.
class RepairUIItemList : public ItemListUI<RepairEntry> {
public:
    Ref<RepairUI> GetRepairUI() const { return repairUI; }

protected:
    void awake() override;
    void OnRefreshing() override;

private:
    Ref<RepairUI> repairUI;
};

/// One damaged part: its name and a bar of its condition, tinted on the hull colour scale.
class RepairUIShipPartItem : public ItemListItemU<RepairEntry> {
public:
    Ref<Image> ConditionGraphic;
    Ref<Slider> ConditionSlider;
    Ref<gatewake::Label> Label;
    Ref<gatewake::RepairUI> RepairUI;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

} // namespace gatewake
