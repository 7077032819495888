/*
 * Stepping back from this screen becomes a scene change: the false result marks the step as
 * handled, whether or not a game controller exists.
 */
#include "ui/menus/UIWinScreen.h"

#include "game/engine/controller/GameController.h"
#include "platform/scene/Scenes.h"
#include "ui/framework/GameData.h"

namespace gatewake {

GATEWAKE_COMPONENT(UIWinScreen);

bool UIWinScreen::onNavigatingBack() {
    if (const Ref<GameController> controller = GameController::GetInstance())
        controller->LaunchOrigin = EngineLaunchSource::Unspecified;
    Scenes::Load(std::string(GameData::MenuSceneName), SceneMode::Alone);
    return false;
}

} // namespace gatewake
