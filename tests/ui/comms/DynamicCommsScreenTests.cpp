#include "ui/comms/CommsWorld.h"

#include "game/engine/settings/GameSettings.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/dynamic/DynamicCommsSettings.h"
#include "platform/widgets/Label.h"

#include <algorithm>

namespace gatewake {
namespace {

using DynamicCommsScreen = CommsWorld;

/// The game's welcome texts for factions of that standing, as they read to the player of this world from a faction
/// that flies in groups.
std::vector<std::string> textsFor(const std::vector<Ref<DynamicCommsProfile>>& profiles, Neutrality neutrality) {
    const auto replace = [](std::string text, std::string_view token, std::string_view with) {
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
            text.replace(at, token.size(), with);
        return text;
    };
    std::vector<std::string> texts;
    for (const Ref<DynamicCommsProfile>& profile : profiles)
        if (profile && profile->neutrality == neutrality)
            for (const std::string& message : profile->Messages)
                texts.push_back(replace(replace(message, "#WeOrI#", "We"), "#PlayerName#", "Player"));
    return texts;
}

// The freighter's pilot has no dialog of his own: his faction answers for him with the game's welcome texts, declares
// war when asked, and then sells a truce; turning it down brings the first stage back with a repeat welcome.
TEST_F(DynamicCommsScreen, AFactionPilotWelcomesByItsStandingGoesToWarAndSellsATruce) {
    const DynamicCommsSettings& texts = *engine->GetGameSettings().dynamicCommsSettings;
    const Ref<Faction> union_ = hauler->GetFaction();
    const Ref<Faction> pilots = engine->GetLocalFaction();
    pilots->SetCredits(1'000'000);
    // Hailed as the factions screen calls a pilot: the freighter is too far off to stay the HUD's target.
    const auto hail = [&] {
        Ref<ICommsHandler> handler;
        ASSERT_TRUE(CommsHelper::TryGetCommsHandlerFromPilot(hauler.Get(), handler));
        DialogControllerUI::StartConversation(engine.Get(), *handler);
        ASSERT_TRUE(RunUntil([&] { return comms->IsCurrentScreen() && comms->MessagesRoot->IsActiveSelf(); }, 5));
        RunFrames(2);
    };
    const auto welcomeIsOneOf = [&](const std::vector<std::string>& expected) {
        return std::ranges::find(expected, comms->CurrentMessageLabel->Text) != expected.end();
    };

    ASSERT_NO_FATAL_FAILURE(hail());
    EXPECT_EQ(comms->FromMessageLabel->Text, "Bo Marsh (Haven Union)");
    EXPECT_TRUE(welcomeIsOneOf(textsFor(texts.WelcomeMessageProfiles, Neutrality::Neutral)))
        << comms->CurrentMessageLabel->Text;
    ASSERT_GE(listedReplies().size(), 2u);
    EXPECT_EQ(listedReplies().at(0), "Nevermind");
    EXPECT_EQ(listedReplies().at(1), "Diplomacy...");
    choose("Diplomacy...");
    RunFrames(1);
    EXPECT_EQ(listedReplies(), (std::vector<std::string>{"Nevermind", "Prepare to die! [Declare War]"}));
    choose("Prepare to die! [Declare War]");
    ASSERT_TRUE(RunUntil([&] { return hud->IsCurrentScreen(); }, 5));
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_TRUE(union_->IsHostileTo(pilots.Get()));

    ASSERT_NO_FATAL_FAILURE(hail());
    EXPECT_TRUE(welcomeIsOneOf(textsFor(texts.WelcomeMessageProfiles, Neutrality::Hostile)))
        << comms->CurrentMessageLabel->Text;
    choose("Diplomacy...");
    RunFrames(1);
    EXPECT_EQ(listedReplies(), (std::vector<std::string>{"Nevermind", "Truce"}));
    choose("Truce");
    RunFrames(1);
    EXPECT_TRUE(comms->CurrentMessageLabel->Text.starts_with("We are willing to forgive your past actions"))
        << comms->CurrentMessageLabel->Text;
    choose("Nevermind");
    RunFrames(1);
    EXPECT_EQ(comms->GetNumStagesShownFromCommsHandler(), 3);
    EXPECT_TRUE(welcomeIsOneOf(textsFor(texts.RepeatWelcomeMessageProfiles, Neutrality::Hostile)))
        << comms->CurrentMessageLabel->Text;
    EXPECT_TRUE(union_->IsHostileTo(pilots.Get())) << "a truce turned down changes nothing";
    EXPECT_EQ(pilots->GetCredits(), 1'000'000);

    // The price asked is the price on the reply and the price paid, to the credit.
    choose("Diplomacy...");
    RunFrames(1);
    choose("Truce");
    RunFrames(1);
    const std::string offer = comms->CurrentMessageLabel->Text;
    const std::size_t from = offer.find("sum of ") + 7;
    const std::string shownPrice = offer.substr(from, offer.find(" credits", from) - from);
    std::string digits = shownPrice;
    std::erase(digits, ',');
    const int price = std::stoi(digits);
    EXPECT_GE(price, 500) << offer;
    ASSERT_EQ(listedReplies().size(), 2u);
    const std::string accept = listedReplies().at(1);
    EXPECT_TRUE(accept.starts_with("Ok") && accept.find(shownPrice) != std::string::npos) << accept;
    choose(accept);
    RunFrames(1);
    EXPECT_FALSE(union_->IsHostileTo(pilots.Get()));
    EXPECT_EQ(pilots->GetCredits(), 1'000'000 - price);
    EXPECT_TRUE(welcomeIsOneOf(textsFor(texts.RepeatWelcomeMessageProfiles, union_->GetNeutralityWith(pilots.Get()))))
        << comms->CurrentMessageLabel->Text;
}

// The speaker line names the pilot, his faction and whether he leads it; a faction of lone ships speaks by name alone.
TEST_F(DynamicCommsScreen, TheSpeakerLineNamesThePilotHisFactionAndHisRankInIt) {
    const Ref<Faction> union_ = hauler->GetFaction();
    const auto handler = makeHandler("freighter", hauler);
    EXPECT_EQ(DialogControllerUI::GetSpeakerText(handler.get()), "Bo Marsh (Haven Union)");
    union_->SetLeaderPerson(hauler.Get());
    EXPECT_EQ(DialogControllerUI::GetSpeakerText(handler.get()), "Bo Marsh (leader of Haven Union)");
    ASSERT_TRUE(union_->AISettings);
    union_->AISettings->PreferSingleShip = true;
    EXPECT_EQ(DialogControllerUI::GetSpeakerText(handler.get()), "Bo Marsh");
    EXPECT_EQ(DialogControllerUI::GetSpeakerText(makeHandler("nobody", nullptr).get()), "Unknown");
    EXPECT_EQ(DialogControllerUI::GetSpeakerText(nullptr), "Unknown");
}

} // namespace
} // namespace gatewake
