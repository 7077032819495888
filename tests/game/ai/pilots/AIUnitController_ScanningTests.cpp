/*
 * Checks how an AI pilot scores, picks, keeps and loses a combat target, first alone and then as a
 * member of a group. The base fixture puts the red pilot and the blue ship 1000 units apart in one
 * sector; the group fixture adds mutual hostility and an AIGroup, through which reported hostiles
 * reach the pilot's choice. Searches and scans come due by time, so these tests run the clock with
 * RunSeconds and then call Tick by hand.
 */
#include "game/ai/pilots/PilotedShip.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AISpecificTarget.h"
#include "game/combat/damage/RecentAttacksLog.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/CloakComponentClass.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Lifetime.h"

#include <optional>
#include <string>

namespace gatewake {

namespace {

/// A piloted ship of the red faction and a second, blue ship to score, fight and watch.
class PilotTargets : public PilotedShip {
protected:
    void SetUp() override {
        PilotedShip::SetUp();
        // Scores below are compared as exact numbers and ties, which a random part would upset.
        // The one test about randomness raises this again for itself.
        settings().AITargetSearchScoreRandomness = 0;
        red = MakeFaction("Red");
        blue = MakeFaction("Blue");
        green = MakeFaction("Green");
        person->SetFaction(red.Get());
        ship->unit->SetFaction(red.Get());
        target.emplace();
        target->unit->SetFaction(blue.Get());
        // The piloted ship stands at z -500, so the two are 1000 units apart, along z alone.
        target->object->GetTransform().SetPosition({0, 0, 500});
        sector = GameObject::Create("Sector")->AddComponent<Sector>();
        sector->Init();
        // Both ships must share a sector, since a unit in another sector is not a valid target.
        ship->unit->SetSector(sector.Get());
        target->unit->SetSector(sector.Get());
    }

    void TearDown() override {
        // The flag is static and outlives the fixture, so a test that sets it would otherwise
        // leave it on for the next one.
        EngineWQD::LoadedAndReady = false;
        PilotedShip::TearDown();
    }

    Ref<Faction> MakeFaction(std::string name) const {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        return faction;
    }

    /// The score of the blue ship at a distance, with no group and no randomness.
    float Score(float distance) const { return pilot->GetHostileTargetScore(*target->unit, distance); }

    Ref<Faction> red;
    Ref<Faction> blue;
    // A third party that owns no ship here; it serves as the faction that helps red by damaging
    // the blue ship.
    Ref<Faction> green;
    Ref<Sector> sector;
    // Optional, so that the ship is built in SetUp once the game is running, not together with the
    // fixture object.
    std::optional<ShieldedShip> target;
};

} // namespace

// The parts are added one by one so that each shows up as a difference. Nearness falls in a
// straight line from 10 at distance 0 to 0 at 5000: 2500 gives 5, and 6000 would give -2 but
// counts as 0. An equal hull type adds 0.5.
TEST_F(PilotTargets, AScoreAddsNearnessTheCurrentTargetArmsHullTypeAndRecentDamage) {
    EXPECT_FLOAT_EQ(Score(0), 10.5f) << "nearness 10 and the pilot's own hull type";
    EXPECT_FLOAT_EQ(Score(2500), 5.5f);
    EXPECT_FLOAT_EQ(Score(6000), 0.5f) << "far away gives no nearness, never a negative one";

    // Different hull types take away the 0.5, leaving the bare nearness at 4000: 10 - 4000 / 500 =
    // 2. The later steps build on this 2, so their order matters.
    target->unitClass->HullType = ShipHullType::Scout;
    ship->unitClass->HullType = ShipHullType::Frigate;
    EXPECT_FLOAT_EQ(Score(4000), 2) << "an unarmed ship of another hull type scores below any threshold";

    // Arms add 5, giving 7, and being the current target adds 2 more, giving 9.
    target->unitClass->IsArmed = true;
    EXPECT_FLOAT_EQ(Score(4000), 7) << "armed without a pilot";

    pilot->SetCombatTarget(target->unit.Get());
    EXPECT_FLOAT_EQ(Score(4000), 9) << "the current target keeps its lead";

    engine->recentAttacksLog = GameObject::Create("Attacks")->AddComponent<RecentAttacksLog>();
    // Any logged damage brings a flat 5, and a scaled part comes on top: 50 points give 4 of at
    // most 8. The second attack brings the sum to 550, yet the scaled part stays at 8.
    engine->recentAttacksLog->LogAttack(*ship->unit, target->unit.Get(), 50);
    EXPECT_FLOAT_EQ(Score(4000), 9 + 5 + 4) << "recent damage of half the log's cap";
    engine->recentAttacksLog->LogAttack(*ship->unit, target->unit.Get(), 500);
    EXPECT_FLOAT_EQ(Score(4000), 9 + 5 + 8) << "the scaled part stops at the cap";
}

TEST_F(PilotTargets, TheRandomPartStaysWithinItsRange) {
    // At 6000 nearness is 0 and the equal hull type gives 0.5, so the random part alone spans 0.5
    // to 0.5 + 2. Fifty draws make a value outside that span likely to show.
    settings().AITargetSearchScoreRandomness = 2;
    for (int i = 0; i < 50; ++i) {
        const float score = Score(6000);
        EXPECT_GE(score, 0.5f);
        EXPECT_LE(score, 2.5f);
    }
}

TEST_F(PilotTargets, WithoutAGroupThereIsNoBestTarget) {
    const AICombatTargetChoice best = pilot->GetBestCombatTarget();
    EXPECT_FALSE(best.Target);
    EXPECT_FALSE(best.IsPriority);
}

TEST_F(PilotTargets, ATargetIsValidOnlyWhileLiveInThePilotsSectorAndTargettable) {
    EXPECT_TRUE(pilot->IsTargetValid(target->unit.Get()));
    EXPECT_FALSE(pilot->IsTargetValid(nullptr));
    const Ref<Sector> elsewhere = GameObject::Create("Elsewhere")->AddComponent<Sector>();
    elsewhere->Init();
    // Moving the unit away and back shows that validity is worked out from the present state: the
    // same unit turns invalid and then valid again. Killing the hull comes last because it ends
    // the unit's validity for the rest of the test.
    target->unit->SetSector(elsewhere.Get());
    EXPECT_FALSE(pilot->IsTargetValid(target->unit.Get()));
    target->unit->SetSector(sector.Get());
    EXPECT_TRUE(pilot->IsTargetValid(target->unit.Get()));
    target->hull->Kill();
    EXPECT_FALSE(pilot->IsTargetValid(target->unit.Get()));
}

// The limit lies at 530, which fits the gun's 500 plus the pilot's radius of 50 less the target's
// 20. The comparison is strict: 529 is in range and 530 is not.
TEST_F(PilotTargets, AStaticDefenceReachesOnlyAsFarAsItsLongestGun) {
    ship->unitClass->DisplayData = ship->object->AddComponent<UnitClassDisplayData>();
    ship->unitClass->DisplayData->Radius = 50;
    target->unitClass->DisplayData = target->object->AddComponent<UnitClassDisplayData>();
    target->unitClass->DisplayData->Radius = 20;
    ASSERT_TRUE(AddGun(500));
    const Ref<UnitComponentHolder> holder = ship->unit->GetComponents();
    // Whether the unit is static is read when the pilot takes its components, so a change of the
    // flag needs a release and a new binding. The local holder keeps a reference to hand back in
    // between.
    const auto rebind = [&] {
        pilot->SetPilottedUnitComponents(nullptr);
        pilot->SetPilottedUnitComponents(holder.Get());
    };
    ship->object->SetStatic(true);
    rebind();
    EXPECT_TRUE(pilot->IsUnitInTargettingRange(*target->unit, 529));
    EXPECT_FALSE(pilot->IsUnitInTargettingRange(*target->unit, 530));
    ship->object->SetStatic(false);
    rebind();
    EXPECT_TRUE(pilot->IsUnitInTargettingRange(*target->unit, 5000)) << "a ship goes after what it chooses";
}

// The pilot listens to the hull of its current target, and damage by another faction raises red's
// opinion of that faction by damage times the setting: 100 * 0.001 = 0.1.
TEST_F(PilotTargets, DamageThatAnotherFactionDoesToTheTargetRaisesTheOpinionOfIt) {
    settings().factionSettings->AssistedDamageOpinionEffect = 0.001f;
    pilot->SetCombatTarget(target->unit.Get());
    target->hull->Damaged.Raise(*target->hull, nullptr, green, 100);
    ASSERT_TRUE(red->GetAttitude(*green));
    EXPECT_NEAR(red->GetOpinion(*green), 0.1f, 1e-5) << "a first hit creates the attitude and counts";

    // Neither red's own damage nor damage without a faction may count. An attitude of red toward
    // itself would betray the first; the null faction must simply be passed over.
    target->hull->Damaged.Raise(*target->hull, nullptr, red, 100);
    target->hull->Damaged.Raise(*target->hull, nullptr, nullptr, 100);
    EXPECT_FALSE(red->GetAttitude(*red));

    // Opinion ends at 1: from there another 0.1 changes nothing.
    red->GetAttitude(*green)->SetOpinion(1);
    target->hull->Damaged.Raise(*target->hull, nullptr, green, 100);
    EXPECT_FLOAT_EQ(red->GetOpinion(*green), 1);

    // Set back to 0 so that an increase of 0.1 could be seen, which the upper limit would
    // otherwise hide.
    red->GetAttitude(*green)->SetOpinion(0);
    pilot->SetCombatTarget(nullptr);
    target->hull->Damaged.Raise(*target->hull, nullptr, green, 100);
    EXPECT_FLOAT_EQ(red->GetOpinion(*green), 0) << "a former target is no longer heard";

    pilot->SetCombatTarget(target->unit.Get());
    // One handler shows that choosing, dropping and choosing the target again does not pile up
    // subscriptions. Destroying the pilot must remove that last one, or the hull would go on
    // calling a pilot that is gone.
    ASSERT_EQ(target->hull->Damaged.CountHandlers(), 1);
    DestroyImmediate(Ref<Component>(pilot));
    EXPECT_EQ(target->hull->Damaged.CountHandlers(), 0) << "a destroyed pilot leaves its target's damage";
}

TEST_F(PilotTargets, LeavingCombatDropsTheTargetTheCloakWishAndTheOffensive) {
    pilot->SetCombatTarget(target->unit.Get());
    pilot->SetCombatMode(AIUnitController::AIControllerCombatMode::Offensive);
    EXPECT_TRUE(pilot->IsInCombat());
    // The pilot has no group here, so there is no group in combat to hold it to its target, and
    // the notification makes it stand down.
    pilot->NotifyGroupCombatStateChanged();
    EXPECT_FALSE(pilot->GetCombatTarget());
    EXPECT_EQ(pilot->GetCombatMode(), AIUnitController::AIControllerCombatMode::Defensive);
    EXPECT_FALSE(pilot->IsInCombat());
}

// From the ship at (0, 0, -500) the offsets are 300 in x and 400 in z, which makes 500. The height
// of 40 would raise that to about 501.6, yet it is kept in the recorded position.
TEST_F(PilotTargets, ATargetChangeRecordsWhereAndHowFarTheTargetIs) {
    target->object->GetTransform().SetPosition({300, 40, -100});
    pilot->SetCombatTarget(target->unit.Get());
    EXPECT_EQ(pilot->GetLastKnownCombatTargetPosition(), Vec3(300, 40, -100));
    EXPECT_FLOAT_EQ(pilot->GetLastCombatTargetDistance(), 500) << "measured across the plane only";
}

TEST_F(PilotTargets, APilotWithoutAGroupOnlyForgetsATargetThatIsGone) {
    EngineWQD::LoadedAndReady = true;
    pilot->Init();
    pilot->SetCombatTarget(target->unit.Get());
    target->hull->Kill();
    pilot->Tick(0.1f);
    EXPECT_FALSE(pilot->GetCombatTarget());
    EXPECT_FALSE(pilot->IsInCombat());
}

// Equal bounds leave a single possible value, so the first draw can be checked exactly; the wider
// range is then sampled twenty times. A new pilot is used because the fixture's pilot already has
// a profile, and here the call has to create it.
TEST_F(PilotTargets, CombatEfficiencyIsDrawnFromTheFactionsRange) {
    const Ref<GameObject> bare = GameObject::Create("Bare pilot");
    const Ref<AIUnitController> fresh = bare->AddComponent<AIUnitController>();
    red->MinAIUnitControllerCombatEfficiency = 0.7f;
    red->MaxAIUnitControllerCombatEfficiency = 0.7f;
    fresh->SetCombatEfficiencyFromFactionRange(*red);
    ASSERT_TRUE(fresh->GetProfile()) << "the profile is made when missing";
    EXPECT_FLOAT_EQ(fresh->GetProfile()->CombatEfficiency, 0.7f);
    red->MinAIUnitControllerCombatEfficiency = 0.2f;
    red->MaxAIUnitControllerCombatEfficiency = 0.4f;
    for (int i = 0; i < 20; ++i) {
        fresh->SetCombatEfficiencyFromFactionRange(*red);
        EXPECT_GE(fresh->GetProfile()->CombatEfficiency, 0.2f);
        EXPECT_LE(fresh->GetProfile()->CombatEfficiency, 0.4f);
    }
}

// ---- With a group ----

namespace {

/// A running objective that wants one unit attacked, with a priority of its own.
class WantsOneUnit : public AIActiveObjective {
public:
    Ref<Unit> wanted;
    float priority = 0;

    void AddSpecificTargets(std::vector<AISpecificTarget>& targets) override {
        targets.push_back({.unit = wanted, .AdditionalPriority = priority});
    }

    /// Without a definition to forbid it, the group's own rule decides.
    bool RequestInterception(AIUnitController& requestor, Unit& target, float distance, float score,
                             bool priorityTarget) override {
        // Without a group the request is refused, and the check also guards the call on the next
        // line.
        return GetGroup() &&
               GetGroup()->RequestInterceptionInternal(requestor, target, distance, score, priorityTarget);
    }
};

} // namespace

GATEWAKE_COMPONENT(WantsOneUnit);

namespace {

/// The pilot in a red group, with the blue ship in scan range.
class GroupPilotTargets : public PilotTargets {
protected:
    void SetUp() override {
        PilotTargets::SetUp();
        // Attitudes are held per direction, so hostility is set from both sides.
        red->CreateOrSetAttitude(*blue, -1, Neutrality::Hostile);
        blue->CreateOrSetAttitude(*red, -1, Neutrality::Hostile);
        group = GameObject::Create("Group")->AddComponent<AIGroup>();
        group->Settings = group->GetGameObject().AddComponent<AIGroupSettings>();
        group->SetFaction(red.Get());
        EngineWQD::LoadedAndReady = true;
        pilot->Init();
        pilot->SetAIGroup(group.Get());
    }

    Ref<AIGroup> group;
};

} // namespace

// In the loop the clock ends near 2.9 seconds, with the last tick a step before that, and no
// target may be taken although one has been reported. Another 0.3 seconds brings it to about 3.2,
// and the next tick chooses.
TEST_F(GroupPilotTargets, TheFirstChoiceComesNoEarlierThanThreeSecondsAfterInitialisation) {
    group->NotifyHostileTargetFound(*pilot, *target->unit, 1000);
    target->unitClass->IsArmed = true;
    target->unitClass->HullType = ShipHullType::Frigate;
    ship->unitClass->HullType = ShipHullType::Frigate;
    for (double t = 0; t < 2.9; t += 0.1) {
        pilot->Tick(0.1f);
        RunSeconds(0.1);
    }
    EXPECT_FALSE(pilot->GetCombatTarget());
    RunSeconds(0.3);
    pilot->Tick(0.1f);
    EXPECT_EQ(pilot->GetCombatTarget(), target->unit);
}

TEST_F(GroupPilotTargets, ABestTargetAtTheThresholdIsNotTaken) {
    group->NotifyHostileTargetFound(*pilot, *target->unit, 1000);
    const AICombatTargetChoice best = pilot->GetBestCombatTarget();
    ASSERT_EQ(best.Target, target->unit);
    // Taking the threshold from the pilot's own result keeps the test independent of how the score
    // is made up. A threshold equal to the score refuses the target, and one lower by 0.01 lets it
    // through.
    group->Settings->AttackTargetScoreThreshold = best.Score;
    RunSeconds(3.1);
    pilot->Tick(0.1f);
    EXPECT_FALSE(pilot->GetCombatTarget()) << "the score must exceed the threshold";
    group->Settings->AttackTargetScoreThreshold = best.Score - 0.01f;
    // The refused search has used up its turn, so the clock must run on until another one is due.
    RunSeconds(6.1);
    pilot->Tick(0.1f);
    EXPECT_EQ(pilot->GetCombatTarget(), target->unit);
}

// The clock is not advanced, so the target is cleared by the very first tick and does not wait for
// a search to come due.
TEST_F(GroupPilotTargets, AGroupThatMayNotAttackClearsTheTarget) {
    pilot->SetCombatTarget(target->unit.Get());
    group->Settings->AllowAttack = false;
    pilot->Tick(0.1f);
    EXPECT_FALSE(pilot->GetCombatTarget());
}

// One tick starts the scan and later ticks work through its hits, so the result is not there at
// once. Both ships carry colliders and are hit, but the group must end up with the blue one alone.
TEST_F(GroupPilotTargets, AScanIsExaminedOverSeveralFramesAndReportsTheHostile) {
    controller->AIScanMask = LayerMask::All;
    ship->object->AddComponent<SphereCollider>()->SetRadius(5);
    target->object->AddComponent<SphereCollider>()->SetRadius(5);
    settings().performanceSettings->AIScanActiveFrequency = 2;
    RunSeconds(2.1);
    pilot->Tick(0.1f);
    EXPECT_TRUE(pilot->IsScanInProgress()) << "the own ship and the blue one are in range";
    // The limit of ten ticks turns a scan that never finishes into a failed expectation instead of
    // an endless loop.
    for (int i = 0; i < 10 && pilot->IsScanInProgress(); ++i)
        pilot->Tick(0.05f);
    EXPECT_FALSE(pilot->IsScanInProgress());
    ASSERT_EQ(group->GetHostileTargets().size(), 1u);
    EXPECT_EQ(group->GetHostileTargets().front().Target, target->unit);
}

// Hits are kept between frames, so a collider can vanish before its turn. Just the collider is
// destroyed while the ship lives on; the scan must step past the empty entry and still reach its
// end, or no later scan could begin.
TEST_F(GroupPilotTargets, AHitDestroyedBeforeItIsExaminedIsSkipped) {
    controller->AIScanMask = LayerMask::All;
    const Ref<SphereCollider> hit = target->object->AddComponent<SphereCollider>();
    hit->SetRadius(5);
    RunSeconds(2.1);
    pilot->Tick(0.1f);
    ASSERT_TRUE(pilot->IsScanInProgress());
    DestroyImmediate(Ref<Component>(hit));
    for (int i = 0; i < 10 && pilot->IsScanInProgress(); ++i)
        pilot->Tick(0.05f);
    EXPECT_FALSE(pilot->IsScanInProgress()) << "the gone hit is counted";
    EXPECT_FALSE(group->HasHostileTargets());
}

// How the target was lost decides how long the group stays alert: 240 seconds from now for one
// that cloaked and may return, 5 for one that is dead or gone.
TEST_F(GroupPilotTargets, ATargetLostToItsCloakHoldsTheGroupInCombatFourMinutesAndADeadOneFiveSeconds) {
    const Ref<CloakComponent> cloak =
        Install<CloakComponent>(GameObject::Create("Cloak")->AddComponent<CloakComponentClass>(), target->object);
    ASSERT_TRUE(cloak);
    pilot->SetCombatTarget(target->unit.Get());
    cloak->SetState(CloakState::Cloaked);
    pilot->Tick(0.1f);
    EXPECT_FALSE(pilot->GetCombatTarget());
    EXPECT_NEAR(group->GetCombatCooldownTime() - Time::Now(), 240, 1e-3);

    // Cleared between the cases so that the 240 seconds just set cannot be mistaken for the next
    // result.
    group->SetCombatCooldownTime(0);
    cloak->SetState(CloakState::Decloaked);
    pilot->SetCombatTarget(target->unit.Get());
    target->hull->Kill();
    pilot->Tick(0.1f);
    EXPECT_FALSE(pilot->GetCombatTarget());
    EXPECT_NEAR(group->GetCombatCooldownTime() - Time::Now(), 5, 1e-3);

    // One removed from the game at once is lost the same way while the group fights on.
    group->SetCombatCooldownTime(0);
    group->SetInCombat(true);
    const ShieldedShip gone;
    gone.unit->SetSector(sector.Get());
    pilot->SetCombatTarget(gone.unit.Get());
    DestroyImmediate(gone.object);
    pilot->Tick(0.1f);
    EXPECT_NEAR(group->GetCombatCooldownTime() - Time::Now(), 5, 1e-3);
}

TEST_F(GroupPilotTargets, AnObjectivesTargetNeedsOnlyToTieAndIsInterceptedAtAnyDistance) {
    target->object->GetTransform().SetPosition({0, 0, 1400});
    const ShieldedShip rival;
    rival.object->GetTransform().SetPosition({0, 0, 1400});
    rival.unit->SetSector(sector.Get());
    rival.unit->SetFaction(blue.Get());
    group->NotifyHostileTargetFound(*pilot, *rival.unit, 1400);
    const Ref<WantsOneUnit> objective = GameObject::Create("Objective")->AddComponent<WantsOneUnit>();
    objective->wanted = target->unit;
    group->SetActiveObjective(objective.Get());

    AICombatTargetChoice best = pilot->GetBestCombatTarget();
    EXPECT_EQ(best.Target, target->unit) << "on an equal score the objective's target, listed first, stays";
    EXPECT_TRUE(best.IsPriority);
    objective->priority = -0.01f;
    best = pilot->GetBestCombatTarget();
    EXPECT_EQ(best.Target, rival.unit);
    EXPECT_FALSE(best.IsPriority);

    // The large priority puts the objective's unit clearly ahead, so the timed search picks it and
    // the pilot goes on the offensive.
    objective->priority = 10;
    RunSeconds(3.1);
    pilot->Tick(0.1f);
    ASSERT_EQ(pilot->GetCombatTarget(), target->unit);
    EXPECT_EQ(pilot->GetCombatMode(), AIUnitController::AIControllerCombatMode::Offensive)
        << "past the distance at which a group starts an interception";
}

} // namespace gatewake
