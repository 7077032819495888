/*
 * Keeps at most one menu panel showing and decides when it goes away. The open panel changes only
 * in SetCurrentGameMenu, which hides the old panel, stores and shows the new one, then raises
 * MenuChanged. Back links are kept in the panels and set by OpenNewMenu, so stepping back follows
 * the open panel's own link. Openings and button presses push the expiry time forward, and Update
 * compares it with the real clock.
 */
#include "ui/hud/orders/InGameMenuControllerUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/orders/InGameMenuBase.h"

namespace gatewake {

GATEWAKE_COMPONENT(InGameMenuControllerUI);

namespace {

/// The verbosity at which changes of the open panel are logged.
constexpr int MenuChangeLogLevel = 3;

std::string describe(const InGameMenuBase* menu) {
    return menu ? menu->GetGameObject().GetName() : std::string("Null");
}

} // namespace

void InGameMenuControllerUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AutoCloseMenu", AutoCloseMenu);
    fields("InitialMenu", InitialMenu, Optional);
    fields("OpenMenuButton", OpenMenuButton, Optional);
    fields.Operation("MenuButtonOpenClick", [this] { MenuButtonOpenClick(); });
    fields.Operation("Close", [this] { Close(); });
}

void InGameMenuControllerUI::Awake() {
    // The HUD above the menus, or else the world scene's own.
    hud = GetComponentInParent<HudScreenUI>();
    if (!hud)
        hud = HudScreenUI::GetInstance();
    engine = EngineWQD::GetInstance();
    if (OpenMenuButton)
        OpenMenuButton->Clicked.Subscribe(*this, [this](MouseButton pressed) {
            if (pressed == MouseButton::Left)
                OpenMenuButton_Activated();
        });
}

void InGameMenuControllerUI::Start() {
    // Any press inside the menus, hidden panels included, keeps the open panel up.
    for (const Ref<Button>& button : GetComponentsInChildren<Button>(Inactive::Include))
        if (button != OpenMenuButton)
            button->Clicked.Subscribe(*this, [this](MouseButton) { button_Activated(); });
}

void InGameMenuControllerUI::Update() {
    if (!currentGameMenu || !AutoCloseMenu || !currentGameMenu->AllowAutoClose)
        return;
    // With the default of 5 seconds, a panel opened at 100 closes on the first frame after 105; a
    // press at 103 moves that to 108.
    if (Time::RealNow() > expiryTime)
        SetCurrentGameMenu(nullptr);
}

void InGameMenuControllerUI::SetCurrentGameMenu(InGameMenuBase* newMenu) {
    // Setting the panel that is already open neither hides it nor raises MenuChanged. Passing null
    // while nothing is open ends here too.
    if (currentGameMenu.Get() == newMenu)
        return;
    const Ref<InGameMenuBase> oldMenu = currentGameMenu;
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Changing menu from {1} to {2}", GetGameObject().GetName(), describe(oldMenu.Get()),
                               describe(newMenu)),
                        &GetGameObject(), MenuChangeLogLevel);
    if (oldMenu)
        oldMenu->GetGameObject().SetActive(false);
    // Stored first: the panel registers when shown and must find itself already open, keeping its back link.
    currentGameMenu = newMenu;
    if (newMenu)
        newMenu->GetGameObject().SetActive(true);
    MenuChanged.Raise(*this);
}

void InGameMenuControllerUI::OpenNewMenu(InGameMenuBase& newMenu) {
    if (currentGameMenu.Get() != &newMenu) {
        // The link has to be taken before SetCurrentGameMenu overwrites the open panel. A panel
        // opened while none was open gets a null link, so stepping back from it closes the menu.
        newMenu.SetBackMenu(currentGameMenu.Get());
        SetCurrentGameMenu(&newMenu);
    }
    ResetTimeout();
}

void InGameMenuControllerUI::OpenPreviousMenu() {
    SetCurrentGameMenu(currentGameMenu ? currentGameMenu->GetBackMenu().Get() : nullptr);
}

void InGameMenuControllerUI::MenuButtonOpenClick() {
    if (currentGameMenu) {
        OpenPreviousMenu();
        return;
    }
    // Showing the panel is enough: it registers itself when enabled, and that makes it the current
    // one.
    if (InitialMenu)
        InitialMenu->GetGameObject().SetActive(true);
}

void InGameMenuControllerUI::Close() {
    SetCurrentGameMenu(nullptr);
}

void InGameMenuControllerUI::ResetTimeout() {
    expiryTime = Time::RealNow() + (hud ? hud->InGameMenuTimeout : DefaultMenuTimeout);
}

} // namespace gatewake
