#include "support/TestSupport.h"

#include "platform/core/Time.h"
#include "platform/physics/ColliderGrid.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Lifetime.h"

#include <array>

namespace gatewake {
namespace {

/// Sectors lie this far apart in the one world space.
constexpr double SectorSpacing = 16000;

constexpr Layer Ships = static_cast<Layer>(3);
constexpr Layer Stations = static_cast<Layer>(5);

template <class Shape = SphereCollider>
Ref<Shape> Place(std::string name, const Vec3& position, Layer layer = Layer::Default, bool isTrigger = false) {
    const Ref<GameObject> object = GameObject::Create(std::move(name));
    object->GetTransform().SetPosition(position);
    object->SetLayer(layer);
    const Ref<Shape> collider = object->AddComponent<Shape>();
    collider->SetTrigger(isTrigger);
    return collider;
}

std::vector<std::string> NamesNear(const Vec3& center, double radius, LayerMask mask = LayerMask::All,
                                   Triggers triggers = Triggers::Include) {
    std::array<Ref<Collider>, 500> hits;
    const int count = Physics::OverlapSphere(center, radius, mask, hits, triggers);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        names.push_back(hits[index]->GetObjectName());
    std::ranges::sort(names);
    return names;
}

TEST(PhysicsQueries, SeeWhatIsMadeOrMovedInTheSameFrameWhilePaused) {
    Time::SetScale(0);
    RunFrames(2);
    const std::int64_t steps = Time::StepCount();
    const Vec3 farSector{7 * SectorSpacing, 0, -3 * SectorSpacing};

    const Ref<SphereCollider> pod = Place("Pod", farSector + Vec3(100, 0, 0));
    EXPECT_THAT(NamesNear(farSector, 150), testing::ElementsAre("Pod"));

    pod->GetTransform().SetPosition(farSector + Vec3(0, 0, 900));
    EXPECT_THAT(NamesNear(farSector, 150), testing::IsEmpty());
    EXPECT_THAT(NamesNear(farSector + Vec3(0, 0, 1000), 150), testing::ElementsAre("Pod"));

    // Moving a sector moves its units, which are its children.
    const Ref<GameObject> sector = GameObject::Create("Sector");
    pod->GetGameObject().SetParent(sector);
    sector->GetTransform().SetPosition({0, 0, 5000});
    EXPECT_THAT(NamesNear(farSector + Vec3(0, 0, 6000), 150), testing::ElementsAre("Pod"));

    pod->SetRadius(400);
    EXPECT_THAT(NamesNear(farSector + Vec3(0, 0, 6400), 150), testing::ElementsAre("Pod"));
    pod->SetEnabled(false);
    EXPECT_THAT(NamesNear(farSector + Vec3(0, 0, 5900), 150), testing::IsEmpty());
    EXPECT_EQ(Time::StepCount(), steps);
}

TEST(PhysicsQueries, FilterByLayerAndTriggers) {
    Place("Freighter", {0, 0, 0}, Ships);
    Place("Gate", {10, 0, 0}, Ships, true);
    Place("Depot", {0, 0, 10}, Stations);
    Place("Rock", {0, 10, 0}, Layer::Default);

    const LayerMask ships = LayerMask::Of(Ships);
    const LayerMask shipsAndStations = ships | LayerMask::Of(Stations);
    struct Case {
        LayerMask mask;
        Triggers triggers;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {ships, Triggers::Include, {"Freighter", "Gate"}},
        {ships, Triggers::Ignore, {"Freighter"}},
        {shipsAndStations, Triggers::Ignore, {"Depot", "Freighter"}},
        {LayerMask::Of(Stations), Triggers::Include, {"Depot"}},
        {LayerMask{}, Triggers::Include, {}},
        {LayerMask::All, Triggers::Include, {"Depot", "Freighter", "Gate", "Rock"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(NamesNear({}, 50, test.mask, test.triggers), test.expected) << test.mask.bits;

    Place("Freighter 2", {0, 0, 0}, Ships)->GetGameObject().SetLayer(Stations);
    EXPECT_THAT(NamesNear({}, 50, LayerMask::Of(Stations)), testing::ElementsAre("Depot", "Freighter 2"));
}

TEST(PhysicsQueries, StopAtTheEndOfTheBuffer) {
    for (int index = 0; index < 600; ++index)
        Place(Format("Mine {0}", index), {index * 0.5, 0, 0});
    std::array<Ref<Collider>, 500> hits;
    EXPECT_EQ(Physics::OverlapSphere({150, 0, 0}, 1500, LayerMask::All, hits), 500);
    std::vector<Ref<Collider>> distinct(hits.begin(), hits.end());
    std::ranges::sort(distinct, {}, [](const Ref<Collider>& hit) { return hit->GetInstanceId(); });
    EXPECT_EQ(std::ranges::unique(distinct, {}, [](const Ref<Collider>& hit) { return hit.Get(); }).size(), 0u);
}

TEST(PhysicsQueries, MeetTheShapeNotItsBounds) {
    const Ref<BoxCollider> box = Place<BoxCollider>("Box", {0, 0, 0});
    box->SetSize({200, 20, 20});
    box->GetTransform().SetRotation(Quat::Euler(0, 45, 0));
    const Ref<CapsuleCollider> capsule = Place<CapsuleCollider>("Capsule", {1000, 0, 0});
    capsule->SetRadius(10);
    capsule->SetHeight(100);
    capsule->SetDirection(Axis::Z);
    capsule->GetTransform().SetLocalScale({2, 1, 1});

    struct Case {
        Vec3 center;
        double radius;
        std::vector<std::string> expected;
    };
    const double diagonal = std::sqrt(0.5);
    const Case cases[] = {
        // Along the turned box's length, and just off the corner of its bounds.
        {Vec3(diagonal, 0, -diagonal) * 100 + Vec3(diagonal, 0, diagonal) * 9, 1.5, {"Box"}},
        {Vec3(70, 0, 70), 5, {}},
        // The object's scale makes the capsule's radius 20; it is 100 long with its caps.
        {{1000, 0, 55}, 6, {"Capsule"}},
        {{1000, 0, 55}, 4, {}},
        {{1025, 0, 0}, 6, {"Capsule"}},
        {{1025, 0, 0}, 4, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(NamesNear(test.center, test.radius), test.expected) << testing::PrintToString(test.center);
}

/// What a search of the grid lists, in its order, which decides the order of trigger notices and of the hits that a
/// full buffer keeps.
std::vector<std::string> Listed(const Bounds& region) {
    ColliderGrid::Refresh();
    std::vector<std::string> names;
    for (const int slot : ColliderGrid::FindNear(region))
        names.push_back(ColliderGrid::Get(slot).collider->GetObjectName());
    return names;
}

TEST(PhysicsQueries, ListASmallSearchAsALargeOneWould) {
    // Enough filled cells far off that the large search reads cells rather than slots, and a crowd in the cell from
    // x = 0 to 1,500 that both searches read, beside the regions they search: the small ones through the fine cells,
    // the large one through the cells.
    for (int index = 0; index < 16; ++index)
        Place("Filler", {100000 + index * ColliderGrid::CellSize, 100, 0});
    for (int index = 0; index <= static_cast<int>(ColliderGrid::CrowdedColliders); ++index)
        Place("Crowd", {index * 20.0, 100, 1200});
    const Bounds small{{0, 90, 0}, {1800, 110, 200}};
    const Bounds large{{-1500, 90, -1500}, {4500, 110, 200}};
    const auto expectListed = [&](const std::vector<std::string>& expected) {
        EXPECT_EQ(Listed(small), expected);
        EXPECT_EQ(Listed(large), expected);
    };

    const Ref<SphereCollider> a = Place("A", {100, 100, 100});
    const Ref<SphereCollider> straddler = Place("Straddler", {1500, 100, 100});
    straddler->SetRadius(50);
    Place("E", {1700, 100, 100});
    Place("B", {600, 100, 100});
    // By cell, then in the order filed: the straddler where its first cell is read.
    expectListed({"A", "Straddler", "B", "E"});
    EXPECT_THAT(Listed({{1550, 90, 0}, {1800, 110, 200}}), testing::ElementsAre("Straddler", "E"));

    // A move within a cell keeps the order; a move out and back files the collider last.
    a->GetTransform().SetPosition({700, 100, 100});
    expectListed({"A", "Straddler", "B", "E"});
    a->GetTransform().SetPosition({2000, 100, 100});
    Listed(small);
    a->GetTransform().SetPosition({100, 100, 100});
    expectListed({"Straddler", "B", "A", "E"});
    // So too within one crowded cell.
    EXPECT_THAT(Listed({{0, 90, 0}, {1400, 110, 200}}), testing::ElementsAre("B", "A"));

    // One too wide for the fine cells is met all the same; an oversized one comes first.
    Place("Wide", {750, 100, 750})->SetRadius(600);
    Place("Oversized", {0, 100, 0})->SetRadius(50000);
    expectListed({"Oversized", "Straddler", "B", "A", "Wide", "E"});
}

/// The triggers that the trigger pass walks, as the grid lists them after a `Refresh`.
std::vector<std::string> TriggersListed() {
    ColliderGrid::Refresh();
    std::vector<std::string> names;
    for (const int slot : ColliderGrid::GetTriggerSlots())
        names.push_back(ColliderGrid::Get(slot).collider->GetObjectName());
    return names;
}

TEST(PhysicsQueries, ListTheTriggersInSlotOrderAsTheyTurnGoAndComeInFreedSlots) {
    const Ref<SphereCollider> a = Place("A", {0, 0, 0});
    const Ref<SphereCollider> t = Place("T", {100, 0, 0}, Layer::Default, true);
    Place("B", {200, 0, 0});
    const Ref<SphereCollider> u = Place("U", {300, 0, 0}, Layer::Default, true);
    EXPECT_THAT(TriggersListed(), testing::ElementsAre("T", "U"));

    t->SetTrigger(false);
    a->SetTrigger(true);
    EXPECT_THAT(TriggersListed(), testing::ElementsAre("A", "U"));

    // A trigger that goes leaves the list, and one that comes in a freed slot stands by that slot, not by when it
    // came: the pass meets the triggers in the order that a walk over every slot would.
    DestroyImmediate(Ref<GameObject>(&u->GetGameObject()));
    Place("V", {400, 0, 0}, Layer::Default, true);
    a->GetGameObject().SetActive(false);
    Place("W", {500, 0, 0}, Layer::Default, true);
    EXPECT_THAT(TriggersListed(), testing::ElementsAre("W", "V"));
}

TEST(PhysicsQueries, RayAgainstOneColliderGivesDistanceAndPoint) {
    const Ref<SphereCollider> sphere = Place("Sphere", {0, 0, 100});
    sphere->SetRadius(10);
    const Ref<BoxCollider> box = Place<BoxCollider>("Box", {0, 0, 100});
    box->SetSize({20, 20, 20});
    box->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    const Ref<CapsuleCollider> capsule = Place<CapsuleCollider>("Capsule", {0, 0, 100});
    capsule->SetRadius(5);
    capsule->SetHeight(40);
    capsule->SetDirection(Axis::Z);

    struct Case {
        Ref<Collider> collider;
        Ray ray;
        double maxDistance;
        std::optional<double> expected;
    };
    const Vec3 down = -Vec3::Up;
    const Case cases[] = {
        {sphere, {{0, 0, 0}, Vec3::Forward}, 1000, 90},
        {sphere, {{0, 0, 0}, Vec3::Forward}, 80, std::nullopt},
        {sphere, {{0, 0, 95}, Vec3::Forward}, 1000, std::nullopt},
        {sphere, {{0, 0, 0}, -Vec3::Forward}, 1000, std::nullopt},
        {box, {{0, 50, 105}, down}, 1000, 40},
        {box, {{0, 5, 105}, down}, 1000, std::nullopt},
        {capsule, {{0, 0, 0}, Vec3::Forward}, 1000, 80},
        {capsule, {{0, 30, 115}, down}, 1000, 25},
        {capsule, {{0, 30, 118}, down}, 1000, 30 - std::sqrt(25.0 - 9)},
        {capsule, {{0, 0, 110}, down}, 1000, std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<RaycastHit> hit = test.collider->Raycast(test.ray, test.maxDistance);
        SCOPED_TRACE(test.collider->GetObjectName() + " from " + testing::PrintToString(test.ray.origin));
        ASSERT_EQ(hit.has_value(), test.expected.has_value());
        if (!hit)
            continue;
        EXPECT_NEAR(hit->distance, *test.expected, 1e-9);
        EXPECT_THAT(hit->point, IsNear(test.ray.PointAt(*test.expected), 1e-9));
        EXPECT_EQ(hit->collider, test.collider);
    }

    sphere->SetEnabled(false);
    EXPECT_FALSE(sphere->Raycast({{0, 0, 0}, Vec3::Forward}, 1000));
}

TEST(PhysicsQueries, RayFindsTheNearestSolidAcrossSectors) {
    Place("Gate", {0, 0, 500}, Layer::Default, true)->SetRadius(50);
    Place("Hull", {0, 0, 20}, Layer::Default)->SetRadius(30);
    Place("Station", {0, 0, 12 * SectorSpacing}, Stations)->SetRadius(200);
    Place("Wreck", {0, 0, 40 * SectorSpacing}, Layer::Default)->SetRadius(200);

    const Ray ray{{0, 0, 0}, Vec3::Forward};
    // The ray starts inside the hull, so it passes through it and the gate, and goes on to the next sector.
    const std::optional<RaycastHit> hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetObjectName(), "Station");
    EXPECT_NEAR(hit->distance, 12 * SectorSpacing - 200, 1e-6);
    EXPECT_THAT(hit->normal, IsNear(-Vec3::Forward, 1e-9));

    EXPECT_EQ(Physics::Raycast(ray, Physics::Unlimited, LayerMask::Of(Layer::Default))->collider->GetObjectName(),
              "Wreck");
    EXPECT_FALSE(Physics::Raycast(ray, 10000));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, -Vec3::Forward}));
}

TEST(PhysicsQueries, BearRegionsWithoutEnd) {
    Place("Near", {0, 0, 0});
    Place("Far", {0, 0, 40 * SectorSpacing});

    // A position gone to NaN or infinity, say through a division by a zero frame time, finds nothing and hangs nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_THAT(NamesNear({nan, 0, 0}, 1500), testing::IsEmpty());
    EXPECT_THAT(NamesNear({0, 0, infinity}, 1500), testing::IsEmpty());
    EXPECT_THAT(NamesNear({}, nan), testing::IsEmpty());
    EXPECT_THAT(NamesNear({}, infinity), testing::ElementsAre("Far", "Near"));
    EXPECT_THAT(NamesNear({}, 1e12), testing::ElementsAre("Far", "Near"));
}

} // namespace
} // namespace gatewake
