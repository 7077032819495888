/*
 * Carries out the interface's side of the game by recording calls and making plain objects for
 * screens. HeadlessUIController sets up its navigator and quick messages in Awake and registers
 * itself, then in Start joins the GameController and fills its empty loader and scaler slots.
 * Screen requests go through the navigator, which looks for a loaded screen first and a maker
 * second. Scenario loads pass their data to the new scene through the static WorldBase::LoadData.
 */
#include "game/engine/interface/headless/HeadlessInterface.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/interface/headless/HeadlessDialogController.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/settings/GameDifficultyLevel.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(HeadlessQuickMsg);
GATEWAKE_COMPONENT(HeadlessHud);
GATEWAKE_COMPONENT(HeadlessEndGameUI);
GATEWAKE_COMPONENT(HeadlessIntroCinematic);
GATEWAKE_COMPONENT(HeadlessNavigator);
GATEWAKE_COMPONENT(HeadlessScenarioLoader);
GATEWAKE_COMPONENT(HeadlessScreenScaler);
GATEWAKE_COMPONENT(HeadlessDockUI);
GATEWAKE_COMPONENT(HeadlessUIController);

namespace {

template <class Screen>
HeadlessNavigator::ScreenMaker makerOf(std::string name) {
    // The maker owns its copy of the name and does not move from it, so it can be called again;
    // each call creates a separate object.
    return [name = std::move(name)] {
        const Ref<GameObject> object = GameObject::Create(name);
        return Ref<Object>(object->AddComponent<Screen>());
    };
}

} // namespace

// ---- Quick messages ----

void HeadlessQuickMsg::AddMessage(std::string msg) {
    Messages.push_back({std::move(msg), 0, {}});
}

void HeadlessQuickMsg::AddMessage(std::string msg, float waitTime) {
    Messages.push_back({std::move(msg), waitTime, {}});
}

void HeadlessQuickMsg::AddMessage(std::string msg, float waitTime, DocKMenuRequestData request) {
    Messages.push_back({std::move(msg), waitTime, std::move(request)});
}

void HeadlessQuickMsg::AddChangeInCreditsMessage(int changeInCredits) {
    // A change of zero leaves no entry, so the size of CreditChanges counts real changes only.
    if (changeInCredits != 0)
        CreditChanges.push_back(changeInCredits);
}

void HeadlessQuickMsg::ClearMessages() {
    // CreditChanges is left alone; only the text messages go.
    Messages.clear();
    ++ClearCount;
}

std::vector<std::string> HeadlessQuickMsg::GetTexts() const {
    std::vector<std::string> texts;
    texts.reserve(Messages.size());
    for (const Message& message : Messages)
        texts.push_back(message.Text);
    return texts;
}

// ---- HUD ----

void HeadlessHud::NotifyPlayerTargettedByAI(Unit& sourceUnit) {
    TargettedBy.push_back(sourceUnit);
}

void HeadlessHud::SetHudComponentVisible(HudComponent component, bool visible) {
    // Elements without a HUD object ignore the request and keep their initial value of true.
    if (HasHudObject(component))
        ComponentVisible.at(static_cast<std::size_t>(component)) = visible;
}

void HeadlessHud::SetCurrentTarget(Unit* target) {
    // The old target is held here because the event passes it on after the member has changed;
    // listeners read the new one from the HUD. Setting the same target again raises nothing.
    const Ref<Unit> old = currentTarget;
    if (old == target)
        return;
    currentTarget = target;
    CurrentTargetChanged.Raise(*this, old);
}

bool HeadlessHud::IsUnitInScanCache(const Unit& unit) const {
    // Units match by identity, so the address is compared and not any property of the unit.
    return std::ranges::any_of(ScanCache, [&](const Ref<Unit>& found) { return found == &unit; });
}

void HeadlessHud::ClearScanTargetCache() {
    ScanCache.clear();
    ++ScanCacheClears;
}

// ---- Intro cinematic ----

void HeadlessIntroCinematic::Update() {
    update(false);
}

// ---- Navigator ----

void HeadlessNavigator::Awake() {
    // The keys are the interface types that game code requests, not the headless classes that get
    // built. Since emplace keeps an existing entry, a maker put in for one of these types before
    // Awake stays in force.
    Makers.emplace(typeid(HudScreen), makerOf<HeadlessHud>("HudScreen"));
    Makers.emplace(typeid(IntroCinematic), makerOf<HeadlessIntroCinematic>("IntroCinematic"));
    Makers.emplace(typeid(EndGameUI), makerOf<HeadlessEndGameUI>("EndGameUI"));
    Makers.emplace(typeid(DialogController), makerOf<HeadlessDialogController>("DialogController"));
}

void HeadlessNavigator::LoadAndNavigateToScreen(std::shared_ptr<ScreenNavigationRequest> request, bool) {
    // Recorded before any outcome is known, so repeated and failing requests are listed too.
    Requests.push_back(request);
    // A second request for a type gets the object made by the first, so a type has one screen
    // while its entry holds one.
    if (const Ref<Object> present = GetLoadedScreen(request->ScreenType)) {
        request->ScreenResult = present;
        return;
    }
    const auto maker = Makers.find(request->ScreenType);
    if (maker == Makers.end()) {
        Log::Error("Couldn't get scene name for screen of type: {0}", request->ScreenType.name());
        request->HasFailed = true;
        return;
    }
    request->ScreenResult = maker->second();
    // Assignment replaces an entry that is present but holds a null reference, where emplace would
    // keep the null.
    loaded[request->ScreenType] = request->ScreenResult;
}

Ref<Object> HeadlessNavigator::GetLoadedScreen(std::type_index screenType) const {
    const auto found = loaded.find(screenType);
    return found == loaded.end() ? nullptr : found->second;
}

void HeadlessNavigator::NavigateToScreen(EngineScreen& screen, bool) {
    screen.GetScreenObject().SetActive(true);
    RealTimeSinceLastScreenChange = 0;
}

void HeadlessNavigator::NavigateToRootScreen(EngineScreen* screen) {
    // EngineScreen is not itself handled as an Object here, so this casts across to the Object
    // side of the concrete screen. The reference form throws std::bad_cast if there is none. A
    // null screen is recorded as a null entry.
    RootScreens.push_back(screen ? Ref<Object>(&dynamic_cast<Object&>(*screen)) : nullptr);
    if (screen)
        screen->GetScreenObject().SetActive(true);
    RealTimeSinceLastScreenChange = 0;
}

// The exclusion is ignored and the loaded screens stay registered, so later requests still find
// them.
void HeadlessNavigator::RemoveAllInStack(EngineScreen*) {
    ++RemoveAllCount;
    RealTimeSinceLastScreenChange = 0;
}

void HeadlessNavigator::ShowEndGameScreen() {
    ++EndGameScreensShown;
}

// ---- Scenario loader ----

void HeadlessScenarioLoader::LoadScenario(std::shared_ptr<ScenarioLoadData> loadData) {
    if (!loadData || !loadData->scenarioInfo) {
        Log::Error("Unable to LoadScenario. Null ScenarioInfo specified");
        return;
    }
    const ScenarioInfo& scenario = *loadData->scenarioInfo;
    Log::Info("Scenario loading Scene: {0} SaveGame: \"{1}\"", scenario.TargetSceneName, loadData->FullSaveGamePath);
    if (scenario.TargetSceneName.empty()) {
        Log::Error("{0}: Scenario has no scene to load", scenario.GetGameObject().GetName());
        return;
    }
    // Only loads that passed both checks are recorded; a rejected one leaves just its log line.
    Loads.push_back(loadData);
    // Without an override the controller keeps the difficulty it already has.
    if (const Ref<GameController> controller = GameController::GetInstance();
        controller && scenario.DifficultyLevelOverride)
        controller->DifficultyLevel = scenario.DifficultyLevelOverride;
    // The slot is filled before the scene load is requested, so that the data is in place whenever
    // the new world looks for it.
    WorldBase::LoadData = loadData;
    Scenes::Load(scenario.TargetSceneName, SceneMode::Alone);
}

void HeadlessScenarioLoader::LoadScenario(ScenarioInfo& scenarioInfo) {
    auto loadData = std::make_shared<ScenarioLoadData>();
    loadData->scenarioInfo = scenarioInfo;
    LoadScenario(loadData);
}

// ---- Interface root ----

void HeadlessUIController::Awake() {
    // Both components are in place before the instance is published, because callers such as
    // AddQuickMessage reach them through it. Ones already on the object are reused.
    navigator = GetGameObject().GetOrAddComponent<HeadlessNavigator>();
    quickMsg = GetGameObject().GetOrAddComponent<HeadlessQuickMsg>();
    UIController::SetInstance(this);
}

void HeadlessUIController::Start() {
    const Ref<GameController> controller = GameController::GetInstance();
    // Without a GameController the root still answers through GetInstance, but it is not
    // registered or moved under a parent.
    if (!controller)
        return;
    controller->RegisterUIController(*this);
    // The interface's own scene carries the loader and the scaler that the controller works through.
    if (!controller->ScenarioLoader)
        controller->ScenarioLoader = GetGameObject().GetComponent<HeadlessScenarioLoader>();
    if (!controller->screenScaler)
        controller->screenScaler = GetGameObject().GetComponent<HeadlessScreenScaler>();
    GetGameObject().SetParent(&controller->GetGameObject(), Keep::LocalPose);
}

void HeadlessUIController::ShowMessageBox(std::string message, MessageBoxButtons buttons,
                                          MessageBoxDismissedHandler callback, MessageBoxIcon icon, std::string title) {
    // The struct's order differs from the parameters': icon and title come before the callback.
    MessageBoxes.push_back({std::move(message), buttons, icon, std::move(title), std::move(callback)});
}

void HeadlessUIController::DismissMessageBox(MessageBoxResult result) {
    // Searches from the newest box and skips those without a callback. With callbacks on boxes 1
    // and 3 of three, the first dismissal answers box 3 and the next box 1. Entries stay in the
    // list as a record.
    for (auto box = MessageBoxes.rbegin(); box != MessageBoxes.rend(); ++box) {
        if (!box->Callback)
            continue;
        // The callback is taken out of the box before it runs, so it fires once even if it
        // dismisses another box. It may also open one, which can reallocate MessageBoxes, so the
        // iterator is not touched after the call.
        const MessageBoxDismissedHandler callback = std::exchange(box->Callback, nullptr);
        callback(result);
        return;
    }
}

} // namespace gatewake
