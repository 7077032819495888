/*
 * Carries a screen from creation to removal: it registers with the navigator, whose notices then
 * start fades, switch input and end the object. A notice that starts a fade sets fadingState and
 * clears fadeStartTime, and Update() then moves the alpha frame by frame until ApplyFadingState()
 * returns the state to None. The capitalised methods do the shared work and call the lower-case
 * virtual hooks, where subclasses add theirs. The navigator is looked up anew at each use and may
 * be null.
 */
#include "ui/framework/ScreenBase.h"

#include "game/engine/core/EngineWQD.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/EngineScreenUI.h"
#include "ui/framework/UIScreenNavigator.h"

#include <algorithm>
#include <cstdint>

namespace gatewake {

// A screen with nothing of its own to do, such as a page of fixed text, is this class alone in content.
GATEWAKE_COMPONENT(ScreenBase);

namespace {

/// The frame whose back key a screen has acted on: the screen it uncovers may be current, and not fading, before the
/// frame ends, and must not go back a second time.
std::int64_t backKeyFrame = -1;

const StaticReset reset{[] { backKeyFrame = -1; }};

} // namespace

namespace detail {

Ref<EngineWQD> RunningEngine() {
    return EngineWQD::GetInstance();
}

Ref<DockUI> DockUIOf(const Ref<EngineWQD>& engine) {
    return engine ? engine->GetDockUI() : nullptr;
}

} // namespace detail

void ScreenBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("FadeRateMultiplier", FadeRateMultiplier);
    fields("ShowDefaultBackButton", ShowDefaultBackButton);
    fields("KeepInNavigationStack", KeepInNavigationStack);
    fields("FadeIn", FadeIn);
    fields("FadeOut", FadeOut);
    fields("KeepInMemory", KeepInMemory);
    fields("KeepOtherScreensActive", keepOtherScreensActive);
    fields("RefreshOnEnable", RefreshOnEnable);
    fields("RefreshOnStart", RefreshOnStart);
    fields.Operation("NavigateBack", [this] { NavigateBack(); });
    fields.Operation("Refresh", [this] { Refresh(); });
}

// ---- The scene's entry points ----

void ScreenBase::Awake() {
    // The groups must be collected first, since the alpha is written only to those in the list.
    // Afterwards the groups and the stored value agree at 0, which the unchanged test in
    // SetCanvasGroupAlpha() relies on.
    GetPanels();
    canvasGroupAlpha = 0;
    SetCanvasGroupsAlpha(0);
    awake();
    if (const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance())
        screens->RegisterScreen(*this);
}

void ScreenBase::OnEnable() {
    // A fade-in that OnMadeCurrentScreen() has already begun keeps its start time.
    if (FadeIn && fadingState != ScreenFadeState::FadeIn) {
        fadingState = ScreenFadeState::FadeIn;
        fadeStartTime.reset();
    } else if (!FadeIn && fadingState != ScreenFadeState::None) {
        SetFadingState(ScreenFadeState::None);
    }
    timeLastEnabled = Time::Now();
    onEnable();
    if (RefreshOnEnable)
        Refresh();
}

void ScreenBase::Start() {
    start();
    if (const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance()) {
        // Registering again reaches a navigator that did not exist yet in Awake(). If no screen is
        // current, this one becomes the root.
        screens->RegisterScreen(*this);
        if (!screens->GetCurrentScreen())
            screens->NavigateToRootScreen(this);
    } else {
        Log::Warning("Missing UIControllerMain instance");
    }
    // With both refresh flags on, as by default, refresh() runs on enabling and again here, so an
    // override must bear repetition.
    if (RefreshOnStart)
        Refresh();
}

void ScreenBase::Update() {
    update();
    if (!UIScreenNavigator::GetInstance())
        return;
    // The key comes before the fade step, so a press in the frame that completes a fade still
    // finds the fade state set and is ignored.
    handleBackKey();
    UpdateFading();
}

void ScreenBase::OnDisable() {
    onDisable();
}

void ScreenBase::OnDestroy() {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("Destroying screen {0}", *this), &GetGameObject(), -1);
    if (const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance())
        screens->DeregisterScreen(*this);
    onDestroy();
}

// An override that does not call this one leaves the alpha where it was, and the next fade-in
// starts from there.
void ScreenBase::onDisable() {
    if (FadeIn)
        SetCanvasGroupAlpha(0);
}

bool ScreenBase::onNavigatingBack() {
    bool cancel = false;
    NavigatingBack.Raise(*this, cancel);
    return !cancel;
}

// ---- Properties ----

void ScreenBase::SetCanvasGroupAlpha(float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    // An equal value stops here, so groups swapped in through SetCanvasGroups() or altered through
    // SetCanvasGroupsAlpha() keep their own alpha until the stored value changes. For example, 1.3
    // clamps to 1 and does nothing at full alpha.
    if (clamped == canvasGroupAlpha)
        return;
    canvasGroupAlpha = clamped;
    SetCanvasGroupsAlpha(clamped);
}

void ScreenBase::SetFadingState(ScreenFadeState state) {
    if (state == fadingState)
        return;
    fadingState = state;
    // Going to None jumps to full alpha even from a half-finished fade-out. The start time can
    // stay, because entering a fade clears it.
    if (state == ScreenFadeState::None)
        SetCanvasGroupAlpha(1);
    else
        fadeStartTime.reset();
}

double ScreenBase::GetTimeSinceLastEnabled() const {
    return Time::Now() - timeLastEnabled;
}

bool ScreenBase::IsCurrentScreen() const {
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    return screens && screens->GetCurrentScreen() == this;
}

bool ScreenBase::IsInNavigationStack() const {
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    return screens && std::ranges::any_of(screens->GetNavigationStack(),
                                          [this](const Ref<ScreenBase>& screen) { return screen == this; });
}

Ref<ScreenBase> ScreenBase::GetBackTarget() const {
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    return screens ? screens->GetBackTargetScreen(*this) : nullptr;
}

// ---- Operations for the navigator and for screens ----

void ScreenBase::Refresh() {
    refresh();
}

void ScreenBase::NavigateBack() {
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    if (!IsCurrentScreen()) {
        Log::Error("{0}: Only current panel {1} can navigate back", *this,
                   screens ? screens->GetCurrentScreen() : nullptr);
        return;
    }
    // A screen can be current only if there is a navigator, so the pointer is not null past the
    // test above.
    screens->TryNavigateBack();
}

bool ScreenBase::OnNavigatingBack() {
    return onNavigatingBack();
}

void ScreenBase::OnMadeCurrentScreen(bool navigatedForward) {
    if (!FadeIn) {
        SetCanvasGroupAlpha(1);
    } else if (fadingState != ScreenFadeState::FadeIn) {
        // The state is set before the object is activated, so that OnEnable() finds the fade under
        // way and does not restart it.
        fadingState = ScreenFadeState::FadeIn;
        fadeStartTime.reset();
    }
    GetGameObject().SetActive(true);
    SetCanvasGroupsInteractable(true);
    onMadeCurrentPanel(navigatedForward);
}

void ScreenBase::OnNotCurrentScreen() {
    // The hook runs first, while the screen still takes input and has not yet been taken out of
    // the stack here.
    onNotCurrentPanel();
    // Kept beneath the next screen or fading out over it, a screen that is left takes no more presses.
    SetCanvasGroupsInteractable(false);
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    if (IsInNavigationStack() && !KeepInNavigationStack)
        screens->RemoveFromNavigationStack(*this);
    const Ref<ScreenBase> current = screens ? screens->GetCurrentScreen() : nullptr;
    // The screen now current decides whether this one stays visible beneath it. A fade-out already
    // running is not restarted.
    if (current && !current->keepOtherScreensActive && fadingState != ScreenFadeState::FadeOut) {
        fadingState = ScreenFadeState::FadeOut;
        fadeStartTime.reset();
    }
}

void ScreenBase::OnRemovedFromNavigationStack() {
    if (!FadeOut) {
        DestroyOrDeactivate();
    } else if (fadingState != ScreenFadeState::FadeOut) {
        fadingState = ScreenFadeState::FadeOut;
        fadeStartTime.reset();
    }
}

// A screen out of the stack and not kept in memory is destroyed; one covered in the stack is
// deactivated; one in the stack and current is left alone, so a fade-out that ends after its
// return does no harm. Without a navigator a screen counts as out of the stack.
void ScreenBase::DestroyOrDeactivate() {
    // The end waits for the frame's end and may be asked for again, so a screen told of its removal after this
    // call is still whole.
    if (!IsInNavigationStack() && !KeepInMemory)
        Destroy(&GetGameObject());
    else if (!IsCurrentScreen())
        GetGameObject().SetActive(false);
}

void ScreenBase::OnFadedOut() {
    DestroyOrDeactivate();
}

void ScreenBase::SetCanvasGroupsAlpha(float alpha) {
    for (const Ref<CanvasGroup>& group : canvasGroups)
        if (group)
            group->Alpha = alpha;
}

void ScreenBase::SetCanvasGroupsInteractable(bool interactable) {
    for (const Ref<CanvasGroup>& group : canvasGroups)
        if (group)
            group->Interactable = interactable;
}

void ScreenBase::RestoreAlpha() {
    SetCanvasGroupAlpha(1);
}

void ScreenBase::GetPanels() {
    canvasGroups = GetComponentsInChildren<CanvasGroup>(Inactive::Include);
}

// ---- Back key and fades ----

void ScreenBase::handleBackKey() {
    if (!IsCurrentScreen() || fadingState != ScreenFadeState::None || !AllowNavigateBack())
        return;
    if (!Input::WasKeyPressed(Key::Escape) || backKeyFrame == Time::FrameCount())
        return;
    // The frame is stamped before going back, because the call may make another screen current
    // whose Update() is still to come. If this screen acts in frame 100, that one sees 100 stamped
    // and ignores the same press.
    backKeyFrame = Time::FrameCount();
    NavigateBack();
}

void ScreenBase::UpdateFading() {
    if (fadingState != ScreenFadeState::None)
        ApplyFadingState();
}

void ScreenBase::ApplyFadingState() {
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    const double now = Time::RealNow();
    // The first step only notes the time, so the delay counts from the first frame that processes
    // the fade, not from the request.
    if (!fadeStartTime) {
        fadeStartTime = now;
        return;
    }
    if (!screens || now <= *fadeStartTime + screens->ScreenFadeDelay)
        return;
    // The step follows real frame time, so fades run on while the game is paused. At a rate of 2,
    // a multiplier of 1 and a frame of 0.125 seconds it is 0.25, and a fade-in from 0 ends on its
    // fourth step.
    const float step = screens->ScreenAlphaChangeRate * FadeRateMultiplier * Time::RealDelta();
    if (fadingState == ScreenFadeState::FadeOut) {
        SetCanvasGroupAlpha(canvasGroupAlpha - step);
        if (canvasGroupAlpha <= 0) {
            // This puts the alpha back to 1, so from here removal or deactivation is what hides
            // the screen.
            SetFadingState(ScreenFadeState::None);
            DestroyOrDeactivate();
        }
    } else if (fadingState == ScreenFadeState::FadeIn) {
        SetCanvasGroupAlpha(canvasGroupAlpha + step);
        if (canvasGroupAlpha >= 1) {
            fadingState = ScreenFadeState::None;
            SetCanvasGroupAlpha(1);
        }
    }
}

} // namespace gatewake
