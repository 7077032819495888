#pragma once

// A navigator on an interface root, and screens of a few classes whose scenes are made in code. Each screen writes its
// hooks into one list, as "scene: hook", so that a test can read their order across screens.

#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "support/TestSupport.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UIScreenNavigator.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gatewake {

/// Notes every hook, and lets a test cancel going back or refuse the back key.
class RecordingScreen : public ScreenBase {
public:
    static inline std::vector<std::string>* hooks = nullptr;

    bool AllowBack = true;
    bool ForceBackButton = false;

    bool AllowNavigateBack() const override { return AllowBack; }
    bool ForceShowBackButton() const override { return ForceBackButton; }

protected:
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void onEnable() override { note("enable"); }
    void onDestroy() override { note("destroy"); }
    void refresh() override { note("refresh"); }
    void onNotCurrentPanel() override { note("not current"); }
    void onMadeCurrentPanel(bool navigatedForward) override { note(navigatedForward ? "current" : "current again"); }
    bool onNavigatingBack() override {
        note("navigating back");
        return ScreenBase::onNavigatingBack();
    }

private:
    void note(const std::string& hook) {
        if (hooks)
            hooks->push_back(GetObjectName() + ": " + hook);
    }
};

class ScreenA : public RecordingScreen {};
class ScreenB : public RecordingScreen {};
class ScreenC : public RecordingScreen {};
/// Answers no request for `ScreenA`: classes compare exactly.
class DerivedScreenA : public ScreenA {};

class ScreenFixture : public testing::Test {
protected:
    void SetUp() override {
        RecordingScreen::hooks = &hooks;
        outerSource = Scenes::SetSource(&findScene);
        const Ref<GameObject> root = GameObject::Create("UI");
        navigator = root->AddComponent<UIScreenNavigator>();
        const Ref<GameObject> back = GameObject::Create("Back", root);
        back->AddComponent<Widget>();
        navigator->BackButton = back->AddComponent<Button>();
        addScene<ScreenA>("a_scene");
        addScene<ScreenB>("b_scene");
        addScene<ScreenC>("c_scene");
    }

    void TearDown() override {
        RecordingScreen::hooks = nullptr;
        Scenes::SetSource(outerSource);
        scenes().clear();
        Time::SetScale(1);
    }

    /// A scene whose root is the screen, with a canvas group on it, mapped to the screen's class.
    template <class Screen>
    Ref<Screen> addScene(const std::string& name) {
        const Ref<GameObject> scene = GameObject::CreateTemplate(name);
        scene->AddComponent<CanvasGroup>();
        const Ref<Screen> screen = scene->AddComponent<Screen>();
        scenes()[name] = scene;
        navigator->GetScreenNameMapping().Add(typeid(Screen), name);
        return screen;
    }

    /// Requests the screen and lets the frame pass in which its scene loads.
    template <class Screen>
    Ref<Screen> open() {
        auto request = ScreenNavigationRequest::For<Screen>();
        navigator->NavigateToScreen(request, true);
        RunFrames(1);
        return request->template ResultConcrete<Screen>();
    }

    static void pressBack() {
        Input::Push(KeyEvent{Key::Escape, true});
        RunFrames(1);
        Input::Push(KeyEvent{Key::Escape, false});
        RunFrames(1);
    }

    std::vector<Ref<ScreenBase>> stack() const { return navigator->GetNavigationStack(); }
    bool isBackButtonShown() const { return navigator->BackButton->GetGameObject().IsActiveSelf(); }
    static float alphaOf(const ScreenBase& screen) { return screen.GetComponent<CanvasGroup>()->Alpha; }

    /// The hooks noted since the last call.
    std::vector<std::string> takeHooks() { return std::exchange(hooks, {}); }

    Ref<UIScreenNavigator> navigator;
    std::vector<std::string> hooks;

private:
    static std::map<std::string, Ref<GameObject>, std::less<>>& scenes() {
        static std::map<std::string, Ref<GameObject>, std::less<>> made;
        return made;
    }

    static Ref<GameObject> findScene(std::string_view name) {
        const auto found = scenes().find(name);
        return found == scenes().end() ? nullptr : found->second;
    }

    Scenes::Source outerSource = nullptr;
};

} // namespace gatewake
