#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/Resting.h"
#include "platform/scene/SceneTree.h"

#include <cstdint>
#include <deque>
#include <map>

namespace gatewake {

namespace {

constexpr int HookCount = 3;
/// A list is compacted once one entry in this many is empty.
constexpr std::size_t EmptyShare = 8;

/// The components of one update order. A deque, so that an entry keeps its address while others are added; a
/// component that stops listening leaves an empty entry until the next compaction.
using Bucket = std::deque<Component*>;

/// A resting component keeps its entry with this bit set, which the alignment of a component leaves clear otherwise.
constexpr std::uintptr_t RestingBit = 1;

bool isResting(const Component* entry) {
    return (reinterpret_cast<std::uintptr_t>(entry) & RestingBit) != 0;
}

Component* entryFor(Component& component, bool resting) {
    return reinterpret_cast<Component*>(reinterpret_cast<std::uintptr_t>(&component) | (resting ? RestingBit : 0));
}

Component& componentOf(Component* entry) {
    return *reinterpret_cast<Component*>(reinterpret_cast<std::uintptr_t>(entry) & ~RestingBit);
}

struct HookList {
    std::map<int, Bucket> buckets;
    int emptyEntries = 0;
};

std::array<HookList, HookCount> hookLists;
/// Walks in progress; entries move only when there are none.
int walks = 0;
std::vector<Ref<Component>> awaitingStart;

/// A routine and what it needs to know whether it may go on.
struct RoutineRun {
    Ref<Component> owner;
    std::uint32_t epoch;
    /// A routine steps at most once a frame, so one started during the frame waits for the next.
    std::int64_t lastFrame;
    Routine routine;
};

std::vector<std::unique_ptr<RoutineRun>> routines;

unsigned bitOf(FrameHook hook) {
    return 1u << static_cast<int>(hook);
}

/// Runs the routine to its next wait; false once it is over, for whatever reason.
bool advance(RoutineRun& run) {
    Component* owner = run.owner.Get();
    if (!owner || run.routine.IsDone())
        return false;
    run.lastFrame = Time::FrameCount();
    bool hasFailed = true;
    Guarded(*owner, [&] {
        run.routine.Step();
        hasFailed = false;
    });
    return !hasFailed && !run.routine.IsDone();
}

} // namespace

void Scheduler::List(Component& component, FrameHook hook) {
    Bucket& bucket = hookLists[static_cast<int>(hook)].buckets[component.GetUpdateOrder()];
    bucket.push_back(&component);
    component.life.hookEntries[static_cast<int>(hook)] = &bucket.back();
}

void Scheduler::Unlist(Component& component, FrameHook hook) {
    Component**& entry = component.life.hookEntries[static_cast<int>(hook)];
    if (!entry)
        return;
    *entry = nullptr;
    entry = nullptr;
    ++hookLists[static_cast<int>(hook)].emptyEntries;
}

void Scheduler::UnlistAll(Component& component) {
    for (const FrameHook hook : {FrameHook::FixedUpdate, FrameHook::Update, FrameHook::LateUpdate})
        Unlist(component, hook);
}

void Scheduler::AwaitStart(Component& component) {
    awaitingStart.push_back(&component);
}

void Scheduler::RunStarts() {
    // By index: a `Start` may enable others, and they start in this same pass.
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        if (component && component->life.isRunning && !component->life.hasStarted)
            start(*component);
    }
    awaitingStart.clear();
}

void Scheduler::Run(FrameHook hook) {
    HookList& list = hookLists[static_cast<int>(hook)];
    // Components that begin listening during the walk wait for the next one.
    std::vector<std::pair<Bucket*, std::size_t>> walked;
    walked.reserve(list.buckets.size());
    for (auto& [order, bucket] : list.buckets)
        walked.emplace_back(&bucket, bucket.size());

    ++walks;
    for (const auto& [bucket, count] : walked)
        for (std::size_t i = 0; i < count; ++i) {
            // A resting component is passed over without reading it.
            Component* component = (*bucket)[i];
            if (!component || isResting(component))
                continue;
            if (!component->life.hasStarted)
                start(*component);
            // `Start` may have silenced it, or laid it to rest.
            component = (*bucket)[i];
            if (component && !isResting(component))
                Guarded(*component, [&] { call(*component, hook); });
        }
    --walks;
    compact(hook);
}

void Scheduler::SetResting(Component& component, FrameHook hook, bool resting) {
    Component** entry = component.life.hookEntries[static_cast<int>(hook)];
    // Only a component that has started may rest: the walk that passes over it would not start it.
    if (entry && (component.life.hasStarted || !resting))
        *entry = entryFor(component, resting);
}

bool Scheduler::IsResting(const Component& component, FrameHook hook) {
    Component* const* entry = component.life.hookEntries[static_cast<int>(hook)];
    return entry && isResting(*entry);
}

int Scheduler::CountListed(FrameHook hook) {
    const HookList& list = hookLists[static_cast<int>(hook)];
    int count = -list.emptyEntries;
    for (const auto& [order, bucket] : list.buckets)
        count += static_cast<int>(bucket.size());
    return count;
}

void Scheduler::StartRoutine(Component& owner, Routine routine) {
    if (!owner.GetGameObject().IsActiveInHierarchy() || owner.life.isEnding) {
        Log::Warning("{0} cannot start a routine while its object is inactive.", owner);
        return;
    }
    auto run = std::make_unique<RoutineRun>(&owner, owner.life.routineEpoch, 0, std::move(routine));
    if (advance(*run))
        routines.push_back(std::move(run));
}

void Scheduler::StepRoutines() {
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRun& run = *routines[i];
        const Component* owner = run.owner.Get();
        // A routine whose owner has gone, or has restarted its routines, ends without another step.
        if (!owner || owner->life.routineEpoch != run.epoch || (run.lastFrame != Time::FrameCount() && !advance(run)))
            run.owner = nullptr;
    }
    DropEndedRoutines();
}

void Scheduler::DropEndedRoutines() {
    // Ending a routine destroys its frame, and with it whatever the routine held. Those are moved out first, since
    // what they held may start routines as it goes.
    std::vector<std::unique_ptr<RoutineRun>> ended;
    for (std::unique_ptr<RoutineRun>& run : routines)
        if (!run->owner)
            ended.push_back(std::move(run));
    std::erase(routines, nullptr);
}

void Scheduler::Clear() {
    for (HookList& list : hookLists) {
        for (auto& [order, bucket] : list.buckets)
            for (Component* entry : bucket)
                if (entry)
                    componentOf(entry).life.hookEntries = {};
        list = {};
    }
    awaitingStart.clear();
    const std::vector<std::unique_ptr<RoutineRun>> dropped = std::exchange(routines, {});
}

void Scheduler::start(Component& component) {
    component.life.hasStarted = true;
    Guarded(component, [&] { component.Start(); });
}

void Scheduler::call(Component& component, FrameHook hook) {
    switch (hook) {
    case FrameHook::FixedUpdate:
        component.FixedUpdate();
        return;
    case FrameHook::Update:
        component.Update();
        return;
    case FrameHook::LateUpdate:
        component.LateUpdate();
        return;
    }
}

void Scheduler::compact(FrameHook hook) {
    HookList& list = hookLists[static_cast<int>(hook)];
    if (walks > 0 || list.emptyEntries == 0)
        return;
    // Every entry is copied, so that a crowd in which a few stop listening each frame waits until the empty entries
    // are a share of the list: a walk passes over them for less than copying the rest would cost.
    std::size_t entries = 0;
    for (const auto& [order, bucket] : list.buckets)
        entries += bucket.size();
    if (static_cast<std::size_t>(list.emptyEntries) * EmptyShare < entries)
        return;
    for (auto& [order, bucket] : list.buckets) {
        Bucket kept;
        for (Component* entry : bucket)
            if (entry) {
                kept.push_back(entry);
                componentOf(entry).life.hookEntries[static_cast<int>(hook)] = &kept.back();
            }
        // Swapping deques keeps the addresses of their entries.
        bucket.swap(kept);
    }
    list.emptyEntries = 0;
}

// Component's side of the scheduler.

void Component::noteAbsent(FrameHook hook) {
    componentKind->absentHooks |= bitOf(hook);
    Scheduler::Unlist(*this, hook);
}

void Component::SetListening(FrameHook hook, bool listening) {
    if (listening)
        life.mutedHooks &= ~bitOf(hook);
    else
        life.mutedHooks |= bitOf(hook);
    refreshListening();
}

void Component::refreshListening() {
    for (const FrameHook hook : {FrameHook::FixedUpdate, FrameHook::Update, FrameHook::LateUpdate}) {
        const unsigned bit = bitOf(hook);
        const bool wanted = life.isRunning && !(componentKind->absentHooks & bit) && !(life.mutedHooks & bit);
        const bool isListed = life.hookEntries[static_cast<int>(hook)] != nullptr;
        if (wanted && !isListed)
            Scheduler::List(*this, hook);
        else if (!wanted && isListed)
            Scheduler::Unlist(*this, hook);
    }
}

void RestInHook(Component& component, FrameHook hook) {
    Scheduler::SetResting(component, hook, true);
}

void WakeInHook(Component& component, FrameHook hook) {
    Scheduler::SetResting(component, hook, false);
}

bool IsRestingInHook(const Component& component, FrameHook hook) {
    return Scheduler::IsResting(component, hook);
}

void Component::StartRoutine(Routine routine) {
    Scheduler::StartRoutine(*this, std::move(routine));
}

} // namespace gatewake
