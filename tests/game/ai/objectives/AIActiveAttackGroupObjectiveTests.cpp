/*
 * Starts an attack on another group and checks that the hunters' own target names both the prey
 * and the objective that set it, then that losing the prey ends the objective's validity.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveAttackGroupObjective.h"
#include "game/ai/objectives/definitions/combat/AttackGroupObjective.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

using AttackGroup = ObjectiveWorld;

TEST_F(AttackGroup, ChasesTheTargetGroupWhileItIsValidAndIsInvalidOnceItIsGone) {
    const Ref<AIGroup> hunters = makeGroup(makeFaction("Hunters").Get(), *home);
    const Ref<AIGroup> prey = makeGroup(makeFaction("Prey").Get(), *home, {800, 0, 0});
    const Ref<AttackGroupObjective> definition = makeDefinition<AttackGroupObjective>();
    definition->Target = prey;
    const Ref<AIActiveAttackGroupObjective> attack = start<AIActiveAttackGroupObjective>(*hunters, *definition);
    EXPECT_EQ(attack->GetTarget(), prey);
    EXPECT_TRUE(attack->IsValid());
    EXPECT_EQ(hunters->GetTarget().TargetSceneObject, prey);
    EXPECT_EQ(hunters->GetTarget().SourceObjective, attack);

    Destroy(Ref<GameObject>(prey->GetGameObject()));
    // Destroy takes effect with the frame, unlike DestroyImmediate, so validity is checked only
    // after one has run.
    RunFrames(1);
    EXPECT_FALSE(attack->IsValid());
}

} // namespace
} // namespace gatewake
