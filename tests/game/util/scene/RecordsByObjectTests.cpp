/*
 * Gives one object a record, then creates and destroys 1200 others with records of their own, and
 * checks that the first record survives.
 */
#include "support/TestSupport.h"

#include "game/util/scene/RecordsByObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <vector>

namespace gatewake {

TEST(RecordsByObject, ALivingObjectKeepsItsRecordThroughTheSweepsOfGoneOnes) {
    RecordsByObject<int> records;
    const Ref<GameObject> kept = GameObject::CreateTemplate("Kept");
    records.Of(*kept) = 7;
    // Enough objects come and go to sweep the table several times over.
    for (int round = 0; round < 4; ++round) {
        std::vector<Ref<GameObject>> passing;
        for (int i = 0; i < 300; ++i) {
            passing.push_back(GameObject::CreateTemplate("Passing"));
            records.Of(*passing.back()) = i;
        }
        for (const Ref<GameObject>& object : passing)
            DestroyImmediate(object);
    }
    EXPECT_EQ(records.Of(*kept), 7);
    // A first lookup makes a record holding 0. One taken over from a destroyed object would nearly
    // always show up here, as those held 0 to 299.
    EXPECT_EQ(records.Of(*GameObject::CreateTemplate("New")), 0) << "a new object starts empty, whatever went before";
}

} // namespace gatewake
