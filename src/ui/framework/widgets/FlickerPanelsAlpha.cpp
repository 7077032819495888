/*
 * Drives the panels' alpha from two deadlines on the game clock, one for the next flicker and one
 * for the start of the recovery. When the first passes, `Update` calls `ApplyFlicker`, which
 * lowers the panels and draws the rate and delay of their recovery. Once the second passes, each
 * frame raises them a little. Neither deadline waits for the other, so a flicker can cut into an
 * unfinished recovery.
 */
#include "ui/framework/widgets/FlickerPanelsAlpha.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Canvas.h"

namespace gatewake {

GATEWAKE_COMPONENT(FlickerPanelsAlpha);

void FlickerPanelsAlpha::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AllowFlickering", AllowFlickering);
    fields("MaxAlphaRestoreRate", MaxAlphaRestoreRate);
    fields("MaxFlickerAlpha", MaxFlickerAlpha);
    fields("MaxRestoreDelay", MaxRestoreDelay);
    fields("MaxTimeBeforeFlicker", MaxTimeBeforeFlicker);
    fields("MinAlphaRestoreRate", MinAlphaRestoreRate);
    fields("MinFlickerAlpha", MinFlickerAlpha);
    fields("MinRestoreDelay", MinRestoreDelay);
    fields("MinTimeBeforeFlicker", MinTimeBeforeFlicker);
    fields("PanelDesiredAlpha", PanelDesiredAlpha);
    fields("RestoreAlphaOnDisable", RestoreAlphaOnDisable);
    fields("TargetPanels", TargetPanels);
}

void FlickerPanelsAlpha::ApplyFlicker() {
    // A flicker is a look, so it draws from the cosmetic source and leaves the game's own untouched.
    Random& random = Random::Cosmetic();
    // One draw serves all the panels, so they flicker together.
    SetPanelsAlpha(random.Range(MinFlickerAlpha, MaxFlickerAlpha));
    currentAlphaRestoreRate = random.Range(MinAlphaRestoreRate, MaxAlphaRestoreRate);
    nextRestoreTime = Time::Now() + random.Range(MinRestoreDelay, MaxRestoreDelay);
}

void FlickerPanelsAlpha::SetPanelsAlpha(float targetAlpha) {
    for (const Ref<CanvasGroup>& panel : TargetPanels)
        if (panel)
            panel->Alpha = targetAlpha;
}

void FlickerPanelsAlpha::RestoreAlpha(float alpha) {
    SetPanelsAlpha(alpha);
}

void FlickerPanelsAlpha::RestorePanelsAlpha(float delta) {
    for (const Ref<CanvasGroup>& panel : TargetPanels)
        if (panel && panel->Alpha < PanelDesiredAlpha)
            panel->Alpha += delta;
}

void FlickerPanelsAlpha::Update() {
    const double now = Time::Now();
    // The deadline starts at 0, so the first flicker comes at the first update with the clock
    // above 0.
    if (AllowFlickering && now > nextFlickerTime) {
        nextFlickerTime = now + Random::Cosmetic().Range(MinTimeBeforeFlicker, MaxTimeBeforeFlicker);
        ApplyFlicker();
    }
    // Before any flicker the rate is 0 and this adds nothing. Afterwards, a rate of 0.5 brings a
    // panel from 0 to 1 in two seconds.
    if (now > nextRestoreTime)
        RestorePanelsAlpha(currentAlphaRestoreRate * Time::Delta());
}

void FlickerPanelsAlpha::OnDisable() {
    // No update runs while disabled, so a panel caught in mid-flicker would otherwise stay dim.
    if (RestoreAlphaOnDisable)
        RestoreAlpha(PanelDesiredAlpha);
}

} // namespace gatewake
