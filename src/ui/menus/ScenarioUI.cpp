/*
 * Fills a scenario list, shows the selected scenario's details and starts it. The openers set the
 * list's filters, the title and the launch origin before the screen is used. A change of selection
 * in the list runs through selectionChanged(), which writes the labels and then shows or hides the
 * details root. Starting runs from the play button through OnPlayingScenario() and GetLoadData()
 * to PlayScenario(), which notes the attempt on the game controller before loading. refresh()
 * reads that note back through selectBestItem(), so a return from a game lands on the scenario
 * just tried or on its successor.
 */
#include "ui/menus/ScenarioUI.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/widgets/ScrollRectExtensions.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/DifficultySlider.h"
#include "ui/menus/MenuNavigation.h"
#include "ui/menus/ScenarioItemListUI.h"
#include "ui/menus/ScenariosUI.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ScenariosUI);

namespace {

// Keeps a detail label from going blank: a scenario without a pilot, faction or sector name shows
// the placeholder instead.
std::string orUnknown(const std::string& text) {
    return text.empty() ? std::string(ScenarioUI::UnknownText) : text;
}

} // namespace

// ---- Openers ----

void ScreenNavigatorExtensions::ShowScenariosScreen(UIScreenNavigator& /*uiController*/,
                                                    EngineLaunchSource launchSource, bool showTutorials,
                                                    bool showMissions, const std::string& title) {
    // Captures by copy, the title included, so the callback holds no reference to the caller's
    // arguments whenever it runs.
    MenuNavigation::Open<ScenariosUI>([=](ScenariosUI& screen) {
        if (screen.ScenarioItemList) {
            screen.ScenarioItemList->ShowTutorials = showTutorials;
            screen.ScenarioItemList->ShowMissions = showMissions;
        }
        screen.LaunchOrigin = launchSource;
        WidgetExtensions::SetText(screen.TitleText, title);
    });
}

// Scenarios and tutorials share one screen type. The two flags decide what the list holds, and the
// launch source tells the two forms apart later on.
void ScreenNavigatorExtensions::ShowScenariosScreen(UIScreenNavigator& uiController) {
    ShowScenariosScreen(uiController, EngineLaunchSource::ScenariosUI, false, true, "Scenarios");
}

void ScreenNavigatorExtensions::ShowTutorialsScreen(UIScreenNavigator& uiController) {
    ShowScenariosScreen(uiController, EngineLaunchSource::TutorialsUI, true, false, "Tutorials");
}

// ---- Scene ----

void ScenarioUI::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("ScenarioItemList", ScenarioItemList);
    fields("PlayButton", PlayButton);
    fields("TitleText", TitleText, Optional);
    fields("SelectedScenarioRoot", SelectedScenarioRoot, Optional);
    fields("ScenarioTitleLabel", ScenarioTitleLabel);
    fields("ScenarioSectorLabel", ScenarioSectorLabel);
    fields("ScenarioStarDateLabel", ScenarioStarDateLabel);
    fields("ScenarioFactionLabel", ScenarioFactionLabel, Optional);
    fields("ScenarioPilotLabel", ScenarioPilotLabel, Optional);
    fields("ScenarioDescriptionLabel", ScenarioDescriptionLabel, Optional);
    fields("ScenarioDescriptionScrollRect", ScenarioDescriptionScrollRect, Optional);
    fields("DiffSlider", DiffSlider, Optional);
    fields("LaunchOrigin", LaunchOrigin);
    fields("UseFactionShortName", UseFactionShortName);
    fields.Operation("PlaySelectedScenario", [this] { PlaySelectedScenario(); });
}

// ---- Starting ----

void ScenarioUI::PlayScenario(std::shared_ptr<ScenarioLoadData> loadData, EngineLaunchSource launchOrigin) {
    // Without a controller there is nowhere to record the attempt and no loader, so nothing is
    // touched.
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller || !loadData)
        return;
    controller->LaunchOrigin = launchOrigin;
    // Read before the move into LoadScenario() below, which may leave loadData empty.
    controller->LastAttemptedScenario = loadData->scenarioInfo;
    // Cleared at every start, because selectBestItem() moves on to the next scenario when it finds
    // this set. A lost or abandoned attempt therefore stays selected.
    controller->LastAttemptedScenarionCompleted = false;
    if (controller->ScenarioLoader)
        controller->ScenarioLoader->LoadScenario(std::move(loadData));
}

// Null both without a list and without a selection, so callers test one value for either case.
Ref<ScenarioInfo> ScenarioUI::GetSelectedScenario() const {
    return ScenarioItemList ? ScenarioItemList->GetSelectedItem() : nullptr;
}

void ScenarioUI::SetSelectedScenario(Ref<ScenarioInfo> scenario) {
    if (ScenarioItemList)
        ScenarioItemList->SetSelectedItem(scenario);
}

void ScenarioUI::PlaySelectedScenario() {
    if (const Ref<ScenarioInfo> selected = GetSelectedScenario())
        OnPlayingScenario(*selected);
}

// A screen without a slider gives the player no say in the difficulty, so the default level is put
// back before the load. The order matters: the loader may apply the scenario's own override, and a
// later reset would undo it. With a slider, the level it has already applied stands.
void ScenarioUI::OnPlayingScenario(ScenarioInfo& scenario) {
    if (!DiffSlider)
        if (const Ref<GameController> controller = GameController::GetInstance())
            controller->RestoreToDefaultDifficultyLevel();
    PlayScenario(GetLoadData(scenario), LaunchOrigin);
}

// Makes new data for every start, which PlayScenario() then passes on to the loader. A derived
// screen can override this to start from something other than a new game.
std::shared_ptr<ScenarioLoadData> ScenarioUI::GetLoadData(ScenarioInfo& scenario) {
    auto data = std::make_shared<ScenarioLoadData>();
    data->scenarioInfo = scenario;
    return data;
}

void ScenarioUI::UpdatePlayButton() {
    if (!PlayButton)
        return;
    const Ref<ScenarioInfo> selected = GetSelectedScenario();
    const Ref<GameController> controller = GameController::GetInstance();
    const bool ignorePrereqs = controller && controller->IgnoreScenarioPrereqs;
    // A scenario hidden from this screen stays off even when prerequisites are ignored; that flag
    // replaces the unlock test alone. A locked but shown scenario can thus be started with the
    // flag set, and not without it.
    PlayButton->Interactable = selected && selected->ShowInScenarioUI && (selected->GetIsUnlocked() || ignorePrereqs);
}

// ---- Details ----

std::string ScenarioUI::GetStarDateText(const ScenarioInfo& scenarioInfo) {
    return Format("{0}-{1}-{2}", scenarioInfo.DateYear, scenarioInfo.DateMonth, scenarioInfo.DateDay);
}

std::string ScenarioUI::GetDescriptionText(const ScenarioInfo& scenarioInfo) const {
    std::string text = scenarioInfo.Description;
    // Filled in by the unlock query, so it has to be tested after that call. A locked scenario
    // with no blocker to name gets no hint.
    Ref<ScenarioInfo> lockedBy;
    if (!scenarioInfo.GetIsUnlocked(lockedBy) && lockedBy)
        text += Format("\n\nComplete \"{0}\" to unlock", lockedBy->Title);
    if (!scenarioInfo.MissionLog.empty())
        text += "\n\n<b>Mission Log</b>\n\n" + scenarioInfo.MissionLog;
    return text;
}

// Without a selection the labels keep the texts of the previous scenario; showSelectedRoot() is
// what takes them out of view.
void ScenarioUI::OnSelectedItemChanged(Ref<ScenarioInfo> /*oldItem*/) {
    if (const Ref<ScenarioInfo> selected = GetSelectedScenario()) {
        const ScenarioInfo& scenario = *selected;
        WidgetExtensions::SetText(ScenarioDescriptionLabel, GetDescriptionText(scenario));
        WidgetExtensions::SetText(ScenarioTitleLabel, scenario.Title);
        if (ScenarioFactionLabel) {
            std::string faction;
            // Left empty for a scenario without a faction, which orUnknown() then turns into the
            // placeholder.
            if (scenario.PilotFaction)
                faction = UseFactionShortName ? scenario.PilotFaction->ShortName : scenario.PilotFaction->Name;
            WidgetExtensions::SetText(ScenarioFactionLabel, orUnknown(faction));
        }
        WidgetExtensions::SetText(ScenarioPilotLabel, orUnknown(scenario.PilotName));
        // The name of the linked sector wins; the scenario's own SectorName is used when no sector
        // is linked.
        WidgetExtensions::SetText(ScenarioSectorLabel,
                                  orUnknown(scenario.InitialScene ? scenario.InitialScene->Name : scenario.SectorName));
        WidgetExtensions::SetText(ScenarioStarDateLabel, GetStarDateText(scenario));
    }
    // A long text may have been scrolled down, and the next one should begin at its top.
    if (ScenarioDescriptionScrollRect)
        ScrollRectExtensions::ResetScrollPosition(*ScenarioDescriptionScrollRect);
    UpdatePlayButton();
}

// Stays outside the virtual call on purpose of order: a derived screen may replace
// OnSelectedItemChanged(), and the details root still follows the selection.
void ScenarioUI::selectionChanged(Ref<ScenarioInfo> oldItem) {
    OnSelectedItemChanged(oldItem);
    showSelectedRoot();
}

void ScenarioUI::showSelectedRoot() {
    if (SelectedScenarioRoot)
        SelectedScenarioRoot->SetActive(GetSelectedScenario() != nullptr);
}

// ---- Life cycle ----

void ScenarioUI::awake() {
    ScreenBase::awake();
    // Sets the root's visibility before start() subscribes to the list, so empty details are not
    // shown in the meantime.
    showSelectedRoot();
}

void ScenarioUI::start() {
    ScreenBase::start();
    if (ScenarioItemList)
        ScenarioItemList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<Ref<ScenarioInfo>>&, Ref<ScenarioInfo> oldItem, Ref<ScenarioInfo>) {
                selectionChanged(oldItem);
            });
    // A selection made before the subscription above raised no call here, so its details are
    // filled in by hand, with no old item.
    if (GetSelectedScenario())
        selectionChanged(nullptr);
    if (PlayButton)
        PlayButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            if (button == MouseButton::Left)
                PlaySelectedScenario();
        });
    // Set last, so an onEnable() that comes before this point leaves the list alone; later ones
    // refresh it.
    isStarted = true;
}

void ScenarioUI::onEnable() {
    ScreenBase::onEnable();
    UpdatePlayButton();
    if (isStarted && ScenarioItemList)
        ScenarioItemList->Refresh();
}

void ScenarioUI::onDisable() {
    ScreenBase::onDisable();
    // The slider applied each change as it moved; here only the choice is kept for next time. The loader has by now
    // applied a scenario's own difficulty override, which is the level to be played and must not be overwritten.
    if (!DiffSlider)
        return;
    // Keeps the index, not the level itself. GetStoredDifficultyIndex() reads the same key, so
    // both must agree on what the number means.
    Preferences::SetInt(DifficultyLevelKey, DiffSlider->GetDifficultySliderIndex());
    if (!Preferences::Flush())
        Log::Warning("{0}: The difficulty could not be written to the preferences", *this);
}

void ScenarioUI::update() {
    ScreenBase::update();
    // Asked again on every update, so a changed lock or prerequisite flag reaches the button
    // without an event.
    UpdatePlayButton();
}

// The fallback is the default level's position: if it is third in DifficultyLevels, the index is
// 2. Without a controller, or when the default is not in the list, it is 0.
int ScenarioUI::GetStoredDifficultyIndex() {
    const Ref<GameController> controller = GameController::GetInstance();
    int fallback = 0;
    if (controller) {
        const auto found = std::ranges::find(controller->DifficultyLevels, controller->DefaultDifficultyLevel);
        if (found != controller->DifficultyLevels.end())
            fallback = static_cast<int>(found - controller->DifficultyLevels.begin());
    }
    return Preferences::GetInt(DifficultyLevelKey, fallback);
}

void ScenarioUI::refresh() {
    ScreenBase::refresh();
    if (ScenarioItemList)
        ScenarioItemList->Refresh();
    // Needs the refreshed list, since it picks from the active items.
    selectBestItem();
    // Taken from the preference and not from the level in play, which a scenario's override may
    // have changed.
    if (DiffSlider)
        DiffSlider->SetDifficultyLevelIndex(GetStoredDifficultyIndex());
}

void ScenarioUI::selectBestItem() {
    if (!ScenarioItemList)
        return;
    const std::vector<Ref<ScenarioInfo>>& items = ScenarioItemList->GetActiveItems();
    const Ref<GameController> controller = GameController::GetInstance();
    Ref<ScenarioInfo> best;
    if (controller && controller->LastAttemptedScenario) {
        const Ref<ScenarioInfo> last = controller->LastAttemptedScenario;
        Log::Info("ScenarioUI: Last attempted scenario was {0}", last->Title);
        // The last attempt may be missing from this list, for example a tutorial when only
        // missions are shown. The search below then chooses instead.
        const auto found = std::ranges::find(items, last);
        if (found != items.end()) {
            best = last;
            const auto next = found + 1;
            // With A, B and C listed and B last tried, a completed B selects C if C is unlocked.
            // If B was not completed, is the last item, or C is locked, B stays selected.
            if (controller->LastAttemptedScenarionCompleted && next != items.end() && (*next)->GetIsUnlocked())
                best = *next;
        }
    }
    // Prefers the first unlocked scenario not yet completed. When there is none, the first item is
    // taken whatever its state, so a filled list does not open without a selection.
    if (!best) {
        const auto open = std::ranges::find_if(
            items, [](const Ref<ScenarioInfo>& item) { return item->GetIsUnlocked() && !item->IsCompleted(); });
        if (open != items.end())
            best = *open;
        else if (!items.empty())
            best = items.front();
    }
    // An empty list has no first item: the selection stays empty.
    if (best)
        SetSelectedScenario(best);
    ScenarioItemList->ScrollToSelected();
}

} // namespace gatewake
