#pragma once

#include "game/engine/interface/ScreenScaler.h"
#include "platform/scene/Component.h"

namespace gatewake {

class GameObject;
class ScreenBase;
class UIScreenNavigator;

/// Gives every canvas of the UI root and of every loaded screen the interface height that the player's setting
/// selects, and each screen that registers later too. It is the game's screen scaler.
class UIScreenScaler : public Component, public ScreenScaler {
public:
    void Describe(Fields& fields) override;

    Ref<UIScreenNavigator> GetScreenNavigator() const { return screenNavigator; }
    /// Moves the subscription to the new navigator's registrations.
    void SetScreenNavigator(Ref<UIScreenNavigator> value);
    void OnScreenNavigatorChanged(UIScreenNavigator* oldScreenNavigator, UIScreenNavigator* newScreenNavigator);

    /// At the game controller's interface reference height.
    void ScaleScreens() override;
    /// The UI root, then every loaded screen in order; canvas pixels.
    void ScaleScreens(float height);
    /// Every canvas on the object and below it, inactive ones included.
    void ScaleScreen(GameObject& screen, float height);
    void ScaleScreen(GameObject& screen);
    void ScreenNavigator_ScreenRegistered(UIScreenNavigator& sender, ScreenBase& newScreen);

private:
    void Awake() override;
    void Start() override;

    Ref<UIScreenNavigator> screenNavigator;
};

} // namespace gatewake
