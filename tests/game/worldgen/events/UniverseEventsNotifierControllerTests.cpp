/*
 * Raises the engine's attack and kill events by hand and checks which messages reach the player.
 * The fixture starts a world, keeps faction 1 as the enemy and spawns ships at places given
 * relative to a sector. The first two tests pass such ships to the events and then count the
 * player's messages; the count is never reset, so an expected number includes the messages of the
 * raises before it. The last test calls the text helper for the attacker's name directly.
 */
#include "game/worldgen/UniverseTestWorld.h"

#include "game/factions/Faction.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/worldgen/events/UniverseEventsNotifierController.h"
#include "platform/core/Time.h"

namespace gatewake {

namespace {

class UniverseEventsNotifierTest : public UniverseTestWorld {
protected:
    void SetUp() override {
        UniverseTestWorld::SetUp();
        // A fatal assertion in a called function ends just that function, so the wrapper is what
        // stops the set-up when the world fails to start.
        ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Lone")));
        RunFrames(1);
        union_ = engine->GetFactionByid(1);
        ASSERT_TRUE(union_);
    }

    Ref<Unit> shipAt(std::string_view sectorName, const Vec3& position, Faction* faction) {
        const Ref<UnitClass> kestrel = Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/Kestrel");
        const Ref<Unit> ship = WorldHelper::SpawnUnitAndInstallComponents(*kestrel->UnitPrefab, false, false);
        const Ref<Sector> sector = sectorNamed(sectorName);
        ship->GetGameObject().SetParent(&sector->GetGameObject());
        // The position is given relative to the sector, so the sector's own world position is
        // added to it.
        ship->GetTransform().SetPosition(sector->GetTransform().GetPosition() + position);
        ship->SetSector(sector.Get());
        ship->SetFaction(faction);
        return ship;
    }

    Ref<Unit> mine(std::string_view sectorName, const Vec3& position) {
        return shipAt(sectorName, position, engine->GetLocalFaction().Get());
    }

    // No shot has to be fired: the event itself is raised, and unit is the one attacked. Attacker
    // and faction are separate arguments, so a test can give a faction without a ship.
    void attack(Unit& unit, Ref<Unit> attacker, Ref<Faction> faction) {
        engine->UnitAttacked.Raise(*engine, unit, std::move(attacker), std::move(faction));
    }

    std::size_t messages() const { return player()->GetMessages().size(); }

    Ref<Faction> union_;
};

} // namespace

TEST_F(UniverseEventsNotifierTest, OneNoticeCoversAFightInOnePlaceForItsTime) {
    const Ref<Unit> first = mine("Drift", {0, 0, 0});
    const Ref<Unit> second = mine("Drift", {500, 0, 0});
    // The second ship is 500 from the first and shares its notice; this one is 2500 away, which is
    // far enough for a second notice.
    const Ref<Unit> far = mine("Drift", {2500, 0, 0});
    const Ref<Unit> raider = shipAt("Drift", {0, 0, 300}, union_.Get());

    attack(*first, raider, union_);
    attack(*second, raider, union_);
    EXPECT_EQ(messages(), 1u);
    attack(*far, raider, union_);
    EXPECT_EQ(messages(), 2u);

    const std::shared_ptr<PlayerActiveMessage> notice = player()->GetMessages().front();
    EXPECT_EQ(notice->SubjectText, "Property under attack");
    EXPECT_EQ(notice->FromText, "Computer");
    // The subject unit is the attacker, not the ship that was hit.
    EXPECT_EQ(notice->SubjectUnit, raider);
    EXPECT_NE(notice->MessageText.find(" is under attack in the Drift sector by "), std::string::npos)
        << notice->MessageText;
    EXPECT_TRUE(notice->MessageText.starts_with("Your ship ")) << notice->MessageText;
    EXPECT_TRUE(notice->MessageText.ends_with(" (Union).")) << notice->MessageText;

    // Once the notice is older than its time, the same place gives a new one.
    auto& recent = const_cast<std::vector<UniverseEventsNotifierController::AttackInfo>&>(
        componentNamed<UniverseEventsNotifierController>("Notices")->GetRecentlyAttackedPlayerUnits());
    // Setting the recorded times back by the whole timeout ages the notices without running the
    // world on.
    for (auto& entry : recent)
        entry.Time -= UniverseEventsNotifierController::AttackEventTimeout;
    attack(*first, raider, union_);
    EXPECT_EQ(messages(), 3u);
}

TEST_F(UniverseEventsNotifierTest, NoNoticeForThePlayersOwnShipItsOwnFireOrWhatThePlayerWatches) {
    const Ref<Unit> playerShip = engine->GetPlayerUnit();
    ASSERT_TRUE(playerShip);
    const Ref<Unit> raider = shipAt("Drift", {0, 0, 300}, union_.Get());
    attack(*playerShip, raider, union_);
    const Ref<Unit> away = mine("Drift", {0, 0, 0});
    // The attacking faction is the player's own here, and that alone has to keep the notice back.
    attack(*away, nullptr, engine->GetLocalFaction());
    const Vec3 playerOffset =
        playerShip->GetTransform().GetPosition() - sectorNamed("Haven")->GetTransform().GetPosition();
    // The offset puts this ship 800 from the player's ship in the same sector, near enough for the
    // attack to go untold.
    const Ref<Unit> near = mine("Haven", playerOffset + Vec3{800, 0, 0});
    attack(*near, raider, union_);
    EXPECT_EQ(messages(), 0u);

    // A loss is told however close the player is; with no attacker there is no source.
    engine->UnitKilled.Raise(*engine, *near, nullptr, nullptr);
    ASSERT_EQ(messages(), 1u);
    const std::shared_ptr<PlayerActiveMessage> notice = player()->GetMessages().front();
    EXPECT_EQ(notice->SubjectText, "Property destroyed");
    EXPECT_TRUE(notice->MessageText.ends_with(" was destroyed in the Haven sector.")) << notice->MessageText;
}

TEST_F(UniverseEventsNotifierTest, TheSourceNamesTheAttackerAndAShortNameOnlyWhenThereIsOne) {
    union_->ShortName.clear();
    // An empty short name gives an empty string rather than empty brackets. Otherwise the text
    // brings its own leading space, so it can be appended straight to a sentence.
    EXPECT_EQ(UniverseEventsNotifierController::GetSourceString(nullptr, union_.Get()), "");
    union_->ShortName = "Union";
    EXPECT_EQ(UniverseEventsNotifierController::GetSourceString(nullptr, union_.Get()), " (Union)");
}

} // namespace gatewake
