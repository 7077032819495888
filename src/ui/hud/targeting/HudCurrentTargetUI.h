#pragma once

#include "ui/hud/targeting/HudTargetUIBase.h"

namespace gatewake {

class Label;
class Widget;

/// The bracket on the HUD's current target: it fades in on every new target and marks combat, cloak and the fleet
/// the target flies in.
class HudCurrentTargetUI : public HudTargetUIBase {
public:
    Ref<GameObject> CloakedObject;
    Ref<GameObject> InCombatObject;
    /// The bracket's corners.
    Ref<Graphic> CornerImage;
    Ref<Widget> RectTransform;
    /// Alpha a real second.
    float AlphaChangeRate = 1;
    Ref<Label> CurrentFleetText;

    void Describe(Fields& fields) override;

    void UpdateColor();
    /// Back to alpha 0, then `UpdateColor()`.
    void SetTransparentAndUpdateColor();
    Color GetWidgetColor(const Unit& unit) const;
    void SetCornerImageColor(const Color& color);
    /// Shows the fleet number of the target's pilot, counted from 1, or hides it.
    void RefreshCurrentFleetIndex();
    float GetCurrentAlpha() const { return currentAlpha; }

    bool ShouldShowUnderConstructionInfo() const override;
    void Refresh() override;
    /// The controller's alpha for the current target.
    float GetDrawAlpha(const Unit& unit) const override;

protected:
    void awake() override;
    void OnNewUnitSet() override;

private:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    float currentAlpha = 0;
};

} // namespace gatewake
