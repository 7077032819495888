/*
 * Checks that scripts can show, hide and flash single parts of the HUD by their HudComponent
 * value. The tests run in the started world of HudWorld, change visibility through
 * SetHudComponentVisible or the flash action, and then run frames so that the HUD can react before
 * an object's active state is read. A script's choice has to hold against what the HUD would show
 * by itself, and a backdrop has to follow the parts in front of it.
 */
#include "ui/hud/HudWorld.h"

#include "game/scripting/actions/hud/Action_HudFlashAndEnableComponent.h"
#include "game/util/scene/AnimToggleGameObject.h"
#include "platform/core/Enum.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "ui/hud/HudPartBackdrop.h"

#include <set>

namespace gatewake {
namespace {

using HudScriptedElements = HudWorld;

TEST_F(HudScriptedElements, EachMappedElementIsAnObjectOfItsOwn) {
    std::set<const GameObject*> objects;
    for (const EnumEntry& entry : EnumEntries<HudComponent>()) {
        const auto component = static_cast<HudComponent>(entry.value);
        const Ref<GameObject> object = hud->GetHudComponent(component);
        // A value without an object is accepted, as long as HasHudObject says the same.
        EXPECT_EQ(static_cast<bool>(object), HasHudObject(component)) << entry.name;
        // The second of insert's result is false for a pointer already in the set, so two values
        // mapped to one object fail here.
        if (object)
            EXPECT_TRUE(objects.insert(object.Get()).second) << entry.name << " shares its object";
    }
    EXPECT_EQ(objects.size(), 12u);
}

TEST_F(HudScriptedElements, AHiddenDockButtonStaysHiddenAtAStationInRangeUntilAScriptShowsIt) {
    hud->SetHudComponentVisible(HudComponent::DockButton, false);
    // The station starts 300 ahead; this puts the ship 100 short of it along z, so distance is no
    // reason for the button to stay hidden.
    player->GetTransform().SetPosition(station->GetTransform().GetPosition() - Vec3(0, 0, 100));
    hud->SetCurrentTarget(station.Get());
    RunSeconds(1.2);
    EXPECT_FALSE(hud->DockButton->GetGameObject().IsActiveSelf());

    hud->SetHudComponentVisible(HudComponent::DockButton, true);
    RunSeconds(1.2);
    EXPECT_TRUE(hud->DockButton->GetGameObject().IsActiveSelf());
}

TEST_F(HudScriptedElements, AFlashBlinksAHiddenElementAndLeavesItShown) {
    hud->SetHudComponentVisible(HudComponent::Compass, false);
    const Ref<Action_HudFlashAndEnableComponent> flash =
        GameObject::Create("Flash")->AddComponent<Action_HudFlashAndEnableComponent>();
    flash->Components = {HudComponent::Compass};
    flash->Duration = 1;
    flash->Execute();
    const Ref<GameObject> compass = hud->GetHudComponent(HudComponent::Compass);
    int hiddenFrames = 0;
    // Steps one frame at a time, because a blink that starts and ends inside a longer run would go
    // unseen.
    for (int frame = 0; frame < 50; ++frame) {
        RunFrames(1);
        hiddenFrames += compass->IsActiveSelf() ? 0 : 1;
    }
    EXPECT_GT(hiddenFrames, 0) << "it blinks";
    // Lets the flash run out: the element must stay shown and the component that toggled it must
    // be gone.
    RunSeconds(0.5);
    EXPECT_TRUE(compass->IsActiveSelf());
    EXPECT_FALSE(Scenes::FindComponent<AnimToggleGameObject>());
}

TEST_F(HudScriptedElements, AScriptThatHidesEveryElementLeavesNoEmptyBackdrop) {
    const auto setAll = [this](bool visible) {
        for (const EnumEntry& entry : EnumEntries<HudComponent>())
            hud->SetHudComponentVisible(static_cast<HudComponent>(entry.value), visible);
    };
    // The ship's condition panel, which holds its hull and shields.
    const Ref<GameObject> ring = hud->PlayerHullRoot->GetParent();
    const Ref<HudPartBackdrop> condition = ring->GetParent()->GetComponent<HudPartBackdrop>();
    ASSERT_TRUE(condition && condition->Backdrop);
    const Ref<GameObject> capacitor = hud->GetHudComponent(HudComponent::PlayerCapacitor);
    ASSERT_TRUE(capacitor && capacitor->Find("Backdrop"));
    // The mark of the shield sector facing the target shows only with the shields.
    hud->SetCurrentTarget(station.Get());
    const Ref<GameObject> bearing = hud->PlayerShieldsRoot->Find("Bearing");
    ASSERT_TRUE(bearing);
    // The backdrop can be disabled itself or hidden by an inactive parent, so both are asked.
    const auto conditionShown = [&] {
        return condition->Backdrop->IsEnabled() && condition->Backdrop->GetGameObject().IsActiveInHierarchy();
    };

    setAll(false);
    RunFrames(2);
    EXPECT_FALSE(conditionShown());
    EXPECT_FALSE(capacitor->Find("Backdrop")->IsActiveInHierarchy());
    EXPECT_FALSE(bearing->IsActiveInHierarchy());

    // Either part in front of the condition's backdrop brings it back.
    for (const HudComponent part : {HudComponent::PlayerHull, HudComponent::PlayerShields}) {
        // Each part is hidden again before the next is tried, so the shields must bring the
        // backdrop back without the hull.
        hud->SetHudComponentVisible(part, true);
        RunFrames(2);
        EXPECT_TRUE(conditionShown()) << static_cast<int>(part);
        hud->SetHudComponentVisible(part, false);
    }
    setAll(true);
    RunFrames(2);
    EXPECT_TRUE(conditionShown());
    EXPECT_TRUE(capacitor->Find("Backdrop")->IsActiveInHierarchy());
    EXPECT_TRUE(bearing->IsActiveInHierarchy());
}

} // namespace
} // namespace gatewake
