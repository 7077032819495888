/*
 * Binds a panel of optional controls to the settings and home base of one AI group. A change by
 * the player goes through a handler straight into the group, and `Refresh` copies the group's
 * values back into the controls without raising their events. `Update` repeats only the texts and
 * the visibility each frame. The home base is chosen on a picker screen, whose answer comes back
 * through a callback. Without a group or its settings the handlers for the settings do nothing.
 */
#include "ui/hud/orders/AdvancedOrdersController.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/UnitPickerItem.h"
#include "ui/station/UnitPickerScreen.h"

namespace gatewake {

GATEWAKE_COMPONENT(AdvancedOrdersController);

namespace {

// Each control is optional, so a toggle that is not set is passed over. The handler is tied to
// `owner` in the subscription.
void bindToggle(Component& owner, const Ref<Toggle>& toggle, std::function<void(bool)> handler) {
    if (toggle)
        toggle->ValueChanged.Subscribe(owner, std::move(handler));
}

/// Without telling the handlers: the controls show the group, they do not change it.
void showToggle(const Ref<Toggle>& toggle, bool on) {
    if (toggle)
        toggle->SetOnSilently(on);
}

} // namespace

void AdvancedOrdersController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("PreferToDockToggle", PreferToDockToggle, Optional);
    fields("PreferToCloakToggle", PreferToCloakToggle, Optional);
    fields("NotifyWhenOrderCompleteToggle", NotifyWhenOrderCompleteToggle, Optional);
    fields("ChooseHomeBaseButton", ChooseHomeBaseButton, Optional);
    fields("MaxJumpsSlider", MaxJumpsSlider, Optional);
    fields("MaxJumpsText", MaxJumpsText, Optional);
    fields("MaxJumpsToggle", MaxJumpsToggle, Optional);
    fields("HomeBaseText", HomeBaseText, Optional);
    fields("MaxJumpsRoot", MaxJumpsRoot, Optional);
}

void AdvancedOrdersController::Awake() {
    if (MaxJumpsSlider) {
        // The range is set up before the handler is subscribed, so a value change caused by the
        // setup does not reach the group's settings.
        MaxJumpsSlider->WholeNumbers = true;
        MaxJumpsSlider->Min = 0;
        MaxJumpsSlider->Max = MaxJumpsLimit;
        MaxJumpsSlider->ValueChanged.Subscribe(*this, [this](float value) { MaxJumpsSliderValueChanged(value); });
    }
    bindToggle(*this, PreferToDockToggle, [this](bool value) { PreferToDockToggleValueChanged(value); });
    bindToggle(*this, PreferToCloakToggle, [this](bool value) { PreferToCloakToggleValueChanged(value); });
    bindToggle(*this, NotifyWhenOrderCompleteToggle,
               [this](bool value) { NotifyWhenOrderCompleteToggleValueChanged(value); });
    bindToggle(*this, MaxJumpsToggle, [this](bool value) { MaxJumpsToggleValueChanged(value); });
    if (ChooseHomeBaseButton)
        ChooseHomeBaseButton->Clicked.Subscribe(*this, [this](MouseButton pressed) {
            // Clicks with other mouse buttons are ignored.
            if (pressed == MouseButton::Left)
                ChooseHomeUnitButtonClick();
        });
}

void AdvancedOrdersController::OnEnable() {
    Refresh();
}

void AdvancedOrdersController::Update() {
    // The panel follows changes made elsewhere; only `Refresh` sets the toggles and the slider.
    if (!orderedGroup)
        return;
    RefreshVisibility();
    RefreshHomeUnitText();
    RefreshMaxJumpsText();
}

void AdvancedOrdersController::SetOrderedGroup(AIGroup* group) {
    // Setting the same group again costs nothing, and leaves the toggles and the slider as they
    // are.
    if (orderedGroup.Get() == group)
        return;
    orderedGroup = group;
    Refresh();
}

// There is no `Refresh` here: the texts and visibility catch up in the next `Update`, while the
// toggles and the slider wait for the next `Refresh`.
void AdvancedOrdersController::SetOrderedGroupField(AIGroup* group) {
    orderedGroup = group;
}

// With no group or no settings it returns early, and the controls keep what they last showed.
void AdvancedOrdersController::Refresh() {
    if (!orderedGroup || !orderedGroup->Settings)
        return;
    const AIGroupSettings& settings = *orderedGroup->Settings;
    showToggle(MaxJumpsToggle, settings.RestrictMaxJumps);
    if (MaxJumpsSlider)
        MaxJumpsSlider->SetValueSilently(static_cast<float>(settings.MaxJumpDistance));
    showToggle(PreferToCloakToggle, settings.PreferCloak);
    showToggle(PreferToDockToggle, settings.PreferToDock);
    showToggle(NotifyWhenOrderCompleteToggle, settings.NotifyWhenOrderComplete);
    RefreshMaxJumpsText();
    RefreshHomeUnitText();
    RefreshVisibility();
}

// The setting is written first and then read back by `Refresh`. This cannot loop, because
// `Refresh` sets the toggles silently and so does not call the handler again. The other toggle
// handlers work the same way.
void AdvancedOrdersController::NotifyWhenOrderCompleteToggleValueChanged(bool value) {
    if (!orderedGroup || !orderedGroup->Settings)
        return;
    orderedGroup->Settings->NotifyWhenOrderComplete = value;
    Refresh();
}

void AdvancedOrdersController::PreferToCloakToggleValueChanged(bool value) {
    if (!orderedGroup || !orderedGroup->Settings)
        return;
    orderedGroup->Settings->PreferCloak = value;
    Refresh();
}

void AdvancedOrdersController::PreferToDockToggleValueChanged(bool value) {
    if (!orderedGroup || !orderedGroup->Settings)
        return;
    orderedGroup->Settings->PreferToDock = value;
    Refresh();
}

void AdvancedOrdersController::MaxJumpsToggleValueChanged(bool value) {
    if (!orderedGroup || !orderedGroup->Settings)
        return;
    orderedGroup->Settings->RestrictMaxJumps = value;
    // Also shows or hides the slider, which depends on the restriction just written.
    Refresh();
}

// Needs no `Refresh`: the slider already stands at the new value, and `Update` rewrites the label
// from the stored number.
void AdvancedOrdersController::MaxJumpsSliderValueChanged(float value) {
    if (orderedGroup && orderedGroup->Settings)
        orderedGroup->Settings->MaxJumpDistance = static_cast<int>(value);
}

void AdvancedOrdersController::ChooseHomeUnitButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    if (!player || !navigator)
        return;
    // The callback can run after this method has returned, so it carries its own reference to the
    // panel and tests it before use.
    const Ref<AdvancedOrdersController> self = this;
    ScreenNavigatorExtensions::ShowUnitPickerForPlayerPossibleHomeBases(
        *navigator, *player, orderedGroup ? orderedGroup->GetSector().Get() : nullptr, true,
        [self](UnitPickerScreen& sender, bool result, const std::shared_ptr<UnitPickerItem>& item) {
            if (self)
                self->HomeUnitPickedHandler(sender, result, item);
        },
        std::string(ChooseHomeBaseTitle));
}

void AdvancedOrdersController::HomeUnitPickedHandler(UnitPickerScreen& sender, bool result,
                                                     const std::shared_ptr<UnitPickerItem>& item) {
    // The group is looked up now, not when the picker was opened, so a pick goes to whichever
    // group the panel holds at this moment.
    if (!result || !orderedGroup)
        return;
    sender.NavigateBack();
    // A confirmed pick without an item clears the home base, unlike a cancel, which has already
    // returned above.
    orderedGroup->HomeBaseUnit = item ? item->Unit : nullptr;
    Refresh();
}

void AdvancedOrdersController::RefreshVisibility() {
    // False without a group, so the `&&` chain for the slider below stops before it dereferences
    // `orderedGroup`.
    const bool hasHomeBase = orderedGroup && orderedGroup->HomeBaseUnit;
    if (MaxJumpsRoot)
        MaxJumpsRoot->SetActive(hasHomeBase);
    if (MaxJumpsSlider)
        MaxJumpsSlider->GetGameObject().SetActive(hasHomeBase && orderedGroup->Settings &&
                                                  orderedGroup->Settings->RestrictMaxJumps);
}

void AdvancedOrdersController::RefreshHomeUnitText() {
    if (HomeBaseText)
        HomeBaseText->Text = GetHomeBaseText();
}

std::string AdvancedOrdersController::GetHomeBaseText() const {
    const Ref<Unit> base = orderedGroup ? orderedGroup->HomeBaseUnit : nullptr;
    if (!base)
        return std::string(NoHomeBaseText);
    // A base without a sector leaves the part after the comma empty, so the text ends in ", ".
    const Ref<Sector> sector = base->GetSector();
    return Format("{0}, {1}", UnitExtensions::GetFriendlyNameAndFactionShortName(*base),
                  sector ? sector->Name : std::string());
}

void AdvancedOrdersController::RefreshMaxJumpsText() {
    // Without settings the label keeps its last number, whereas the home base text falls back to
    // `NoHomeBaseText`.
    if (MaxJumpsText && orderedGroup && orderedGroup->Settings)
        MaxJumpsText->Text = GetMaxJumpsText(orderedGroup->Settings->MaxJumpDistance);
}

std::string AdvancedOrdersController::GetMaxJumpsText(int maxJumps) {
    return std::to_string(maxJumps);
}

} // namespace gatewake
