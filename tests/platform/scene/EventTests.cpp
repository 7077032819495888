/*
 * Checks how events call their handlers: in the order of subscribing, over the handlers present
 * when a raise began, and without those whose owner is gone. Listeners write their name and the
 * raised value to a shared list, so its entries show the order of the calls.
 */
#include "support/TestSupport.h"

#include "platform/core/Event.h"

using testing::ElementsAre;

namespace gatewake {

namespace {

/// Hears an event through a method, so that it can be unsubscribed by (owner, method).
class Listener : public Object {
public:
    // Holds a reference to the caller's list, which must outlive the listener.
    explicit Listener(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}

    void Hear(int value) { heard.push_back(name + std::to_string(value)); }
    void Other(int value) { heard.push_back(name + "other" + std::to_string(value)); }

private:
    std::vector<std::string>& heard;
    std::string name;
};

} // namespace

TEST(Event, CallsHandlersInOrderAndUnsubscribingRemovesTheLatestOfThatMethod) {
    std::vector<std::string> heard;
    Listener a(heard, "a");
    Listener b(heard, "b");
    Event<int> event;
    event.Subscribe(a, &Listener::Hear);
    event.Subscribe(b, &Listener::Hear);
    event.Subscribe(a, &Listener::Other);
    event.Subscribe(a, &Listener::Hear);
    event.Raise(1);
    // Of a's two Hear subscriptions the later one goes, so a2 still comes before b2.
    event.Unsubscribe(a, &Listener::Hear);
    event.Raise(2);
    // b never subscribed Other, so nothing changes and b3 is heard.
    event.Unsubscribe(b, &Listener::Other);
    event.UnsubscribeAll(a);
    event.Raise(3);
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "aother1", "a1", "a2", "b2", "aother2", "b3"));
}

TEST(Event, ARaiseWalksTheHandlersThatWereThereWhenItBegan) {
    std::vector<std::string> heard;
    Listener a(heard, "a");
    Listener b(heard, "b");
    Listener c(heard, "c");
    Event<int> event;
    int depth = 0;
    event.Subscribe(a, [&](int value) {
        heard.push_back("a" + std::to_string(value));
        event.Unsubscribe(b, &Listener::Hear);
        event.UnsubscribeAll(a);
        event.Subscribe(c, &Listener::Hear);
        if (depth++ == 0)
            event.Raise(value + 1);
    });
    event.Subscribe(b, &Listener::Hear);
    event.Raise(1);
    // The nested raise sees c but not b; the outer raise still calls b, and not c.
    EXPECT_THAT(heard, ElementsAre("a1", "c2", "b1"));
    heard.clear();
    event.Raise(5);
    EXPECT_THAT(heard, ElementsAre("c5"));
}

TEST(Event, DropsHandlersWhoseOwnerIsGoneAndLogsWhatOneThrows) {
    std::vector<std::string> heard;
    Event<int> event;
    Listener kept(heard, "kept");
    {
        Listener gone(heard, "gone");
        event.Subscribe(gone, &Listener::Hear);
    }
    event.Subscribe(kept, [](int) { throw std::runtime_error("broken handler"); });
    event.Subscribe(kept, &Listener::Hear);
    {
        ExpectedError expected("broken handler");
        event.Raise(1);
    }
    EXPECT_THAT(heard, ElementsAre("kept1"));
    // The gone listener's handler is dropped, while the one that threw stays subscribed.
    EXPECT_EQ(event.CountHandlers(), 2);
    // Here the exception reaches the caller, where Raise logs it and goes on to the next handler.
    EXPECT_THROW(event.RaiseUnguarded(2), std::runtime_error);
}

} // namespace gatewake
