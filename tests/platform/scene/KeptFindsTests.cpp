/*
 * Checks the caches that keep the answer of a search in the object tree until something changes
 * that the answer depends on. Searches handed to these caches count their own runs, so an
 * unchanged count proves a kept answer and a higher one a fresh search. The KeptSearch tests also
 * compare each answer with the tree's own lookup, which shows an answer that has outlived its
 * change. The last tests cover the lookup by exact kind and the version number of an object's
 * components.
 */
#include "support/TestSupport.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/KeptFinds.h"
#include "platform/scene/KeptSearch.h"
#include "platform/scene/Lifetime.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace gatewake {

namespace {

// Final, so that it can be asked for by its exact kind; Marker is what the searches look for.
class Plate final : public Component {};
class Marker : public Component {};

} // namespace

TEST(RecordsByObject, ALivingObjectKeepsItsRecordThroughTheSweepsOfGoneOnes) {
    RecordsByObject<int> records;
    const Ref<GameObject> kept = GameObject::CreateTemplate("Kept");
    // Written before the others come and go and read after them, so a sweep that dropped or mixed
    // up living records would show as another number than 7.
    records.Of(*kept) = 7;
    // Enough objects come and go to sweep the table several times over.
    for (int round = 0; round < 4; ++round) {
        std::vector<Ref<GameObject>> passing;
        // 300 objects in each of four rounds make 1200 records whose objects are gone by the end
        // of their round.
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
    // Searched::Subtree makes changes below the object count as well; without it, as in the next
    // test, the object's own components decide.
    KeptFinds<int, Searched::Subtree> finds;
    const Ref<GameObject> object = GameObject::CreateTemplate("Searched");
    const Ref<GameObject> child = GameObject::Create("Child", object.Get());
    int searches = 0;
    // The search returns its own running number, so the value tells which run it stems from: 1
    // twice in a row means that the second call did not search.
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
    // None of these three steps touches a component of the object itself, so the first answer has
    // to last through all of them.
    child->SetActive(false);
    child->AddComponent<Marker>();
    GameObject::Create("Grandchild", child.Get());
    EXPECT_EQ(find(), 1) << "what shows, hides, comes or goes below it";
    const Ref<Marker> own = object->AddComponent<Marker>();
    EXPECT_EQ(find(), 2) << "a component added to it";
    // Destroyed at once, since a deferred removal would leave the component in place when the next
    // line asks.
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
        // The search hands back two things: the answer, and the object where it ended. The keeper
        // watches the way up to that object.
        return kept.Of([&] {
            ++searches;
            const Ref<Marker> marker = start->GetComponentInParent<Marker>();
            // With nothing found the search has gone all the way up, so it names the root: a
            // marker added anywhere on that way would change the answer.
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
    // The last search ended at middle, and this child is added to the root above it, so the third
    // run stays the latest.
    GameObject::Create("Aside", root.Get());
    EXPECT_EQ(find(), onMiddle);
    EXPECT_EQ(searches, 3) << "a change above where the search ended";
    start->SetParent(elsewhere);
    EXPECT_FALSE(find()) << "the start moved out from below it";
    // The tree has not changed since the last call, so the fifth run is owed to Forget alone.
    kept.Forget();
    EXPECT_FALSE(find());
    EXPECT_EQ(searches, 5) << "forgotten";
    // By now start hangs below elsewhere and goes with it; middle goes with the root.
    DestroyImmediate(elsewhere);
    DestroyImmediate(root);
}

namespace {

/// A ship with two parts, the first carrying a marker and a mount below it; templates get no hooks, so the tree can
/// be rearranged freely.
struct Ship {
    // Members are initialised in the order they are declared, and each one here builds on those
    // before it, so they cannot be reordered freely.
    Ref<GameObject> ship = GameObject::CreateTemplate("Ship");
    Ref<GameObject> first = GameObject::Create("First", ship);
    Ref<GameObject> mount = GameObject::Create("Mount", first);
    Ref<GameObject> second = GameObject::Create("Second", ship);
    Ref<Marker> onFirst = first->AddComponent<Marker>();

    // Ends the whole tree from the top, so whatever a test has put below the ship needs no
    // clean-up of its own.
    ~Ship() { DestroyImmediate(ship); }
};

/// Runs the search through a keeper, counting how often it really ran.
struct CountedSearch {
    KeptSearch<std::vector<Ref<Marker>>> kept;
    int searches = 0;

    // The keeper supplies meet, and the search has to hand it on to the tree function it calls, as
    // this is how the keeper learns which objects the answer depends on. While an answer is kept
    // the inner function is not called, so the count stands still.
    template <class Search>
    std::vector<Ref<Marker>> operator()(Search search) {
        return kept.Of([&](auto& meet) {
            ++searches;
            return search(meet);
        });
    }
};

} // namespace

TEST(KeptSearch, TheChildrensComponentsAreKeptThroughChangesFurtherDownAndFoundAgainOnceAChildOrItsPartsChange) {
    Ship ship;
    CountedSearch counted;
    const auto find = [&] {
        const std::vector<Ref<Marker>> found =
            counted([&](auto& meet) { return ComponentsInDirectChildren<Marker>(*ship.ship, meet); });
        // Checked on each call, kept or not, against a lookup that goes past the keeper, so a
        // stale answer fails here even if the count is right.
        EXPECT_EQ(found, ship.ship->GetComponentsInDirectChildren<Marker>()) << "as the tree's own search finds";
        return counted.searches;
    };
    ASSERT_EQ(find(), 1);
    // What comes, goes, shows and hides below the children, as a ship's shots and effects do, and what happens
    // above the ship.
    GameObject::Create("Shot", ship.mount)->AddComponent<Marker>();
    ship.mount->AddComponent<Plate>();
    // Switching a child off and on again is no change for this search, which looks at the
    // children's components and not at whether they are active.
    ship.first->SetActive(false);
    ship.first->SetActive(true);
    EXPECT_EQ(find(), 1) << "kept";

    // Each change is made after the answer before it was kept, so a kept answer that outlived its change shows.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a marker added to a child", [&] { ship.second->AddComponent<Marker>(); }},
        {"a child's marker removed", [&] { DestroyImmediate(Ref<Component>(ship.onFirst)); }},
        {"a child added", [&] { GameObject::Create("Third", ship.ship)->AddComponent<Marker>(); }},
        {"the children reordered", [&] { ship.second->SetSiblingIndex(0); }},
        {"a child taken away", [&] { ship.second->SetParent(ship.mount); }},
        {"a grandchild made a child", [&] { ship.mount->SetParent(ship.ship); }},
    };
    // One run has been made so far and each change must cost exactly one more, so six changes end
    // at seven.
    int expected = 1;
    for (const auto& [change, make] : changes) {
        // The changes build on one another in the order listed: second goes below mount, and
        // mount, still carrying it, then becomes a child of the ship.
        make();
        EXPECT_EQ(find(), ++expected) << change;
        EXPECT_EQ(find(), expected) << change << ", and kept again";
    }
}

TEST(KeptSearch, TheComponentAboveIsKeptThroughChangesBesideThePathAndFoundAgainOnceThePathChanges) {
    Ship ship;
    // The path leads from start over mount to first, whose marker ends the search. The ship lies
    // above that end and second lies beside the path.
    const Ref<GameObject> start = GameObject::Create("Start", ship.mount);
    const Ref<GameObject> elsewhere = GameObject::CreateTemplate("Elsewhere");
    CountedSearch counted;
    const auto find = [&] {
        const std::vector<Ref<Marker>> found = counted([&](auto& meet) {
            const Ref<Marker> marker = ComponentInParent<Marker>(*start, meet);
            // Wraps the single find in a vector, empty for nothing, so that CountedSearch serves
            // this test too.
            return marker ? std::vector{marker} : std::vector<Ref<Marker>>{};
        });
        const Ref<Marker> expected = start->GetComponentInParent<Marker>();
        EXPECT_EQ(found, expected ? std::vector{expected} : std::vector<Ref<Marker>>{}) << "as the tree's own finds";
        return counted.searches;
    };
    ASSERT_EQ(find(), 1);
    // Shots and effects below the parts on the path, and whatever comes to the parts beside it or above it.
    GameObject::Create("Shot", ship.mount)->AddComponent<Marker>();
    GameObject::Create("Effect", start)->AddComponent<Marker>();
    ship.second->AddComponent<Plate>();
    // Not reached by the search, which stops at first's marker one level below. It becomes the
    // answer later, once start hangs below second.
    ship.ship->AddComponent<Marker>();
    ship.mount->SetActive(false);
    EXPECT_EQ(find(), 1) << "beside, below and above the path";

    // Each row starts where the last one left off. Below second, start finds the marker put on the
    // ship. With second moved to elsewhere nothing is found up to the root, putting elsewhere
    // below the ship brings that marker back, and one on elsewhere itself is then nearer.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a nearer marker on the path", [&] { ship.mount->AddComponent<Marker>(); }},
        {"a component taken from the path", [&] { DestroyImmediate(ship.mount->GetComponent<Marker>()); }},
        {"the start moved under another part", [&] { start->SetParent(ship.second); }},
        {"a part on the path moved away", [&] { ship.second->SetParent(elsewhere); }},
        {"the root where nothing was found put below another", [&] { elsewhere->SetParent(ship.ship); }},
        {"a nearer marker on the path's new part", [&] { elsewhere->AddComponent<Marker>(); }},
    };
    int expected = 1;
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(find(), ++expected) << change;
        EXPECT_EQ(find(), expected) << change << ", and kept again";
    }
}

TEST(KeptSearch, ASearchThatPassesOverWhatIsSwitchedOffIsFoundAgainOnceAnObjectItMetIsSwitchedOnOrOff) {
    Ship ship;
    ship.mount->AddComponent<Marker>();
    // Two keepers watch the same tree, one for a search that passes over inactive objects and one
    // for a search that includes them, so a change can be shown to count for one and not for the
    // other.
    CountedSearch skipping;
    CountedSearch including;
    const auto find = [&](auto& counted, Inactive inactive) {
        const std::vector<Ref<Marker>> found =
            counted([&](auto& meet) { return ComponentsInChildren<Marker>(*ship.ship, meet, inactive); });
        EXPECT_EQ(found, ship.ship->GetComponentsInChildren<Marker>(inactive)) << "as the tree's own search finds";
        return counted.searches;
    };
    ASSERT_EQ(find(skipping, Inactive::Skip), 1);
    ASSERT_EQ(find(including, Inactive::Include), 1);
    ship.mount->SetActive(false);
    EXPECT_EQ(find(skipping, Inactive::Skip), 2) << "a part switched off";
    EXPECT_EQ(find(including, Inactive::Include), 1) << "switching counts only for a search that passes over it";
    // The skipping search stops at the switched-off mount and cannot see this marker, so its
    // answer stands; the including one gets there and must run again.
    GameObject::Create("Hidden", ship.mount)->AddComponent<Marker>();
    EXPECT_EQ(find(skipping, Inactive::Skip), 2) << "below a part that is switched off";
    EXPECT_EQ(find(including, Inactive::Include), 2);
    ship.mount->SetActive(true);
    EXPECT_EQ(find(skipping, Inactive::Skip), 3) << "switched on again";
    // Takes mount and Hidden along, and with them the last markers, so both searches now come back
    // empty.
    DestroyImmediate(ship.first);
    EXPECT_EQ(find(skipping, Inactive::Skip), 4) << "a part gone";
    EXPECT_EQ(find(including, Inactive::Include), 3);
    // Nothing in the tree has changed since the last call; forgetting alone forces the fifth run.
    skipping.kept.Forget();
    EXPECT_EQ(find(skipping, Inactive::Skip), 5) << "forgotten";
}

TEST(KeptSearch, TheFirstComponentBelowIsKeptThroughChangesPastItAndFoundAgainOnceTheWayToItChanges) {
    Ship ship;
    // Made after first and second, so it is the last child until a change below moves it to the
    // front.
    const Ref<GameObject> hidden = GameObject::Create("Hidden", ship.ship);
    hidden->SetActive(false);
    CountedSearch counted;
    const auto find = [&] {
        const std::vector<Ref<Marker>> found = counted([&](auto& meet) {
            const Ref<Marker> marker = ComponentInChildren<Marker>(*ship.ship, meet);
            return marker ? std::vector{marker} : std::vector<Ref<Marker>>{};
        });
        const Ref<Marker> expected = ship.ship->GetComponentInChildren<Marker>();
        EXPECT_EQ(found, expected ? std::vector{expected} : std::vector<Ref<Marker>>{}) << "as the tree's own finds";
        return counted.searches;
    };
    ASSERT_EQ(find(), 1);
    // Past the first part's marker: below it, on the parts after it, and below a part that is switched off.
    GameObject::Create("Shot", ship.mount)->AddComponent<Marker>();
    ship.second->AddComponent<Marker>();
    GameObject::Create("Effect", ship.second)->AddComponent<Marker>();
    hidden->AddComponent<Marker>();
    EXPECT_EQ(find(), 1) << "past what it found";

    // With first switched off the search goes on to second, which got its marker above. Moving
    // hidden to the front leaves the answer as it was, because hidden is still off, yet the search
    // runs again since the way to the answer has changed. Switching hidden on then makes its
    // marker the first one met.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the part switched off", [&] { ship.first->SetActive(false); }},
        {"a nearer marker on the object itself", [&] { ship.ship->AddComponent<Marker>(); }},
        {"that marker gone", [&] { DestroyImmediate(ship.ship->GetComponent<Marker>()); }},
        {"a part put before the others", [&] { hidden->SetSiblingIndex(0); }},
        {"a part that was passed over switched on", [&] { hidden->SetActive(true); }},
    };
    int expected = 1;
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(find(), ++expected) << change;
        EXPECT_EQ(find(), expected) << change << ", and kept again";
    }
}

TEST(KeptCasts, CastsEachObjectOnceAndReadsNoneForAGoneOrEmptyOne) {
    const Ref<GameObject> object = GameObject::CreateTemplate("Object");
    // Held as plain Component references, so the kind is left for the cast to find out.
    const Ref<Component> marker = object->AddComponent<Marker>();
    const Ref<Component> plate = object->AddComponent<Plate>();
    KeptCasts<Marker> casts;
    EXPECT_EQ(casts.Of(marker), marker);
    EXPECT_FALSE(casts.Of(plate)) << "another kind";
    EXPECT_EQ(casts.Of(*marker), marker) << "asked by the object itself";
    EXPECT_FALSE(casts.Of(Ref<Component>()));
    // This cast has been asked for and answered before, and even so it must read as none once the
    // component is gone.
    DestroyImmediate(marker);
    EXPECT_FALSE(casts.Of(marker)) << "gone";
    DestroyImmediate(object);
}

TEST(GameObject, FindsAFinalKindByItsExactKindAndPassesOverADoomedOneWhenAsked) {
    const Ref<GameObject> object = GameObject::Create("Object");
    // A component of another kind comes first, so the lookup has to pass it to reach the plate.
    object->AddComponent<Marker>();
    const Ref<Plate> first = object->AddComponent<Plate>();
    const Ref<Plate> second = object->AddComponent<Plate>();
    EXPECT_EQ(object->GetComponentOfFinalKind<Plate>(), first);
    EXPECT_EQ(object->GetComponentOfFinalKind<Plate>(), object->GetComponent<Plate>());
    // Marks the first plate and leaves it in place, so the answer now depends on whether the
    // caller asks to skip doomed ones.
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
    // Taken afresh, since a comparison with the number from before the adding could differ because
    // of the adding alone.
    const std::uint32_t added = object->GetComponentsVersion();
    DestroyImmediate(marker);
    EXPECT_NE(object->GetComponentsVersion(), added);
    DestroyImmediate(object);
}

} // namespace gatewake
