#pragma once

#include "game/engine/interface/ScenePickerScreen.h"
#include "platform/core/Event.h"
#include "ui/framework/EngineScreenUI.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class Button;
class Label;
class ScenePickerItemList;

/// Lets the player pick one sector, or several, from a caller's list, under the caller's title. Confirming tells the
/// subscriber and leaves the picker open; the subscriber or the cancel button goes back from it.
class ScenePickerScreenUI : public EngineScreenUI<ScenePickerScreen> {
public:
    Ref<ScenePickerItemList> ItemList;
    Ref<Button> ConfirmButton;
    Ref<Button> CancelButton;
    Ref<Label> TitleText;
    /// Set by the opening, whose own argument decides whether the entry for no sector is listed.
    bool AllowNone = true;

    /// The screen and a new list of the selected entries.
    Event<ScenePickerScreen&, const std::vector<std::shared_ptr<ScenePickerItem>>&> ScenePicked;

    void Describe(Fields& fields) override;

    void Open(bool allowNone, bool allowMultiple, const std::vector<Ref<Sector>>& scenes,
              const std::vector<Ref<Sector>>& selectedScenes, const std::string& title,
              ScenePickedHandler callback) override;
    void ClearScenePicked() override { ScenePicked.Clear(); }
    /// Closes the picker if it is still on top: a conversation that a script opened over it meanwhile stays.
    void NavigateBack() override {
        if (IsCurrentScreen())
            ScreenBase::NavigateBack();
    }

    /// Tells the subscriber the selected entries; the screen stays open.
    void ConfirmButtonClick();
    /// Goes back without an answer.
    void CancelButtonClick();

    /// The entry for no sector first when `allowNone`, then one entry per sector in order.
    static std::vector<std::shared_ptr<ScenePickerItem>> GetItemsFromScenes(const std::vector<Ref<Sector>>& scenes,
                                                                            bool allowNone);

protected:
    void awake() override;
    void refresh() override;
};

} // namespace gatewake
