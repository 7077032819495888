/*
 * Answers a class name from a map and turns to `EngineWQD::LoadActiveUnit` only on a miss, so a
 * successful load is repeated only after `ClearCache`.
 */
#include "game/engine/pools/LoadedActiveUnitPrefabCache.h"

#include "game/engine/core/EngineWQD.h"

namespace gatewake {

GATEWAKE_COMPONENT(LoadedActiveUnitPrefabCache);

Ref<GameObject> LoadedActiveUnitPrefabCache::GetActiveUnit(EngineWQD&, std::string_view className) {
    const std::string name(className);
    if (const Ref<GameObject>* cached = loadedActiveUnits.Find(name))
        return *cached;
    const Ref<GameObject> loaded = EngineWQD::LoadActiveUnit(className);
    if (loaded)
        loadedActiveUnits.Add(name, loaded);
    return loaded;
}

void LoadedActiveUnitPrefabCache::ClearCache() {
    loadedActiveUnits.Clear();
}

} // namespace gatewake
