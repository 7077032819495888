#pragma once

#include "game/engine/interface/CargoPickerScreen.h"
#include "platform/core/Event.h"
#include "ui/framework/EngineScreenUI.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class Button;
class CargoPickerList;
class Label;
class Slider;

/// Lets the player choose one cargo class from a list and a quantity within that class's bounds, and tells the
/// screen's subscriber. The picker never closes itself: the subscriber goes back from it.
class CargoPickerScreenUI : public EngineScreenUI<CargoPickerScreen> {
public:
    /// The choices, set by the opening.
    std::vector<std::shared_ptr<CargoPickerItem>> Items;
    Ref<gatewake::CargoPickerList> CargoPickerList;
    /// The quantity; shown only while a choice is selected.
    Ref<Slider> CargoAmountSlider;
    Ref<Label> SliderQuantityLabel;
    Ref<Button> OkButton;
    Ref<Button> CancelButton;
    Ref<Label> TitleLabel;
    /// A new choice starts at its maximum, else at its minimum.
    bool AutoSetCargoAmountSliderToMax = true;

    /// The screen and the choice; none on cancel or without a selection.
    Event<CargoPickerScreen&, const CargoPickerResult*> Finished;

    void Describe(Fields& fields) override;

    void Open(std::vector<std::shared_ptr<CargoPickerItem>> items, CargoPickerFinishedHandler callback,
              const std::string& title, bool keepInNavigationStack) override;
    void ClearFinished() override { Finished.Clear(); }
    /// Closes the picker if it is still on top: a conversation that a script opened over it meanwhile stays.
    void NavigateBack() override {
        if (IsCurrentScreen())
            ScreenBase::NavigateBack();
    }

    /// Shows the slider exactly while a choice is selected, bounded by that choice, and its quantity.
    void RefreshAmountSlider();
    void RefreshSliderQuantityLabel();
    /// Reports the selected class and the slider's quantity, its fraction dropped; none without a selection.
    void OkButtonClick();
    /// Reports no choice.
    void CancelButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void onSelectionChanged();
};

} // namespace gatewake
