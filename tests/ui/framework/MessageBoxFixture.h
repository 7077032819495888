#pragma once

// The navigator's fixture with a UI root over it and a message box scene made in code: a text, a title, an icon and
// the two buttons.

#include "platform/widgets/Label.h"
#include "ui/framework/MessageBoxIconSettings.h"
#include "ui/framework/MessageBoxScreen.h"
#include "ui/framework/ScreenFixture.h"
#include "ui/framework/UIRoot.h"

#include <optional>
#include <typeindex>

namespace gatewake {

class MessageBoxFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        installScenes();
        if (withBoxScene)
            addMessageBoxScene();
        uiRoot = navigator->GetGameObject().AddComponent<UIRoot>();
        uiRoot->screenNavigator = navigator;
        // The root's start preloads the box, which is ready one frame later.
        if (withBoxScene)
            RunFrames(2);
    }

    /// Without it the root starts at the test's first frame, and finds no box to preload.
    bool withBoxScene = true;

    void installScenes() { navigatorSource = Scenes::SetSource(&findScene); }

    void addMessageBoxScene() {
        const Ref<GameObject> scene = GameObject::CreateTemplate("message_box_scene");
        scene->AddComponent<CanvasGroup>();
        const Ref<MessageBoxScreen> box = scene->AddComponent<MessageBoxScreen>();
        box->KeepInMemory = true;
        box->ShowDefaultBackButton = false;
        box->SetKeepOtherScreensActive(true);
        box->IconSettings = scene->AddComponent<MessageBoxIconSettings>();
        box->IconSettings->WarningSprite = "warning";
        box->IconSettings->ErrorSprite = "error";
        box->IconSettings->QuestionSprite = "question";
        box->IconSettings->OkSprite = "ok";
        box->IconSettings->InfoSprite = "info";
        box->OkButton = child(scene, "Ok")->AddComponent<Button>();
        box->CancelButton = child(scene, "Cancel")->AddComponent<Button>();
        box->TextLabel = child(scene, "Text")->AddComponent<Label>();
        box->TitleLabel = child(scene, "Title")->AddComponent<Label>();
        box->IconRoot = child(scene, "IconRoot");
        box->IconImage = child(box->IconRoot, "Icon")->AddComponent<Label>();
        addTemplate("message_box_scene", scene, typeid(MessageBoxScreen));
    }

    void TearDown() override {
        Scenes::SetSource(navigatorSource);
        extraScenes().clear();
        ScreenFixture::TearDown();
    }

    /// A scene of this fixture, mapped to the screen class when one is given.
    void addTemplate(const std::string& name, const Ref<GameObject>& scene,
                     std::optional<std::type_index> screenType = std::nullopt) {
        extraScenes()[name] = scene;
        if (screenType)
            navigator->GetScreenNameMapping().Add(*screenType, name);
    }

    static Ref<GameObject> child(const Ref<GameObject>& parent, std::string name) {
        const Ref<GameObject> made = GameObject::Create(std::move(name), parent);
        made->AddComponent<Widget>();
        return made;
    }

    Ref<MessageBoxScreen> box() const { return uiRoot->GetMessageBoxScreen(); }
    static bool isShown(const Component& part) { return part.GetGameObject().IsActiveSelf(); }

    Ref<UIRoot> uiRoot;

private:
    static std::map<std::string, Ref<GameObject>, std::less<>>& extraScenes() {
        static std::map<std::string, Ref<GameObject>, std::less<>> made;
        return made;
    }

    static Ref<GameObject> findScene(std::string_view name) {
        const auto found = extraScenes().find(name);
        if (found != extraScenes().end())
            return found->second;
        return navigatorSource ? navigatorSource(name) : nullptr;
    }

    static inline Scenes::Source navigatorSource = nullptr;
};

} // namespace gatewake
