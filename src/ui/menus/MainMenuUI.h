#pragma once

#include "game/engine/interface/MessageBoxResult.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "ui/framework/ScreenBase.h"

#include <optional>

namespace gatewake {

class Button;
class Label;
class UIScenarioLoader;
struct ScenarioLoadData;

/// The main menu, which stands over the live universe of the main-menu world: it starts every kind of game, reopens
/// the screen that the last game was launched from, and shows only once its world has loaded.
class MainMenuUI : public ScreenBase {
public:
    /// Seconds after being enabled before the menu starts to fade in.
    static constexpr double MinTimeBeforeFadeIn = 0.4;

    Ref<Button> TutorialsButton;
    Ref<Button> ContinueGameButton;
    Ref<Button> LoadGameButton;
    Ref<Label> VersionText;

    void Describe(Fields& fields) override;

    /// Opens the game-mode screen.
    void NewGame();
    /// Opens the load-game screen.
    void LoadGame();
    /// Opens the options screen.
    void LoadOptions();
    /// Opens the credits screen.
    void Credits();
    /// Opens the news screen.
    void News();
    /// Opens the skirmish set-up screen.
    void Skirmish();
    /// Opens the battles screen.
    void Battles();
    /// Opens the scenario list in its tutorial form.
    void TutorialsButtonClick();
    /// Starts a random skirmish at once.
    void InstantAction();
    /// Asks whether to continue the last saved game.
    void PromptForContinueGame();
    /// Loads the newest readable save, when there is one.
    void ContinueGame();
    /// Continues on OK; nothing otherwise.
    void MessageBoxScreen_Dismissed(MessageBoxResult result);
    /// Hides the background universe while the loading screen shows.
    void ScenarioLoader_LoadingScenario(UIScenarioLoader& sender, ScenarioLoadData& loadData);
    /// Leaves the game.
    void Quit();

    void ApplyFadingState() override;

protected:
    void awake() override;
    void start() override;
    void refresh() override;
    void onDestroy() override;
    /// Quits the game.
    bool onNavigatingBack() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    /// Opens the screen that the last game was launched from, once, and forgets the origin.
    void reopenLaunchOrigin();
    /// The world has loaded and the menu has been enabled long enough.
    bool isBackgroundReady() const;
    /// Keeps the header of the newest save whose header reads, by file creation time; false when there is none.
    bool findFirstSaveGame();

    Ref<UIScenarioLoader> subscribedLoader;
    /// From the last search; none when it found no save.
    std::optional<EngineSaveGameHeader> firstSaveGameHeader;
};

} // namespace gatewake
