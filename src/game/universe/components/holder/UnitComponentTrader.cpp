/*
 * Works out what a dealer offers for a bay by choosing a candidate list, either the dealer's own
 * or the engine's, and passing it through one common filter.
 */
#include "game/universe/components/holder/UnitComponentTrader.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitComponentTrader);

void UnitComponentTrader::Describe(Fields& fields) {
    fields("SellsSpecificComponents", SellsSpecificComponents);
    fields("AvailableComponentClasses", AvailableComponentClasses);
}

void UnitComponentTrader::Init() {
    UnitComponents = GetComponent<UnitComponentHolder>();
}

std::vector<Ref<ComponentClass>> UnitComponentTrader::GetOfferedComponentClasses(const ComponentBay& bay,
                                                                                 bool compatibleOnly) const {
    std::vector<Ref<ComponentClass>> candidates;
    // An empty own list means that nothing is offered; there is no fallback to the engine's
    // classes. Without an engine instance the general list is empty too.
    if (SellsSpecificComponents)
        candidates = AvailableComponentClasses;
    else if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        candidates = engine->ComponentClasses;

    std::vector<Ref<ComponentClass>> offered;
    for (const Ref<ComponentClass>& candidate : candidates) {
        // Applies to the dealer's own list as well, so naming a class there does not make it
        // buyable.
        if (!candidate || !candidate->AllowBuy || candidate->componentBayType != bay.bayType)
            continue;
        if (compatibleOnly && !bay.IsComponentClassCompatible(*candidate))
            continue;
        // Repeated candidates are not merged and appear as often as they are listed.
        offered.push_back(candidate);
    }
    return offered;
}

} // namespace gatewake
