#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class AudioClip;
class HudScreenUI;
class Unit;

/// Plays a short sound whenever the HUD gets a new target; clearing the target is silent.
class HudTargetChangeSoundPlay : public Component {
public:
    Ref<gatewake::AudioClip> AudioClip;
    Ref<HudScreenUI> HudScreen;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// The target seen on the frame before.
    Ref<Unit> lastTarget;
};

} // namespace gatewake
