#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <typeindex>
#include <vector>

namespace gatewake {

class CanvasGroup;

enum class ScreenFadeState : int {
    None = 0,
    FadeIn = 1,
    FadeOut = 2,
};

/// The one screen object of a screen's scene: it registers with the navigator, fades its canvas groups in and out
/// on the real-time clock, answers the back key, and offers the hooks through which each screen does its own work.
class ScreenBase : public Component {
public:
    /// Multiplies the navigator's alpha change rate for this screen.
    float FadeRateMultiplier = 1;
    bool ShowDefaultBackButton = true;
    /// When covered by another screen it stays in the stack, not interactable; when false it leaves the stack.
    bool KeepInNavigationStack = true;
    /// When false the screen shows at full alpha at once.
    bool FadeIn = true;
    /// When false a screen leaving the stack is destroyed or deactivated at once.
    bool FadeOut = true;
    /// Leaving the stack deactivates the screen instead of destroying it, so that it is reused.
    bool KeepInMemory = false;
    bool RefreshOnEnable = true;
    bool RefreshOnStart = true;

    /// Asked before the screen is left by going back; a handler that sets the flag keeps the screen current.
    Event<ScreenBase&, bool&> NavigatingBack;

    void Describe(Fields& fields) override;

    const std::vector<Ref<CanvasGroup>>& GetCanvasGroups() const { return canvasGroups; }
    void SetCanvasGroups(std::vector<Ref<CanvasGroup>> groups) { canvasGroups = std::move(groups); }
    float GetCanvasGroupAlpha() const { return canvasGroupAlpha; }
    /// Clamped to 0..1; applied to the canvas groups only when it changes.
    void SetCanvasGroupAlpha(float alpha);
    ScreenFadeState GetFadingState() const { return fadingState; }
    /// `None` restores the alpha to 1; a fade clears its start time.
    void SetFadingState(ScreenFadeState state);
    /// While this screen is current the screens beneath it do not fade out.
    bool GetKeepOtherScreensActive() const { return keepOtherScreensActive; }
    void SetKeepOtherScreensActive(bool keep) { keepOtherScreensActive = keep; }
    /// Game seconds, which stand still while the game is paused.
    double GetTimeSinceLastEnabled() const;
    bool IsCurrentScreen() const;
    bool IsInNavigationStack() const;

    /// The class that requests name this screen by: its own, or the game's interface that it implements.
    virtual std::type_index GetScreenType() const { return typeid(*this); }
    /// The screen below this one in the stack, or none.
    virtual Ref<ScreenBase> GetBackTarget() const;
    virtual bool ForceShowBackButton() const { return false; }
    /// False makes the screen ignore the back key.
    virtual bool AllowNavigateBack() const { return true; }
    virtual bool ShouldFadeIn() const { return true; }
    /// One step of the present fade.
    virtual void ApplyFadingState();

    void Refresh();
    /// Only the current screen may go back; for another it is an error.
    void NavigateBack();
    bool OnNavigatingBack();
    /// True when the navigator pushed the screen, false when the screens above it were removed.
    void OnMadeCurrentScreen(bool navigatedForward);
    void OnNotCurrentScreen();
    void OnRemovedFromNavigationStack();
    /// Destroys a screen that is out of the stack and not kept in memory; otherwise deactivates it unless current.
    void DestroyOrDeactivate();
    void OnFadedOut();
    /// Leaves the stored alpha as it is.
    void SetCanvasGroupsAlpha(float alpha);
    void SetCanvasGroupsInteractable(bool interactable);
    void RestoreAlpha();
    void ResetFadeStartTime() { fadeStartTime.reset(); }
    /// Collects the canvas groups of the screen's object and its children, inactive ones included.
    void GetPanels();

protected:
    virtual void awake() {}
    virtual void start() {}
    virtual void onEnable() {}
    /// Hides a screen that fades in, so that it fades in from nothing when shown again.
    virtual void onDisable();
    virtual void onDestroy() {}
    virtual void update() {}
    /// Each screen rebuilds its contents here.
    virtual void refresh() {}
    /// Raises `NavigatingBack`; true when no handler cancelled.
    virtual bool onNavigatingBack();
    virtual void onNotCurrentPanel() {}
    virtual void onMadeCurrentPanel(bool /*navigatedForward*/) {}

    void UpdateFading();

    /// The screen's per-frame step: `update()`, the back key and the fade. A screen with its own per-frame routine
    /// overrides it.
    void Update() override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void handleBackKey();

    std::vector<Ref<CanvasGroup>> canvasGroups;
    /// 0 from creation on.
    float canvasGroupAlpha = 1;
    /// Real clock at the first frame of the present fade; cleared at every change of fade state.
    std::optional<double> fadeStartTime = 0.0;
    ScreenFadeState fadingState = ScreenFadeState::None;
    bool keepOtherScreensActive = false;
    /// Game clock.
    double timeLastEnabled = 0;
};

} // namespace gatewake
