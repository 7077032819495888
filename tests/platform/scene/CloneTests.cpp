/*
 * Copies trees of objects and checks what the copies keep, share and leave behind. Wiring holds
 * references and plain values and notes its charge when it awakes, which shows whether fields were
 * filled in before the hook ran. Probe reports the hooks it has heard, which shows when a copy
 * comes to life. The first test follows references through a template with a child, and the second
 * follows names, parents, positions and activity through copies of copies.
 */
#include "Probe.h"

#include "platform/scene/Fields.h"

using testing::ElementsAre;

namespace gatewake {

namespace {

/// A record inside a component, to show that references are remapped at any depth.
struct Mount {
    Ref<GameObject> Seat;
    int Size = 0;

    void Describe(Fields& fields) {
        fields("Seat", Seat, Optional);
        fields("Size", Size);
    }
};

/// Points at objects inside and outside its own tree.
class Wiring : public Component {
public:
    Ref<GameObject> Target;
    Ref<Wiring> Peer;
    std::vector<Mount> Mounts;
    int Charge = 0;
    /// Not a field, so a clone starts without it.
    int scratch = 0;
    // Stays -1 until Awake runs; Charge starts at 0, so the two cannot be confused.
    int chargeAtAwake = -1;

    // A clone carries over what is listed here, so a new member that should be copied needs its
    // own line.
    void Describe(Fields& fields) override {
        fields("Target", Target, Optional);
        fields("Peer", Peer, Optional);
        fields("Mounts", Mounts);
        fields("Charge", Charge);
    }

private:
    void Awake() override { chargeAtAwake = Charge; }
};

} // namespace

TEST(Clone, RemapsReferencesInsideTheOriginalAndSharesOthers) {
    const Ref<GameObject> outside = GameObject::Create("Outside");
    const Ref<GameObject> original = GameObject::CreateTemplate("Ship");
    const Ref<GameObject> nose = GameObject::Create("Nose", original);
    const Ref<Wiring> hull = original->AddComponent<Wiring>();
    const Ref<Wiring> turret = nose->AddComponent<Wiring>();
    hull->Target = nose;
    // The hull points down to the turret and the turret back up to the hull, so the copy has to
    // resolve references in both directions between parent and child.
    hull->Peer = turret;
    // One seat inside the tree and one outside it in the same list: the first must become the
    // copy's nose, the second must stay the very same object.
    hull->Mounts = {{nose, 1}, {outside, 2}};
    hull->Charge = 5;
    hull->scratch = 9;
    turret->Target = outside;
    turret->Peer = hull;
    turret->SetEnabled(false);

    const Ref<GameObject> clone = Instantiate(original);
    const Ref<Wiring> hullCopy = clone->GetComponent<Wiring>();
    const Ref<GameObject> noseCopy = clone->Find("Nose");
    const Ref<Wiring> turretCopy = noseCopy->GetComponent<Wiring>();
    // Asserted because the checks below read through both.
    ASSERT_TRUE(hullCopy && turretCopy);
    EXPECT_EQ(hullCopy->Target, noseCopy);
    EXPECT_EQ(hullCopy->Peer, turretCopy);
    EXPECT_EQ(hullCopy->Mounts[0].Seat, noseCopy);
    EXPECT_EQ(hullCopy->Mounts[1].Seat, outside);
    EXPECT_EQ(hullCopy->Mounts[1].Size, 2);
    EXPECT_EQ(turretCopy->Target, outside);
    EXPECT_EQ(turretCopy->Peer, hullCopy);
    EXPECT_EQ(hullCopy->scratch, 0);
    EXPECT_EQ(hullCopy->chargeAtAwake, 5) << "a clone awakes with its fields set";
    EXPECT_FALSE(turretCopy->IsEnabled());
    EXPECT_TRUE(clone->IsActiveInHierarchy());
    EXPECT_FALSE(clone->IsTemplate());
    EXPECT_EQ(hull->chargeAtAwake, -1) << "the template itself never awakes";
}

TEST(Clone, KeepsTheTemplateNameAndCanBeSetUpBeforeAnyHook) {
    const Ref<GameObject> original = GameObject::CreateTemplate("Heron");
    original->AddComponent<Probe>();
    const Ref<GameObject> parent = GameObject::Create("Sector");
    parent->GetTransform().SetPosition({100, 0, 0});

    const Ref<GameObject> clone = InstantiateInactive(original, parent);
    // Nothing is heard yet, so the copy can still be renamed or changed before it awakes.
    EXPECT_TRUE(Probe::TakeHeard().empty());
    clone->SetName("Heron 2");
    const Ref<GameObject> again = Instantiate(clone, {0, 0, 50}, Quat::Identity);
    // The template's name survives a second copy, although the object copied had been renamed.
    EXPECT_EQ(again->GetTemplateName(), "Heron");
    EXPECT_EQ(again->GetName(), "Heron 2");
    EXPECT_FALSE(again->IsActiveSelf()) << "a clone is as active as what it copies";
    EXPECT_EQ(clone->GetParent(), parent);
    // No parent was passed, so the copy stands alone although the object it copies has one.
    EXPECT_EQ(again->GetParent(), nullptr);
    EXPECT_EQ(again->GetTransform().GetPosition(), Vec3(0, 0, 50));

    // Given a component, Instantiate copies the object it sits on and returns the copy's
    // component.
    const Ref<Probe> probe = Instantiate(original->GetComponent<Probe>(), parent);
    EXPECT_EQ(probe->GetGameObject().GetParent(), parent);
    // The exact list also shows that the two inactive copies made above ran no hooks.
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("Heron.Awake", "Heron.OnEnable"));
    // The template stands at its own origin, so under a parent at x 100 its copy ends up at x 100.
    EXPECT_EQ(probe->GetTransform().GetPosition(), Vec3(100, 0, 0));
}

} // namespace gatewake
