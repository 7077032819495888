/*
 * Finds the button that DeletePlayerPrefsUI shows on a 1280 by 720 display, clicks it with the
 * mouse, and checks that both the store in memory and its file lose their keys. The keys are
 * flushed to the file before the click, because their absence afterwards would otherwise prove
 * nothing.
 */
#include "support/TestSupport.h"

#include "game/engine/controller/DeletePlayerPrefsUI.h"
#include "platform/host/Host.h"
#include "platform/host/Input.h"
#include "platform/host/Preferences.h"
#include "platform/widgets/Widgets.h"

#include <fstream>

namespace gatewake {

namespace {

TEST(DeletePlayerPrefsUI, ItsButtonEmptiesTheStoreAndTheFile) {
    Host::SetDisplay({1280, 720, 0});
    const std::filesystem::path file = MakeTempFolder() / "preferences";
    Preferences::Open(file);
    Preferences::SetInt("first_run", 0);
    Preferences::SetString("default_pilot_name", "Ada");
    ASSERT_TRUE(Preferences::Flush());

    GameObject::Create("Tools")->AddComponent<DeletePlayerPrefsUI>();
    RunFrames(1);
    Widgets::Refresh();

    const std::vector<ShownWidget> shown = Widgets::ListShown();
    const auto button =
        std::find_if(shown.begin(), shown.end(), [](const ShownWidget& widget) { return widget.text == "Delete Em!"; });
    // Stops the test when no such label is shown, since the next line dereferences the iterator.
    ASSERT_NE(button, shown.end());
    const Rect& rect = button->screenRect;
    EXPECT_NEAR(rect.width, DeletePlayerPrefsUI::ButtonWidth, 0.5);
    EXPECT_NEAR(rect.height, DeletePlayerPrefsUI::ButtonHeight, 0.5);
    // ButtonY is measured down from the top edge, so the button's upper edge, y plus height, has
    // to lie ButtonY below 720.
    EXPECT_NEAR(rect.x, DeletePlayerPrefsUI::ButtonX, 0.5);
    // Display pixels count up from the bottom.
    EXPECT_NEAR(rect.y + rect.height, 720 - DeletePlayerPrefsUI::ButtonY, 0.5);

    const Vec2 centre = rect.Centre();
    // A frame runs after each event, so the release comes in a later frame than the press.
    for (const PointerEvent::Kind kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
        Input::Push(PointerEvent{kind, centre, PointerEvent::Mouse, MouseButton::Left});
        RunFrames(1);
    }
    EXPECT_FALSE(Preferences::HasKey("first_run"));

    // Reopening the store would flush it first, so the file is read as it stands.
    std::ifstream stored(file);
    const std::string text{std::istreambuf_iterator<char>(stored), {}};
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("default_pilot_name")));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("first_run")));
}

} // namespace

} // namespace gatewake
