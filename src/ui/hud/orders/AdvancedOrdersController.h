#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace gatewake {

class AIGroup;
class Button;
class GameObject;
class Label;
class Slider;
class Toggle;
class UnitPickerScreen;
struct UnitPickerItem;

/// The orders screen's advanced panel: the ordered ship's group's travel settings and its home base.
class AdvancedOrdersController : public Component {
public:
    /// The most jumps the slider offers.
    static constexpr int MaxJumpsLimit = 10;
    static constexpr std::string_view NoHomeBaseText = "[None]";
    static constexpr std::string_view ChooseHomeBaseTitle = "Select Home Base...";

    Ref<Toggle> PreferToDockToggle;
    Ref<Toggle> PreferToCloakToggle;
    Ref<Toggle> NotifyWhenOrderCompleteToggle;
    /// Opens the picker of possible home bases.
    Ref<Button> ChooseHomeBaseButton;
    /// Whole numbers from 0 to `MaxJumpsLimit`.
    Ref<Slider> MaxJumpsSlider;
    Ref<Label> MaxJumpsText;
    Ref<Toggle> MaxJumpsToggle;
    Ref<Label> HomeBaseText;
    /// Shown only when the group has a home base.
    Ref<GameObject> MaxJumpsRoot;

    void Describe(Fields& fields) override;

    Ref<AIGroup> GetOrderedGroup() const { return orderedGroup; }
    /// A different group is stored and shown.
    void SetOrderedGroup(AIGroup* group);
    /// The orders screen's per-frame write, which leaves the controls as they are.
    void SetOrderedGroupField(AIGroup* group);

    /// Shows the group's settings in the toggles and the slider, then the texts and visibility.
    void Refresh();
    void NotifyWhenOrderCompleteToggleValueChanged(bool value);
    void PreferToCloakToggleValueChanged(bool value);
    void PreferToDockToggleValueChanged(bool value);
    void MaxJumpsToggleValueChanged(bool value);
    /// Truncated to whole jumps.
    void MaxJumpsSliderValueChanged(float value);
    void ChooseHomeUnitButtonClick();
    /// A pick sets the home base (none for the empty choice); a cancel changes nothing.
    void HomeUnitPickedHandler(UnitPickerScreen& sender, bool result, const std::shared_ptr<UnitPickerItem>& item);
    /// The jumps row only with a home base; the slider only with the restriction on as well.
    void RefreshVisibility();
    void RefreshHomeUnitText();
    /// "[None]", or the base's name and faction and its sector.
    std::string GetHomeBaseText() const;
    void RefreshMaxJumpsText();
    static std::string GetMaxJumpsText(int maxJumps);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Ref<AIGroup> orderedGroup;
};

} // namespace gatewake
