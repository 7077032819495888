#pragma once

#include "game/engine/interface/MessageBoxResult.h"
#include "ui/framework/EngineScreenUI.h"

#include <optional>
#include <string>
#include <string_view>

namespace gatewake {

class Button;

/// The in-game menu: it pauses the game and offers resume, saving, loading and quit to the main menu. Leaving restores
/// the pause state found when it opened.
class PauseMenuUI : public EngineScreenUI<> {
public:
    static constexpr std::string_view QuitQuestion = "Are you sure you want to quit?";
    static constexpr std::string_view SavedText = "Game saved OK";
    static constexpr std::string_view SaveFailedText = "Game save failed";

    Ref<Button> ResumeButton;
    Ref<Button> SaveGameButton;
    Ref<Button> LoadGameButton;
    /// Hidden until the options exist.
    Ref<Button> OptionsButton;
    Ref<Button> QuitButton;

    void Describe(Fields& fields) override;

    std::optional<bool> GetWasPaused() const { return wasPaused; }
    void SetWasPaused(std::optional<bool> value) { wasPaused = value; }
    /// The world allows saving, and, when saving needs a dock, the player's unit is a station or docked.
    bool AllowSave() const;
    void RefreshSaveButtonInteractable();

    void ResumeButton_Activated();
    void SaveGameButton_Activated();
    void LoadGameButton_Activated();
    void OptionsButton_Activated();
    void QuitButton_Activated();
    /// Quits to the main menu on OK.
    void MessageBox_Dismissed(MessageBoxResult result);

protected:
    void awake() override;
    void refresh() override;
    bool onNavigatingBack() override;

private:
    std::optional<bool> wasPaused;
};

} // namespace gatewake
