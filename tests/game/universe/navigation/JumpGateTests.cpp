/*
 * Gates are placed in sectors and paired, and the resulting neighbour links, names and positions
 * are checked. A gate's target is either its paired gate's sector or a manually set one, which
 * takes precedence. Changing TargetGate has no effect on links until OnTargetGateChanged runs,
 * whereas SetManualTargetScene updates a paired gate's link itself. A gate needs to know its own
 * sector first, which is why the helpers build the sector, then the gate below it, then the pair.
 */
#include "support/TestSupport.h"

#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"

#include <stdexcept>

namespace gatewake {

namespace {

// The fields are filled in before Init. Without a map position, sectors share the same point on
// the map, which matters only where gates are placed by direction.
Ref<Sector> MakeSector(const std::string& name, int id, const Vec3& mapPosition = {}) {
    const Ref<Sector> sector = GameObject::Create(name)->AddComponent<Sector>();
    sector->Name = name;
    sector->UniqueId = id;
    sector->MapPosition = mapPosition;
    sector->Init();
    return sector;
}

Ref<JumpGate> MakeGate(Sector& sector) {
    const Ref<JumpGate> gate = GameObject::Create("Gate", sector.GetGameObject())->AddComponent<JumpGate>();
    // Looks up the gate's own sector, so the gate must already be a child of the sector's object.
    gate->FindScene();
    return gate;
}

/// Each side of a pair links only its own sector.
void Pair(JumpGate& a, JumpGate& b) {
    // Both targets are set before either gate is notified, because a gate whose target does not
    // point back reports an error.
    a.TargetGate = b;
    b.TargetGate = a;
    a.OnTargetGateChanged();
    b.OnTargetGateChanged();
}

std::vector<Ref<Sector>> LinkedSectors(const Sector& sector) {
    std::vector<Ref<Sector>> linked;
    for (const SceneNeighbor& link : sector.GetNeighbors())
        linked.push_back(link.sector);
    return linked;
}

TEST(JumpGateLinks, APairLinksBothSectorsAndMovingTheTargetMovesTheLink) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1);
    const Ref<Sector> beta = MakeSector("Beta", 2);
    const Ref<Sector> gamma = MakeSector("Gamma", 3);
    const Ref<JumpGate> inAlpha = MakeGate(*alpha);
    const Ref<JumpGate> inBeta = MakeGate(*beta);
    const Ref<JumpGate> inGamma = MakeGate(*gamma);

    Pair(*inAlpha, *inBeta);
    EXPECT_THAT(LinkedSectors(*alpha), testing::ElementsAre(beta));
    EXPECT_THAT(LinkedSectors(*beta), testing::ElementsAre(alpha));
    EXPECT_EQ(inAlpha->GetActualTargetSector(), beta);

    // Pair touches only the two gates it is given. Beta's gate is therefore cleared and notified
    // by hand, or beta would keep its link to alpha.
    inBeta->TargetGate = nullptr;
    inBeta->OnTargetGateChanged();
    Pair(*inAlpha, *inGamma);
    EXPECT_THAT(LinkedSectors(*alpha), testing::ElementsAre(gamma));
    EXPECT_THAT(LinkedSectors(*beta), testing::IsEmpty());
    EXPECT_THAT(LinkedSectors(*gamma), testing::ElementsAre(alpha));
}

TEST(JumpGateLinks, AManualSectorOverridesThePairAndClearingItRestoresThePairsSector) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1);
    const Ref<Sector> beta = MakeSector("Beta", 2);
    const Ref<Sector> gamma = MakeSector("Gamma", 3);
    const Ref<JumpGate> inAlpha = MakeGate(*alpha);
    const Ref<JumpGate> inBeta = MakeGate(*beta);
    Pair(*inAlpha, *inBeta);

    inAlpha->SetManualTargetScene(gamma.Get());
    EXPECT_EQ(inAlpha->GetActualTargetSector(), gamma);
    // The manual sector replaces the link to beta instead of adding a second one.
    EXPECT_THAT(LinkedSectors(*alpha), testing::ElementsAre(gamma));

    inAlpha->SetManualTargetScene(nullptr);
    EXPECT_EQ(inAlpha->GetActualTargetSector(), beta);
    EXPECT_THAT(LinkedSectors(*alpha), testing::ElementsAre(beta));
}

TEST(JumpGateLinks, AnUnpairedGateLeadsToItsManualSectorWithoutLinking) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1);
    const Ref<Sector> beta = MakeSector("Beta", 2);
    const Ref<JumpGate> gate = MakeGate(*alpha);
    gate->ManualTargetPosition = {1, 2, 3};

    gate->SetManualTargetScene(beta.Get());
    EXPECT_EQ(gate->GetActualTargetSector(), beta);
    // Without a paired gate the manual sector is a destination only; alpha gains no neighbour.
    EXPECT_THAT(LinkedSectors(*alpha), testing::IsEmpty());
    // The manual position is returned unchanged, and the distance of 50 does not shift it.
    EXPECT_THAT(gate->GetSafeTargetPosition(50.0f), IsNear(Vec3(1, 2, 3), 1e-9));
    EXPECT_THAT(gate->GetTargetPosition(), IsNear(Vec3(1, 2, 3), 1e-9));
}

TEST(JumpGateLinks, APairedUnstableGateRefusesATargetAfterDroppingItsOldLink) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1);
    const Ref<Sector> beta = MakeSector("Beta", 2);
    const Ref<Sector> gamma = MakeSector("Gamma", 3);
    const Ref<JumpGate> inAlpha = MakeGate(*alpha);
    const Ref<JumpGate> inBeta = MakeGate(*beta);
    Pair(*inAlpha, *inBeta);

    inAlpha->IsUnstable = true;
    // The old link is removed before the exception is thrown, so a caller that catches it finds
    // alpha without its link to beta.
    EXPECT_THROW(inAlpha->SetManualTargetScene(gamma.Get()), std::runtime_error);
    EXPECT_THAT(LinkedSectors(*alpha), testing::IsEmpty());
}

TEST(JumpGateLinks, ABrokenPairingIsReportedAndLeftAsItIs) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1);
    const Ref<Sector> beta = MakeSector("Beta", 2);
    const Ref<JumpGate> inAlpha = MakeGate(*alpha);
    const Ref<JumpGate> inBeta = MakeGate(*beta);
    const Ref<JumpGate> other = MakeGate(*beta);
    // Alpha's gate points to beta's gate, which points to a third one. The mismatch is only
    // reported: the target stays set and alpha is still linked to beta.
    inBeta->TargetGate = other;
    inAlpha->TargetGate = inBeta;
    {
        const ExpectedError error("My Target gate does not point back to me");
        inAlpha->OnTargetGateChanged();
    }
    EXPECT_EQ(inAlpha->TargetGate, inBeta);
    EXPECT_THAT(LinkedSectors(*alpha), testing::ElementsAre(beta));

    other->TargetGate = other;
    const ExpectedError error("My Target gate is myself!");
    other->ValidateTargetGate();
}

TEST(JumpGateNames, NamesTheObjectByBothSectorsAndTellsThePlayerWhereItLeads) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1);
    const Ref<Sector> beta = MakeSector("Beta", 2);
    const Ref<JumpGate> inAlpha = MakeGate(*alpha);
    const Ref<JumpGate> inBeta = MakeGate(*beta);
    EXPECT_EQ(inAlpha->GetFriendlyName(false), "Wormhole");

    Pair(*inAlpha, *inBeta);
    inAlpha->AutoNameGameObject();
    EXPECT_EQ(inAlpha->GetGameObject().GetName(), "gate_Alpha_to_Beta");
    // True gives the destination alone, false puts the kind of gate in front of it.
    EXPECT_EQ(inAlpha->GetFriendlyName(true), "Beta");
    EXPECT_EQ(inAlpha->GetFriendlyName(false), "Wormhole to Beta");

    // This gate has no sector above it, so its own side of the name becomes NULL, while the target
    // side still comes from the paired gate.
    const Ref<JumpGate> loose = GameObject::Create("Loose")->AddComponent<JumpGate>();
    loose->TargetGate = inBeta;
    loose->AutoNameGameObject();
    EXPECT_EQ(loose->GetGameObject().GetName(), "gate_NULL_to_Beta");

    const Ref<JumpGate> unstable = MakeGate(*alpha);
    unstable->IsUnstable = true;
    unstable->AutoNameGameObject();
    EXPECT_EQ(unstable->GetGameObject().GetName(), "gate_Alpha_to_Unstable");
    EXPECT_EQ(unstable->GetFriendlyName(true), "Unstable Wormhole");
}

TEST(JumpGatePlacement, StandsTowardsTheTargetOnTheMapAndFacesTheSectorCentre) {
    const Ref<Sector> alpha = MakeSector("Alpha", 1, {0, 0, 0});
    const Ref<Sector> beta = MakeSector("Beta", 2, {10, 0, 0});
    const Ref<Sector> twin = MakeSector("Twin", 3, {0, 0, 0});
    // Alpha is moved far from the world origin to show that the gate is placed relative to its
    // sector.
    alpha->GetTransform().SetPosition({16000, 0, 0});
    const Ref<JumpGate> toBeta = MakeGate(*alpha);
    const Ref<JumpGate> fromBeta = MakeGate(*beta);
    Pair(*toBeta, *fromBeta);
    toBeta->DistanceMultiplier = 2;

    // The map direction from alpha to beta is (10, 0, 0), or (1, 0, 0) at unit length, times 3000.
    // The DistanceMultiplier of 2 does not change this distance. The gate then faces back along -X
    // to the centre.
    toBeta->AutoTransformGate(3000.0f, true, true);
    EXPECT_THAT(toBeta->GetTransform().GetLocalPosition(), IsNear(Vec3(3000, 0, 0), 1e-6));
    EXPECT_THAT(toBeta->GetTransform().GetForward(), IsNear(Vec3(-1, 0, 0), 1e-6));

    const Ref<JumpGate> toTwin = MakeGate(*alpha);
    const Ref<JumpGate> fromTwin = MakeGate(*twin);
    Pair(*toTwin, *fromTwin);
    // Both sectors share one map point, so there is no direction to follow and the gate goes along
    // +Z. The two flags choose position and rotation separately.
    toTwin->AutoTransformGate(500.0f, true, false);
    EXPECT_THAT(toTwin->GetTransform().GetLocalPosition(), IsNear(Vec3(0, 0, 500), 1e-6));
    toTwin->AutoTransformGate(500.0f, false, true);
    EXPECT_THAT(toTwin->GetTransform().GetForward(), IsNear(Vec3(0, 0, -1), 1e-6));

    toTwin->IsUnstable = true;
    // An unstable gate is left where it is: it stays at 500 instead of moving to 900.
    toTwin->AutoTransformGate(900.0f, true, true);
    EXPECT_THAT(toTwin->GetTransform().GetLocalPosition(), IsNear(Vec3(0, 0, 500), 1e-6));
}

} // namespace

} // namespace gatewake
