#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class EngineWQD;

/// Raises or lowers the follow camera by `Change` times one frame's game time at each click.
class ElevateCameraButton : public Component {
public:
    /// Multiplied by the game clock's frame time at each click.
    float Change = 1;
    /// The running engine, taken at creation.
    Ref<EngineWQD> engine;
    /// The button clicked; the one on this object when content names none.
    Ref<Button> hudButton;

    void Describe(Fields& fields) override;

    void ButtonClick();

private:
    void Awake() override;
    void Start() override;
};

} // namespace gatewake
