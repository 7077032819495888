#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;

/// The navigation panel of the HUD's menus: clears the player's custom waypoint.
class NavigationInGameMenu : public Component {
public:
    Ref<Button> ClearWaypointButton;

    void Describe(Fields& fields) override;

    void ClearWaypointButtonClick();

private:
    void Update() override;
};

} // namespace gatewake
