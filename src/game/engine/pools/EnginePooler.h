#pragma once

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace gatewake {

/// Keeps idle copies of the effect templates (shots, beams, particles, sounds, explosions, debris, trails), so that
/// an effect is taken and handed back rather than made and destroyed. A pool grows on demand and never shrinks.
class EnginePooler : public Component {
public:
    /// Initial capacity of a template's idle list.
    static constexpr int IdleListCapacity = 20;

    /// Raised with a copy as it goes back to its pool, so that whoever still holds it can let go.
    Event<GameObject&> ObjectRecycled;

    /// Pools every template at the resource path, each with that many idle copies.
    void CreatePool(std::string_view path, int instanceCount);
    /// An idle copy taken out of the pool, the one idle longest; none when the pool is empty or missing.
    Ref<GameObject> GetPooledObject(const GameObject& prefab);
    /// An idle copy or a new one, recorded as in use; none, with a warning, when the template has no pool. The caller
    /// activates it.
    Ref<GameObject> GetPooledObjectOrCreate(const GameObject& prefab);
    /// Deactivates the copy in any case; puts it back only when a pool made it.
    void RecyclePoolObject(GameObject& copy);
    void ReturnAllObjectsToPool();
    Ref<GameObject> AddNewToPoolFromPrefab(const GameObject& prefab, bool keepPooled);
    /// A copy already idle is not listed twice.
    void ReturnObjectToPool(std::vector<Ref<GameObject>>& list, GameObject& copy);

    bool HasPool(const GameObject& prefab) const;

private:
    /// Idle copies by template instance id.
    OrderedMap<int, std::vector<Ref<GameObject>>> pooledObjects;
    /// Copies in use by their instance id.
    OrderedMap<int, Ref<GameObject>> activePoolObjects;
    /// Template instance id by copy instance id.
    OrderedMap<int, int> poolInstanceToPrefabMap;
};

} // namespace gatewake
