/*
 * Lets frames pass before and after `Init()` to show that an explosion component waits for that
 * call, then removes itself while its object stays alive.
 */
#include "support/TestSupport.h"

#include "game/combat/damage/Explosion.h"

namespace gatewake {

TEST(Explosion, AHolderStaysUntilItIsReadyAndThenTakesItselfOffItsObject) {
    const Ref<GameObject> object = GameObject::Create("Blast");
    const Ref<Explosion> explosion = object->AddComponent<Explosion>();
    RunFrames(2);
    ASSERT_TRUE(object->GetComponent<Explosion>());
    explosion->Init();
    RunFrames(2);
    EXPECT_FALSE(object->GetComponent<Explosion>());
    EXPECT_TRUE(object);
}

} // namespace gatewake
