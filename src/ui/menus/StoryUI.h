#pragma once

#include "ui/framework/ScreenBase.h"

namespace gatewake {

class Button;
class SimpleLabelCycler;

/// Pages through story texts, one label at a time, without wrapping at either end.
class StoryUI : public ScreenBase {
public:
    Ref<SimpleLabelCycler> PageCycler;
    Ref<Button> NextTextButton;
    Ref<Button> PreviousTextButton;

    void Describe(Fields& fields) override;

    void NextText();
    void PreviousText();
    /// Shows each button only where it would not wrap.
    void UpdateButtons();

protected:
    void awake() override;
    void start() override;
};

} // namespace gatewake
