#include "game/engine/pools/EnginePooler.h"

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(EnginePooler);

void EnginePooler::CreatePool(std::string_view path, int instanceCount) {
    for (const Ref<GameObject>& prefab : Resources::LoadAll(path)) {
        if (HasPool(*prefab))
            continue;
        pooledObjects[prefab->GetInstanceId()].reserve(IdleListCapacity);
        for (int made = 0; made < instanceCount; ++made)
            AddNewToPoolFromPrefab(*prefab, true);
    }
}

Ref<GameObject> EnginePooler::GetPooledObject(const GameObject& prefab) {
    std::vector<Ref<GameObject>>* idle = pooledObjects.Find(prefab.GetInstanceId());
    if (!idle)
        return nullptr;
    // A copy that its user parented below something that has since been destroyed is gone with it.
    while (!idle->empty()) {
        const Ref<GameObject> copy = idle->front();
        idle->erase(idle->begin());
        if (copy)
            return copy;
    }
    return nullptr;
}

Ref<GameObject> EnginePooler::GetPooledObjectOrCreate(const GameObject& prefab) {
    if (!HasPool(prefab)) {
        Log::Warning("There is no pool for prefab: {0} ({1})", prefab, GetGameObject().GetPath());
        return nullptr;
    }
    Ref<GameObject> copy = GetPooledObject(prefab);
    if (!copy)
        copy = AddNewToPoolFromPrefab(prefab, false);
    activePoolObjects.Remove(copy->GetInstanceId());
    activePoolObjects.Add(copy->GetInstanceId(), copy);
    return copy;
}

void EnginePooler::RecyclePoolObject(GameObject& copy) {
    // A copy below a unit that is being destroyed goes with it (a turret's beam as its ship blows up): it can no
    // longer be moved back, so the pool forgets it and makes a new one when asked.
    if (copy.IsDoomed()) {
        activePoolObjects.Remove(copy.GetInstanceId());
        poolInstanceToPrefabMap.Remove(copy.GetInstanceId());
        return;
    }
    copy.SetActive(false);
    const int* prefabId = poolInstanceToPrefabMap.Find(copy.GetInstanceId());
    if (!prefabId) {
        Log::Warning("Cannot recycle object. Unknown instance id.{0}", copy);
        return;
    }
    std::vector<Ref<GameObject>>* idle = pooledObjects.Find(*prefabId);
    if (!idle) {
        Log::Warning("Cannot recycle object. Unknown prefab id. {0}", copy);
        return;
    }
    ReturnObjectToPool(*idle, copy);
    ObjectRecycled.Raise(copy);
}

void EnginePooler::ReturnAllObjectsToPool() {
    std::vector<Ref<GameObject>> inUse;
    inUse.reserve(activePoolObjects.Count());
    for (const auto& [id, copy] : activePoolObjects)
        inUse.push_back(copy);
    for (const Ref<GameObject>& copy : inUse)
        if (copy)
            RecyclePoolObject(*copy);
    // Copies destroyed by their users leave nothing to recycle.
    activePoolObjects.RemoveIf([](int, const Ref<GameObject>& copy) { return !copy; });
}

Ref<GameObject> EnginePooler::AddNewToPoolFromPrefab(const GameObject& prefab, bool keepPooled) {
    // Made switched off below the pool, so that nothing in it runs before its user places it.
    const Ref<GameObject> copy =
        InstantiateInactive(Ref<GameObject>(const_cast<GameObject*>(&prefab)), Ref<GameObject>(GetGameObject()));
    copy->GetTransform().SetLocalPosition(Vec3::Zero);
    poolInstanceToPrefabMap.Remove(copy->GetInstanceId());
    poolInstanceToPrefabMap.Add(copy->GetInstanceId(), prefab.GetInstanceId());
    if (keepPooled)
        ReturnObjectToPool(pooledObjects[prefab.GetInstanceId()], *copy);
    return copy;
}

void EnginePooler::ReturnObjectToPool(std::vector<Ref<GameObject>>& list, GameObject& copy) {
    activePoolObjects.Remove(copy.GetInstanceId());
    copy.SetParent(Ref<GameObject>(GetGameObject()), Keep::LocalPose);
    copy.GetTransform().SetLocalPosition(Vec3::Zero);
    copy.SetActive(false);
    const Ref<GameObject> entry(copy);
    if (std::ranges::find(list, entry) == list.end())
        list.push_back(entry);
}

bool EnginePooler::HasPool(const GameObject& prefab) const {
    return pooledObjects.Contains(prefab.GetInstanceId());
}

} // namespace gatewake
