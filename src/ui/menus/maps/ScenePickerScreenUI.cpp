/*
 * Fills a list with a caller's sectors and reports the chosen entries back through an event. Open
 * sets up everything for one caller: the list, the selection, the title and the single subscriber.
 * Confirming raises the event with the selected entries, and cancelling only navigates back. The
 * screen can be opened again while loaded, so Open has to replace what the previous caller left.
 */
#include "ui/menus/maps/ScenePickerScreenUI.h"

#include "game/engine/interface/ScreenNavigator.h"
#include "game/universe/sectors/Sector.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/menus/maps/ScenePickerItemList.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ScenePickerScreenUI);

void ScenePickerScreenUI::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ItemList", ItemList, Optional);
    fields("ConfirmButton", ConfirmButton, Optional);
    fields("CancelButton", CancelButton, Optional);
    fields("TitleText", TitleText, Optional);
    fields("AllowNone", AllowNone);
}

void ScenePickerScreenUI::awake() {
    EngineScreenUI::awake();
    BindLeftClick(*this, ConfirmButton, &ScenePickerScreenUI::ConfirmButtonClick);
    BindLeftClick(*this, CancelButton, &ScenePickerScreenUI::CancelButtonClick);
}

std::vector<std::shared_ptr<ScenePickerItem>>
ScenePickerScreenUI::GetItemsFromScenes(const std::vector<Ref<Sector>>& scenes, bool allowNone) {
    std::vector<std::shared_ptr<ScenePickerItem>> items;
    // A default entry, which holds no sector, stands for the choice of none. Three sectors with
    // `allowNone` give four entries, with this one at index 0.
    if (allowNone)
        items.push_back(std::make_shared<ScenePickerItem>());
    for (const Ref<Sector>& sector : scenes)
        items.push_back(std::make_shared<ScenePickerItem>(ScenePickerItem{sector}));
    return items;
}

void ScenePickerScreenUI::Open(bool allowNone, bool allowMultiple, const std::vector<Ref<Sector>>& scenes,
                               const std::vector<Ref<Sector>>& selectedScenes, const std::string& title,
                               ScenePickedHandler callback) {
    AllowNone = allowNone;
    if (ItemList) {
        ItemList->AllowSelectMultiple = allowMultiple;
        // A picker kept loaded lists only its latest caller's sectors, once each.
        ItemList->ClearSelection();
        // The entries are new objects on each opening, so the same pointers must go to SetItems
        // and to the selection below; a second call to GetItemsFromScenes would yield entries that
        // the list does not hold.
        const std::vector<std::shared_ptr<ScenePickerItem>> items = GetItemsFromScenes(scenes, allowNone);
        ItemList->SetItems(items);
        // Goes through the listed entries, so a selected sector that is not among `scenes` is
        // ignored: with A, B and C listed and B and D selected, only B is marked. The entry for no
        // sector is never preselected.
        for (const std::shared_ptr<ScenePickerItem>& item : items)
            if (item->Sector && std::ranges::find(selectedScenes, item->Sector) != selectedScenes.end())
                ItemList->SetItemSelected(item, true);
    }
    Refresh();
    if (TitleText)
        TitleText->Text = title;
    // The former caller's handler must go before the new one is added, or confirming would answer
    // both. It goes even when the new callback is empty.
    ScenePicked.Clear();
    if (callback)
        ScenePicked.Subscribe(*this, std::move(callback));
}

void ScenePickerScreenUI::refresh() {
    EngineScreenUI::refresh();
    if (ItemList)
        ItemList->Refresh();
}

void ScenePickerScreenUI::ConfirmButtonClick() {
    // Without a subscriber there is nobody to tell, so the selection is not even read.
    if (ScenePicked.CountHandlers() == 0)
        return;
    // The selection is held in a local vector while the event is raised, so a handler that changes
    // the list's selection does not alter what it was given. The vector may be empty, and the
    // event is raised all the same.
    const std::vector<std::shared_ptr<ScenePickerItem>> picked =
        ItemList ? ItemList->GetSelectedItems() : std::vector<std::shared_ptr<ScenePickerItem>>{};
    ScenePicked.Raise(*this, picked);
}

void ScenePickerScreenUI::CancelButtonClick() {
    // Does nothing when another screen lies on top, since going back would then close that one
    // instead.
    if (IsCurrentScreen())
        ScreenBase::NavigateBack();
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowUniverseScenePicker(UIScreenNavigator& uiController, bool allowNone,
                                                        bool allowMultiple, std::vector<Ref<Sector>> scenes,
                                                        std::vector<Ref<Sector>> selectedScenes, std::string title,
                                                        ScenePickedCallback callback) {
    // The arguments are moved into the closure because the screen may be handed over after this
    // function has returned, when references to its parameters would dangle.
    uiController.Open<ScenePickerScreen>([allowNone, allowMultiple, scenes = std::move(scenes),
                                          selected = std::move(selectedScenes), title = std::move(title),
                                          callback = std::move(callback)](ScenePickerScreen& screen) {
        // The captures are const inside this lambda, so they are passed on without being moved
        // from. The call goes through the base type and reaches the override above.
        screen.Open(allowNone, allowMultiple, scenes, selected, title, callback);
    });
}

} // namespace gatewake
