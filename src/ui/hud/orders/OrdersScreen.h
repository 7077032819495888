#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Routine.h"
#include "ui/framework/EngineScreenUI.h"
#include "ui/hud/orders/OrdersScreenCategory.h"

#include <optional>
#include <string>
#include <vector>

namespace gatewake {

class AdvancedOrdersController;
class FleetToggleController;
class GameObject;
class Label;
class OrderButton;
class ScrollView;
class Scrollbar;
class StanceSettingsController;
class Toggle;
class Unit;

/// Where the player commands one owned ship: its name, place, current order, the player's target, its fleet, and
/// the order buttons in three categories, with the fleet toggles, the group's stance and an advanced panel.
class OrdersScreen : public EngineScreenUI<> {
public:
    /// Interval between updates of the order text, which walks the group's objective: game seconds.
    static constexpr float ordersTextUpdateFrequency = 1;
    /// The most pilots a fleet holds, shown after the fleet's count.
    static constexpr int MaxShipsInFleet = 6;
    /// The shown text without a HUD target.
    static constexpr std::string_view NoTargetText = "None";
    static constexpr std::string_view LostContactMessage = "Lost contact with target";

    /// Leave the screen when the ordered unit is gone; the opener sets it.
    bool NavigateBackWhenUnitInvaild = false;
    /// The advanced panel's controller.
    Ref<gatewake::AdvancedOrdersController> AdvancedOrdersController;
    /// The scroll view of the order buttons.
    Ref<ScrollView> OrdersScrollRect;
    /// Its scroll bar.
    Ref<Scrollbar> OrdersScrollbar;
    /// Shown while the advanced toggle is on.
    Ref<GameObject> AdvancedRoot;
    /// Shown while the advanced toggle is off.
    Ref<GameObject> OrdersRoot;
    /// Switches between the order buttons and the advanced panel.
    Ref<Toggle> ShowAdvancedToggle;
    /// The category whose buttons are shown.
    OrdersScreenCategory OrderCategory = OrdersScreenCategory::Navigation;
    /// The stance panel; may be absent.
    Ref<gatewake::StanceSettingsController> StanceSettingsController;
    /// Shown only for a ship in a player fleet.
    Ref<GameObject> ShipsInFleetRoot;
    /// "{0} / {1}": the ships in the fleet and the most a fleet holds.
    Ref<Label> ShipsInFleetCountText;
    /// Parent of the category objects and the order buttons.
    Ref<GameObject> OrderButtonsContainer;
    Ref<Label> UnitNameLabel;
    Ref<Label> CurrentLocationLabel;
    Ref<Label> CurrentOrderLabel;
    /// The player's HUD target.
    Ref<Label> CurrentTargetLabel;
    /// The fleet toggles.
    Ref<gatewake::FleetToggleController> FleetToggleController;

    void Describe(Fields& fields) override;

    Ref<Unit> GetOrderedUnit() const { return orderedUnit; }
    /// A different unit gets its AI pilot and group at once, re-targets every button, and refreshes the screen.
    void SetOrderedUnit(Unit* unit);

    void SetNavigationCategory();
    void SetCombatCategory();
    void SetSpecialCategory();
    /// Stores the category, shows its buttons and refits the scroll bar.
    void SetOrderCategory(OrdersScreenCategory category);
    /// Shows exactly the category objects of the present category, hidden ones included.
    void RefreshVisibleOrderButtons();
    /// Each button's order refreshes the screen.
    void OrderButton_Ordered(OrderButton& sender);
    void ShowAdvancedToggleChanged(bool value);
    /// The advanced panel when on, the order buttons when off.
    void OnAdvancedToggleChanged(bool value);
    /// No ordered unit, or one that is invalid or destroyed.
    bool UnitsInvalid() const;
    /// The player fleet whose group holds the ship's AI pilot, or none.
    std::optional<int> GetOrderedUnitFleetIndex() const;
    /// The long friendly name of the HUD's target, or "None".
    std::string GetCurrentTargetText() const;
    void RefreshUnitNameText();
    void RefreshCurrentOrderText();
    void RefreshCurrentLocationText();
    void RefreshCurrentTargetText();
    void RefreshShipsInFleetCount();
    void RefreshStanceSettingsController();
    /// Nothing: the buttons refresh themselves every frame.
    void RefreshButtonsEnabled() {}
    /// The order buttons found at creation, in hierarchy order.
    const std::vector<Ref<OrderButton>>& GetOrderButtons() const { return orderButtons; }

protected:
    void awake() override;
    void update() override;
    void refresh() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    /// Collects the order buttons on active objects under the container and listens to their orders.
    void findOrderButtons();
    /// Two frames on, lays the scroll view out again so that its bar fits the buttons now shown.
    Routine refreshScrollbar();

    /// Game time at which the order text is next updated.
    double nextUpdateOrdersText = 0;
    Ref<Unit> orderedUnit;
    /// Shown by an opener, the screen still holds the ship it showed last until the opener's ship comes, a frame
    /// later: meanwhile a ship lost since (sold, say, for the one now boarded) is no reason to leave.
    bool awaitingOrderedUnit = false;
    std::vector<Ref<OrderButton>> orderButtons;
};

} // namespace gatewake
