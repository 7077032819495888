/*
 * Checks the navigator helpers that game code calls to show a screen by purpose or by type. The
 * end game screen comes from a template mapped to the game's interface, and counts its refreshes
 * so that the deferred one can be seen. Types that cannot open are recognised by their log
 * message, which a sink set up for each test collects in `infos`.
 */
#include "ui/framework/MessageBoxFixture.h"

#include "game/engine/interface/EndGameUI.h"
#include "game/universe/units/Unit.h"
#include "ui/framework/EngineScreenUI.h"
#include "ui/framework/NavigateToScreenTypeButton.h"
#include "ui/framework/ScreenNavigatorExtensions.h"

namespace gatewake {
namespace {

/// Counts its refreshes.
class TestEndGameScreen : public EngineScreenUI<EndGameUI> {
public:
    int Refreshes = 0;

protected:
    void refresh() override { ++Refreshes; }
};

class ScreenNavigatorExtensionsTest : public MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        const Ref<GameObject> scene = GameObject::CreateTemplate("end_game_scene");
        scene->AddComponent<CanvasGroup>();
        scene->AddComponent<TestEndGameScreen>();
        // Mapped to the interface and not to the test class, because the helper's request names
        // `EndGameUI`.
        addTemplate("end_game_scene", scene, typeid(EndGameUI));
        // Copies the matching messages and passes everything on, so checks made by the outer sink
        // still see each message. `previousSink` is read when a message arrives, by which time the
        // assignment is done.
        previousSink = Log::SetSink([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Info && message.starts_with("Unable to show"))
                infos.push_back(message);
            previousSink(level, message);
        });
    }

    void TearDown() override {
        // The sink captures `this`, so it is removed before the fixture goes away.
        Log::SetSink(previousSink);
        MessageBoxFixture::TearDown();
    }

    std::vector<std::string> infos;
    Log::Sink previousSink;
};

TEST_F(ScreenNavigatorExtensionsTest, TheEndGameScreenBecomesTheRootAndIsRefreshedTheNextFrame) {
    open<ScreenA>();
    open<ScreenB>();
    ScreenNavigatorExtensions::ShowEndGameScreen(*navigator);
    RunFrames(1);
    const Ref<TestEndGameScreen> endGame = navigator->GetLoadedScreen<EndGameUI>().As<TestEndGameScreen>();
    ASSERT_TRUE(endGame);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{endGame});
    // Loading refreshes the screen too, so the second call is measured from this count and not
    // from zero.
    const int refreshesOnLoad = endGame->Refreshes;

    // Already loaded and current, it still waits a frame before its refresh.
    ScreenNavigatorExtensions::ShowEndGameScreen(*navigator);
    EXPECT_EQ(endGame->Refreshes, refreshesOnLoad);
    RunFrames(1);
    EXPECT_EQ(endGame->Refreshes, refreshesOnLoad + 1);
}

TEST_F(ScreenNavigatorExtensionsTest, AScreenTypeThatCannotOpenIsLoggedAndOpensNothing) {
    const Ref<ScreenA> a = open<ScreenA>();
    ScreenNavigatorExtensions::ShowScreenType(*navigator, UIScreenType::ShipInfoScreen, nullptr);
    ScreenNavigatorExtensions::ShowScreenType(*navigator, UIScreenType::None, nullptr);
    // Opens nothing either, but adds no "Unable to show" message: three requests leave two entries
    // in `infos`.
    ScreenNavigatorExtensions::ShowScreenType(*navigator, UIScreenType::OrdersScreen, nullptr);
    RunFrames(1);
    EXPECT_EQ(infos, (std::vector<std::string>{"Unable to show screen type: ShipInfoScreen. Not implemented (UI)",
                                               "Unable to show screen type: None. Not implemented (UI)"}));
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
}

TEST_F(ScreenNavigatorExtensionsTest, TheScreenTypeButtonShowsItsTypeOnEveryClick) {
    const Ref<GameObject> object = GameObject::Create("Map", navigator->GetGameObject());
    object->AddComponent<Widget>();
    const Ref<Button> button = object->AddComponent<Button>();
    object->AddComponent<NavigateToScreenTypeButton>()->ScreenType = UIScreenType::SectorMapScreen;
    button->Clicked.Raise(MouseButton::Left);
    // A second click asks again although the first one opened nothing, hence two messages.
    button->Clicked.Raise(MouseButton::Left);
    EXPECT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos.front(), "Unable to show screen type: SectorMapScreen. Not implemented (UI)");
}

} // namespace
} // namespace gatewake
