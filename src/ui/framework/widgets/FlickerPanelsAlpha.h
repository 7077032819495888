#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class CanvasGroup;

/// Makes panels flicker on the game clock, as the HUD does when the ship is badly damaged: now and then their alpha
/// drops to a random value and comes back at a random rate.
class FlickerPanelsAlpha : public Component {
public:
    /// New flickers may start; lowered panels come back either way.
    bool AllowFlickering = true;
    /// Alpha a game second.
    float MaxAlphaRestoreRate = 1;
    float MaxFlickerAlpha = 0.2f;
    /// Game seconds.
    float MaxRestoreDelay = 0.3f;
    float MaxTimeBeforeFlicker = 1;
    float MinAlphaRestoreRate = 0.5f;
    float MinFlickerAlpha = 0;
    float MinRestoreDelay = 0;
    float MinTimeBeforeFlicker = 0.2f;
    /// The panels' normal alpha.
    float PanelDesiredAlpha = 1;
    bool RestoreAlphaOnDisable = true;
    /// Panels that have ended are passed over.
    std::vector<Ref<CanvasGroup>> TargetPanels;

    void Describe(Fields& fields) override;

    void ApplyFlicker();
    void SetPanelsAlpha(float targetAlpha);
    void RestoreAlpha(float alpha);
    /// Raises each lowered panel by `delta`.
    void RestorePanelsAlpha(float delta);

private:
    void Update() override;
    void OnDisable() override;

    /// Alpha a game second, after the present flicker.
    float currentAlphaRestoreRate = 0;
    /// Game clock.
    double nextFlickerTime = 0;
    double nextRestoreTime = 0;
};

} // namespace gatewake
