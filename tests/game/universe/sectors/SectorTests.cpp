/*
 * Exercises sectors on their own, without an engine: the moves of objects between them, their unit
 * lists, their links and jump counts, and their layout on a grid. Two small scene objects make
 * hidden behaviour visible, one by recording each change of sector and the other by counting its
 * update turns. The link helpers hang a gate under one sector and register it there as a one-way
 * neighbour, and the jump counts follow those links. Ids are given by hand, since no engine is
 * there to hand them out.
 */
#include "support/TestSupport.h"

#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/SceneObject.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorPositioner.h"
#include "platform/scene/Resting.h"

#include <stdexcept>
#include <vector>

namespace gatewake {

namespace {

/// Records what its base reports of a change of sector.
class RecordingSceneObject : public SceneObject {
public:
    // Holds the sector left at each change, with null where the object had none before.
    std::vector<Sector*> OldSectors;

protected:
    void OnSectorChanged(Sector* oldSector) override { OldSectors.push_back(oldSector); }
};

/// Rests in the update walk while it is outside the active sector, as units and groups do, and counts its turns.
class RestingSceneObject : public SceneObject {
public:
    int Turns = 0;

protected:
    // A resting object gets no more turns, so it cannot notice by itself that its sector became
    // active. It relies on SetIsInActiveScene to wake it.
    void Update() override {
        if (IsInActiveScene())
            ++Turns;
        else
            RestInHook(*this, FrameHook::Update);
    }
};

// Without an engine a sector initialised with no id would keep -1 and not be valid, so the caller
// has to give one.
Ref<Sector> MakeSector(const std::string& name, int id) {
    const Ref<Sector> sector = GameObject::Create(name)->AddComponent<Sector>();
    sector->Name = name;
    sector->UniqueId = id;
    sector->Init();
    return sector;
}

/// A gate in `from` that links it one way to `to`.
Ref<JumpGate> Link(Sector& from, Sector& to) {
    const Ref<JumpGate> gate = GameObject::Create("Gate", from.GetGameObject())->AddComponent<JumpGate>();
    from.AddNeighbor(&to, gate.Get());
    return gate;
}

void LinkBothWays(Sector& a, Sector& b) {
    Link(a, b);
    Link(b, a);
}

TEST(SceneObjectSector, SettingTheSameSectorAgainDoesNothingAndNoneMovesTheObjectToTheRoot) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1);
    const Ref<RecordingSceneObject> object = GameObject::Create("Probe")->AddComponent<RecordingSceneObject>();
    object->GetTransform().SetPosition({5, 0, 7});

    object->SetSector(alpha.Get());
    // The repeated call must not report a change, so the log holds a single null for the move from
    // no sector into Alpha.
    object->SetSector(alpha.Get());
    EXPECT_EQ(object->GetGameObject().GetParent(), &alpha->GetGameObject());
    EXPECT_THAT(object->OldSectors, testing::ElementsAre(nullptr));

    // The flag is set first so that the test can see it cleared when the object leaves its sector.
    // The object keeps its position while it moves back to the root.
    object->SetIsInActiveScene(true);
    object->SetSector(nullptr);
    EXPECT_EQ(object->GetGameObject().GetParent(), nullptr);
    EXPECT_FALSE(object->IsInActiveScene());
    EXPECT_THAT(object->OldSectors, testing::ElementsAre(nullptr, alpha.Get()));
    EXPECT_THAT(object->GetTransform().GetPosition(), IsNear(Vec3(5, 0, 7), 1e-9));
}

TEST(SceneObjectSector, BeingToldItIsInTheActiveSectorWakesAnObjectThatRests) {
    const Ref<RestingSceneObject> object = GameObject::Create("Probe")->AddComponent<RestingSceneObject>();
    // These frames give the object the turn in which it finds itself outside the active sector and
    // goes to rest.
    RunFrames(2);
    ASSERT_TRUE(IsRestingInHook(*object, FrameHook::Update));

    object->SetIsInActiveScene(true);
    EXPECT_FALSE(IsRestingInHook(*object, FrameHook::Update));
    RunFrames(1);
    EXPECT_EQ(object->Turns, 1);

    // Told it is elsewhere, it rests again at its next turn.
    object->SetIsInActiveScene(false);
    RunFrames(2);
    EXPECT_TRUE(IsRestingInHook(*object, FrameHook::Update));
    EXPECT_EQ(object->Turns, 1);
}

TEST(SectorUnitLists, InitMakesAnEmptyListForEveryUnitTypeAndASecondInitEmptiesThem) {
    const Ref<Sector> sector = GameObject::Create("Alpha")->AddComponent<Sector>();
    // Before Init there is no list to return, and the count is 0 instead of a failure.
    EXPECT_EQ(sector->GetUnitsByType(UnitType::Ship), nullptr);
    EXPECT_EQ(sector->GetCountOfUnitType(UnitType::Ship), 0);

    sector->Init();
    // Even None and Any get a list of their own, so after Init a caller gets a list for these
    // types even if it is empty.
    for (UnitType type : {UnitType::None, UnitType::Ship, UnitType::Station, UnitType::AsteroidCluster, UnitType::Any})
        ASSERT_NE(sector->GetUnitsByType(type), nullptr) << EnumName(type);
    // Having its lists does not make a sector valid. It still has no id, and a second Init does
    // not give it one either.
    EXPECT_FALSE(sector->IsValid());
    sector->Init();
    EXPECT_EQ(sector->GetCountOfUnitType(UnitType::Station), 0);
    EXPECT_EQ(sector->UniqueId, -1);
}

TEST(SectorNeighbors, ALinkOfTheSamePairIsReplacedAndOnlyThatPairIsRemoved) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1);
    const Ref<Sector> beta = MakeSector("Beta", 2);
    const Ref<JumpGate> first = Link(*alpha, *beta);
    const Ref<JumpGate> second = Link(*alpha, *beta);
    // A link is the pair of sector and gate, so two gates to Beta are two links. Adding the first
    // pair again removes its old entry and appends a new one, which turns the order into second,
    // first.
    alpha->AddNeighbor(beta.Get(), first.Get());

    ASSERT_EQ(alpha->GetNeighbors().size(), 2u);
    EXPECT_EQ(alpha->GetNeighbors()[0].ConnectingGate, second);
    EXPECT_EQ(alpha->GetNeighbors()[1].ConnectingGate, first);
    // With several gates to the same sector, the earliest entry in the list is returned.
    EXPECT_EQ(alpha->GetConnectingGate(*beta), second);
    EXPECT_EQ(alpha->GetConnectingGate(*alpha), nullptr);

    // Sector and gate must both match. The gate is linked, but to Beta and not to Alpha, so
    // nothing is removed.
    EXPECT_FALSE(alpha->RemoveNeighbor(*alpha, *first));
    EXPECT_TRUE(alpha->RemoveNeighbor(*beta, *second));
    EXPECT_EQ(alpha->GetConnectingGate(*beta), first);
}

TEST(SectorNeighbors, AMissingSectorOrGateIsRefusedAndLeavesTheLinksAsTheyWere) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1);
    const Ref<Sector> beta = MakeSector("Beta", 2);
    const Ref<JumpGate> gate = Link(*alpha, *beta);

    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW checks only the type, so the inner handler looks at the text and
                // then throws again. Without that second throw the outer check would see no
                // exception.
                alpha->AddNeighbor(nullptr, gate.Get());
            } catch (const std::invalid_argument& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("'scene'"));
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(alpha->AddNeighbor(beta.Get(), nullptr), std::invalid_argument);
    EXPECT_EQ(alpha->GetNeighbors().size(), 1u);
}

TEST(SectorJumpDistance, CountsTheFewestJumpsAndGivesMinusOneAcrossAGap) {
    // A - B - C - D, with a shortcut A - D, and E on its own.
    const Ref<Sector> a = MakeSector("A", 1);
    const Ref<Sector> b = MakeSector("B", 2);
    const Ref<Sector> c = MakeSector("C", 3);
    const Ref<Sector> d = MakeSector("D", 4);
    const Ref<Sector> e = MakeSector("E", 5);
    LinkBothWays(*a, *b);
    LinkBothWays(*b, *c);
    LinkBothWays(*c, *d);

    EXPECT_EQ(a->CalculateSceneJumpDistance(*a), 0);
    // Before the shortcut the way to C passes B and takes 2 jumps, and D lies one further. E has
    // no links, which gives -1.
    EXPECT_EQ(a->CalculateSceneJumpDistance(*c), 2);
    EXPECT_EQ(a->CalculateSceneJumpDistance(*d), 3);
    EXPECT_EQ(a->CalculateSceneJumpDistance(*e), -1);

    // The shortcut cuts A to D from 3 jumps to 1. B to D remains 2, now by way of A as well as C.
    LinkBothWays(*a, *d);
    EXPECT_EQ(a->CalculateSceneJumpDistance(*d), 1);
    EXPECT_EQ(b->CalculateSceneJumpDistance(*d), 2);
    // Links are one-way: the way back needs its own gate.
    Link(*e, *a);
    // E reaches C in 3 jumps, through A and then either B or D. The other way gives -1, because no
    // gate leads to E.
    EXPECT_EQ(e->CalculateSceneJumpDistance(*c), 3);
    EXPECT_EQ(c->CalculateSceneJumpDistance(*e), -1);
}

// Outside a running game, as in the tools and while a world is built, a sector still counts its jumps and lays out
// its gates.
TEST(SectorWithoutAnEngine, CountsItsJumpsAndPlacesItsGatesAtTheDefaultDistance) {
    const Ref<Sector> a = MakeSector("A", 1);
    const Ref<Sector> b = MakeSector("B", 2);
    a->GateDistanceMultiplier = 0.5f;
    b->MapPosition = {1, 0, 0};
    const Ref<JumpGate> toB = Link(*a, *b);
    const Ref<JumpGate> toA = Link(*b, *a);
    // The gate to B needs its counterpart, and FindScene lets each gate find the sector it hangs
    // under, before the gate can be placed.
    toB->TargetGate = toA;
    toB->FindScene();
    toA->FindScene();

    EXPECT_EQ(a->GetJumpDistanceTo(*b), 1);
    // With no world to ask, the default distance of 3000 applies, and the multiplier of 0.5 halves
    // it.
    EXPECT_EQ(a->GetActualGateDistance(), 1500);
    // B lies in the positive x direction on the map, so A's gate goes 1500 along x.
    toB->AutoTransformGate(true, true);
    EXPECT_THAT(toB->GetTransform().GetLocalPosition(), IsNear(Vec3(1500, 0, 0), 1e-3));
}

TEST(SectorPositioner, FillsASquareGridCentredOnTheOriginRowByRowByAscendingId) {
    UniverseBoundsSettings bounds;
    bounds.SectorSize = 1000;
    std::vector<Ref<Sector>> sectors;
    // The ids are deliberately out of order, to show that the grid is filled by id and not by
    // place in the vector.
    for (int id : {105, 101, 103, 102, 104})
        sectors.push_back(MakeSector("S" + std::to_string(id), id));
    // Belongs to sector 105. The positioner moves transforms and must leave map positions alone.
    sectors[0]->MapPosition = {9, 9, 9};

    SectorPositioner::PositionSectors(sectors, bounds);

    const auto positionOf = [&](int id) {
        for (const Ref<Sector>& sector : sectors)
            if (sector->UniqueId == id)
                return sector->GetTransform().GetPosition();
        // This point is no place on the grid, so an id that is not found fails the comparison.
        return Vec3(-1, -1, -1);
    };
    // Five sectors need a grid three wide. At 1000 a cell it spans -1500 to 1500, and each sector
    // sits at the lower corner of its cell. Ids 101 to 103 fill the first row, and 104 starts the
    // next at z = -500.
    EXPECT_THAT(positionOf(101), IsNear(Vec3(-1500, 0, -1500), 1e-6));
    EXPECT_THAT(positionOf(102), IsNear(Vec3(-500, 0, -1500), 1e-6));
    EXPECT_THAT(positionOf(103), IsNear(Vec3(500, 0, -1500), 1e-6));
    EXPECT_THAT(positionOf(104), IsNear(Vec3(-1500, 0, -500), 1e-6));
    EXPECT_THAT(positionOf(105), IsNear(Vec3(-500, 0, -500), 1e-6));
    EXPECT_THAT(sectors[0]->MapPosition, IsNear(Vec3(9, 9, 9), 1e-9));
}

TEST(SectorText, NamesItsObjectAndWritesItselfForTheLog) {
    const Ref<Sector> sector = MakeSector("Alpha", 100004);
    EXPECT_EQ(sector->ToString(), "[Sector \"Alpha\" ID:100004]");
    // MakeSector named the object plainly "Alpha". This call replaces that with a name that also
    // contains the id.
    sector->AutoNameGameObject();
    EXPECT_EQ(sector->GetGameObject().GetName(), "Scene_100004_Alpha");
}

} // namespace

} // namespace gatewake
