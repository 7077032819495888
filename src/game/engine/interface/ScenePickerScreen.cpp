/*
 * Turns a request for the sector picker into a deferred opening, handing the caller's inputs to
 * the screen once it is available.
 */
#include "game/engine/interface/ScenePickerScreen.h"

#include "game/engine/interface/ScreenOpening.h"

namespace gatewake {

void ScenePickerScreen::Show(bool allowNone, bool allowMultiple, std::vector<Ref<Sector>> scenes,
                             std::vector<Ref<Sector>> selectedScenes, std::string title, ScenePickedHandler callback) {
    // The inputs are captured by value because the screen may open after Show has returned.
    OpenScreenFromGame<ScenePickerScreen>([allowNone, allowMultiple, scenes = std::move(scenes),
                                           selected = std::move(selectedScenes), title = std::move(title),
                                           callback = std::move(callback)](ScenePickerScreen& screen) {
        screen.Open(allowNone, allowMultiple, scenes, selected, title, callback);
    });
}

} // namespace gatewake
