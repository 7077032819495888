#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace gatewake {

class EngineWQD;

/// Keeps the in-sector templates of units loaded by class name for the whole run, so that entering a sector does not
/// load a template again. A name that found nothing is not remembered and is tried again next time.
class LoadedActiveUnitPrefabCache : public Component {
public:
    Ref<GameObject> GetActiveUnit(EngineWQD& engine, std::string_view className);
    void ClearCache();

private:
    OrderedMap<std::string, Ref<GameObject>> loadedActiveUnits;
};

} // namespace gatewake
