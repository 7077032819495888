#include "platform/scene/Component.h"

#include "platform/scene/SceneTree.h"

#include <algorithm>

namespace gatewake {

std::string Component::ToString() const {
    const std::string type = componentKind ? componentKind->GetName() : TypeName(typeid(*this));
    return gameObject ? gameObject->GetName() + " (" + type + ")" : type;
}

void Component::SetEnabled(bool enabled) {
    if (life.isEnabled == enabled)
        return;
    life.isEnabled = enabled;
    refreshLife();
}

void Component::WatchMoves() {
    std::vector<Component*>& watchers = gameObject->moveWatchers;
    if (std::ranges::find(watchers, this) == watchers.end())
        watchers.push_back(this);
}

void Component::refreshLife() {
    if (life.isEnding || gameObject->isEnding || gameObject->isTemplate)
        return;
    if (!life.hasAwoken) {
        if (!gameObject->isActiveInHierarchy)
            return;
        life.hasAwoken = true;
        Guarded(*this, [this] { Awake(); });
    }
    // Read again: `Awake` may have switched anything off, or ended it all.
    const bool shouldRun = life.isEnabled && gameObject->isActiveInHierarchy && !life.isEnding && !gameObject->isEnding;
    if (shouldRun == life.isRunning)
        return;
    life.isRunning = shouldRun;
    refreshListening();
    if (shouldRun) {
        if (!life.hasStarted)
            Scheduler::AwaitStart(*this);
        Guarded(*this, [this] { OnEnable(); });
        return;
    }
    // Routines go on while only the component is disabled, as they do in a disabled component's `Awake`.
    if (!gameObject->isActiveInHierarchy)
        ++life.routineEpoch;
    Guarded(*this, [this] { OnDisable(); });
}

} // namespace gatewake
