#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Label;
class Slider;

/// The difficulty choice of a scenario screen: a whole-number slider over the game's difficulty levels that applies
/// each change to the game controller at once.
class DifficultySlider : public Component {
public:
    Ref<Slider> slider;
    Ref<Label> DifficultyLevelLabel;

    void Describe(Fields& fields) override;

    /// Whole numbers from 0 to the last difficulty level.
    void SetupSlider();
    /// Moves the slider, which applies a changed value, and shows the level.
    void SetDifficultyLevelIndex(int index);
    /// The slider's value cut to a whole number.
    int GetDifficultySliderIndex() const;
    /// Makes the slider's level the controller's; an index outside the levels is logged and changes nothing.
    void SetGameDifficultyFromSliderValue();
    /// Shows the name of the controller's current level.
    void RefreshDifficultyLevelLabel();

private:
    void Start() override;

    void sliderValueChanged(float value);

    bool isSetUp = false;
};

} // namespace gatewake
