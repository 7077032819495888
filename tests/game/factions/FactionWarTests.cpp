/*
 * Traces how harm turns into war and back into peace. Damage, lost units, stolen cargo and scans
 * are added to a recent damage figure in the victim's attitude toward the source.
 * UpdateRecentDamageReceived later turns what is new into lost opinion and, above a threshold,
 * into a declaration of war. Tests therefore set or cause damage first and then call the update
 * themselves. UpdateHostilities ends wars by the engine's scenario time, while damage fades by the
 * running clock, so a test has to move the right one.
 */
#include "game/universe/support/RunningGame.h"

#include "game/factions/Faction.h"
#include "game/factions/FactionStats.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"

#include <stdexcept>

namespace gatewake {
namespace {

/// A running engine with registered factions, all at the default settings.
class FactionWar : public RunningGame {
protected:
    // Aggression and the dynamic flag are set before the faction joins the engine. The defaults of
    // 0.5 and true are what the worked numbers in the tests assume.
    Ref<Faction> makeFaction(std::string name, float agression = 0.5f, bool dynamic = true) const {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        faction->Agression = agression;
        faction->DynamicFactionAttitudes = dynamic;
        faction->SetEngine(engine.Get());
        return faction;
    }

    // The attitude is the one that the first faction holds about the second. It is created if
    // absent, so a test that asks whether one exists must do so before calling this.
    static FactionAttitude& attitude(Faction& of, Faction& toward) { return *of.GetOrCreateAttitude(toward); }

    FactionSettings& factionSettings() const { return *settings().factionSettings; }
};

TEST_F(FactionWar, DamageCountsOnlyWhenEitherSideHasDynamicAttitudesAndGrowsWithWhatIsRecorded) {
    // 100 points of damage are recorded as 4. The second hit is scaled up by what is already
    // there, 4 x 1.04 = 4.16, which makes 8.16. One dynamic side is enough, whichever it is.
    const struct {
        bool victimDynamic;
        bool sourceDynamic;
        float afterOne;
        float afterTwo;
    } cases[] = {{false, false, 0, 0}, {true, false, 4, 8.16f}, {false, true, 4, 8.16f}};
    for (const auto& c : cases) {
        const Ref<Faction> victim = makeFaction("Victim", 0.5f, c.victimDynamic);
        const Ref<Faction> source = makeFaction("Source", 0.5f, c.sourceDynamic);
        victim->HandleDamageFromSource(100, *source, nullptr);
        // Recording damage leaves the opinion alone; the cost comes with the update.
        EXPECT_FLOAT_EQ(victim->GetOpinion(*source), 0);
        EXPECT_NEAR(victim->HasAttitudeToFaction(*source) ? attitude(*victim, *source).GetRecentDamageReceived() : 0,
                    c.afterOne, 1e-4);
        victim->HandleDamageFromSource(100, *source, nullptr);
        EXPECT_NEAR(victim->HasAttitudeToFaction(*source) ? attitude(*victim, *source).GetRecentDamageReceived() : 0,
                    c.afterTwo, 1e-4);
    }
}

TEST_F(FactionWar, DamageFromOneselfIsIgnoredAndRecordedDamageIsCapped) {
    const Ref<Faction> victim = makeFaction("Victim");
    const Ref<Faction> source = makeFaction("Source");
    victim->HandleDamageFromSource(100, *victim, nullptr);
    EXPECT_TRUE(victim->GetAttitudes().empty());
    RunSeconds(2);
    // At the usual rate a million points would record 40000, but the figure stops at 1000.
    victim->HandleDamageFromSource(1e6f, *source, nullptr);
    EXPECT_EQ(attitude(*victim, *source).GetRecentDamageReceived(), 1000);
    EXPECT_FLOAT_EQ(attitude(*victim, *source).GetTimeOfLastDamageReceived(), static_cast<float>(Time::Now()));
}

TEST_F(FactionWar, TheThresholdFallsWithOpinionAndAggression) {
    // An aggressive faction that already hates the other has a threshold below zero, so whatever
    // damage is recorded lies above it.
    const struct {
        float agression;
        float opinion;
        float threshold;
    } cases[] = {{0.5f, 0, 9}, {0, 1, 20}, {1, -1, -2}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(makeFaction("F", c.agression)->GetRecentAttacksThreshold(c.opinion), c.threshold);
}

TEST_F(FactionWar, NewDamageAboveTheThresholdDeclaresWarAndCostsOpinion) {
    // The threshold is 9 at aggression 0.5 and opinion 0, and it has to be exceeded, not just met.
    // At exactly 9 there is no war, yet the damage still costs 9 x 0.02 = 0.18 of opinion.
    const struct {
        float recent;
        bool war;
        float opinion;
    } cases[] = {
        {9, false, -0.18f},
        // The declaration costs 0.3 at aggression 0.5, the new damage 9.01 x 0.02.
        {9.01f, true, -0.3f - 0.1802f},
    };
    for (const auto& c : cases) {
        const Ref<Faction> victim = makeFaction("Victim");
        const Ref<Faction> player = makeFaction("Player");
        attitude(*victim, *player).SetRecentDamageReceived(c.recent);
        victim->UpdateRecentDamageReceived();
        EXPECT_EQ(victim->IsHostileTo(player.Get()), c.war) << c.recent;
        EXPECT_NEAR(victim->GetOpinion(*player), c.opinion, 1e-4) << c.recent;
        // The update remembers the figure it has just charged for, so that the same damage is not
        // counted as new the next time.
        EXPECT_FLOAT_EQ(attitude(*victim, *player).GetLastAttackOpinionChangeRecentAttacks(), c.recent);
    }
}

TEST_F(FactionWar, PermanentPeaceBlocksOnlyTheDeclarationByDamage) {
    const Ref<Faction> victim = makeFaction("Victim", 1);
    const Ref<Faction> player = makeFaction("Player");
    attitude(*victim, *player).PermanentPeace = true;
    // 500 is far above the threshold, and permanent peace still holds back the declaration. The
    // opinion drops all the same, and a direct declaration goes through.
    attitude(*victim, *player).SetRecentDamageReceived(500);
    victim->UpdateRecentDamageReceived();
    EXPECT_FALSE(victim->IsHostileTo(player.Get()));
    EXPECT_LT(victim->GetOpinion(*player), 0);
    EXPECT_TRUE(victim->SetAsHostileTo(*player, 0, false, false));
}

TEST_F(FactionWar, AWarLastsByTheOpinionAtItsStartAndEndsByItselfUnlessPermanent) {
    const Ref<Faction> navy = makeFaction("Navy");
    const Ref<Faction> raiders = makeFaction("Raiders");
    const Ref<Faction> rebels = makeFaction("Rebels");
    engine->ScenarioElapsedTime = 1000;
    EXPECT_TRUE(navy->SetAsHostileTo(*raiders, 0, false, false));
    // Already at war, so the call reports false and costs nothing more: the opinion below shows a
    // single loss of 0.3.
    EXPECT_FALSE(navy->SetAsHostileTo(*raiders, 0, false, false));
    // The third argument makes the war permanent, which exempts it from the time limit checked
    // further down.
    EXPECT_TRUE(navy->SetAsHostileTo(*rebels, 0, true, false));
    EXPECT_NEAR(navy->GetOpinion(*raiders), -0.3f, 1e-6);
    // (1 - 0.35)^(4 + 0.5 x 4) of the way from 30 to 12000 seconds.
    EXPECT_NEAR(attitude(*navy, *raiders).HostilityEndTime, 1000 + 30 + 11970 * std::pow(0.65, 6), 0.1);

    // The war with the raiders runs out at about 1932.8, so at 1932 it has to be still on.
    engine->ScenarioElapsedTime = 1932;
    navy->UpdateHostilities();
    EXPECT_TRUE(navy->IsHostileTo(raiders.Get()));
    engine->ScenarioElapsedTime = 1e6;
    navy->UpdateHostilities();
    EXPECT_FALSE(navy->IsHostileTo(raiders.Get()));
    EXPECT_TRUE(navy->IsHostileTo(rebels.Get()));
}

TEST_F(FactionWar, CoolDownRunsFromMinimumToMaximumAcrossTheOpinions) {
    // Half of (1 - opinion) is raised to the power 8 at aggression 0 and 4 at aggression 1, then
    // spread over the range from 30 to 12000. At opinion 0 that gives 30 + 11970 / 256 = 76.76 and
    // 30 + 11970 / 16 = 778.1. At the extremes the base is 1 or 0, so aggression makes no
    // difference.
    const struct {
        float agression;
        float opinion;
        float seconds;
    } cases[] = {{0, -1, 12000}, {1, -1, 12000}, {0, 1, 30}, {1, 1, 30}, {0, 0, 76.76f}, {1, 0, 778.1f}};
    for (const auto& c : cases)
        EXPECT_NEAR(makeFaction("F", c.agression)->GetHostilityCoolDownTime(c.opinion), c.seconds, 0.1)
            << c.agression << " " << c.opinion;
}

TEST_F(FactionWar, NewDamageFromAnEnemyRestartsTheHostility) {
    const Ref<Faction> navy = makeFaction("Navy");
    const Ref<Faction> raiders = makeFaction("Raiders");
    navy->SetAsHostileTo(*raiders, 0, false, false);
    const double end = attitude(*navy, *raiders).HostilityEndTime;
    engine->ScenarioElapsedTime = 500;
    attitude(*navy, *raiders).SetRecentDamageReceived(1);
    navy->UpdateRecentDamageReceived();
    // The new end is counted from second 500, not from the first declaration. The fresh damage
    // also lowers the opinion, which lengthens the war a little, so the end moves by at least the
    // time that has passed.
    EXPECT_GT(attitude(*navy, *raiders).HostilityEndTime, end + 499);
}

TEST_F(FactionWar, AlliesJoinAWarUnlessAlliedToTheEnemy) {
    const Ref<Faction> navy = makeFaction("Navy");
    const Ref<Faction> raiders = makeFaction("Raiders");
    const Ref<Faction> loyal = makeFaction("Loyal");
    const Ref<Faction> torn = makeFaction("Torn");
    navy->SetNeutralityWith(*loyal, Neutrality::Allied);
    navy->SetNeutralityWith(*torn, Neutrality::Allied);
    // Torn is allied to both sides, and that keeps it out of the war that Loyal joins.
    torn->SetNeutralityWith(*raiders, Neutrality::Allied);
    // The last argument calls in the allies, and the declaration goes one way: the raiders do not
    // become hostile in return. The allies' war is not permanent either, just like the one they
    // join.
    navy->SetAsHostileTo(*raiders, 3, false, true);
    EXPECT_TRUE(loyal->IsHostileTo(raiders.Get()));
    EXPECT_FALSE(torn->IsHostileTo(raiders.Get()));
    EXPECT_FALSE(raiders->IsHostileTo(navy.Get()));
    EXPECT_FALSE(attitude(*loyal, *raiders).RestrictHostilityTimeout);
}

TEST_F(FactionWar, WarWithOneselfIsAnErrorAndTwoWayWarGoesBothWays) {
    const Ref<Faction> navy = makeFaction("Navy");
    const Ref<Faction> raiders = makeFaction("Raiders");
    {
        // The two calls treat a war with oneself differently: this one logs an error and returns
        // false, while the threshold check throws.
        const ExpectedError error("cannot be an enemy of itself");
        EXPECT_FALSE(navy->SetAsHostileTo(*navy, 0, false, false));
    }
    EXPECT_THROW(navy->SetHostileIfRecentAttackThresholdBreach(*navy), std::invalid_argument);
    navy->SetAsHostileToTwoWay(*raiders, 0, true);
    EXPECT_TRUE(raiders->IsHostileTo(navy.Get()));
    EXPECT_TRUE(attitude(*raiders, *navy).RestrictHostilityTimeout);
    // This ends navy's side at once, although the war was declared permanent.
    navy->SetAsNeutralWith(*raiders);
    EXPECT_FALSE(navy->IsHostileTo(raiders.Get()));
}

TEST_F(FactionWar, QuietDamageDissipatesAfterTwoMinutes) {
    const Ref<Faction> victim = makeFaction("Victim");
    const Ref<Faction> source = makeFaction("Source");
    // 25 points are recorded as 1, and the first update charges for them. What follows is
    // therefore old damage that can just fade.
    victim->HandleDamageFromSource(25, *source, nullptr);
    victim->UpdateRecentDamageReceived();
    ASSERT_FLOAT_EQ(attitude(*victim, *source).GetRecentDamageReceived(), 1);
    // After 100 seconds nothing has faded yet; at 121 the two minutes are over.
    RunSeconds(100);
    victim->UpdateRecentDamageReceived();
    EXPECT_FLOAT_EQ(attitude(*victim, *source).GetRecentDamageReceived(), 1);
    RunSeconds(21);
    const float opinion = victim->GetOpinion(*source);
    // Each update takes off 0.4, however little time lies between the calls. The last step stops
    // at 0 instead of going to -0.2.
    for (const float expected : {0.6f, 0.2f, 0.0f}) {
        victim->UpdateRecentDamageReceived();
        EXPECT_NEAR(attitude(*victim, *source).GetRecentDamageReceived(), expected, 1e-5);
    }
    // Fading damage gives no opinion back.
    EXPECT_FLOAT_EQ(victim->GetOpinion(*source), opinion);
}

TEST_F(FactionWar, PeaceClearsTheDamageSoThatTheNextAttackCountsAsNew) {
    const Ref<Faction> navy = makeFaction("Navy");
    const Ref<Faction> raiders = makeFaction("Raiders");
    attitude(*navy, *raiders).SetRecentDamageReceived(5);
    // The two are not at war, so this peace changes nothing and the recorded 5 stays.
    navy->MakePeace(*raiders);
    EXPECT_FLOAT_EQ(attitude(*navy, *raiders).GetRecentDamageReceived(), 5);

    // 40 is well above the threshold, so the update starts the war that the next peace has to end.
    attitude(*navy, *raiders).SetRecentDamageReceived(40);
    navy->UpdateRecentDamageReceived();
    ASSERT_TRUE(navy->IsHostileTo(raiders.Get()));
    Faction::MakePeace(*navy, *raiders);
    EXPECT_FALSE(navy->IsHostileTo(raiders.Get()));
    EXPECT_EQ(attitude(*navy, *raiders).GetRecentDamageReceived(), 0);

    // A smaller attack than the one before the peace: new damage all the same.
    navy->SetOpinionWith(*raiders, 0);
    navy->HandleDamageFromSource(25, *raiders, nullptr);
    navy->UpdateRecentDamageReceived();
    // The new attack records 1, far less than the 40 charged before. Had peace kept the mark at
    // 40, this damage would pass for old; as it is, it costs 1 x 0.02.
    EXPECT_NEAR(navy->GetOpinion(*raiders), -0.02f, 1e-5);
}

TEST_F(FactionWar, DamageRestoredFromASaveIsNotTakenForNewDamage) {
    const Ref<Faction> navy = makeFaction("Navy");
    const Ref<Faction> raiders = makeFaction("Raiders");
    // Restoring also marks the damage as already charged. Put back with SetRecentDamageReceived,
    // 50 would count as new and start a war on the first update after a load.
    attitude(*navy, *raiders).RestoreRecentDamageReceived(50);
    navy->UpdateRecentDamageReceived();
    EXPECT_FALSE(navy->IsHostileTo(raiders.Get()));
    EXPECT_EQ(navy->GetOpinion(*raiders), 0);
    EXPECT_EQ(attitude(*navy, *raiders).GetRecentDamageReceived(), 50);
}

TEST_F(FactionWar, ALostUnitCountsAsDamageAndIsReported) {
    const Ref<Faction> owner = makeFaction("Owner");
    const Ref<Faction> raiders = makeFaction("Raiders");
    owner->Stats = owner->GetGameObject().AddComponent<FactionStats>();
    const Ref<UnitClass> hull = GameObject::Create("Hull")->AddComponent<UnitClass>();
    hull->unitType = UnitType::Ship;
    const Ref<Unit> lost = GameObject::Create("Lost")->AddComponent<Unit>();
    lost->SetUnitClass(hull.Get());
    int reports = 0;
    Faction* reportedAttacker = nullptr;
    // The handler checks which unit was lost and notes the attacker and the number of calls, so a
    // loss reported twice would show.
    owner->UnitLost.Subscribe(*owner, [&](Unit& unit, Unit*, Faction* by) {
        EXPECT_EQ(&unit, lost.Get());
        reportedAttacker = by;
        ++reports;
    });

    owner->HandleLostUnit(*lost, nullptr, raiders.Get());
    EXPECT_NEAR(attitude(*owner, *raiders).GetRecentDamageReceived(), 0.64f, 1e-6);
    EXPECT_EQ(owner->Stats->GetUnitsLostCountByType(UnitType::Ship), 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reportedAttacker, raiders.Get());

    // A unit lost to its own faction still counts in the statistics, but the owner forms no
    // attitude toward itself.
    owner->HandleLostUnit(*lost, nullptr, owner.Get());
    EXPECT_EQ(owner->Stats->GetUnitsLostCountByType(UnitType::Ship), 2);
    EXPECT_FALSE(owner->HasAttitudeToFaction(*owner));
}

TEST_F(FactionWar, ARetiredFactionBooksNoLossesAndMakesNoNewAttitudes) {
    const Ref<Faction> owner = makeFaction("Owner");
    const Ref<Faction> raiders = makeFaction("Raiders");
    const Ref<Unit> lost = GameObject::Create("Lost")->AddComponent<Unit>();
    // The reference still holds the faction after it is destroyed, so late reports can reach it.
    // They must not give it new attitudes.
    owner->SafeDestroy();
    owner->HandleLostUnit(*lost, nullptr, raiders.Get());
    EXPECT_FALSE(owner->HasAttitudeToFaction(*raiders));
}

TEST_F(FactionWar, StolenCargoCountsByItsValue) {
    const Ref<Faction> owner = makeFaction("Owner");
    const Ref<Faction> thieves = makeFaction("Thieves");
    // The value of 60 records 72.04, where 60 points of ordinary damage would record 2.4, so theft
    // weighs far more than a hit of the same number.
    owner->HandleCargoStolen(thieves.Get(), nullptr, 3 * 20);
    EXPECT_NEAR(attitude(*owner, *thieves).GetRecentDamageReceived(), 72.04f, 1e-3);
    // Without a known thief there is nobody to hold it against, so no second attitude appears.
    owner->HandleCargoStolen(nullptr, nullptr, 100);
    EXPECT_EQ(owner->GetAttitudes().size(), 1u);
}

TEST_F(FactionWar, AScanAnnoysOnlyAnAggressiveFactionThatDislikesTheScanner) {
    // All conditions have to hold: the setting is on, the aggression is above 0.5 and the opinion
    // below 0.6. Both limits are exclusive, as the second and third cases show.
    const struct {
        bool enabled;
        float agression;
        float opinion;
        float damage;
    } cases[] = {
        {false, 1, 0, 0},
        {true, 0.5f, 0, 0},
        {true, 0.75f, 0.6f, 0},
        // 5 x (0.75 - 0.5) / 0.5 = 2.5 points of damage.
        {true, 0.75f, 0.59f, 0.1f},
    };
    for (const auto& c : cases) {
        // The settings are shared by all cases, so each one sets the switch for itself.
        factionSettings().ShipScanDamageEnabled = c.enabled;
        const Ref<Faction> owner = makeFaction("Owner", c.agression);
        const Ref<Faction> scanners = makeFaction("Scanners");
        owner->SetOpinionWith(*scanners, c.opinion);
        const Ref<Unit> scanned = GameObject::Create("Scanned")->AddComponent<Unit>();
        const Ref<Unit> scanning = GameObject::Create("Scanning")->AddComponent<Unit>();
        scanned->SetFaction(owner.Get());
        scanning->SetFaction(scanners.Get());
        // The engine passes the scan on to the scanned ship's owner, which holds it against the
        // faction of the scanning ship.
        engine->OnShipScanned(*scanned, *scanning);
        EXPECT_NEAR(attitude(*owner, *scanners).GetRecentDamageReceived(), c.damage, 1e-6)
            << c.enabled << " " << c.agression << " " << c.opinion;
    }
}

} // namespace
} // namespace gatewake
