/*
 * Checks Event, which calls subscribed handlers in order, and Ref, a reference that reads as empty
 * once its object is gone. Subscriptions belong to an owning Object, so both parts depend on
 * noticing an object's end. Listeners append to one shared string, which lets a single comparison
 * show which handlers ran and in what order. The Ref tests destroy an object and at once create
 * another in the same slot, so that a stale reference would have something wrong to find.
 */
#include "platform/core/Event.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gatewake {
namespace {

/// Writes its name into a shared record each time one of its handlers runs.
class Listener : public Object {
public:
    // Keeps a reference to the record, which must outlive the listener; the tests declare the
    // string first for that reason.
    Listener(std::string name, std::string& heard) : name(std::move(name)), heard(heard) {}

    void OnPing(int) { heard += name; }
    // The parentheses tell this handler's calls from OnPing's in the shared record.
    void OnOther(int) { heard += "(" + name + ")"; }
    // The event's error log names the failing handler's owner by this text.
    std::string ToString() const override { return name; }

private:
    std::string name;
    std::string& heard;
};

TEST(Event, CallsInOrderWithDuplicatesAndUnsubscribesTheLatest) {
    std::string heard;
    Listener a("a", heard);
    Listener b("b", heard);
    Event<int> ping;
    ping.Subscribe(a, &Listener::OnPing);
    ping.Subscribe(b, &Listener::OnPing);
    ping.Subscribe(a, &Listener::OnOther);
    ping.Subscribe(a, &Listener::OnPing);
    ping.Raise(1);
    EXPECT_EQ(heard, "ab(a)a");

    heard.clear();
    // Both the first and the fourth subscription match; the fourth is removed, so a still comes
    // before b.
    ping.Unsubscribe(a, &Listener::OnPing);
    ping.Raise(1);
    EXPECT_EQ(heard, "ab(a)") << "the later of the two subscriptions goes";

    heard.clear();
    // b never subscribed OnOther, so this has no effect. The next line then drops both of a's
    // remaining handlers.
    ping.Unsubscribe(b, &Listener::OnOther);
    ping.UnsubscribeAll(a);
    ping.Raise(1);
    EXPECT_EQ(heard, "b");
}

TEST(Event, ARaiseWalksTheHandlersAsTheyWereWhenItBegan) {
    std::string heard;
    Listener a("a", heard);
    Listener b("b", heard);
    Listener late("late", heard);
    Event<int> ping;
    // Changes the handler list while it is being walked. The outer raise holds a and b; the inner
    // one holds a and late, and subscribes late once more. The record grows as a (outer), a and
    // late (inner), then b (outer).
    ping.Subscribe(a, [&](int depth) {
        heard += "a";
        ping.Unsubscribe(b, &Listener::OnPing);
        ping.Subscribe(late, &Listener::OnPing);
        if (depth > 0)
            ping.Raise(depth - 1);
    });
    ping.Subscribe(b, &Listener::OnPing);

    ping.Raise(1);
    EXPECT_EQ(heard, "aalateb") << "the inner raise sees late and misses b; the outer one the other way round";
    heard.clear();
    ping.Raise(0);
    // This raise also subscribes late again, but too late to be called by itself.
    EXPECT_EQ(heard, "alatelate") << "late was subscribed twice, once by each earlier call";
}

TEST(Event, DropsHandlersWhoseOwnerIsGoneEvenDuringARaise) {
    std::string heard;
    // Held by a pointer so that a handler can destroy it in the middle of a raise.
    auto doomed = std::make_unique<Listener>("doomed", heard);
    Listener killer("killer", heard);
    Event<int> ping;
    // Must be subscribed before doomed's handler, so that the owner is gone by the time its turn
    // comes.
    ping.Subscribe(killer, [&](int) {
        heard += "killer";
        doomed.reset();
    });
    ping.Subscribe(*doomed, &Listener::OnPing);
    EXPECT_EQ(ping.CountHandlers(), 2);

    ping.Raise(0);
    EXPECT_EQ(heard, "killer");
    // No one unsubscribed; the handler left the count because its owner is gone.
    EXPECT_EQ(ping.CountHandlers(), 1);
}

TEST(Event, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    std::string heard;
    Listener thrower("Thrower", heard);
    Listener after("after", heard);
    Event<int> ping;
    ping.Subscribe(thrower, [](int) { throw std::runtime_error("out of fuel"); });
    ping.Subscribe(after, &Listener::OnPing);
    {
        // Has to be in place before the raise, because the error is logged while Raise runs. The
        // text is the owner's ToString followed by the exception's message.
        const ExpectedError expected("Thrower: out of fuel");
        ping.Raise(0);
    }
    EXPECT_EQ(heard, "after");
    // The unguarded form lets the exception through to the caller instead of logging it.
    EXPECT_THROW(ping.RaiseUnguarded(0), std::runtime_error);
}

/// Something that a reference can name without being an `Object` itself.
class Named {
public:
    virtual ~Named() = default;
    virtual std::string GetName() const = 0;
};

class Beacon : public Object, public Named {
public:
    std::string GetName() const override { return "beacon"; }
};

TEST(Ref, ReadsAsNoneOnceItsObjectIsGoneAlthoughTheSlotIsReused) {
    auto first = std::make_unique<Beacon>();
    const Ref<Beacon> ref(first.get());
    // Named isn't an Object, so this reference is built from the beacon, which supplies the
    // identity.
    const Ref<Named> named(*first);
    EXPECT_EQ(named->GetName(), "beacon");
    EXPECT_EQ(ref.As<Named>(), named);

    const Handle old = first->GetHandle();
    first.reset();
    // Created right after the first is freed so that it takes over the slot. A reference that
    // compared slots alone would now find this beacon.
    const auto second = std::make_unique<Beacon>();
    ASSERT_EQ(second->GetHandle().slot, old.slot) << "the fixture needs the freed slot to be taken again";

    EXPECT_FALSE(ref);
    EXPECT_FALSE(named);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(ref, Ref<Beacon>()) << "all empty references are equal";
    EXPECT_NE(ref, Ref<Beacon>(second.get()));
    EXPECT_THROW(ref->GetName(), EmptyRefError);
    // As a key, a dead reference must not turn equal to an empty one, or its place in a container
    // would change when the object dies. The == operator treats both as none.
    EXPECT_FALSE(std::equal_to<Ref<Beacon>>()(ref, Ref<Beacon>())) << "as a key it keeps its identity";
}

/// A second interface, so that `Named` sits at an offset inside the object that implements both.
class Ranked {
public:
    virtual ~Ranked() = default;
    virtual int GetRank() const = 0;
};

// Named comes after Object and Ranked, so a pointer to it differs from the pointer to the whole
// object.
class Officer : public Object, public Ranked, public Named {
public:
    int GetRank() const override { return 3; }
    std::string GetName() const override { return "officer"; }
};

TEST(Ref, ToAnInterfaceReadsItsOwnSubobjectWhileTheObjectLives) {
    auto officer = std::make_unique<Officer>();
    Named* asNamed = officer.get();
    const Ref<Officer> whole(officer.get());
    // Three ways to build the same reference: from an interface pointer, from the object and from
    // another reference. All must arrive at the shifted address.
    const Ref<Named> fromPointer(asNamed);
    const Ref<Named> fromObject(*officer);
    const Ref<Named> fromRef(whole);
    const Ref<Ranked> ranked = whole.As<Ranked>();
    ASSERT_NE(static_cast<void*>(asNamed), static_cast<void*>(officer.get())) << "the fixture needs an offset";
    for (const Ref<Named>& named : {fromPointer, fromObject, fromRef}) {
        EXPECT_EQ(named.Get(), asNamed);
        EXPECT_EQ(named->GetName(), "officer");
        EXPECT_EQ(named, whole);
    }
    EXPECT_EQ(ranked->GetRank(), 3);

    const Handle old = officer->GetHandle();
    officer.reset();
    // A Beacon is also a Named, so a stale reference could read a working object of the right
    // interface here instead of failing visibly.
    const auto beacon = std::make_unique<Beacon>();
    ASSERT_EQ(beacon->GetHandle().slot, old.slot) << "the fixture needs the freed slot to be taken again";
    // Converts a reference whose object is already gone; the result has to be empty as well,
    // although the slot is in use again.
    const Ref<Named> fromGone(whole);
    for (const Ref<Named>& named : {fromPointer, fromObject, fromRef, fromGone}) {
        EXPECT_EQ(named.Get(), nullptr);
        EXPECT_FALSE(named);
    }
    EXPECT_EQ(ranked.Get(), nullptr);
}

} // namespace
} // namespace gatewake
