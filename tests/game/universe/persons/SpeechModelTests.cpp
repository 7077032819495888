/*
 * Runs lines of speech through the speech box and checks which one shows, for how long, and when
 * it is removed. The Speech fixture seats the local player in a ship at x = 0 and speakers along
 * x, so a speaker's x is its distance from the player. A line enters through AddRequest, or
 * through the engine's RequestSpeech in the Chatter tests, and a later frame lets the model choose
 * among the pending requests. Requests are filed by the speaker's UniqueId, with one entry for
 * lines without a speaker. The last tests cover DialogProfile lookups and the mounted content.
 */
#include "game/universe/support/Universe.h"

#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/DialogProfile.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

namespace gatewake {
namespace {

/// A sector with the player's ship at its centre, a HUD with its speech box, and speakers placed along x.
class Speech : public Universe {
protected:
    // The order matters: the HUD can only be fetched after the first frames, the speech model
    // needs the HUD, and the player comes last because its ship needs the sector and the class.
    // The model is created after those frames, so it has not seen a frame when a test begins.
    void SetUp() override {
        Universe::SetUp();
        sector = AddSector("Home", 0);
        shipClass = MakeClass(UnitType::Ship);
        // The engine's first frames load its screens, the HUD among them.
        RunFrames(5);
        hud = engine->GetHud().As<HeadlessHud>();
        ASSERT_TRUE(hud);
        speech = GameObject::Create("Speech")->AddComponent<SpeechModel>();
        // The two are linked both ways: the model works with its HUD, and a person's clean-up
        // reaches the model through the HUD to withdraw its line.
        speech->Hud = Ref<HudScreen>(hud.Get());
        hud->Speech = speech;
        const Ref<Person> player = addSpeaker("Player", 0);
        engine->SetLocalPlayer(player->GetGameObject().AddComponent<GamePlayer>());
    }

    // Builds a ship at x and seats a new person in it. The holder must be on the unit before
    // SetCurrentUnit, since a unit without one refuses persons.
    Ref<Person> addSpeaker(const std::string& name, double x) {
        const Ref<Unit> ship = AddUnit(*shipClass, *sector, {x, 0, 0});
        const Ref<UnitComponentHolder> holder = ship->GetGameObject().AddComponent<UnitComponentHolder>();
        ship->SetComponents(holder.Get());
        holder->Init();
        const Ref<Person> person = GameObject::Create(name)->AddComponent<Person>();
        person->Name = name;
        // Requests are filed under this id, so two speakers with the same id would share one
        // request. The player takes 1 and the first speaker of a test 2.
        person->UniqueId = nextPersonId++;
        person->SetCurrentUnit(ship.Get());
        return person;
    }

    /// A line that may show at once, from the speaker or from no one.
    Ref<SpeechRequest> say(Person* source, const std::string& text, bool important = false) {
        // The flags are set after the request is added but before the next frame, so the model
        // first judges the line with them in place.
        const Ref<SpeechRequest> request = speech->AddRequest(source, source ? source->Name : "", text, 0);
        request->IsImportant = important;
        request->PlayWhenSourceNull = !source;
        return request;
    }

    /// A frame, so that lines added at this time are due.
    static void nextFrame() { RunFrames(); }

    // Moves the ship rather than the person, who travels with it.
    static void moveTo(Person& person, double x) { person.GetCurrentUnit()->GetTransform().SetPosition({x, 0, 0}); }

    Ref<Sector> sector;
    Ref<UnitClass> shipClass;
    Ref<HeadlessHud> hud;
    Ref<SpeechModel> speech;
    int nextPersonId = 1;
};

// The cases fit 0.2 s for each character, held between 3 and 20 s: 5 characters would give 1 s and
// are raised to 3, 60 give 12, 99 give 19.8, and 150 would give 30 and are cut to 20.
TEST_F(Speech, ALinesLifetimeFollowsItsTextWhoeverSaysIt) {
    // 63 characters of label: timed by the label, every line below would last 12.6 s.
    const Ref<Person> speaker = addSpeaker("A speaker with a name long enough for sixty characters of label", 100);
    const struct {
        int characters;
        float seconds;
    } cases[] = {{5, 3}, {60, 12}, {99, 19.8f}, {150, 20}};
    for (const auto& c : cases) {
        // Characters, not bytes.
        std::string text;
        // The letter takes two bytes in UTF-8. Counted in bytes, the case of 60 letters would come
        // to 24 s and be cut to 20 instead of lasting 12.
        for (int i = 0; i < c.characters; ++i)
            text += "\xC3\xA9";
        // The speaker is the same in each case, so its one request is reused, and its times must
        // be worked out anew for each text.
        const Ref<SpeechRequest> request = speech->AddRequest(speaker.Get(), speaker->Name, text, 0);
        EXPECT_NEAR(request->Timeout - request->RequestTime, c.seconds, 1e-4) << c.characters;
    }
}

TEST_F(Speech, ASpeakerHasOneRequestWhoseFlagsSurviveANewLine) {
    const Ref<Person> speaker = addSpeaker("Vega", 100);
    const Ref<Faction> guild = GameObject::Create("Guild")->AddComponent<Faction>();
    guild->ShortName = "TG";
    speaker->SetFaction(guild.Get());
    const Ref<SpeechRequest> first = speech->AddRequest(speaker.Get(), "Heron", "Hello", 0);
    first->AllowSkip = true;
    first->IsImportant = false;
    // A second line from the same speaker changes the text of the existing request and leaves its
    // flags alone, so references to the request stay good.
    const Ref<SpeechRequest> second = speech->AddRequest(speaker.Get(), "Heron", "Hello again", 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Text, "Hello again");
    // The label is the name passed in, not the person's own, followed by the short name of the
    // faction in brackets.
    EXPECT_EQ(second->SourceText, "Heron (TG)");
    EXPECT_TRUE(second->AllowSkip);
    EXPECT_FALSE(second->IsImportant);
    EXPECT_EQ(speech->GetRequests().size(), 1u);
    EXPECT_EQ(speech->GetRequestFromPilot(*speaker), first);
    // Without a speaker and a name the label falls back to a fixed word. This adds a second
    // request, so it has to come after the count above.
    EXPECT_EQ(speech->AddRequest(nullptr, "", "Static", 0)->SourceText, "Unknown");
    EXPECT_EQ(SpeechModel::GetSourceStr(speaker.Get()), "Vega");
}

// Three lines compete: one from 50 that is not due for 5 s, and important ones from 450 and 200.
// The one from 450 wins because it was added before the other important one; distance does not
// decide between them.
TEST_F(Speech, TheFirstDueImportantLineShowsAndStaysAgainstNearerOnes) {
    const Ref<Person> far = addSpeaker("Far", 450);
    const Ref<Person> near = addSpeaker("Near", 50);
    const Ref<SpeechRequest> later = speech->AddRequest(near.Get(), "Near", "Not yet", 5);
    later->Expires = false;
    const Ref<SpeechRequest> first = say(far.Get(), "First", true);
    // Five characters last 3 s, so without this the line would run out during the 6 s below.
    first->Expires = false;
    say(addSpeaker("Second", 200).Get(), "Second", true);
    nextFrame();
    EXPECT_EQ(speech->GetActiveRequest(), first);
    EXPECT_EQ(speech->MessagesShownCount, 1);
    RunSeconds(6);
    EXPECT_EQ(speech->GetActiveRequest(), first);
    // Confirms that the nearer line was really due by now, so it was held back by the shown one
    // and not by its delay.
    EXPECT_TRUE(later->CanShow());
}

// Against a shown line at 300, a new one at 250 is not near enough to take over, but one at 224
// is, so the limit lies between the two.
TEST_F(Speech, AnOrdinaryLineReplacesTheShownOneOnlyFromMuchNearer) {
    const struct {
        double shownAt;
        double newAt;
        bool replaced;
    } cases[] = {{400, 200, true}, {300, 250, false}, {300, 224, true}};
    for (const auto& c : cases) {
        // Lines left from the case before would otherwise compete with the new ones.
        speech->ClearRequests();
        const Ref<Person> shownSpeaker = addSpeaker("Shown", 100);
        const Ref<SpeechRequest> shown = say(shownSpeaker.Get(), "Shown");
        nextFrame();
        ASSERT_EQ(speech->GetActiveRequest(), shown);
        // The line is first shown from 100 and then moved out, so each case starts with it on
        // display.
        moveTo(*shownSpeaker, c.shownAt);
        const Ref<SpeechRequest> newer = say(addSpeaker("New", c.newAt).Get(), "New");
        nextFrame();
        EXPECT_EQ(speech->GetActiveRequest() == newer, c.replaced) << c.shownAt << " " << c.newAt;
    }
}

// Distance only hides an ordinary line. The request stays in the list at 600 and shows again at
// 100, as long as its 3 s have not run out, which a few frames do not use up.
TEST_F(Speech, AnOrdinaryLineFromTooFarAwayIsNotShownButStaysPending) {
    const Ref<Person> speaker = addSpeaker("Drifter", 100);
    const Ref<SpeechRequest> line = say(speaker.Get(), "Drifting");
    nextFrame();
    ASSERT_TRUE(speech->IsShowingSpeech());
    moveTo(*speaker, 600);
    nextFrame();
    EXPECT_FALSE(speech->IsShowingSpeech());
    EXPECT_GT(speech->GetTimeLastDialogRemoved(), 0);
    EXPECT_EQ(speech->GetRequests().size(), 1u);
    moveTo(*speaker, 100);
    nextFrame();
    EXPECT_EQ(speech->GetActiveRequest(), line);
}

// With no unit to measure from, a speaker counts as endlessly far and a line without a speaker as
// at distance 0. So the ordinary line from Vega loses to the one from no one, although Vega's ship
// is at 10.
TEST_F(Speech, WithoutAPlayerUnitOnlyImportantLinesFromSpeakersShow) {
    engine->SetLocalPlayer(nullptr);
    const Ref<Person> speaker = addSpeaker("Vega", 10);
    const Ref<SpeechRequest> line = say(speaker.Get(), "Anyone?");
    EXPECT_EQ(line->GetDistanceFromSource(hud.Get()), std::numeric_limits<float>::max());
    EXPECT_EQ(say(nullptr, "Static")->GetDistanceFromSource(hud.Get()), 0);
    nextFrame();
    EXPECT_EQ(speech->GetActiveRequest()->Text, "Static");
    // Takes away the line without a speaker, so that the important one has the box to itself.
    speech->ClearRequests();
    const Ref<SpeechRequest> important = say(speaker.Get(), "Anyone?", true);
    nextFrame();
    EXPECT_EQ(speech->GetActiveRequest(), important);
}

TEST_F(Speech, ALineWithoutASpeakerInASectorShowsOnlyWhenItMay) {
    // This person has no unit and so no sector, which makes its request invalid. Being important
    // does not help; only PlayWhenSourceNull lets it show.
    const Ref<Person> adrift = GameObject::Create("Adrift")->AddComponent<Person>();
    const Ref<SpeechRequest> line = say(adrift.Get(), "Lost", true);
    EXPECT_FALSE(line->IsValid());
    nextFrame();
    EXPECT_FALSE(speech->IsShowingSpeech());
    line->PlayWhenSourceNull = true;
    nextFrame();
    EXPECT_EQ(speech->GetActiveRequest(), line);
}

// The menu swaps the box for the indicator without touching the request, so closing it brings the
// same line back. Both calls, and ClearRequests too, take effect at once, as no frame runs before
// the checks.
TEST_F(Speech, AnOpenMenuHidesTheBoxAndShowsTheIndicator) {
    speech->DialogRoot = GameObject::Create("Box");
    speech->SpeechIndicator = GameObject::Create("Indicator");
    say(nullptr, "Hello", true);
    nextFrame();
    EXPECT_TRUE(speech->DialogRoot->IsActiveSelf());
    EXPECT_FALSE(speech->SpeechIndicator->IsActiveSelf());
    speech->OnMenuChanged(true);
    EXPECT_FALSE(speech->DialogRoot->IsActiveSelf());
    EXPECT_TRUE(speech->SpeechIndicator->IsActiveSelf());
    speech->OnMenuChanged(false);
    EXPECT_TRUE(speech->DialogRoot->IsActiveSelf());
    speech->ClearRequests();
    EXPECT_FALSE(speech->DialogRoot->IsActiveSelf());
    EXPECT_FALSE(speech->SpeechIndicator->IsActiveSelf());
}

TEST_F(Speech, TheLabelsShowTheLineAndTheDismissButtonRemovesIt) {
    speech->DialogSourceLabel = GameObject::Create("Source")->AddComponent<Label>();
    speech->DialogTextLabel = GameObject::Create("Text")->AddComponent<Label>();
    speech->DismissDialogButton = GameObject::Create("Dismiss")->AddComponent<Button>();
    // The widgets are assigned before the first frame the model sees, and the line is added only
    // after it.
    RunFrames();
    const Ref<SpeechRequest> line = say(addSpeaker("Vega", 100).Get(), "Skip me", true);
    line->AllowSkip = true;
    nextFrame();
    EXPECT_EQ(speech->DialogSourceLabel->Text, "Vega");
    EXPECT_EQ(speech->DialogTextLabel->Text, "Skip me");
    EXPECT_TRUE(speech->DismissDialogButton->GetGameObject().IsActiveSelf());
    // The click must do everything by itself: drop the request, empty the text and hide the
    // button, with no frame in between.
    speech->DismissDialogButton->Clicked.Raise(MouseButton::Left);
    EXPECT_FALSE(speech->IsShowingSpeech());
    EXPECT_TRUE(speech->GetRequests().empty());
    EXPECT_EQ(speech->DialogTextLabel->Text, "");
    EXPECT_FALSE(speech->DismissDialogButton->GetGameObject().IsActiveSelf());
}

// The two short texts both last 3 s and were added at the same time, so one pass has to remove two
// entries while leaving the third in place.
TEST_F(Speech, LinesThatExpireTogetherGoTogether) {
    say(nullptr, "One");
    say(addSpeaker("Two", 100).Get(), "Two");
    const Ref<SpeechRequest> lasting = say(addSpeaker("Three", 100).Get(), "Three", true);
    lasting->Expires = false;
    RunSeconds(3.5);
    EXPECT_EQ(speech->GetRequests(), std::vector<Ref<SpeechRequest>>{lasting});
}

TEST_F(Speech, ALineOfAGoneSpeakerIsRemovedUnderItsOwnKey) {
    // The speaker's own clean-up would withdraw the line; here it is gone without a word.
    hud->Speech = nullptr;
    const Ref<SpeechRequest> unsourced = say(nullptr, "Static");
    unsourced->Expires = false;
    const Ref<Person> speaker = addSpeaker("Vega", 100);
    // This line is filed under the speaker's id. Once the speaker is gone the id can no longer be
    // read from it, so removal has to use the key kept with the request; the key for no speaker
    // would hit the other line.
    const Ref<SpeechRequest> line = say(speaker.Get(), "Gone soon");
    EXPECT_EQ(line->GetKey(), speaker->UniqueId);
    DestroyImmediate(Ref<GameObject>(&speaker->GetGameObject()));
    RunSeconds(3.5);
    // The reference turns false because the request itself was destroyed, not just taken out of
    // the list.
    EXPECT_FALSE(line);
    EXPECT_EQ(speech->GetRequests(), std::vector<Ref<SpeechRequest>>{unsourced});
    // The line without a speaker is still filed as such.
    EXPECT_EQ(speech->AddRequest(nullptr, "", "Static again", 0), unsourced);
}

// Kill withdraws the line by way of the engine's HUD and its speech model. No frame runs before
// the check, so this happens within Kill.
TEST_F(Speech, AKilledPilotLosesItsLine) {
    engine->SetHud(Ref<HudScreen>(hud.Get()));
    const Ref<Person> speaker = addSpeaker("Vega", 100);
    speaker->SetEngine(engine.Get());
    say(speaker.Get(), "Help");
    speaker->Kill();
    EXPECT_TRUE(speech->GetRequests().empty());
}

/// The engine's rules for chatter, with a HUD.
class Chatter : public Speech {
protected:
    // Event and handler are shared by the tests below. The text has 44 characters and lasts about
    // 8.8 s, long enough to be still on display when a test looks at it after 3.5 s.
    void SetUp() override {
        Speech::SetUp();
        event = GameObject::Create("GotTarget")->AddComponent<DialogEvent>();
        event->UniqueId = 10;
        event->PlayWhenSourceNull = true;
        handler.Event = event;
        handler.Messages = {"Target acquired, moving in to engage it now."};
    }

    Ref<DialogEvent> event;
    DialogEventHandler handler;
};

TEST_F(Chatter, TheEngineAsksForALineOncePerPilotAndNotAgainSoonAfterTheEventWasShown) {
    const Ref<Person> pilot = addSpeaker("Vega", 100);
    const Ref<Faction> guild = GameObject::Create("Guild")->AddComponent<Faction>();
    pilot->SetFaction(guild.Get());
    const Ref<SpeechRequest> line = engine->RequestSpeech(*pilot, *event, handler, 1);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Text, handler.Messages[0]);
    EXPECT_EQ(line->dialogEvent, event);
    EXPECT_EQ(line->SourceFaction, guild);
    EXPECT_TRUE(line->PlayWhenSourceNull);
    // A delay of 1 was asked for, yet the line waits at least 2 s before it may show.
    EXPECT_GE(line->ShowTime - line->RequestTime, 2);
    // The pilot still has a line waiting, so a second request is turned down and returns null.
    EXPECT_FALSE(engine->RequestSpeech(*pilot, *event, handler, 0));

    RunSeconds(3.5);
    ASSERT_EQ(speech->GetActiveRequest(), line);
    const Ref<Person> other = addSpeaker("Other", 100);
    // This pilot has no line of its own; it is refused because the same event was shown a moment
    // ago. After 31 more seconds the same request is accepted.
    EXPECT_FALSE(engine->RequestSpeech(*other, *event, handler, 0));
    RunSeconds(31);
    EXPECT_TRUE(engine->RequestSpeech(*other, *event, handler, 0));
}

TEST_F(Chatter, APilotSpeaksOnlyInThePlayersSectorOnceScannedAndWithLinesForTheEvent) {
    const Ref<Person> pilot = addSpeaker("Vega", 100);
    pilot->SetEngine(engine.Get());
    const Ref<DialogProfile> profile = GameObject::Create("Profile")->AddComponent<DialogProfile>();
    profile->EventHandlers = {handler};
    // Init builds the lookup from EventHandlers, so the list has to be filled first.
    profile->Init();
    pilot->dialogProfile = profile;
    // A probability of 1 rules out chance: the first refusal below can only come from the ship not
    // being scanned yet.
    event->HandledProbability = 1;
    engine->SetActiveSector(sector);

    pilot->RaiseDialogEvent(*event);
    EXPECT_FALSE(speech->GetRequestFromPilot(*pilot));
    pilot->GetCurrentUnit()->FindEngine();
    hud->ScanCache.push_back(pilot->GetCurrentUnit());
    // Now the ship is scanned and only the probability of 0 stands in the way; setting it back to
    // 1 lets the line through.
    event->HandledProbability = 0;
    pilot->RaiseDialogEvent(*event);
    EXPECT_FALSE(speech->GetRequestFromPilot(*pilot));
    event->HandledProbability = 1;
    pilot->RaiseDialogEvent(*event);
    EXPECT_TRUE(speech->GetRequestFromPilot(*pilot));
}

TEST(DialogProfile, TheLaterHandlerForAnEventAnswersAndOneWithoutLinesIsIgnored) {
    const Ref<DialogEvent> hit = GameObject::Create("Hit")->AddComponent<DialogEvent>();
    hit->UniqueId = 1;
    const Ref<DialogEvent> lost = GameObject::Create("Lost")->AddComponent<DialogEvent>();
    lost->UniqueId = 2;
    const Ref<DialogEvent> unknown = GameObject::Create("Unknown")->AddComponent<DialogEvent>();
    unknown->UniqueId = 3;
    const Ref<DialogProfile> profile = GameObject::Create("Profile")->AddComponent<DialogProfile>();
    // For the first event the later entry replaces "Ouch" with "Ow". For the second the later
    // entry has no lines and is skipped, so "Where?" stays. The entry without an event must be
    // passed over without failing.
    profile->EventHandlers = {{hit, {"Ouch"}}, {hit, {"Ow"}}, {lost, {"Where?"}}, {lost, {}}, {nullptr, {"Nobody"}}};
    profile->Init();
    EXPECT_EQ(profile->GetDialogEventHandler(*hit)->Messages, std::vector<std::string>{"Ow"});
    EXPECT_EQ(profile->GetDialogEventHandler(*lost)->Messages, std::vector<std::string>{"Where?"});
    EXPECT_EQ(profile->GetDialogEventHandler(*unknown), nullptr);
}

} // namespace
} // namespace gatewake

namespace gatewake {

TEST(DialogContent, TheEngineNamesNineteenEventsAndEveryVoiceHasLinesForTheRaisedOnes) {
    // Has to come before the first load, which reads from the mounted content.
    MountContent();
    const Ref<GameObject> scene = Resources::Load("Scenes/engine_scene");
    ASSERT_TRUE(scene);
    const Ref<EngineDialogEvents> events = scene->GetComponentInChildren<EngineDialogEvents>(Inactive::Include);
    ASSERT_TRUE(events);
    // These two events must have no lines in any profile; the other seventeen must have some in
    // each.
    const std::vector<std::string> silent = {"CountermeasureDeploy", "MiningFinished"};
    const std::vector<std::string> names = {"AttackTargetIsDockedEvent",
                                            "AttackedByUnfriendly",
                                            "AttackedByNeutral",
                                            "AttackedByFriendly",
                                            "CargoBayFull",
                                            "CountermeasureDeploy",
                                            "Destroyed",
                                            "DestroyedTarget",
                                            "GotTarget",
                                            "HullDamage",
                                            "Intercepting",
                                            "LostTargetCloaked",
                                            "MiningFinished",
                                            "MissileLock",
                                            "PlayerStartDestroyMission",
                                            "ShieldsDown",
                                            "TakeDamage",
                                            "CargoStolenByOther",
                                            "CrashedIntoNpcShip"};
    std::set<int> ids;
    for (const std::string& name : names) {
        const Ref<DialogEvent> event = events->GetByName(name);
        ASSERT_TRUE(event) << name;
        ids.insert(event->UniqueId);
    }
    // A set drops repeats, so equal sizes mean that no two events share an id. Handlers are looked
    // up by event, and a shared id would mix up their lines.
    EXPECT_EQ(ids.size(), names.size());
    // The speaker may be gone by the time this line is due, and without the flag it would not
    // show.
    EXPECT_TRUE(events->Destroyed->PlayWhenSourceNull);

    const std::vector<Ref<DialogProfile>> profiles =
        Resources::LoadAll<DialogProfile>("Prefabs/WorldData/DialogProfiles");
    ASSERT_GE(profiles.size(), 2u);
    std::set<int> profileIds;
    for (const Ref<DialogProfile>& profile : profiles) {
        profile->Init();
        profileIds.insert(profile->GetUniqueId());
        for (const std::string& name : names) {
            const bool raised = std::find(silent.begin(), silent.end(), name) == silent.end();
            // Works in both directions: a missing line for a raised event fails, and so does a
            // line for one of the silent events.
            EXPECT_EQ(profile->GetDialogEventHandler(*events->GetByName(name)) != nullptr, raised)
                << profile->GetObjectName() << " " << name;
        }
    }
    EXPECT_EQ(profileIds.size(), profiles.size());
}

} // namespace gatewake
