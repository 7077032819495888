/*
 * Lets the player pick a cargo and an amount, and answers the caller through `Finished`. The
 * opening routine navigates to the screen, waits a frame and calls `Open`, which replaces the
 * choices and the callback of the previous use. A change of selection sets the slider's range and
 * then its position, and the slider in turn updates the quantity label. OK raises `Finished` with
 * a result, Cancel with a null pointer; neither handler closes the screen itself.
 */
#include "ui/station/CargoPickerScreenUI.h"

#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/station/CargoPickerList.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(CargoPickerScreenUI);

void CargoPickerScreenUI::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("CargoPickerList", CargoPickerList, Optional);
    fields("CargoAmountSlider", CargoAmountSlider, Optional);
    fields("SliderQuantityLabel", SliderQuantityLabel, Optional);
    fields("OkButton", OkButton, Optional);
    fields("CancelButton", CancelButton, Optional);
    fields("TitleLabel", TitleLabel, Optional);
    fields("AutoSetCargoAmountSliderToMax", AutoSetCargoAmountSliderToMax);
}

void CargoPickerScreenUI::awake() {
    EngineScreenUI::awake();
    if (CargoPickerList)
        CargoPickerList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<std::shared_ptr<CargoPickerItem>>&, const std::shared_ptr<CargoPickerItem>&,
                          const std::shared_ptr<CargoPickerItem>&) { onSelectionChanged(); });
    BindLeftClick(*this, OkButton, &CargoPickerScreenUI::OkButtonClick);
    BindLeftClick(*this, CancelButton, &CargoPickerScreenUI::CancelButtonClick);
    if (CargoAmountSlider)
        CargoAmountSlider->ValueChanged.Subscribe(*this, [this](float) { RefreshSliderQuantityLabel(); });
}

void CargoPickerScreenUI::Open(std::vector<std::shared_ptr<CargoPickerItem>> items, CargoPickerFinishedHandler callback,
                               const std::string& title, bool keepInNavigationStack) {
    KeepInNavigationStack = keepInNavigationStack;
    // Stored before the `Refresh` below, because `refresh` fills the list from this field.
    Items = std::move(items);
    // A picker kept loaded answers only its latest caller, from its latest choices.
    if (CargoPickerList)
        CargoPickerList->ClearSelection();
    if (TitleLabel)
        TitleLabel->Text = title;
    Refresh();
    Finished.Clear();
    // Without a callback `Finished` has no handlers, and both buttons then do nothing.
    if (callback)
        Finished.Subscribe(*this, std::move(callback));
}

void CargoPickerScreenUI::refresh() {
    EngineScreenUI::refresh();
    if (CargoPickerList)
        CargoPickerList->SetItems(Items);
    RefreshAmountSlider();
}

void CargoPickerScreenUI::RefreshAmountSlider() {
    if (!CargoAmountSlider)
        return;
    const std::shared_ptr<CargoPickerItem> selected = CargoPickerList ? CargoPickerList->GetSelectedItem() : nullptr;
    // The slider is hidden while nothing is selected, as there is no quantity range to give it.
    CargoAmountSlider->GetGameObject().SetActive(selected != nullptr);
    if (!selected)
        return;
    CargoAmountSlider->Min = static_cast<float>(selected->MinQuantiy);
    CargoAmountSlider->Max = static_cast<float>(selected->MaxQuantity);
    // Called directly, since a new range need not change the slider's value and so need not raise
    // `ValueChanged`.
    RefreshSliderQuantityLabel();
}

void CargoPickerScreenUI::RefreshSliderQuantityLabel() {
    if (SliderQuantityLabel && CargoAmountSlider)
        SliderQuantityLabel->Text =
            TextFormattingHelper::FormatCargoAmount(static_cast<int>(CargoAmountSlider->GetValue()));
}

void CargoPickerScreenUI::onSelectionChanged() {
    // The range has to be set first, because the normalized position below is relative to it. For
    // a choice of 5 to 20, position 1 gives 20 and position 0 gives 5; in the reverse order the
    // previous choice's range would be used.
    RefreshAmountSlider();
    if (CargoAmountSlider)
        CargoAmountSlider->SetNormalizedValue(AutoSetCargoAmountSliderToMax ? 1.0f : 0.0f);
}

void CargoPickerScreenUI::update() {
    EngineScreenUI::update();
    // Checked on every update, so the button also follows selections that are cleared when the
    // picker is opened again.
    const bool selected = CargoPickerList && CargoPickerList->GetSelectedItem();
    if (OkButton)
        OkButton->Interactable = selected;
}

void CargoPickerScreenUI::OkButtonClick() {
    if (Finished.CountHandlers() == 0)
        return;
    const std::shared_ptr<CargoPickerItem> selected = CargoPickerList ? CargoPickerList->GetSelectedItem() : nullptr;
    // With no selection, or no slider to read an amount from, the caller gets the same null answer
    // as for Cancel.
    if (!selected || !CargoAmountSlider) {
        Finished.Raise(*this, nullptr);
        return;
    }
    // The fraction is dropped, as it is in the quantity label, so the amount returned matches the
    // one shown: 7.9 gives 7 in both.
    const CargoPickerResult result{selected->CargoClass, static_cast<int>(std::trunc(CargoAmountSlider->GetValue()))};
    // The result is a local, so the pointer is valid only during this call; a handler that needs
    // it later must copy it.
    Finished.Raise(*this, &result);
}

void CargoPickerScreenUI::CancelButtonClick() {
    if (Finished.CountHandlers() > 0)
        Finished.Raise(*this, nullptr);
}

// ---- Opening ----

Routine ScreenNavigatorExtensions::ShowCargoPickerScreenRoutine(UIScreenNavigator& uiController,
                                                                std::vector<std::shared_ptr<CargoPickerItem>> items,
                                                                CargoPickerFinishedCallback callback, std::string title,
                                                                bool keepInNavigationStack) {
    // The base screen type is asked for, so the opener does not name the class that implements it.
    const auto request = ScreenNavigationRequest::For<CargoPickerScreen>();
    uiController.NavigateToScreen(request, true);
    // The screen is read from the request a frame after the navigation. If the request holds none
    // by then, `Open` is not called and neither is the callback. The navigator is not used after
    // this wait.
    co_await NextFrame();
    if (const Ref<CargoPickerScreen> screen = request->ResultConcrete<CargoPickerScreen>())
        screen->Open(std::move(items), std::move(callback), title, keepInNavigationStack);
}

void ScreenNavigatorExtensions::ShowCargoPickerScreen(UIScreenNavigator& uiController,
                                                      std::vector<std::shared_ptr<CargoPickerItem>> items,
                                                      CargoPickerFinishedCallback callback, std::string title,
                                                      bool keepInNavigationStack) {
    // The routine goes on after this method has returned, so it takes the choices, callback and
    // title by value; references to them would dangle by the time `Open` runs.
    uiController.StartRoutine(ShowCargoPickerScreenRoutine(uiController, std::move(items), std::move(callback),
                                                           std::move(title), keepInNavigationStack));
}

} // namespace gatewake
