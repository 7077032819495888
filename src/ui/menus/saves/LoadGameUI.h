#pragma once

#include "game/engine/interface/MessageBoxResult.h"
#include "ui/framework/ScreenBase.h"
#include "ui/menus/saves/LoadGameItemUI.h"

#include <string_view>

namespace gatewake {

class Button;
class Label;
class LoadGameItemsUI;

/// The saved games, from the main menu or the pause menu: the list of saves, the chosen one's details, and loading,
/// deleting one or deleting all of them after a question. It keeps no state: the list reads the folder at every
/// refresh and holds the selection.
class LoadGameUI : public ScreenBase {
public:
    static constexpr std::string_view DeleteQuestion = "Are you sure you want to delete this game?";
    static constexpr std::string_view DeleteAllQuestion = "Are you sure you want to delete ALL saved games?";
    /// The sector of a save made in none.
    static constexpr std::string_view NoSectorText = "-";

    Ref<LoadGameItemsUI> ItemsList;
    /// Shown exactly while a save is chosen.
    Ref<GameObject> GameInfoRoot;
    Ref<Label> SaveGameNameLabel;
    Ref<Label> SaveGamePilotLabel;
    Ref<Label> SaveGameCreditsLabel;
    Ref<Label> SaveGameDateLabel;
    Ref<Label> SaveGameVersion;
    Ref<Label> SaveGameSectorLabel;
    /// Shown while the chosen save cannot be loaded.
    Ref<GameObject> IncompatibleSaveIndicator;
    Ref<Button> LoadGameButton;
    /// Deletes the chosen save after a question.
    Ref<Button> DeleteGameConfirmButton;
    Ref<Button> DeleteAllButton;

    void Describe(Fields& fields) override;

    SaveGameItem GetCurrentItem() const;
    void SetCurrentItem(SaveGameItem item);

    /// Shows the chosen save's details and lets it be loaded only when it can be.
    void RefreshItemData();
    /// Leaves the running game for the chosen save; nothing when none is chosen or it cannot be loaded.
    void LoadCurrentItem();
    void AttemptDeleteSelectedGame();
    /// Deletes the chosen save on OK.
    void DeleteSelectedGameConfirm(MessageBoxResult result);
    void DeleteSelectedGame();
    void AttemptDeleteAllGames();
    /// Deletes every listed save on OK.
    void DeleteAllGamesConfirm(MessageBoxResult result);
    void DeleteAllGames();
    /// False, after a warning with the reason, when the file could not be deleted.
    static bool DeleteItem(const EngineSaveGameHeader& header);

protected:
    void awake() override;
    void refresh() override;

private:
    /// The details of a save whose scenario the game has.
    void showDetails(const EngineSaveGameHeader& header, const ScenarioInfo& scenario);
    void clearDetails();
    /// Asks the question, and calls `answered` with the answer while the screen still exists.
    void ask(std::string_view question, void (LoadGameUI::*answered)(MessageBoxResult));
};

} // namespace gatewake
