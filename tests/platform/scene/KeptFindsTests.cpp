#include "support/TestSupport.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/KeptFinds.h"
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
    EXPECT_EQ(records.Of(*GameObject::CreateTemplate("New")), 0) << "a new object starts empty, whatever went before";
}

TEST(KeptFinds, ASearchIsKeptWhileTheObjectsStructureStandsAndRunsAgainOnceItChanges) {
    KeptFinds<int> finds;
    const Ref<GameObject> object = GameObject::CreateTemplate("Searched");
    const Ref<GameObject> child = GameObject::Create("Child", object.Get());
    int searches = 0;
    const auto find = [&] { return finds.Of(*object, [&] { return ++searches; }); };
    EXPECT_EQ(find(), 1);
    EXPECT_EQ(find(), 1) << "kept";
    child->SetActive(false);
    EXPECT_EQ(find(), 2) << "a child switched off below it";
    GameObject::Create("Grandchild", child.Get());
    EXPECT_EQ(find(), 3) << "a child added further down";
    EXPECT_EQ(find(), 3);
}

} // namespace gatewake
