/*
 * Checks that a Ref reads as empty once its object ends, even when a later object takes the same
 * slot, yet stays usable as a key in a hash set. Other cases cover interface references and casts,
 * the logging of what a guarded action throws, and the text given for type names.
 */
#include "support/TestSupport.h"

#include "platform/core/Guard.h"

#include <unordered_set>

namespace gatewake {

namespace {

class Hull : public Object {};

// Not derived from Object, so a Ref<Damageable> tests a target type that is only an interface.
struct Damageable {
    virtual ~Damageable() = default;
    virtual int GetHealth() const = 0;
};

class Armour : public Object, public Damageable {
public:
    int GetHealth() const override { return 7; }
};

} // namespace

TEST(Ref, NeverResolvesAfterItsObjectEndsEvenWhenTheSlotIsReused) {
    Ref<Hull> old;
    Handle oldHandle;
    {
        // This scope ends hull before successor is built, which is what frees the slot.
        Hull hull;
        old = &hull;
        oldHandle = hull.GetHandle();
        EXPECT_EQ(old.Get(), &hull);
    }
    EXPECT_FALSE(old);
    EXPECT_EQ(old, nullptr);
    Hull successor;
    EXPECT_EQ(successor.GetHandle().slot, oldHandle.slot) << "the freed slot is reused";
    EXPECT_FALSE(old);
    EXPECT_NE(old, Ref<Hull>(&successor));
    EXPECT_THROW(*old, EmptyRefError);
    try {
        (void)*old;
    } catch (const EmptyRefError& error) {
        EXPECT_STREQ(error.what(), "An empty reference to a Hull was followed.");
    }
    EXPECT_GT(successor.GetInstanceId(), 0);
}

TEST(Ref, ReachesInterfacesAndCastsSafely) {
    Armour armour;
    const Ref<Damageable> damageable = &armour;
    EXPECT_EQ(damageable->GetHealth(), 7);
    EXPECT_EQ(damageable.As<Armour>().Get(), &armour);
    EXPECT_FALSE(damageable.As<Hull>());
}

TEST(Ref, KeepsItsIdentityAsAKeyAfterItsObjectIsGone) {
    std::unordered_set<Ref<Hull>> set;
    Ref<Hull> gone;
    {
        Hull hull;
        gone = &hull;
        set.insert(gone);
    }
    Hull other;
    // Two entries show that the dead key does not compare equal to the live one, even if both had
    // the same slot.
    set.insert(&other);
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.erase(gone), 1u);
}

TEST(Guard, LogsWhatAnActionThrowsAsAnErrorThatNamesTheObject) {
    const Ref<GameObject> object = GameObject::Create("Freighter");
    // An error that ExpectedError awaits is still counted, hence the one more below.
    const int errors = Log::CountErrors();
    ExpectedError expected("Freighter: An empty reference to a Hull");
    Guarded(*object, [] { Ref<Hull>()->GetInstanceId(); });
    EXPECT_EQ(Log::CountErrors(), errors + 1);
}

TEST(TypeName, DropsTheNamespace) {
    EXPECT_EQ(TypeName(typeid(GameObject)), "GameObject");
    EXPECT_EQ(TypeName(typeid(Ref<GameObject>)), "Ref<gatewake::GameObject>");
    EXPECT_EQ(TypeName(std::type_index(typeid(GameObject))), "GameObject");
}

} // namespace gatewake
