#pragma once

// The scene's own bookkeeping, shared by its source files and by nothing outside the scene.

#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace gatewake {

/// Owns the roots and templates, and ends objects: every hook of what ends together runs before any reference to it
/// is emptied, and memory is freed only at the end of the frame.
class SceneTree {
public:
    static std::vector<GameObject*>& Roots();
    static std::vector<GameObject*>& Templates();
    /// Null for no parent. A parent that was given but is gone is a fault of the caller, not a request for a root, and
    /// throws.
    static GameObject* ResolveParent(const Ref<GameObject>& parent);

    static void Doom(GameObject& object);
    static void Doom(Component& component);
    static void DoomAfter(GameObject& object, double gameSeconds);
    /// Runs the hooks of the objects and everything below them, then empties their references.
    static void End(const std::vector<GameObject*>& objects);
    static void End(Component& component);
    /// The end of a frame: due timers, what was doomed, and then the memory of everything that ended.
    static void RunDestruction();
    static void EndEverything();

private:
    static void markEnding(GameObject& object, std::vector<GameObject*>& all);
    static void disableForEnd(Component& component);
    static void runDestroyHook(Component& component);
    static void release(GameObject& object);
};

/// Calls the per-frame hooks of the components that listen for them, in update order and then in order of enabling,
/// and steps the routines.
class Scheduler {
public:
    static void List(Component& component, FrameHook hook);
    static void Unlist(Component& component, FrameHook hook);
    static void UnlistAll(Component& component);
    /// Marks the component's entry, which keeps its place; listing it again clears the mark.
    static void SetResting(Component& component, FrameHook hook, bool resting);
    static bool IsResting(const Component& component, FrameHook hook);
    static void AwaitStart(Component& component);

    static void RunStarts();
    static void Run(FrameHook hook);
    static int CountListed(FrameHook hook);

    static void StartRoutine(Component& owner, Routine routine);
    static void StepRoutines();
    /// Destroys the routines that are over or whose owner has ended, so that none outlives its owner's memory.
    static void DropEndedRoutines();

    static void Clear();

private:
    static void start(Component& component);
    static void call(Component& component, FrameHook hook);
    static void compact(FrameHook hook);
};

} // namespace gatewake
