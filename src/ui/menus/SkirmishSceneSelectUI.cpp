/*
 * Steps through the game's sectors, previews the current one and starts a skirmish there. start()
 * finds the set-up screen and shows the first sector; the step buttons go through SwitchScene() to
 * SetCurrentSector(), which fills the widgets. The line-up stays with the set-up screen: Play()
 * only writes the chosen sector into it and lets it save and launch the battle.
 */
#include "ui/menus/SkirmishSceneSelectUI.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/util/maths/Maths.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/ScrollRectExtensions.h"
#include "ui/menus/SkirmishSetupScreen.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SkirmishSceneSelectUI);

void SkirmishSceneSelectUI::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("SceneNameLabel", SceneNameLabel);
    fields("SceneDescriptionLabel", SceneDescriptionLabel);
    fields("DescriptionScrollRect", DescriptionScrollRect, Optional);
    fields("ScenePreviewImage", ScenePreviewImage, Optional);
    fields("PreviousSceneButton", PreviousSceneButton);
    fields("NextSceneButton", NextSceneButton);
    fields("PlayButton", PlayButton);
}

std::vector<Ref<Sector>> SkirmishSceneSelectUI::GetAvailableSectors() {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller ? controller->GetAllSectors() : std::vector<Ref<Sector>>{};
}

void SkirmishSceneSelectUI::SetCurrentSector(Ref<Sector> sector) {
    // Choosing the shown sector again, as stepping does when there is just one, loads no picture
    // and keeps the scroll position.
    if (sector == currentSector)
        return;
    currentSector = sector;
    // Null is stored as the current sector, but the widgets keep what they last showed.
    if (!sector)
        return;
    if (ScenePreviewImage) {
        ScenePreviewImage->texture = EngineWQD::LoadSceneTexture(*sector);
        // A sector without a picture shows none, rather than a blank block.
        ScenePreviewImage->GetGameObject().SetActive(ScenePreviewImage->texture != nullptr);
    }
    if (SceneNameLabel)
        SceneNameLabel->Text = sector->Name;
    if (SceneDescriptionLabel)
        SceneDescriptionLabel->Text = sector->Description;
    if (DescriptionScrollRect)
        ScrollRectExtensions::ResetScrollPosition(*DescriptionScrollRect);
}

void SkirmishSceneSelectUI::SwitchScene(int change) {
    const std::vector<Ref<Sector>> sectors = GetAvailableSectors();
    // Wrapping needs at least one sector, since an empty range has no valid index.
    if (sectors.empty())
        return;
    const auto found = std::ranges::find(sectors, currentSector);
    // A current sector outside the list counts as -1, so a step forward lands on the first: -1 + 1
    // = 0. With five sectors, a step forward from index 4 gives 5, which wraps to 0.
    const int position = found == sectors.end() ? -1 : static_cast<int>(found - sectors.begin());
    SetCurrentSector(sectors[Maths::WrapValue(position + change, 0, static_cast<int>(sectors.size()))]);
}

void SkirmishSceneSelectUI::PreviousScene() {
    SwitchScene(-1);
}

void SkirmishSceneSelectUI::NextScene() {
    SwitchScene(1);
}

void SkirmishSceneSelectUI::Play() {
    // The set-up's own rule: a battle with no friendly or no hostile ship would only fail to start.
    if (!canPlay())
        return;
    // Must be set before PlaySkirmish(), which reads it. A null sector leaves the choice to the
    // set-up, which draws one at random.
    skirmishUI->SpecificSceneToLoad = currentSector;
    skirmishUI->SaveShipSelectionToPrefs();
    skirmishUI->PlaySkirmish();
}

void SkirmishSceneSelectUI::awake() {
    ScreenBase::awake();
    BindLeftClick(*this, NextSceneButton, &SkirmishSceneSelectUI::NextScene);
    BindLeftClick(*this, PreviousSceneButton, &SkirmishSceneSelectUI::PreviousScene);
    BindLeftClick(*this, PlayButton, &SkirmishSceneSelectUI::Play);
}

bool SkirmishSceneSelectUI::canPlay() const {
    // Without a set-up screen there is no line-up to play, so the button stays off.
    return skirmishUI && skirmishUI->ShouldNextButtonBeEnabled();
}

void SkirmishSceneSelectUI::update() {
    ScreenBase::update();
    if (PlayButton)
        PlayButton->Interactable = canPlay();
}

void SkirmishSceneSelectUI::start() {
    ScreenBase::start();
    skirmishUI = VarnObjectHelper::FindComponent<SkirmishSetupScreen>();
    const std::vector<Ref<Sector>> sectors = GetAvailableSectors();
    if (!sectors.empty())
        SetCurrentSector(sectors.front());
}

} // namespace gatewake
