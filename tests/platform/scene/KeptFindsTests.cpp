#include "support/TestSupport.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/KeptFinds.h"
#include "platform/scene/Lifetime.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace gatewake {

namespace {

class Plate final : public Component {};
class Marker : public Component {};

} // namespace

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

TEST(KeptFinds, ASearchOfTheSubtreeIsKeptWhileItsStructureStandsAndRunsAgainOnceItChanges) {
    KeptFinds<int, Searched::Subtree> finds;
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

TEST(KeptFinds, ASearchOfOwnComponentsIsKeptThroughChangesBelowAndRunsAgainOnceOneComesOrGoes) {
    KeptFinds<int> finds;
    const Ref<GameObject> object = GameObject::CreateTemplate("Searched");
    const Ref<GameObject> child = GameObject::Create("Child", object.Get());
    int searches = 0;
    const auto find = [&] { return finds.Of(*object, [&] { return ++searches; }); };
    EXPECT_EQ(find(), 1);
    child->SetActive(false);
    child->AddComponent<Marker>();
    GameObject::Create("Grandchild", child.Get());
    EXPECT_EQ(find(), 1) << "what shows, hides, comes or goes below it";
    const Ref<Marker> own = object->AddComponent<Marker>();
    EXPECT_EQ(find(), 2) << "a component added to it";
    DestroyImmediate(own);
    EXPECT_EQ(find(), 3) << "a component taken from it";
    EXPECT_EQ(find(), 3);
}

TEST(KeptSearchUp, AnAnswerIsKeptWhileTheObjectWhereTheSearchEndedStands) {
    const Ref<GameObject> root = GameObject::CreateTemplate("Root");
    const Ref<GameObject> middle = GameObject::Create("Middle", root.Get());
    const Ref<GameObject> start = GameObject::Create("Start", middle.Get());
    const Ref<GameObject> elsewhere = GameObject::CreateTemplate("Elsewhere");
    KeptSearchUp<Ref<Marker>> kept;
    int searches = 0;
    const auto find = [&] {
        return kept.Of([&] {
            ++searches;
            const Ref<Marker> marker = start->GetComponentInParent<Marker>();
            return std::pair{marker, marker ? &marker->GetGameObject() : start->GetRoot().Get()};
        });
    };
    EXPECT_FALSE(find()) << "nothing found: kept with the root";
    EXPECT_FALSE(find());
    EXPECT_EQ(searches, 1);
    const Ref<Marker> onRoot = root->AddComponent<Marker>();
    EXPECT_EQ(find(), onRoot) << "a component added anywhere up to the root";
    const Ref<Marker> onMiddle = middle->AddComponent<Marker>();
    EXPECT_EQ(find(), onMiddle) << "a nearer one added between the start and where the search ended";
    GameObject::Create("Aside", root.Get());
    EXPECT_EQ(find(), onMiddle);
    EXPECT_EQ(searches, 3) << "a change above where the search ended";
    start->SetParent(elsewhere);
    EXPECT_FALSE(find()) << "the start moved out from below it";
    kept.Forget();
    EXPECT_FALSE(find());
    EXPECT_EQ(searches, 5) << "forgotten";
    DestroyImmediate(elsewhere);
    DestroyImmediate(root);
}

TEST(KeptCasts, CastsEachObjectOnceAndReadsNoneForAGoneOrEmptyOne) {
    const Ref<GameObject> object = GameObject::CreateTemplate("Object");
    const Ref<Component> marker = object->AddComponent<Marker>();
    const Ref<Component> plate = object->AddComponent<Plate>();
    KeptCasts<Marker> casts;
    EXPECT_EQ(casts.Of(marker), marker);
    EXPECT_FALSE(casts.Of(plate)) << "another kind";
    EXPECT_EQ(casts.Of(*marker), marker) << "asked by the object itself";
    EXPECT_FALSE(casts.Of(Ref<Component>()));
    DestroyImmediate(marker);
    EXPECT_FALSE(casts.Of(marker)) << "gone";
    DestroyImmediate(object);
}

TEST(GameObject, FindsAFinalKindByItsExactKindAndPassesOverADoomedOneWhenAsked) {
    const Ref<GameObject> object = GameObject::Create("Object");
    object->AddComponent<Marker>();
    const Ref<Plate> first = object->AddComponent<Plate>();
    const Ref<Plate> second = object->AddComponent<Plate>();
    EXPECT_EQ(object->GetComponentOfFinalKind<Plate>(), first);
    EXPECT_EQ(object->GetComponentOfFinalKind<Plate>(), object->GetComponent<Plate>());
    Destroy(first);
    EXPECT_EQ(object->GetComponentOfFinalKind<Plate>(), first) << "still there until the frame ends";
    EXPECT_EQ(object->GetComponentOfFinalKind<Plate>(Doomed::Skip), second);
    EXPECT_FALSE(GameObject::Create("Bare")->GetComponentOfFinalKind<Plate>());
    DestroyImmediate(object);
}

TEST(GameObject, TheComponentsVersionCountsItsOwnComponentsOnly) {
    const Ref<GameObject> object = GameObject::Create("Object");
    const Ref<GameObject> child = GameObject::Create("Child", object.Get());
    const std::uint32_t before = object->GetComponentsVersion();
    child->AddComponent<Marker>();
    child->SetActive(false);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(object->GetComponentsVersion(), before);
    const Ref<Marker> marker = object->AddComponent<Marker>();
    EXPECT_NE(object->GetComponentsVersion(), before);
    const std::uint32_t added = object->GetComponentsVersion();
    DestroyImmediate(marker);
    EXPECT_NE(object->GetComponentsVersion(), added);
    DestroyImmediate(object);
}

} // namespace gatewake
