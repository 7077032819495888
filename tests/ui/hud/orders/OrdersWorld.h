#pragma once

// The HUD's world with the screens of orders and the in-flight menus opened as the player opens them: the Raider is
// made the player's own empty ship, a wingman to give orders to.

#include "support/Clicks.h"
#include "ui/hud/HudWorld.h"

#include "game/universe/units/Unit.h"
#include "platform/host/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UIScreenNavigator.h"

namespace gatewake {

class OrdersWorld : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        if (HasFatalFailure())
            return;
        wingman = hostile;
        wingman->SetFaction(player->GetFaction().Get());
        navigator = ui->screenNavigator;
    }

    /// The loaded screen of that class once it is current, or none within a few seconds.
    template <class Screen>
    Ref<Screen> waitForCurrent() {
        Ref<Screen> screen;
        const bool shown = RunUntil(
            [&] {
                screen = navigator->GetLoadedScreen(typeid(Screen)).template As<Screen>();
                return screen && screen->IsCurrentScreen();
            },
            5);
        return shown ? screen : nullptr;
    }

    Ref<Unit> wingman;
    Ref<UIScreenNavigator> navigator;
};

} // namespace gatewake
