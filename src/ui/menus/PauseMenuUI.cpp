/*
 * Runs the in-game menu from its opening until the game goes on. ShowPauseMenu stores the earlier
 * pause state in the screen and then pauses the engine; going back ends in onNavigatingBack, which
 * applies the stored state again. The handlers for saving, loading, options and quitting leave
 * wasPaused alone, so it still holds when the player resumes. A missing engine makes saving
 * unavailable or reports it as failed, and without a navigator or message box the matching button
 * does nothing.
 */
#include "ui/menus/PauseMenuUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/engine/world/WorldBase.h"
#include "game/savegame/EngineIO.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/menus/MenuNavigation.h"
#include "ui/menus/options/OptionsUI.h"
#include "ui/menus/saves/LoadGameUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(PauseMenuUI);

void PauseMenuUI::Describe(Fields& fields) {
    EngineScreenUI<>::Describe(fields);
    fields("ResumeButton", ResumeButton, Optional);
    fields("SaveGameButton", SaveGameButton, Optional);
    fields("LoadGameButton", LoadGameButton, Optional);
    fields("OptionsButton", OptionsButton, Optional);
    fields("QuitButton", QuitButton, Optional);
}

void PauseMenuUI::awake() {
    EngineScreenUI<>::awake();
    BindLeftClick(*this, ResumeButton, &PauseMenuUI::ResumeButton_Activated);
    BindLeftClick(*this, SaveGameButton, &PauseMenuUI::SaveGameButton_Activated);
    BindLeftClick(*this, LoadGameButton, &PauseMenuUI::LoadGameButton_Activated);
    BindLeftClick(*this, OptionsButton, &PauseMenuUI::OptionsButton_Activated);
    BindLeftClick(*this, QuitButton, &PauseMenuUI::QuitButton_Activated);
}

void PauseMenuUI::refresh() {
    EngineScreenUI<>::refresh();
    // Before the world is ready the button keeps the state that the scene gives it.
    if (EngineWQD::LoadedAndReady)
        RefreshSaveButtonInteractable();
}

// The world's permissions come first and can forbid saving whatever the settings say; the player's
// unit is looked up only when the settings demand a dock.
bool PauseMenuUI::AllowSave() const {
    const Ref<EngineWQD> engine = GetEng();
    if (!engine)
        return false;
    // Without a world or a permissions object nothing is forbidden here, and the settings decide.
    const Ref<WorldPlayerPermissions> permissions = engine->world ? engine->world->GetPermissions() : nullptr;
    if (permissions && !permissions->AllowSaving)
        return false;
    if (!engine->GetGameSettings().SaveOnlyWhenDocked)
        return true;
    // Each step passes null on to the next, so a missing player, person or unit ends in a refusal
    // instead of a null access.
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    const Ref<Unit> unit = person ? person->GetCurrentUnit() : nullptr;
    if (!unit)
        return false;
    // A station passes without being docked itself. A ship in open space fails both tests, so its
    // player cannot save until it docks.
    return UnitExtensions::IsStation(*unit) || unit->IsDocked();
}

void PauseMenuUI::RefreshSaveButtonInteractable() {
    if (SaveGameButton)
        SaveGameButton->Interactable = AllowSave();
}

void PauseMenuUI::ResumeButton_Activated() {
    // A click that arrives while another screen is current must not trigger a step back.
    if (IsCurrentScreen())
        NavigateBack();
}

void PauseMenuUI::SaveGameButton_Activated() {
    const Ref<EngineWQD> engine = GetEng();
    // Without an engine the save is not tried and counts as failed, so the player still gets the
    // error box.
    const bool saved = engine && EngineIO::Save(*engine);
    // The menu stays open over the paused game either way.
    if (const Ref<UIController> ui = UIController::GetInstance())
        ui->ShowMessageBox(std::string(saved ? SavedText : SaveFailedText), MessageBoxButtons::Ok, nullptr,
                           saved ? MessageBoxIcon::Ok : MessageBoxIcon::Error, std::string());
}

void PauseMenuUI::LoadGameButton_Activated() {
    MenuNavigation::Navigate<LoadGameUI>();
}

void PauseMenuUI::OptionsButton_Activated() {
    // On top of the menu, which the options screen returns to.
    MenuNavigation::Navigate<OptionsUI>();
}

void PauseMenuUI::QuitButton_Activated() {
    const Ref<UIController> ui = UIController::GetInstance();
    if (!ui)
        return;
    // The answer can come after this method has returned, so the handler holds its own Ref and
    // tests it before use.
    const Ref<PauseMenuUI> self = this;
    ui->ShowMessageBox(
        std::string(QuitQuestion), MessageBoxButtons::OkCancel,
        [self](MessageBoxResult result) {
            if (self)
                self->MessageBox_Dismissed(result);
        },
        MessageBoxIcon::Question, std::string());
}

void PauseMenuUI::MessageBox_Dismissed(MessageBoxResult result) {
    if (result == MessageBoxResult::Ok)
        UI::QuitToMainMenu();
}

bool PauseMenuUI::onNavigatingBack() {
    // The base class may refuse to go back. The menu then stays, and the pause state must stay
    // with it, so nothing is restored before this check.
    if (!EngineScreenUI<>::onNavigatingBack())
        return false;
    // A game that was running resumes at time scale 1; one that was paused already stays paused.
    if (const Ref<EngineWQD> engine = GetEng())
        engine->SetPaused(wasPaused.value_or(false));
    return true;
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowPauseMenu(UIScreenNavigator& uiController, bool wasPaused) {
    // The inputs are set once the screen exists, so the game is paused only when there is a menu
    // to resume it from.
    uiController.Open<PauseMenuUI>([wasPaused](PauseMenuUI& screen) {
        screen.SetWasPaused(wasPaused);
        if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
            engine->SetPaused(true);
    });
}

} // namespace gatewake
