#pragma once

#include "platform/core/Color.h"
#include "platform/core/Enum.h"
#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Routine.h"

#include <array>

namespace gatewake {

class Fields;

enum class FrameHook { FixedUpdate, Update, LateUpdate };

/// A behaviour or a piece of data on a game object. Its life, as hooks:
///
/// - `Awake` once, when its object is first active, with all content fields set; also when it is disabled.
/// - `OnEnable` and `OnDisable` whenever it becomes, or stops being, both enabled and on an active object.
/// - `Start` once, before its first per-frame hook.
/// - `FixedUpdate` each physics step; `Update` and then `LateUpdate` each frame, also while the game is paused.
/// - `OnDestroy` once, if it ever awoke. Everything that is destroyed with it can still be reached.
class Component : public Object {
public:
    /// Lists the fields that content sets and cloning copies, and the operations that content can call.
    /// A subclass calls its base's first.
    virtual void Describe(Fields&) {}

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const { return gameObject->GetTransform(); }
    const std::string& GetObjectName() const { return gameObject->GetName(); }
    ComponentKind& GetComponentKind() const { return *componentKind; }
    /// "Object (Class)".
    std::string ToString() const override;

    bool IsEnabled() const { return life.isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return life.isRunning; }
    /// Destruction has been asked for, of this component or of its object.
    bool IsDoomed() const { return life.isDoomed || gameObject->IsDoomed(); }

    /// A component that has nothing to do for a while can stop being called, and costs nothing until it listens again.
    void SetListening(FrameHook hook, bool listening);

    /// Runs the routine to its first wait now. It ends when this component is destroyed or its object deactivated.
    void StartRoutine(Routine routine);
    void StopRoutines() { ++life.routineEpoch; }

    template <class T>
    Ref<T> GetComponent() const {
        return gameObject->GetComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return gameObject->GetComponents<T>();
    }

    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return gameObject->GetComponentInParent<T>(inactive);
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return gameObject->GetComponentInChildren<T>(inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return gameObject->GetComponentsInChildren<T>(inactive);
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Lower numbers get each per-frame hook earlier; equal ones go in the order they were enabled.
    virtual int GetUpdateOrder() const { return 0; }

    /// After this `OnMoved` is called when the object's world pose or layer changes, at least once between two reads
    /// of the pose. It comes in the middle of the change, so it may only take a note.
    void WatchMoves();
    virtual void OnMoved() {}

private:
    friend class Cloner;
    friend class ComponentKind;
    friend class GameObject;
    friend class Scheduler;
    friend class SceneTree;

    // Private, because reaching one of these defaults is how a class is found not to override it.
    virtual void FixedUpdate() { noteAbsent(FrameHook::FixedUpdate); }
    virtual void Update() { noteAbsent(FrameHook::Update); }
    virtual void LateUpdate() { noteAbsent(FrameHook::LateUpdate); }

    void noteAbsent(FrameHook hook);
    void refreshLife();
    void refreshListening();

    struct Life {
        bool isEnabled = true;
        bool hasAwoken = false;
        bool isRunning = false;
        bool hasStarted = false;
        bool isDoomed = false;
        bool isEnding = false;
        unsigned mutedHooks = 0;
        std::uint32_t routineEpoch = 0;
        /// For each hook, where in the scheduler's list this component's entry is, or null.
        std::array<Component**, 3> hookEntries{};
    };

    GameObject* gameObject = nullptr;
    ComponentKind* componentKind = nullptr;
    Life life;
};

} // namespace gatewake
