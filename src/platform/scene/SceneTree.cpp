/*
 * Ends objects and components, either at once or from a queue. Doom marks and queues, DoomAfter
 * sets a timer, and RunDestruction turns due timers into dooms and passes the queues to End. End
 * runs the hooks, empties the references and moves the memory to the ended lists, which are freed
 * only after the rounds are over. The isDoomed and isEnding flags keep anything from being queued
 * or ended twice.
 */
#include "platform/scene/SceneTree.h"

#include "platform/core/Time.h"

namespace gatewake {

namespace {

/// Hooks that doom others are served in further rounds of the same frame; past this many the rest wait a frame, so
/// that objects that doom each other without end cannot hang it.
constexpr int MaxDestructionRounds = 64;

struct Timer {
    Ref<GameObject> object;
    double at;
};

std::vector<GameObject*> roots;
std::vector<GameObject*> templates;
// References rather than pointers, so that whatever ended before its turn is passed over.
std::vector<Ref<GameObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
std::vector<Timer> timers;
/// What has ended and waits for the end of the frame to be freed.
std::vector<std::unique_ptr<GameObject>> endedObjects;
std::vector<std::unique_ptr<Component>> endedComponents;

} // namespace

std::vector<GameObject*>& SceneTree::Roots() {
    return roots;
}

std::vector<GameObject*>& SceneTree::Templates() {
    return templates;
}

// Only the default handle counts as no parent and gives null. Any other is dereferenced, not
// tested.
GameObject* SceneTree::ResolveParent(const Ref<GameObject>& parent) {
    return parent.GetHandle() == Handle{} ? nullptr : &*parent;
}

void SceneTree::Doom(GameObject& object) {
    if (object.isDoomed || object.isEnding)
        return;
    object.isDoomed = true;
    doomedObjects.push_back(&object);
}

void SceneTree::Doom(Component& component) {
    if (component.life.isDoomed || component.life.isEnding)
        return;
    component.life.isDoomed = true;
    doomedComponents.push_back(&component);
}

void SceneTree::DoomAfter(GameObject& object, double gameSeconds) {
    if (gameSeconds <= 0) {
        Doom(object);
        return;
    }
    timers.push_back({&object, Time::Now() + gameSeconds});
}

// Ends all the objects together: every disable hook runs before the first destroy hook, and
// references are emptied only after both.
void SceneTree::End(const std::vector<GameObject*>& objects) {
    // Only the highest of what ends, since the rest ends with them.
    std::vector<GameObject*> tops;
    for (GameObject* object : objects)
        if (object->Exists() && !object->isEnding) {
            // Set while the list is still being read, so a duplicate is skipped, and the search
            // for ancestors below can see it. Given a ship and one of its parts, only the ship
            // stays in tops.
            object->isEnding = true;
            tops.push_back(object);
        }
    std::erase_if(tops, [](const GameObject* object) {
        for (const GameObject* above = object->parent; above; above = above->parent)
            if (above->isEnding)
                return true;
        return false;
    });
    if (tops.empty())
        return;

    // The whole tree is marked before any hook runs, so a hook that destroys something in it again
    // does nothing.
    std::vector<GameObject*> all;
    for (GameObject* top : tops)
        markEnding(*top, all);

    // Each pass over a copy of the components, as hooks may add some.
    std::vector<std::vector<Ref<Component>>> componentsOf;
    for (const GameObject* object : all) {
        std::vector<Ref<Component>>& components = componentsOf.emplace_back();
        for (const auto& component : object->components)
            components.push_back(component.get());
    }
    for (const auto& components : componentsOf)
        for (const Ref<Component>& component : components)
            if (Component* present = component.Get())
                disableForEnd(*present);
    for (const auto& components : componentsOf)
        for (const Ref<Component>& component : components)
            if (Component* present = component.Get())
                runDestroyHook(*present);

    // Only the tops are detached and stored; what lies below stays attached to them.
    for (GameObject* top : tops) {
        release(*top);
        top->detach();
        endedObjects.emplace_back(top);
    }
}

// A component whose object is ending is left to that object's own end, which runs its hooks.
void SceneTree::End(Component& component) {
    if (component.life.isEnding || component.gameObject->isEnding || !component.Exists())
        return;
    component.life.isEnding = true;
    component.life.isDoomed = true;
    disableForEnd(component);
    runDestroyHook(component);
    // The hooks may have ended the whole object, and this with it.
    if (!component.Exists())
        return;
    // Needed even after disableForEnd, which unlists only a component that was running.
    Scheduler::UnlistAll(component);
    component.releaseHandle();
    GameObject& object = *component.gameObject;
    // Searched for only now, as the hooks may have added or removed components.
    const auto place = std::ranges::find_if(object.components, [&](const auto& c) { return c.get() == &component; });
    // Ownership moves out before the empty slot is erased, so the component outlives this call,
    // which may have come from one of its own methods.
    endedComponents.push_back(std::move(*place));
    object.components.erase(place);
    // The watchers are plain pointers and would dangle once the component is freed.
    std::erase(object.moveWatchers, &component);
    object.noteComponentsChange();
}

// Timers come first, so what is due ends in this same frame. A timer is also dropped when its
// object has already gone.
void SceneTree::RunDestruction() {
    std::erase_if(timers, [](const Timer& timer) {
        GameObject* object = timer.object.Get();
        if (object && Time::Now() < timer.at)
            return false;
        if (object)
            Doom(*object);
        return true;
    });

    for (int round = 0; round < MaxDestructionRounds && (!doomedObjects.empty() || !doomedComponents.empty());
         ++round) {
        std::vector<GameObject*> objects;
        // The queue is emptied before End runs, so what the hooks doom collects in a fresh one for
        // the next round.
        for (const Ref<GameObject>& object : std::exchange(doomedObjects, {}))
            if (GameObject* present = object.Get())
                objects.push_back(present);
        End(objects);
        // Taken after the objects have ended, so components doomed by their hooks are served in
        // this round, and those that ended with their object are skipped.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (Component* present = component.Get())
                End(*present);
    }

    // Routines go before the memory is freed, since a suspended one may still hold pointers into
    // it.
    Scheduler::DropEndedRoutines();
    endedComponents.clear();
    endedObjects.clear();
}

void SceneTree::EndEverything() {
    // Destroy hooks may make new objects, which end in a further round.
    for (int round = 0; round < MaxDestructionRounds && !(roots.empty() && templates.empty()); ++round) {
        // A copy, as ending objects changes the lists themselves.
        std::vector<GameObject*> all = roots;
        all.insert(all.end(), templates.begin(), templates.end());
        End(all);
    }
    doomedObjects.clear();
    doomedComponents.clear();
    timers.clear();
    Scheduler::DropEndedRoutines();
    endedComponents.clear();
    endedObjects.clear();
}

// Lists each parent before its children, which is also the order in which End calls their hooks.
void SceneTree::markEnding(GameObject& object, std::vector<GameObject*>& all) {
    object.isEnding = true;
    object.isDoomed = true;
    all.push_back(&object);
    for (GameObject* child : object.children)
        markEnding(*child, all);
}

// A component that is not running gets no OnDisable. The flag is cleared before the hook, so
// nothing that the hook does can bring a second call.
void SceneTree::disableForEnd(Component& component) {
    if (!component.life.isRunning)
        return;
    component.life.isRunning = false;
    ++component.life.routineEpoch;
    Scheduler::UnlistAll(component);
    Guarded(component, [&] { component.OnDisable(); });
}

void SceneTree::runDestroyHook(Component& component) {
    // Cleared first, so that the hook runs once however the component ends.
    if (!std::exchange(component.life.hasAwoken, false))
        return;
    Guarded(component, [&] { component.OnDestroy(); });
}

// Reads the present components and children, not the copies made in End, so those that hooks added
// meanwhile lose their handles too.
void SceneTree::release(GameObject& object) {
    for (const auto& component : object.components) {
        Scheduler::UnlistAll(*component);
        component->releaseHandle();
    }
    for (GameObject* child : object.children)
        release(*child);
    object.releaseHandle();
}

} // namespace gatewake
