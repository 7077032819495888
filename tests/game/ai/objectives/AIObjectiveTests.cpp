/*
 * Checks the definition side of objectives: ids and registration, creation of the running form,
 * the type, description and offensive flag of many kinds, and the nearest-node search of patrols.
 * Binding a definition to an engine assigns and registers its id, so the id tests create
 * definitions first and then call SetEngine in a chosen order. The patrol tests list their own
 * nodes over three sectors, one of which is not connected to the others.
 */
#include "game/ai/objectives/DefinitionWorld.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIActiveWaitObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/combat/AttackGroupObjective.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/ai/objectives/definitions/combat/AutonomousBountyHunterObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolPathObjective.h"
#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"
#include "game/ai/objectives/definitions/economy/RepairAtNearestStationObjective.h"
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/ai/objectives/definitions/movement/AutonomousRoamLocationsObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToNearestFriendlyStationObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"
#include "game/ai/objectives/definitions/movement/WaitObjective.h"
#include "game/ai/patrols/IPatrolPathNode.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"

#include <functional>
#include <memory>

namespace gatewake {
namespace {

using ObjectiveDefinitionTest = DefinitionWorld;

TEST_F(ObjectiveDefinitionTest, FreshIdsCountFromTheFirstAndStepOverTakenOnes) {
    const Ref<AIObjective> first = makeDefinition<WaitObjective>();
    const Ref<AIObjective> second = makeDefinition<WaitObjective>();
    const Ref<AIObjective> placed = makeDefinition<WaitObjective>();
    // Claims the third id of the generated range by hand before any definition is bound.
    placed->UniqueId = AIObjective::FirstGeneratedId + 2;
    const Ref<AIObjective> fourth = makeDefinition<WaitObjective>();

    // The order matters: the first two take offsets 0 and 1, placed registers its own offset 2,
    // and fourth then finds 2 taken and gets 3. Counting alone would have handed out 2 a second
    // time.
    first->SetEngine(engine.Get());
    second->SetEngine(engine.Get());
    placed->SetEngine(engine.Get());
    fourth->SetEngine(engine.Get());

    EXPECT_EQ(first->UniqueId, AIObjective::FirstGeneratedId);
    EXPECT_EQ(second->UniqueId, AIObjective::FirstGeneratedId + 1);
    EXPECT_EQ(placed->UniqueId, AIObjective::FirstGeneratedId + 2);
    EXPECT_EQ(fourth->UniqueId, AIObjective::FirstGeneratedId + 3);
    EXPECT_EQ(engine->GetAIObjectiveById(AIObjective::FirstGeneratedId + 2), placed);
}

TEST_F(ObjectiveDefinitionTest, BindingTwiceRegistersOnceAndLeavingDeregisters) {
    const Ref<AIObjective> objective = makeDefinition<WaitObjective>();
    objective->SetEngine(engine.Get());
    const int id = objective->UniqueId;
    // Binding to the same engine again must neither draw a new id nor treat the objective as a
    // duplicate of itself.
    objective->SetEngine(engine.Get());
    EXPECT_EQ(objective->UniqueId, id);
    EXPECT_EQ(engine->GetAIObjectiveById(id), objective);

    // Binding to null is how a definition leaves the engine; its id can no longer be looked up
    // afterwards.
    objective->SetEngine(nullptr);
    EXPECT_FALSE(engine->GetAIObjectiveById(id));
    EXPECT_FALSE(objective->GetEngine());
}

TEST_F(ObjectiveDefinitionTest, ADuplicateIdKeepsTheFirstOwner) {
    const Ref<AIObjective> owner = makeDefinition<WaitObjective>();
    owner->UniqueId = 100005;
    owner->SetEngine(engine.Get());
    const Ref<AIObjective> copy = makeDefinition<WaitObjective>();
    copy->UniqueId = 100005;
    // Reported only with verbose logging on; the first owner stays in every build.
    const ExpectedError duplicate("AIObjective has non-unique id: 100005", LogWrapper::LogMsgs());
    // The second claimant does not replace the first, so a lookup of 100005 still leads to owner.
    copy->SetEngine(engine.Get());
    EXPECT_EQ(engine->GetAIObjectiveById(100005), owner);
}

TEST_F(ObjectiveDefinitionTest, TheBaseDefinitionMakesNoRunningForm) {
    const Ref<AIObjective> objective = makeDefinition<AIObjective>();
    // Declared before the call so that it is in place when the error is reported.
    const ExpectedError error("did not return an active objective");
    EXPECT_FALSE(objective->CreateActiveObject());
    // The failed creation leaves no running component behind on the object.
    EXPECT_FALSE(objective->GetComponent<AIActiveObjective>());
}

TEST_F(ObjectiveDefinitionTest, AKindMakesItsRunningFormOnItsOwnObject) {
    const Ref<AIObjective> wait = makeDefinition<WaitObjective>();
    const Ref<AIActiveObjective> running = wait->CreateActiveObject();
    ASSERT_TRUE(running.As<AIActiveWaitObjective>());
    // The running form is a component beside its definition and not an object of its own, and it
    // points back to that definition.
    EXPECT_EQ(&running->GetGameObject(), &wait->GetGameObject());
    EXPECT_EQ(running->GetObjectiveData(), wait);
}

// One row of the table below: a factory and the answers expected from what it makes.
struct KindCase {
    std::function<Ref<AIObjective>(DefinitionWorld&)> make;
    AIObjectiveType type;
    std::string description;
    bool offensive;
};

class ObjectiveKindTest : public DefinitionWorld {
public:
    Ref<AIObjective> make(const KindCase& kind) { return kind.make(*this); }
};

// Makes a bare definition with no engine and no target. The world parameter is unused but gives
// the function the signature that KindCase::make stores.
template <class T>
Ref<AIObjective> plain(DefinitionWorld& /*world*/) {
    return GameObject::Create("Objective")->AddComponent<T>();
}

TEST_F(ObjectiveKindTest, KindsReportTheirTypeDescriptionAndName) {
    // No targets are set, so kinds that name one answer with [Unknown] in brackets. The two
    // autonomous kinds that report a plain Unknown do so as their whole description.
    const std::vector<KindCase> cases = {
        {plain<AttackGroupObjective>, AIObjectiveType::AttackGroup, "Attack fleet", true},
        {plain<AttackTargetObjective>, AIObjectiveType::AttackTarget, "Attack [Unknown]", true},
        {plain<AutonomousBountyHunterObjective>, AIObjectiveType::AutonomousBountyHunterObjective, "Unknown", false},
        {plain<AutonomousRoamLocationsObjective>, AIObjectiveType::AutonomousRoamLocationsObjective, "Unknown", false},
        {plain<AutonomousTradeObjective>, AIObjectiveType::AutonomousTrade, "Trade", false},
        {plain<ScavengeObjective>, AIObjectiveType::Scavenge, "Scavenge", false},
        {plain<DockObjective>, AIObjectiveType::Dock, "Dock", false},
        {plain<ManualRepairGroupObjective>, AIObjectiveType::ManualRepairGroup, "Repair", false},
        {plain<RepairAtNearestStationObjective>, AIObjectiveType::RepairAtNearest, "Repair", false},
        {plain<MoveToNearestFriendlyStationObjective>, AIObjectiveType::MoveToNearestFriendlyStation, "Move", false},
        {plain<MoveToObjective>, AIObjectiveType::MoveTo, "Move to [Unknown]", false},
        {plain<ProtectObjective>, AIObjectiveType::Protect, "Protect [Unknown]", false},
        {plain<PatrolObjective>, AIObjectiveType::Patrol, "Patrol", true},
        {plain<PatrolPathObjective>, AIObjectiveType::PatrolPath, "Patrolling", true},
        {plain<ReturnToBaseObjective>, AIObjectiveType::RTB, "Return to base", false},
        {plain<SellCargoObjective>, AIObjectiveType::SellCargo, "Sell cargo", false},
    };
    for (const KindCase& kind : cases) {
        const Ref<AIObjective> objective = make(kind);
        // Labels a failure with its row. The label is not unique, as Repair and Unknown each occur
        // twice, so the reported type may be needed to tell the rows apart.
        SCOPED_TRACE(kind.description);
        EXPECT_EQ(objective->GetObjectiveType(), kind.type);
        EXPECT_EQ(objective->GetDescription(), kind.description);
        EXPECT_EQ(objective->IsOffensive(), kind.offensive);
    }
    const Ref<AIObjective> rtb = plain<ReturnToBaseObjective>(*this);
    // The object name is the short RTB and not the description, Return to base.
    rtb->AutoNameObject();
    EXPECT_EQ(rtb->GetObjectName(), "RTB");
}

TEST_F(ObjectiveDefinitionTest, DescriptionsNameTheirTargets) {
    const Ref<Sector> alpha = makeSector("Alpha", 1);
    const Ref<UnitClass> stationClass = GameObject::Create("Class", root)->AddComponent<UnitClass>();
    stationClass->unitType = UnitType::Station;
    const Ref<Unit> station = GameObject::Create("Depot", alpha->GetGameObject())->AddComponent<Unit>();
    station->UnitName = "Depot Nine";
    station->SetUnitClass(stationClass.Get());
    station->SetSector(alpha.Get());
    const std::string stationName = UnitExtensions::GetFriendlyName(*station, false);
    // Pins the helper's result to a literal, so the expectations below, which are built from
    // stationName, cannot all agree on a wrong name.
    ASSERT_EQ(stationName, "Depot Nine");

    const Ref<DockObjective> dock = makeDefinition<DockObjective>();
    dock->TargetDock = station;
    EXPECT_EQ(dock->GetDescription(), "Dock at [" + stationName + "] in Alpha");

    const Ref<MoveToObjective> move = makeDefinition<MoveToObjective>();
    move->Target = std::make_shared<SceneTarget>();
    // With only a sector set, the sector's name fills the brackets.
    move->Target->sector = alpha;
    EXPECT_EQ(move->GetDescription(), "Move to [Alpha]");
    // Once a unit is set, it takes the brackets and the sector moves to the end of the text.
    move->Target->TargetUnit = station;
    EXPECT_EQ(move->GetDescription(), "Move to [" + stationName + "] in Alpha");

    const Ref<ProtectObjective> protect = makeDefinition<ProtectObjective>();
    // Both objectives now share one SceneTarget. The sector is still set in it, yet the protect
    // description leaves it out.
    protect->Target = move->Target;
    EXPECT_EQ(protect->GetDescription(), "Protect [" + stationName + "]");

    const Ref<AttackTargetObjective> attack = makeDefinition<AttackTargetObjective>();
    // This kind holds the unit directly instead of through a SceneTarget, and its text has no
    // sector either.
    attack->TargetUnit = station;
    EXPECT_EQ(attack->GetDescription(), "Attack [" + stationName + "]");
}

TEST_F(ObjectiveDefinitionTest, ASaleOfOneCargoNamesIt) {
    const Ref<CargoClass> ore = GameObject::Create("Ore", root)->AddComponent<CargoClass>();
    ore->ClassName = "Iron Ore";
    const Ref<CargoClass> gas = GameObject::Create("Gas", root)->AddComponent<CargoClass>();
    gas->ClassName = "Gas";
    const Ref<SellCargoObjective> sale = makeDefinition<SellCargoObjective>();
    // The getter gives access to the definition's own list, so pushing to it changes what the
    // description sees.
    sale->GetSellCargoClasses().push_back(ore);
    EXPECT_EQ(sale->GetDescription(), "Sell Iron Ore");
    // A name appears only for exactly one cargo class. Two give the general text, and so does the
    // empty list in the table of kinds.
    sale->GetSellCargoClasses().push_back(gas);
    EXPECT_EQ(sale->GetDescription(), "Sell cargo");
}

/// A place in a sector, held by value.
class StandInNode : public IPatrolPathNode {
public:
    // The parameters hide the fields of the same names inside the initialisers, so
    // position(position) copies the argument into the field and &sector is the address of the
    // argument.
    StandInNode(Sector& sector, const Vec3& position) : position(position), sector(&sector) {}

    Vec3 GetPosition() const override { return position; }
    void SetPosition(const Vec3& value) override { position = value; }
    Ref<Sector> GetSector() const override { return sector; }

private:
    Vec3 position;
    Ref<Sector> sector;
};

/// A patrol over nodes that the test lists.
class StandInPatrol : public PatrolObjectiveBase {
public:
    // Held by value, so adding a node can move the others in memory. A pointer from GetNodeAtIndex
    // is good only until the list changes.
    std::vector<StandInNode> Nodes;

    bool IsPathALoop() const override { return false; }
    int GetNodeCount() const override { return static_cast<int>(Nodes.size()); }
    const IPatrolPathNode* GetNodeAtIndex(int index) const override {
        // The index is checked before the cast, because a negative one such as -1 would turn into
        // a huge unsigned value.
        return IsValidIndex(index) ? &Nodes[static_cast<std::size_t>(index)] : nullptr;
    }
};

class PatrolNodeTest : public DefinitionWorld {
protected:
    void SetUp() override {
        DefinitionWorld::SetUp();
        home = makeSector("Home", 1);
        next = makeSector("Next", 2);
        island = makeSector("Island", 3);
        // Only home and next are joined; island has no connection and cannot be reached from
        // either.
        join(*home, *next);
        patrol = makeDefinition<StandInPatrol>();
    }

    void addNode(Sector& sector, const Vec3& position) { patrol->Nodes.emplace_back(sector, position); }

    Ref<Sector> home;
    Ref<Sector> next;
    Ref<Sector> island;
    Ref<StandInPatrol> patrol;
};

TEST_F(PatrolNodeTest, AJumpOutweighsDistanceAndATieKeepsTheLowerIndex) {
    // An empty patrol gives -1, whatever the starting place.
    EXPECT_EQ(patrol->FindNearestNodeIndex(*home, {}), -1);
    addNode(*next, {10, 0, 0});
    addNode(*home, {9000, 0, 0});
    addNode(*home, {-9000, 0, 0});
    // From home, node 0 is only 10 from the origin of its sector but costs a jump, so the nodes
    // 9000 away in home win. Those two are equally far, and the lower index, 1, is kept.
    EXPECT_EQ(patrol->FindNearestNodeIndex(*home, {}), 1);
    // Starting in next, node 0 needs no jump, so the answer changes with the sector although the
    // position is the same.
    EXPECT_EQ(patrol->FindNearestNodeIndex(*next, {}), 0);
}

TEST_F(PatrolNodeTest, AnUnreachableNodeRanksLast) {
    addNode(*island, {1, 0, 0});
    addNode(*next, {9000, 0, 0});
    // The island node has the smaller distance, 1 against 9000, but no route leads there, so the
    // node one jump away wins.
    EXPECT_EQ(patrol->FindNearestNodeIndex(*home, {}), 1);
    patrol->Nodes.pop_back();
    // With nothing better left, the unreachable node is still returned. A result other than -1
    // therefore does not promise that the node can be reached.
    EXPECT_EQ(patrol->FindNearestNodeIndex(*home, {}), 0);
}

TEST_F(PatrolNodeTest, APatrolWithoutItsPathHasNoNodes) {
    // No path is assigned, so each query has to give its empty answer (no nodes, no loop, a null
    // node, index -1) without reading a path.
    const Ref<PatrolPathObjective> pathPatrol = makeDefinition<PatrolPathObjective>();
    EXPECT_EQ(pathPatrol->GetNodeCount(), 0);
    EXPECT_FALSE(pathPatrol->IsPathALoop());
    EXPECT_FALSE(pathPatrol->IsValidIndex(0));
    EXPECT_EQ(pathPatrol->GetNodeAtIndex(0), nullptr);
    EXPECT_EQ(pathPatrol->FindNearestNodeIndex(*home, {}), -1);
}

} // namespace
} // namespace gatewake
