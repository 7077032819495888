#pragma once

#include "game/engine/interface/InGameMenuController.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class EngineWQD;
class HudScreenUI;
class InGameMenuBase;

/// The HUD's small menu system: one menu button opens the first panel, buttons inside panels open others, and the
/// same menu button steps back through the panels opened. At most one panel is open at a time; with auto-close on,
/// one left alone closes after the HUD's menu timeout, on the real clock.
class InGameMenuControllerUI : public Component, public InGameMenuController {
public:
    /// Seconds of real time that a panel stays open untouched, when the HUD sets none.
    static constexpr float DefaultMenuTimeout = 5;

    /// Open panels close by themselves after the timeout.
    bool AutoCloseMenu = false;
    /// The panel the menu button opens first.
    Ref<InGameMenuBase> InitialMenu;
    /// The menu button.
    Ref<Button> OpenMenuButton;

    void Describe(Fields& fields) override;

    Ref<InGameMenuBase> GetCurrentGameMenu() const { return currentGameMenu; }
    /// Hides the old panel, shows the new one, and tells the listeners.
    void SetCurrentGameMenu(InGameMenuBase* newMenu);
    /// A panel that was not open links back to the open one and becomes it; the timeout restarts in any case.
    void OpenNewMenu(InGameMenuBase& newMenu);
    /// Steps back along the open panel's link; from the first panel it closes the menu.
    void OpenPreviousMenu();
    /// Opens the first panel, or steps back.
    void MenuButtonOpenClick();
    void OpenMenuButton_Activated() { MenuButtonOpenClick(); }
    void Close() override;
    bool IsMenuOpen() const override { return static_cast<bool>(currentGameMenu); }
    /// The open panel closes the HUD's menu timeout, in real seconds, from now.
    void ResetTimeout();
    void button_Activated() { ResetTimeout(); }
    Ref<HudScreenUI> GetHud() const { return hud; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Real-clock time at which the open panel closes.
    double GetExpiryTime() const { return expiryTime; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<InGameMenuBase> currentGameMenu;
    Ref<EngineWQD> engine;
    double expiryTime = 0;
    Ref<HudScreenUI> hud;
};

} // namespace gatewake
