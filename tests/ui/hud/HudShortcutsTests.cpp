/*
 * Tests the HUD's shortcuts in the running world: the quick tractor, the autopilot panel, the
 * sound of a new target and the speech box that targets its speaker. The controllers under test
 * are components of the HUD's own object, fetched with onHud, and work from the state of the
 * player's ship and the HUD's current target. Most of them react over later frames, so the tests
 * change the world first, run frames or wait with a timeout, and only then look.
 */
#include "ui/hud/HudWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/hud/HudAutoPilotController.h"
#include "ui/hud/HudTargetChangeSoundPlay.h"
#include "ui/hud/QuickTractorButton.h"
#include "ui/hud/QuickTractorController.h"
#include "ui/hud/SpeechModelSelector.h"

namespace gatewake {

namespace {

class HudShortcuts : public HudWorld {
protected:
    // Searches the HUD's own object and not its children; callers assert the result before they
    // use it.
    template <class T>
    Ref<T> onHud() const {
        return hud->GetGameObject().GetComponent<T>();
    }

    /// Fits the tractor beam in the ship's empty bay, as a station's shop would, and lets the HUD find it.
    Ref<TractorTurretComponent> fitTractor() const {
        const Ref<ComponentBay> bay = player->GetGameObject().Find("TractorBay")->GetComponent<ComponentBay>();
        const Ref<ComponentClass> tractor =
            Resources::Load<ComponentClass>("Prefabs/WorldData/ComponentClasses/TractorS1");
        // The order matters: the beam has to be in the bay before the HUD looks for it, and
        // GetPlayerTractorTurret is read only after that look.
        bay->InstallComponent(*tractor);
        hud->UpdateTractorTurretRef();
        return hud->GetPlayerTractorTurret();
    }

    Ref<Cargo> podAhead(double distance) const {
        const Ref<CargoClass> ore = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Ore");
        // Places the pod on the ship's nose line; with the ship at the centre facing +z, a
        // distance of 40 gives (0, 0, 40).
        const Vec3 at = player->GetTransform().GetPosition() + player->GetTransform().GetForward() * distance;
        return player->CreateCargoItem(ore.Get(), 2, at);
    }
};

} // namespace

// ---- Quick tractor ----

TEST_F(HudShortcuts, TheQuickTractorOffersTheNearestPodOfNoFactionAndPullsItIn) {
    const Ref<TractorTurretComponent> beam = fitTractor();
    ASSERT_TRUE(beam);
    const Ref<Cargo> near = podAhead(40);
    const Ref<Cargo> far = podAhead(60);
    // At 30 this is the closest pod of the three, so once it has a faction, picking by distance
    // alone would offer it instead of the one at 40.
    const Ref<Cargo> foreign = podAhead(30);
    ASSERT_TRUE(near && far && foreign);
    foreign->GetUnit()->SetFaction(hostile->GetFaction().Get());
    const Ref<QuickTractorController> quick = onHud<QuickTractorController>();
    ASSERT_TRUE(quick && quick->TractorButton);

    // A scan comes every 2 seconds; the beam must also have charged.
    ASSERT_TRUE(RunUntil([&] { return quick->TractorButton->GetCargoComponent() == near; }, 6));
    RunFrames(1);
    EXPECT_TRUE(quick->TractorButton->GetGameObject().IsActiveSelf());

    quick->TractorLoot();
    // The offer ends when the pod has a tractorer, not when the button is pressed, so the test
    // waits for the beam to take hold.
    ASSERT_TRUE(RunUntil([&] { return near->GetUnit()->GetTractorer() != nullptr; }, 3));
    RunFrames(1);
    EXPECT_FALSE(quick->TractorButton->GetGameObject().IsActiveSelf()) << "a pod in a beam is not offered";
}

TEST_F(HudShortcuts, AShipWithoutATractorBeamIsNeverOffered) {
    ASSERT_TRUE(podAhead(40));
    const Ref<QuickTractorController> quick = onHud<QuickTractorController>();
    ASSERT_TRUE(quick);
    // Longer than the 2 seconds between scans, so a scan has had time to offer the pod.
    RunSeconds(3);
    EXPECT_FALSE(quick->TractorButton->GetCargoComponent());
    EXPECT_FALSE(quick->TractorButton->GetGameObject().IsActiveSelf());
    // Nothing is on offer here; the call only has to return without harm.
    quick->TractorLoot();
}

// ---- Autopilot ----

TEST_F(HudShortcuts, TheAutopilotPanelShowsTheOrderAndTakingOverHandsTheShipBack) {
    const Ref<HudAutoPilotController> panel = onHud<HudAutoPilotController>();
    ASSERT_TRUE(panel && panel->AutoPilotEnabledRoot);
    // The panel must be off before the order is given, or its being on afterwards would prove
    // nothing.
    RunFrames(1);
    EXPECT_FALSE(panel->AutoPilotEnabledRoot->IsActiveSelf());

    OrdersHelper::OrderDockAtTarget(*player, *station);
    RunFrames(2);
    ASSERT_TRUE(OrdersHelper::IsAutoPilotEnabled(player.Get()));
    EXPECT_TRUE(panel->AutoPilotEnabledRoot->IsActiveSelf());
    EXPECT_EQ(panel->CurrentOrderText->Text, OrdersHelper::GetCurrentOrderText(*player));
    EXPECT_FALSE(panel->CurrentOrderText->Text.empty());

    panel->CancelAutoPilot();
    RunFrames(2);
    EXPECT_FALSE(panel->AutoPilotEnabledRoot->IsActiveSelf());
    EXPECT_FALSE(OrdersHelper::IsAutoPilotEnabled(player.Get()));
    // Ending the order is not enough: the pilot must again be the very person of the local player.
    EXPECT_EQ(player->GetComponents()->GetPilot(), engine->GetLocalPlayer()->GetPerson());
}

// ---- Target sound ----

TEST_F(HudShortcuts, ANewTargetSoundsAndClearingItIsSilent) {
    ASSERT_TRUE(onHud<HudTargetChangeSoundPlay>());
    // Interface sounds play once on the listener's own source; each look ends what plays, ready for the next.
    const auto sounded = [] {
        // Without a listener or a source this reports silence, so the checks for a sound fail
        // instead of crashing.
        const Ref<AudioListener> ears = Scenes::FindComponent<AudioListener>();
        const Ref<AudioSource> source = ears ? ears->GetComponent<AudioSource>() : nullptr;
        const bool playing = source && source->IsPlaying();
        if (source)
            source->Stop();
        return playing;
    };
    RunFrames(1);
    // The result is dropped on purpose: this stops whatever the start of the world left playing,
    // so the next look hears only the new target.
    sounded();
    hud->SetCurrentTarget(hostile.Get());
    RunFrames(1);
    EXPECT_TRUE(sounded());
    hud->ClearTarget();
    RunFrames(2);
    EXPECT_FALSE(sounded());
    hud->SetCurrentTarget(hostile.Get());
    RunFrames(1);
    EXPECT_TRUE(sounded()) << "the same target again after a clear is new";

    // A change and back within one frame is no change.
    hud->SetCurrentTarget(station.Get());
    hud->SetCurrentTarget(hostile.Get());
    RunFrames(1);
    EXPECT_FALSE(sounded());
}

// ---- Speaker ----

TEST_F(HudShortcuts, PressingTheSpeechBoxTargetsTheSpeakersShipOnce) {
    ASSERT_TRUE(hud->SpeechModel);
    const Ref<Person> raider = Person::CreateRandom();
    // The Raider has nobody aboard, so a person is tied to it to give the speech a ship to lead
    // to.
    raider->SetCurrentUnit(hostile.Get());
    hud->SpeechModel->AddRequest(raider.Get(), "Hold still, pilot.");
    ASSERT_TRUE(RunUntil([&] { return hud->SpeechModel->GetActiveRequest() != nullptr; }, 3));
    // Inactive objects are included so that the selector is found whatever state its part of the
    // box is in.
    const Ref<SpeechModelSelector> selector =
        hud->SpeechModel->GetGameObject().GetComponentInChildren<SpeechModelSelector>(Inactive::Include);
    ASSERT_TRUE(selector);
    int changes = 0;
    // Subscribed before the first click, so the one change counted at the end is that click's and
    // the second click adds none.
    hud->CurrentTargetChanged.Subscribe(*selector, [&](HudScreen&, Ref<Unit>) { ++changes; });

    selector->OnClick();
    EXPECT_EQ(hud->GetCurrentTarget(), hostile);
    selector->OnClick();
    EXPECT_EQ(changes, 1) << "the speaker's ship is already the target";
    // The handler holds a reference to the local counter, so it must be gone before the test
    // returns.
    hud->CurrentTargetChanged.UnsubscribeAll(*selector);
}

} // namespace gatewake
