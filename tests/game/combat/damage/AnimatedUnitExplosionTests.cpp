/*
 * Plays a unit's death sequence on an object of its own and checks how long it lasts, where it
 * stands and which wreck it belongs to. The link is the sequence's `unit`: it supplies the
 * position, is emptied at the end, and decides whether a form may still treat the sequence as its
 * own.
 */
#include "support/TestSupport.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/damage/AnimatedUnitExplosion.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"

namespace gatewake {

namespace {

Ref<AnimatedUnitExplosion> MakeSequence() {
    const Ref<AnimatedUnitExplosion> sequence = GameObject::Create("Explosion")->AddComponent<AnimatedUnitExplosion>();
    sequence->MinDuration = 2;
    sequence->MaxDuration = 3;
    return sequence;
}

} // namespace

TEST(AnimatedUnitExplosion, ADyingUnitWithoutAHullBurnsWithinTheDurationsAndThenLetsGo) {
    const Ref<Unit> unit = GameObject::CreateTemplate("Wreck")->AddComponent<Unit>();
    unit->GetTransform().SetPosition(Vec3{40, 0, -8});
    const Ref<AnimatedUnitExplosion> sequence = MakeSequence();
    sequence->unit = unit;
    const double start = Time::Now();
    sequence->Play();
    EXPECT_TRUE(sequence->IsPlaying());
    RunFrames();
    EXPECT_THAT(sequence->GetTransform().GetPosition(), IsNear(Vec3{40, 0, -8}, 1e-9));
    // The limit of 5 lies well above the longest duration of 3, so running into it means the
    // sequence failed to end.
    ASSERT_TRUE(RunUntil([&] { return !sequence->IsPlaying(); }, 5));
    EXPECT_GE(Time::Now() - start, 2);
    // The end is noticed at a frame boundary, so two frames are allowed on top of the longest
    // duration.
    EXPECT_LE(Time::Now() - start, 3 + 2 * TestFrameSeconds);
    EXPECT_FALSE(sequence->unit);
}

TEST(AnimatedUnitExplosion, ASequenceBackInItsPoolAndTakenByAnotherWreckIsNoLongerTheFirstWrecksAnimation) {
    const Ref<Unit> first = GameObject::Create("First")->AddComponent<Unit>();
    const Ref<ActiveUnit> form = GameObject::Create("Form", first->GetGameObject())->AddComponent<ActiveUnit>();
    form->SetUnit(first.Get());
    const Ref<AnimatedUnitExplosion> sequence = MakeSequence();
    sequence->unit = first;
    form->DestructionAnimGameObject = sequence;
    EXPECT_EQ(form->GetDestructionAnimation(), sequence);

    // The first wreck's sequence ended; another dying unit took the same pooled object.
    sequence->unit = GameObject::Create("Second")->AddComponent<Unit>();
    sequence->Play();
    EXPECT_TRUE(sequence->IsPlaying());
    // `DestructionAnimGameObject` still points at the sequence, which is playing, so it is the
    // changed `unit` that makes the form's getter come back empty.
    EXPECT_FALSE(form->GetDestructionAnimation()) << "the first wreck must neither wait on nor detonate it";
}

} // namespace gatewake
