#pragma once

#include "game/engine/interface/EngineScreen.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class Sector;

/// One entry of the scene picker: a sector, or none for the entry that stands for no sector.
struct ScenePickerItem {
    Ref<gatewake::Sector> Sector;
    /// The entry is drawn by whether the player has discovered the sector.
    bool ShowExploredStatus = true;
};

/// The scene picker, as game code opens it: one sector or several from a caller's list. Confirming does not close
/// it; the subscriber or the cancel button goes back from it.
class ScenePickerScreen : public EngineScreen {
public:
    /// The screen and the picked entries, in the order the list keeps its selection.
    using ScenePickedHandler =
        std::function<void(ScenePickerScreen&, const std::vector<std::shared_ptr<ScenePickerItem>>& picked)>;

    /// Replaces the entries, title and subscriber of an earlier opening: the entry for no sector first when
    /// `allowNone`, then one per sector, selected when `selectedScenes` holds it.
    virtual void Open(bool allowNone, bool allowMultiple, const std::vector<Ref<Sector>>& scenes,
                      const std::vector<Ref<Sector>>& selectedScenes, const std::string& title,
                      ScenePickedHandler callback) = 0;
    /// Removes a subscriber that has its answer.
    virtual void ClearScenePicked() = 0;
    /// Leaves the picker while it is the current screen.
    virtual void NavigateBack() = 0;

    /// Requests the picker over the current screen and, once it exists, opens it with these inputs. Nothing happens
    /// before the interface has started.
    static void Show(bool allowNone, bool allowMultiple, std::vector<Ref<Sector>> scenes,
                     std::vector<Ref<Sector>> selectedScenes, std::string title, ScenePickedHandler callback);
};

} // namespace gatewake
