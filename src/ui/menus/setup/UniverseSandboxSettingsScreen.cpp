/*
 * Collects the choices for a generated universe and turns them into seed settings for the next
 * screen. `start` fills the widgets from the game's sandbox options and the player's stored
 * choices; the sector-count slider holds an index into `SectorCounts`, not a number of sectors.
 * `Next` passes a filled copy of the default seed settings to the start-type screen, so the
 * defaults keep their values. Storing the player's choices is a separate path, taken when the
 * screen stops being the current panel.
 */
#include "ui/menus/setup/UniverseSandboxSettingsScreen.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/scenarios/SandboxPlayerSettings.h"
#include "game/engine/scenarios/SandboxSettings.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/WorldDiscoverySettings.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(UniverseSandboxSettingsScreen);

namespace {

// Gives an empty reference when the game settings cannot be found, so callers need only one test.
Ref<SandboxSettings> sandboxSettings() {
    const Ref<GameSettings> settings = GameController::FindGameSettings();
    return settings ? settings->sandboxSettings : Ref<SandboxSettings>();
}

Ref<SandboxPlayerSettings> playerSettings() {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller ? controller->GetSandboxPlayerSettings() : Ref<SandboxPlayerSettings>();
}

/// A copy of the settings object, placed under `parent` so that it lives and ends with it.
template <class T>
Ref<T> copyBelow(const Ref<T>& original, GameObject& parent) {
    // A default without this part yields an empty reference, which `MakeSeedSettings` tests for
    // before it writes.
    if (!original)
        return {};
    return VarnObjectHelper::InstantiateAndGetComponent(*original, Ref<GameObject>(&parent));
}

} // namespace

void UniverseSandboxSettingsScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("SandboxScenarioInfo", SandboxScenarioInfo);
    fields("NextButton", NextButton, Optional);
    fields("PreviewButton", PreviewButton, Optional);
    fields("NumSectorsSlider", NumSectorsSlider);
    fields("SnakinessSlider", SnakinessSlider);
    fields("DiscoverAllSectorsToggle", DiscoverAllSectorsToggle);
    fields("SectorCountLabel", SectorCountLabel, Optional);
    fields.Operation("Next", [this] { Next(); });
}

void UniverseSandboxSettingsScreen::awake() {
    if (NextButton)
        NextButton->Clicked.Subscribe(*this, [this](MouseButton) { Next(); });
    if (PreviewButton)
        PreviewButton->Clicked.Subscribe(*this, [this](MouseButton) { Preview(); });
}

void UniverseSandboxSettingsScreen::start() {
    const Ref<SandboxSettings> settings = sandboxSettings();
    const Ref<SandboxPlayerSettings> player = playerSettings();
    // The slider steps through the options by index: with four entries in `SectorCounts` it runs
    // from 0 to 3. The range is set before the stored index, which is meant for that range.
    if (NumSectorsSlider) {
        NumSectorsSlider->WholeNumbers = true;
        NumSectorsSlider->Min = 0;
        NumSectorsSlider->Max = settings ? static_cast<float>(settings->SectorCounts.size()) - 1 : 0;
        NumSectorsSlider->SetValue(player ? static_cast<float>(player->NumSectorsIndex) : 0);
    }
    // Without player settings the toggle starts off.
    if (DiscoverAllSectorsToggle)
        DiscoverAllSectorsToggle->SetOn(player && player->DiscoverAllSectors);
    if (SnakinessSlider) {
        SnakinessSlider->SetValue(DefaultSnakiness);
        SnakinessSlider->Min = 0;
        SnakinessSlider->Max = 1;
    }
    // The label is filled by hand here because the slider's handler is subscribed only afterwards,
    // so setting the stored index above does not reach it.
    refreshSectorCountLabel();
    if (NumSectorsSlider)
        NumSectorsSlider->ValueChanged.Subscribe(*this, [this](float) { refreshSectorCountLabel(); });
}

int UniverseSandboxSettingsScreen::sectorCountIndex() const {
    return NumSectorsSlider ? static_cast<int>(std::trunc(NumSectorsSlider->GetValue())) : 0;
}

Ref<SandboxSectorCount> UniverseSandboxSettingsScreen::GetCurrentSectorCount() const {
    const Ref<SandboxSettings> settings = sandboxSettings();
    const int index = sectorCountIndex();
    // The index is checked against the list because the slider is missing, or the list empty, in
    // some set-ups; index 0 of an empty list gives none rather than reading past its end.
    if (!settings || index < 0 || index >= static_cast<int>(settings->SectorCounts.size()))
        return {};
    return settings->SectorCounts[index];
}

void UniverseSandboxSettingsScreen::refreshSectorCountLabel() {
    if (!SectorCountLabel)
        return;
    const Ref<SandboxSectorCount> option = GetCurrentSectorCount();
    SectorCountLabel->Text = option ? option->Name : "";
}

void UniverseSandboxSettingsScreen::onNotCurrentPanel() {
    storePlayerSettings();
}

void UniverseSandboxSettingsScreen::storePlayerSettings() {
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<SandboxPlayerSettings> player = playerSettings();
    // `playerSettings` goes through the controller as well, so without a controller there is
    // neither a place to write nor anything to save.
    if (!controller || !player)
        return;
    // A missing widget leaves its stored value as it was. Both values are written before the
    // single save below.
    if (DiscoverAllSectorsToggle)
        player->DiscoverAllSectors = DiscoverAllSectorsToggle->IsOn();
    if (NumSectorsSlider)
        player->NumSectorsIndex = sectorCountIndex();
    controller->SaveSandboxPlayerSettings();
}

Ref<WorldSeedSettings> UniverseSandboxSettingsScreen::MakeSeedSettings() const {
    const Ref<GameSettings> settings = GameController::FindGameSettings();
    if (!settings || !settings->DefaultWorldSeedSettings)
        return {};
    // The copy is made without a parent, as it has to outlive this screen.
    const Ref<WorldSeedSettings> seed =
        VarnObjectHelper::InstantiateAndGetComponent(*settings->DefaultWorldSeedSettings, Ref<GameObject>());
    if (!seed)
        return {};
    GameObject& holder = seed->GetGameObject();
    // The nested settings are replaced by copies before anything is written to them; otherwise the
    // screen's choices would change the shared defaults. Placing them under the holder lets one
    // call keep all three objects across the load.
    seed->worldGeneratorSettings = copyBelow(seed->worldGeneratorSettings, holder);
    seed->DiscoverySettings = copyBelow(seed->DiscoverySettings, holder);
    // The new world reads these for as long as it runs, across the load that starts it.
    Scenes::KeepAcrossLoads(holder);

    // Without a chosen option the copy keeps the default scene counts. An option gives a range, a
    // minimum and a maximum, not one exact count.
    if (const Ref<SandboxSectorCount> option = GetCurrentSectorCount(); option && seed->worldGeneratorSettings) {
        seed->worldGeneratorSettings->SetMinNumScenes(option->MinCount);
        seed->worldGeneratorSettings->SetMaxNumScenes(option->MaxCount);
    }
    if (seed->worldGeneratorSettings && SnakinessSlider)
        seed->worldGeneratorSettings->SetSnakiness(SnakinessSlider->GetValue());
    if (seed->DiscoverySettings && DiscoverAllSectorsToggle)
        seed->DiscoverySettings->DiscoverAllNormalJumpGates = DiscoverAllSectorsToggle->IsOn();
    return seed;
}

void UniverseSandboxSettingsScreen::Next() {
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    if (!navigator || !SandboxScenarioInfo)
        return;
    // The seed may be empty when there are no defaults; the start-type screen is then opened with
    // a null pointer, as it is for a prepared universe.
    const Ref<WorldSeedSettings> seed = MakeSeedSettings();
    ScreenNavigatorExtensions::ShowUniverseGameTypeScreen(*navigator, *SandboxScenarioInfo, seed.Get());
}

} // namespace gatewake
