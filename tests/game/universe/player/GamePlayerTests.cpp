/*
 * Checks the player's experience and levels, the texts quoted from messages and the waypoints. The
 * GamePlayerTest fixture installs QuickMessages as the interface, so each text that AddXp
 * announces lands in a list in order, and the tests compare the whole list to catch extra messages
 * as well as missing ones.
 */
#include "support/TestSupport.h"

#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/sectors/Sector.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

/// The quick messages of the interface, written down.
class QuickMessages : public Component, public HudQuickMsg, public UIController {
public:
    std::vector<std::string> Shown;

    // The three overloads record only the text; duration and docking data are dropped, so the
    // tests cannot tell which one was called.
    void AddMessage(std::string msg) override { Shown.push_back(std::move(msg)); }
    void AddMessage(std::string msg, float) override { Shown.push_back(std::move(msg)); }
    void AddMessage(std::string msg, float, DocKMenuRequestData) override { Shown.push_back(std::move(msg)); }
    void AddChangeInCreditsMessage(int) override {}
    void ClearMessages() override {}
    void SetVisible(bool) override {}
    Ref<ScreenNavigator> GetScreenNavigator() const override { return {}; }
    // The interface asks for this in a const method but hands out a reference that can be changed,
    // hence the cast.
    Ref<HudQuickMsg> GetQuickMsg() const override { return Ref<HudQuickMsg>(const_cast<QuickMessages*>(this)); }
    void ShowMessageBox(std::string, MessageBoxButtons, MessageBoxDismissedHandler, MessageBoxIcon,
                        std::string) override {}
};

class GamePlayerTest : public testing::Test {
protected:
    // The recorder must be in place before experience is added. The instance is global, so
    // TearDown clears it to keep it from reaching the next test.
    void SetUp() override {
        messages = GameObject::Create("Interface")->AddComponent<QuickMessages>();
        UIController::SetInstance(Ref<UIController>(messages.Get()));
        player = GameObject::Create("Player")->AddComponent<GamePlayer>();
    }

    void TearDown() override { UIController::SetInstance(nullptr); }

    Ref<QuickMessages> messages;
    Ref<GamePlayer> player;
};

// A threshold is the total experience at which a level is left: with 450 of the 600 for level 1,
// 150 remain. The remainder is not held at zero, so it turns negative once the total is past the
// threshold.
TEST(GamePlayerLevels, ThresholdsGrowByThePowerRule) {
    const std::pair<int, int> thresholds[] = {{1, 600}, {2, 1800}, {3, 3300}, {4, 5200}, {5, 7200}, {10, 20500}};
    for (const auto& [level, xp] : thresholds)
        EXPECT_EQ(GamePlayer::CalculateLevelUpXP(level), xp) << "level " << level;
    EXPECT_EQ(GamePlayer::CalculateRemainingLevelUpXP(1, 450), 150);
    EXPECT_LT(GamePlayer::CalculateRemainingLevelUpXP(30, 1000000), 0);
}

TEST_F(GamePlayerTest, GainingSeveralLevelsAtOnceGivesOneMessageWithTheFinalLevel) {
    player->AddXp(500);
    EXPECT_EQ(player->GetLevel(), 1);
    // The total of 3500 is past 600, 1800 and 3300 but short of 5200, so three levels are gained
    // in one call and only the last is announced.
    player->AddXp(3000);

    EXPECT_EQ(player->GetXP(), 3500);
    EXPECT_EQ(player->GetLevel(), 4);
    EXPECT_THAT(messages->Shown, testing::ElementsAre("Added 500 XP", "Added 3000 XP", "You have reached level 4"));
}

TEST_F(GamePlayerTest, LosingExperienceStopsAtZeroAndNeverLowersTheLevel) {
    player->AddXp(700);
    // The total stops at 0, but the message still gives the full amount asked for. Level 2,
    // reached at 700, is kept, and the following call with 0 gives no message.
    player->AddXp(-5000);
    player->AddXp(0);

    EXPECT_EQ(player->GetXP(), 0);
    EXPECT_EQ(player->GetLevel(), 2);
    EXPECT_THAT(messages->Shown, testing::ElementsAre("Added 700 XP", "You have reached level 2", "Added -5000 XP"));
}

TEST_F(GamePlayerTest, AtTheTopLevelExperienceStillAddsUpWithoutAnyLevel) {
    player->SetLevel(29);
    // The sum also passes the threshold of level 30, so only the upper limit keeps the player from
    // rising further.
    player->AddXp(GamePlayer::CalculateLevelUpXP(29) + GamePlayer::CalculateLevelUpXP(30));
    EXPECT_EQ(player->GetLevel(), 30);
    messages->Shown.clear();

    player->AddXp(100000);
    EXPECT_EQ(player->GetLevel(), 30);
    EXPECT_THAT(messages->Shown, testing::ElementsAre("Added 100000 XP"));
    EXPECT_FALSE(player->CanLevelUp());
}

TEST(PlayerMessageTexts, QuotesTheFirstThreeWordsOfTheSubject) {
    PlayerActiveMessage message;
    EXPECT_EQ(GamePlayer::AppendMessageSubject(message, "Message Received"), "Message Received");
    EXPECT_EQ(message.GetFriendlySubjectText(), "[No Subject]");
    EXPECT_EQ(message.GetFriendlyToText(), "-");

    message.SubjectText = "New station opened in Siris";
    // The dots follow the quoted words even when nothing was cut, as the single word below shows;
    // with an empty subject the heading stands alone.
    EXPECT_EQ(GamePlayer::AppendMessageSubject(message, "Message Received"),
              "Message Received \"New station opened...\"");
    message.SubjectText = "Bounty";
    EXPECT_EQ(GamePlayer::AppendMessageSubject(message, "Message Received"), "Message Received \"Bounty...\"");
    EXPECT_EQ(message.GetFriendlyFromText(nullptr), "Unknown");
}

TEST(PlayerWaypoints, APositionWaypointIsValidWhileItHasASector) {
    const Ref<Sector> sector = GameObject::Create("Alpha")->AddComponent<Sector>();
    const PlayerWaypoint waypoint = PlayerWaypoint::FromScenePosition(*sector, {1, 2, 3});
    EXPECT_TRUE(waypoint.IsValid());
    EXPECT_FALSE(waypoint.IsMovingTarget());
    EXPECT_EQ(waypoint.GetTargetSector(), sector);
    EXPECT_THAT(waypoint.GetTargetPosition(), IsNear(Vec3(1, 2, 3), 1e-9));
    // A default waypoint has no sector, which is what makes it invalid.
    EXPECT_FALSE(PlayerWaypoint().IsValid());
}

} // namespace

} // namespace gatewake
