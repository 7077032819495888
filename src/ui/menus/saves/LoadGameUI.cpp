#include "ui/menus/saves/LoadGameUI.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/host/FileLayer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIScenarioLoader.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/saves/LoadGameItemsUI.h"

#include <string>
#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(LoadGameUI);

void LoadGameUI::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("ItemsList", ItemsList);
    fields("GameInfoRoot", GameInfoRoot, Optional);
    fields("SaveGameNameLabel", SaveGameNameLabel, Optional);
    fields("SaveGamePilotLabel", SaveGamePilotLabel, Optional);
    fields("SaveGameCreditsLabel", SaveGameCreditsLabel, Optional);
    fields("SaveGameDateLabel", SaveGameDateLabel, Optional);
    fields("SaveGameVersion", SaveGameVersion, Optional);
    fields("SaveGameSectorLabel", SaveGameSectorLabel, Optional);
    fields("IncompatibleSaveIndicator", IncompatibleSaveIndicator, Optional);
    fields("LoadGameButton", LoadGameButton, Optional);
    fields("DeleteGameConfirmButton", DeleteGameConfirmButton, Optional);
    fields("DeleteAllButton", DeleteAllButton, Optional);
}

// ---- Life cycle ----

void LoadGameUI::awake() {
    ScreenBase::awake();
    BindLeftClick(*this, LoadGameButton, &LoadGameUI::LoadCurrentItem);
    BindLeftClick(*this, DeleteGameConfirmButton, &LoadGameUI::AttemptDeleteSelectedGame);
    BindLeftClick(*this, DeleteAllButton, &LoadGameUI::AttemptDeleteAllGames);
    if (ItemsList)
        ItemsList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<SaveGameItem>&, const SaveGameItem&, const SaveGameItem&) { RefreshItemData(); });
}

void LoadGameUI::refresh() {
    ScreenBase::refresh();
    if (ItemsList)
        ItemsList->Refresh();
    RefreshItemData();
}

// ---- Selection ----

SaveGameItem LoadGameUI::GetCurrentItem() const {
    return ItemsList ? ItemsList->GetSelectedItem() : nullptr;
}

void LoadGameUI::SetCurrentItem(SaveGameItem item) {
    if (ItemsList)
        ItemsList->SetSelectedItem(std::move(item));
}

void LoadGameUI::RefreshItemData() {
    const SaveGameItem selected = GetCurrentItem();
    VarnObjectHelper::SetShown(GameInfoRoot, selected != nullptr);
    WidgetExtensions::SetInteractable(LoadGameButton, selected && LoadGameItemUI::IsLoadable(*selected));
    if (!selected)
        return;
    VarnObjectHelper::SetShown(IncompatibleSaveIndicator, !LoadGameItemUI::IsLoadable(*selected));
    const Ref<ScenarioInfo> scenario = LoadGameItemUI::FindScenario(*selected);
    if (!scenario) {
        Log::Warning("Cannot display saved game item. Has no scenario");
        // The labels must not go on showing the save chosen before.
        clearDetails();
        return;
    }
    showDetails(*selected, *scenario);
}

void LoadGameUI::showDetails(const EngineSaveGameHeader& header, const ScenarioInfo& scenario) {
    // The title counts the world's own saves; the row showed the installation's count.
    const std::string title = header.IsAutoSave ? Format("\"{0}\" Auto", scenario.Title)
                                                : Format("\"{0}\" {1:D3}", scenario.Title, header.SaveNumber);
    WidgetExtensions::SetText(SaveGameNameLabel, title);
    WidgetExtensions::SetText(SaveGamePilotLabel, header.PilotName.value_or(std::string()));
    WidgetExtensions::SetText(SaveGameCreditsLabel, TextFormattingHelper::FormatCredits(header.Credits, false));
    WidgetExtensions::SetText(SaveGameDateLabel, LoadGameItemUI::FormatDate(header.TimeStamp));
    const Version& version = header.SaveVersion;
    WidgetExtensions::SetText(SaveGameVersion, Format("{0}.{1}.{2}", version.Major, version.Minor, version.Build));
    const std::string sector = header.SceneName.value_or(std::string());
    WidgetExtensions::SetText(SaveGameSectorLabel, sector.empty() ? std::string(NoSectorText) : sector);
}

void LoadGameUI::clearDetails() {
    for (const Ref<Label>& label : {SaveGameNameLabel, SaveGamePilotLabel, SaveGameCreditsLabel, SaveGameDateLabel,
                                    SaveGameVersion, SaveGameSectorLabel})
        WidgetExtensions::SetText(label, std::string());
}

// ---- Loading ----

void LoadGameUI::LoadCurrentItem() {
    const SaveGameItem selected = GetCurrentItem();
    // A save of a scenario that the game no longer has is refused here, before the running game is ended for it.
    if (!selected || !LoadGameItemUI::IsLoadable(*selected))
        return;
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<UIScenarioLoader> loader = controller ? controller->ScenarioLoader.As<UIScenarioLoader>() : nullptr;
    if (!loader)
        return;
    // Loading leaves the running game unsaved. It ends as it does on quitting, when the loading scene replaces every
    // scene: an engine ended on its own before that would leave the world's groups and units running without it.
    Log::Info("Loading saved game #: {0}", selected->SaveNumber);
    // Taken by value: the loader clears the screens, this list among them.
    const EngineSaveGameHeader header = *selected; // NOLINT(performance-unnecessary-copy-initialization)
    loader->LoadScenario(header);
}

// ---- Deleting ----

void LoadGameUI::ask(std::string_view question, void (LoadGameUI::*answered)(MessageBoxResult)) {
    const Ref<UIController> ui = UIController::GetInstance();
    if (!ui)
        return;
    ui->ShowMessageBox(
        std::string(question), MessageBoxButtons::OkCancel,
        [self = Ref<LoadGameUI>(this), answered](MessageBoxResult result) {
            if (self)
                (self.Get()->*answered)(result);
        },
        MessageBoxIcon::Question, std::string());
}

void LoadGameUI::AttemptDeleteSelectedGame() {
    ask(DeleteQuestion, &LoadGameUI::DeleteSelectedGameConfirm);
}

void LoadGameUI::DeleteSelectedGameConfirm(MessageBoxResult result) {
    if (result == MessageBoxResult::Ok)
        DeleteSelectedGame();
}

void LoadGameUI::DeleteSelectedGame() {
    const SaveGameItem selected = GetCurrentItem();
    if (!selected)
        return;
    DeleteItem(*selected);
    // Read again whether or not the file went: the list shows what the folder holds.
    Refresh();
}

void LoadGameUI::AttemptDeleteAllGames() {
    ask(DeleteAllQuestion, &LoadGameUI::DeleteAllGamesConfirm);
}

void LoadGameUI::DeleteAllGamesConfirm(MessageBoxResult result) {
    if (result == MessageBoxResult::Ok)
        DeleteAllGames();
}

void LoadGameUI::DeleteAllGames() {
    if (!ItemsList)
        return;
    // A copy: deleting goes on past a file that would not go, and the refresh replaces the list's items.
    const std::vector<SaveGameItem> saves = ItemsList->GetActiveItems();
    for (const SaveGameItem& save : saves)
        DeleteItem(*save);
    Refresh();
}

bool LoadGameUI::DeleteItem(const EngineSaveGameHeader& header) {
    std::string error;
    if (FileLayer::Get().Remove(header.FullPath, error))
        return true;
    Log::Warning("Cannot delete the saved game {0}: {1}", header.FullPath, error);
    return false;
}

} // namespace gatewake
