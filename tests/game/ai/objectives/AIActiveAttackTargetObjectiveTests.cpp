/*
 * Tests an objective that sends a group after one unit, in open space and docked. In space the
 * unit itself is the target; docked, a group close by waits at a spot near the station instead.
 * Reaching a docked target can turn its faction hostile, which in turn raises the station's
 * priority. Each test starts the objective through the attack helper, so factions and docking are
 * arranged first where they matter.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveAttackTargetObjective.h"
#include "game/ai/objectives/AISpecificTarget.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "platform/scene/Lifetime.h"

#include <vector>

namespace gatewake {
namespace {

/// Raiders sent after a freighter of the traders, both in the home sector.
class AttackTarget : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        raiders = makeFaction("Raiders");
        traders = makeFaction("Traders");
        freighter = addUnit(*MakeClass(UnitType::Ship), *home, {1000, 0, 0});
        freighter->SetFaction(traders.Get());
        group = makeGroup(raiders.Get(), *home);
    }

    Ref<AIActiveAttackTargetObjective> attack(bool completeWhenNotHostile) {
        const Ref<AttackTargetObjective> definition = makeDefinition<AttackTargetObjective>();
        definition->TargetUnit = freighter;
        // Decides whether peace with the target's faction ends the objective.
        definition->CompleteWhenNotHostile = completeWhenNotHostile;
        return start<AIActiveAttackTargetObjective>(*group, *definition);
    }

    Ref<Faction> raiders;
    Ref<Faction> traders;
    Ref<Unit> freighter;
    Ref<AIGroup> group;
};

TEST_F(AttackTarget, CompletesWhenPeaceIsMadeUnlessToldToFightOn) {
    for (const bool completeWhenNotHostile : {true, false}) {
        // Set again on each pass, because the first one ends in peace.
        raiders->SetNeutralityWith(*traders, Neutrality::Hostile);
        const Ref<AIActiveAttackTargetObjective> objective = attack(completeWhenNotHostile);
        // This run while still hostile shows that the objective does not complete early; only the
        // run after peace may end it.
        ObjectiveUpdate::Run(*objective);
        ASSERT_EQ(group->GetActiveObjective(), objective);
        raiders->MakePeace(*traders);
        ObjectiveUpdate::Run(*objective);
        // Compares two truths: with the flag true the objective must no longer be active, with it
        // false it must still be.
        EXPECT_EQ(group->GetActiveObjective() == objective, !completeWhenNotHostile) << completeWhenNotHostile;
        // Clears the objective that survives the second pass, so no pass leaves one behind.
        group->SetActiveObjective(nullptr);
    }
}

TEST_F(AttackTarget, AnUndockedTargetIsFlownAtAndPreferred) {
    raiders->SetNeutralityWith(*traders, Neutrality::Hostile);
    const Ref<AIActiveAttackTargetObjective> objective = attack(true);
    EXPECT_EQ(group->GetTarget().TargetSceneObject, freighter);
    std::vector<AISpecificTarget> targets;
    objective->AddSpecificTargets(targets);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].unit, freighter);
    EXPECT_EQ(targets[0].AdditionalPriority, 8);
    EXPECT_FALSE(objective->IsTargetDocked());
    // Arriving next to a target in open space changes no one's attitude.
    objective->OnGroupReachedTarget();
    EXPECT_TRUE(raiders->IsHostileTo(traders.Get()));
}

TEST_F(AttackTarget, ADockedTargetIsWaitedForNearItsStationWhichBecomesATargetOnceAtWarWithIt) {
    const Ref<Unit> station = addUnit(*stationClass, *home, {1200, 0, 0});
    addHangar(*station);
    station->SetFaction(traders.Get());
    freighter->GetComponents()->Init();
    ASSERT_TRUE(freighter->GetComponents()->TryDockInHangar(station->GetComponents()->HangarComponent.Get()));
    const Ref<AIActiveAttackTargetObjective> objective = attack(false);
    // From farther than 500 the docked target is flown at as a unit.
    EXPECT_EQ(group->GetTarget().TargetSceneObject, freighter);
    // Puts the group 100 from the station at x 1200, well inside the 500. The target is then reset
    // by hand so that it is chosen again from the new position.
    group->GetTransform().SetPosition({1100, 0, 0});
    objective->ResetTargetPosition();

    const Vec3 spot = objective->GetCurrentPositionNearDockedTarget();
    // The waiting spot keeps at least 200 from the station's centre; the small allowance covers
    // rounding.
    EXPECT_GE(Distance(spot, station->GetTransform().GetPosition()), 200 - 1e-3);
    EXPECT_EQ(group->GetTarget().GetTargetPosition(), spot);
    EXPECT_EQ(group->GetTarget().PreferredMoveSpeedMultiplier, 0.2f);
    std::vector<AISpecificTarget> targets;
    objective->AddSpecificTargets(targets);
    // While docked the freighter is not offered as a specific target, unlike the undocked case,
    // which adds one entry.
    EXPECT_TRUE(targets.empty());
    // Zero for now, since the raiders are not yet at war with the station's owner.
    EXPECT_EQ(objective->GetAdditionalCombatTargetPriority(*station), 0);

    // Arrival makes the raiders hostile to the traders, who own both freighter and station. The
    // station's priority then rises from 0 to 5, while the docked freighter stays at 0.
    objective->OnGroupReachedTarget();
    EXPECT_TRUE(raiders->IsHostileTo(traders.Get()));
    EXPECT_EQ(objective->GetAdditionalCombatTargetPriority(*station), 5);
    EXPECT_EQ(objective->GetAdditionalCombatTargetPriority(*freighter), 0);
}

TEST_F(AttackTarget, ArrivingAtADockedTargetOfNoFactionOrOfTheGroupsOwnTurnsNoOneHostile) {
    const Ref<Unit> station = addUnit(*stationClass, *home, {1200, 0, 0});
    addHangar(*station);
    freighter->GetComponents()->Init();
    ASSERT_TRUE(freighter->GetComponents()->TryDockInHangar(station->GetComponents()->HangarComponent.Get()));
    // The cast gives both list entries the same type; a bare nullptr beside a Faction pointer
    // would not compile here.
    for (Faction* owner : {static_cast<Faction*>(nullptr), raiders.Get()}) {
        freighter->SetFaction(owner);
        const Ref<AIActiveAttackTargetObjective> objective = attack(false);
        // Guards the test's premise: if the freighter were not docked, the checks below could pass
        // without reaching the docked case.
        ASSERT_TRUE(objective->IsTargetDocked());
        objective->OnGroupReachedTarget();
        EXPECT_FALSE(raiders->IsHostileTo(raiders.Get()));
        // An empty list is stricter than not being hostile: no attitude of any kind may have been
        // recorded.
        EXPECT_TRUE(raiders->GetAttitudes().empty());
        group->SetActiveObjective(nullptr);
    }
}

TEST_F(AttackTarget, IsInvalidOnceTheTargetIsGone) {
    const Ref<AIActiveAttackTargetObjective> objective = attack(false);
    EXPECT_TRUE(objective->IsValid());
    Destroy(Ref<GameObject>(freighter->GetGameObject()));
    // The freighter is gone only after a frame has passed, so validity is checked then.
    RunFrames(1);
    EXPECT_FALSE(objective->IsValid());
}

} // namespace
} // namespace gatewake
