/*
 * Exercises a heap-based priority queue: its order, its growth and trimming, removal by value,
 * copying and enumeration. Results are checked from outside by emptying the queue and from inside
 * through VerifyQueue. The heap fixes just which item is at the front, so tests that read slots
 * directly depend on heap order and not on a full sort.
 */
#include "support/TestSupport.h"

#include "game/util/collections/PriorityQueue.h"

#include <array>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace gatewake {
namespace {

using Queue = PriorityQueue<std::string, float>;

// Empties the queue it is given, so anything else to be checked about the queue has to come first.
std::vector<float> drain(Queue& queue) {
    std::vector<float> priorities;
    while (queue.GetCount() > 0)
        priorities.push_back(queue.Dequeue().Priority);
    return priorities;
}

TEST(PriorityQueue, GivesTheGreatestFirstOrTheSmallestWithAReversedComparison) {
    Queue greatest;
    // A positive result means that the first argument leaves the queue earlier. Returning 1 for
    // the smaller value therefore turns the order round.
    Queue smallest([](const float& a, const float& b) { return a < b ? 1 : a > b ? -1 : 0; });
    for (float priority : {1.f, 5.f, 3.f}) {
        greatest.Enqueue("v", priority);
        smallest.Enqueue("v", priority);
    }
    EXPECT_EQ(greatest.Peek().Priority, 5);
    EXPECT_THAT(drain(greatest), ElementsAre(5, 3, 1));
    EXPECT_THAT(drain(smallest), ElementsAre(1, 3, 5));
}

TEST(PriorityQueue, KeepsTheHeapThroughManyMixedOperations) {
    // Dequeueing sifts from slot 0, where the parent of the slot is the slot itself; a sift that did not stop there
    // read past the heap.
    PriorityQueue<int, int> queue;
    // The fixed seed makes a failing run repeat. With 400 priorities from so small a range, equal
    // ones are certain to meet in the heap.
    Random random(3);
    std::vector<int> taken;
    for (int round = 0; round < 400; ++round) {
        queue.Enqueue(round, random.Range(0, 50));
        if (round % 3 == 0) {
            taken.push_back(queue.Dequeue().Priority);
            ASSERT_TRUE(queue.VerifyQueue());
        }
        if (round % 7 == 0) {
            // The value asked for may be queued or already dequeued, so both a hole in the middle
            // of the heap and a miss are covered. In round 0 the queue has just been emptied and
            // -3 was never added.
            queue.Remove(round - 3);
            ASSERT_TRUE(queue.VerifyQueue());
        }
    }
    // Starts above every priority in use. Equal neighbours are allowed, so the check is for never
    // rising.
    int last = 1000;
    while (queue.GetCount() > 0) {
        const int priority = queue.Dequeue().Priority;
        ASSERT_LE(priority, last);
        last = priority;
    }
}

TEST(PriorityQueue, GrowsByHalvesAndNeverBelowSixteen) {
    Queue queue;
    EXPECT_EQ(queue.GetCapacity(), 16);
    for (int i = 0; i < 16; ++i)
        queue.Enqueue("v", static_cast<float>(i));
    EXPECT_EQ(queue.GetCapacity(), 16);
    queue.Enqueue("v", 16);
    // The 17th item does not fit in 16, so the capacity grows by half to 24. The 25th makes it 24
    // + 12 = 36.
    EXPECT_EQ(queue.GetCapacity(), 24);
    for (int i = 17; i < 25; ++i)
        queue.Enqueue("v", static_cast<float>(i));
    EXPECT_EQ(queue.GetCapacity(), 36);
    EXPECT_EQ(Queue(4).GetCapacity(), 16);
}

TEST(PriorityQueue, SetsAndTrimsItsCapacity) {
    Queue queue;
    for (int i = 0; i < 10; ++i)
        queue.Enqueue("v", static_cast<float>(i));
    // Asking for 4 with 10 items queued is no error: the request is raised to 16 before it is held
    // against the count.
    queue.SetCapacity(4);
    EXPECT_EQ(queue.GetCapacity(), 16);

    Queue full(30);
    for (int i = 0; i < 30; ++i)
        full.Enqueue("v", static_cast<float>(i));
    // The inner catch checks the message and throws again, because the outer check needs to see
    // the exception to test its type.
    EXPECT_THROW(
        {
            try {
                full.SetCapacity(20);
            } catch (const std::out_of_range& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("New capacity is less than Count"));
                throw;
            }
        },
        std::out_of_range);
    EXPECT_EQ(full.GetCapacity(), 30);

    struct Case {
        int items;
        int capacity;
    };
    // With 22 of 24 slots in use the queue counts as full enough and is left alone, 20 of 24 is
    // cut to fit, and 10 stops at the minimum of 16.
    for (const Case& item : {Case{22, 24}, Case{20, 20}, Case{10, 16}}) {
        Queue trimmed(24);
        for (int i = 0; i < item.items; ++i)
            trimmed.Enqueue("v", static_cast<float>(i));
        trimmed.TrimExcess();
        EXPECT_EQ(trimmed.GetCapacity(), item.capacity) << item.items << " items";
    }
}

TEST(PriorityQueue, FailsOnEmptyAlsoAfterClearWhichDropsTheOldValues) {
    Queue queue;
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
    EXPECT_THROW(queue.Peek(), std::logic_error);
    for (int i = 0; i < 20; ++i)
        queue.Enqueue("old", static_cast<float>(i));
    queue.Clear();
    EXPECT_EQ(queue.GetCount(), 0);
    // Twenty items had grown the queue to 24, and Clear keeps that room. Slot 0 is then read past
    // the count to show that the old value was let go.
    EXPECT_EQ(queue.GetCapacity(), 24);
    EXPECT_EQ(queue.GetItem(0).Value, "");
    try {
        queue.Peek();
        ADD_FAILURE() << "an empty queue was peeked";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The queue is empty");
    }
}

TEST(PriorityQueue, RemovesTheFirstMatchOnlyAndLooksOnlyAtQueuedItems) {
    Queue queue;
    queue.Enqueue("twice", 4);
    queue.Enqueue("once", 9);
    queue.Enqueue("twice", 1);
    queue.Enqueue("other", 6);
    queue.Remove("twice");
    EXPECT_EQ(queue.GetCount(), 3);
    EXPECT_TRUE(queue.Contains("twice"));
    EXPECT_TRUE(queue.VerifyQueue());
    queue.Remove("missing");
    EXPECT_EQ(queue.GetCount(), 3);
    // The given comparison replaces equality: ONCE has four letters, as once has, while twice and
    // other have five and stay.
    queue.Remove("ONCE", [](const std::string& a, const std::string& b) { return a.size() == b.size(); });
    EXPECT_FALSE(queue.Contains("once"));
    // Unused slots hold default values, which are not queued.
    EXPECT_FALSE(queue.Contains(""));
}

TEST(PriorityQueue, CopiesInHeapOrderAndChecksItsTarget) {
    Queue queue;
    std::array<Queue::Item, 3> target;
    // With nothing to copy, an index at the very end of the target is allowed, yet a negative one
    // is still refused.
    EXPECT_NO_THROW(queue.CopyTo(target, 3));
    EXPECT_THROW(queue.CopyTo(target, -1), std::out_of_range);
    queue.Enqueue("low", 1);
    queue.Enqueue("high", 2);
    EXPECT_THROW(queue.CopyTo(target, 3), std::invalid_argument);
    EXPECT_THROW(queue.CopyTo(target, 2), std::invalid_argument);
    queue.CopyTo(target, 1);
    EXPECT_EQ(target[1].Value, "high");
    EXPECT_EQ(target[2].Value, "low");
    EXPECT_EQ(target[0].Value, "");
}

TEST(PriorityQueue, EnumerationStopsEarlyWhenItemsAreTakenOut) {
    Queue queue;
    for (float priority : {3.f, 2.f, 1.f})
        queue.Enqueue("v", priority);
    std::vector<float> seen;
    // The end is tested against the current count. After the first item two remain, so slot 1 is
    // visited and slot 2 is already past the end; the item that moved up into slot 0 is never
    // seen.
    for (const Queue::Item& item : queue) {
        seen.push_back(item.Priority);
        if (seen.size() == 1)
            queue.Dequeue();
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(Queue::IsSynchronized());
}

} // namespace
} // namespace gatewake
