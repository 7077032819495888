#pragma once

// Stand-ins for the interface, for worlds that run without screens: the simulations and the tests. Each records what
// the game asked of it, so that a test can assert it, and otherwise behaves as the interface would where the game
// waits on it: screens load and register, the message box waits to be dismissed, and the scenario loader loads the
// scenario's scene.

#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/EndGameUI.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/ScreenScaler.h"
#include "game/engine/interface/UIController.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace gatewake {

class EngineWQD;
struct ScenarioLoadData;

/// What every headless screen shares: the engine it was given and whether it is the current screen.
template <class Screen>
class HeadlessScreen : public Component, public Screen {
public:
    Ref<EngineWQD> GetEng() const override { return eng; }
    void SetEng(Ref<EngineWQD> engine) override { eng = engine; }
    bool IsCurrentScreen() const override { return isCurrent; }
    GameObject& GetScreenObject() const override { return GetGameObject(); }

    bool isCurrent = false;

private:
    Ref<EngineWQD> eng;
};

/// The quick messages, kept as a list instead of being shown.
class HeadlessQuickMsg : public Component, public HudQuickMsg {
public:
    struct Message {
        std::string Text;
        /// Real seconds.
        float WaitTime = 0;
        DocKMenuRequestData Request;
    };

    std::vector<Message> Messages;
    std::vector<int> CreditChanges;
    int ClearCount = 0;
    bool Visible = true;

    void AddMessage(std::string msg) override;
    void AddMessage(std::string msg, float waitTime) override;
    void AddMessage(std::string msg, float waitTime, DocKMenuRequestData request) override;
    void AddChangeInCreditsMessage(int changeInCredits) override;
    void ClearMessages() override;
    void SetVisible(bool visible) override { Visible = visible; }

    /// The texts in order.
    std::vector<std::string> GetTexts() const;
};

/// The in-flight screen, as far as the game drives it.
class HeadlessHud : public HeadlessScreen<HudScreen> {
public:
    std::vector<Ref<Unit>> ScanCache;
    bool AutoCloseMenu = true;
    bool LockCameraToTarget = false;
    int AutoTurnClears = 0;
    int InactiveUpdates = 0;
    int ScanCacheClears = 0;
    std::vector<Ref<Unit>> TargettedBy;
    /// None unless a test gives the HUD its speech box.
    Ref<SpeechModel> Speech;
    bool AllowPlayerSteering = true;
    bool AllowPlayerTargetting = true;
    bool AllowPlayerThrottle = true;
    /// What scripts made of each element; an element without an object of its own stays shown.
    std::array<bool, HudComponentCount> ComponentVisible = makeAllVisible();

    Ref<Unit> GetCurrentTarget() const override { return currentTarget; }
    void SetCurrentTarget(Unit* target) override;
    void ClearAutoTurnDesiredBearing() override { ++AutoTurnClears; }
    void UpdateInactive() override { ++InactiveUpdates; }
    void SetAutoCloseMenu(bool autoClose) override { AutoCloseMenu = autoClose; }
    bool GetLockCameraToTarget() const override { return LockCameraToTarget; }
    void SetLockCameraToTarget(bool lock) override { LockCameraToTarget = lock; }
    bool IsUnitInScanCache(const Unit& unit) const override;
    void ClearScanTargetCache() override;
    Ref<SpeechModel> GetSpeechModel() const override { return Speech; }
    void NotifyPlayerTargettedByAI(Unit& sourceUnit) override;
    bool GetAllowPlayerSteering() const override { return AllowPlayerSteering; }
    void SetAllowPlayerSteering(bool allow) override { AllowPlayerSteering = allow; }
    bool GetAllowPlayerTargetting() const override { return AllowPlayerTargetting; }
    void SetAllowPlayerTargetting(bool allow) override { AllowPlayerTargetting = allow; }
    bool GetAllowPlayerThrottle() const override { return AllowPlayerThrottle; }
    void SetAllowPlayerThrottle(bool allow) override { AllowPlayerThrottle = allow; }
    void SetHudComponentVisible(HudComponent component, bool visible) override;
    bool IsHudComponentVisible(HudComponent component) const {
        return ComponentVisible.at(static_cast<std::size_t>(component));
    }

private:
    static std::array<bool, HudComponentCount> makeAllVisible() {
        std::array<bool, HudComponentCount> visible{};
        visible.fill(true);
        return visible;
    }

    Ref<Unit> currentTarget;
};

class HeadlessEndGameUI : public HeadlessScreen<EndGameUI> {};

/// Types nothing: a text is done as soon as it is given.
class HeadlessIntroCinematic : public HeadlessScreen<IntroCinematic> {
public:
    std::vector<std::string> TypedTexts;

protected:
    void Update() override;
    void clearText() override {}
    void setTextShowTime(float) override {}
    void typeText(const std::string& text) override { TypedTexts.push_back(text); }
    void finishTyping() override {}
    bool isTextIdle() const override { return true; }
};

/// Makes each requested screen at once as a new root object, as the scene of that screen would hold it.
class HeadlessNavigator : public Component, public ScreenNavigator {
public:
    using ScreenMaker = std::function<Ref<Object>()>;

    /// Requests in the order they came.
    std::vector<std::shared_ptr<ScreenNavigationRequest>> Requests;
    std::vector<Ref<Object>> RootScreens;
    int RemoveAllCount = 0;
    int EndGameScreensShown = 0;
    /// Real seconds.
    double RealTimeSinceLastScreenChange = 100;

    /// The screens a stand-in can make; a request for another type fails.
    std::map<std::type_index, ScreenMaker> Makers;

    void Awake() override;

    void LoadAndNavigateToScreen(std::shared_ptr<ScreenNavigationRequest> request, bool loadAdditive) override;
    Ref<Object> GetLoadedScreen(std::type_index screenType) const override;
    void NavigateToScreen(EngineScreen& screen, bool navigateBackToIfInStack) override;
    void NavigateToRootScreen(EngineScreen* screen) override;
    void RemoveAllInStack(EngineScreen* exclusion) override;
    double GetRealTimeSinceLastScreenChange() const override { return RealTimeSinceLastScreenChange; }
    void ShowEndGameScreen() override;

private:
    std::map<std::type_index, Ref<Object>> loaded;
};

/// Loads the scenario's scene in place of the open ones, with the load data in the world's slot.
class HeadlessScenarioLoader : public Component, public ScenarioLoaderUI {
public:
    std::vector<std::shared_ptr<ScenarioLoadData>> Loads;

    void LoadScenario(std::shared_ptr<ScenarioLoadData> loadData) override;
    void LoadScenario(ScenarioInfo& scenarioInfo) override;
};

class HeadlessScreenScaler : public Component, public ScreenScaler {
public:
    int ScaleCount = 0;

    void ScaleScreens() override { ++ScaleCount; }
};

class HeadlessDockUI : public Component, public DockUI {
public:
    int InitialScreensShown = 0;

    void Awake() override { DockUI::SetInstance(this); }
    void NavigateToInitialScreen() override { ++InitialScreensShown; }
};

/// The interface root: it registers itself, keeps its navigator and quick messages beside it, and holds message
/// boxes open until a test dismisses them.
class HeadlessUIController : public Component, public UIController {
public:
    struct MessageBox {
        std::string Message;
        MessageBoxButtons Buttons = MessageBoxButtons::None;
        MessageBoxIcon Icon = MessageBoxIcon::None;
        std::string Title;
        MessageBoxDismissedHandler Callback;
    };

    std::vector<MessageBox> MessageBoxes;

    Ref<ScreenNavigator> GetScreenNavigator() const override { return navigator; }
    Ref<HudQuickMsg> GetQuickMsg() const override { return quickMsg; }
    void ShowMessageBox(std::string message, MessageBoxButtons buttons, MessageBoxDismissedHandler callback,
                        MessageBoxIcon icon, std::string title) override;
    /// Dismisses the latest box still open.
    void DismissMessageBox(MessageBoxResult result);

    Ref<HeadlessNavigator> GetHeadlessNavigator() const { return navigator; }
    Ref<HeadlessQuickMsg> GetHeadlessQuickMsg() const { return quickMsg; }

private:
    void Awake() override;
    void Start() override;

    Ref<HeadlessNavigator> navigator;
    Ref<HeadlessQuickMsg> quickMsg;
};

} // namespace gatewake
