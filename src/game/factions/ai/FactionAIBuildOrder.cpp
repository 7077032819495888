/*
 * Stamps new build orders and build records with scenario time, and decides whether an order may
 * still go ahead. A freshly created order fails IsValid until the caller has filled in its seller,
 * shipyard and ship class.
 */
#include "game/factions/ai/FactionAIBuildOrder.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBuildInfo.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"

namespace gatewake {

FactionAIBuildOrder FactionAIBuildOrder::Create(const EngineWQD& engine) {
    FactionAIBuildOrder order;
    order.CreationTime = engine.ScenarioElapsedTime;
    return order;
}

bool FactionAIBuildOrder::IsValid(const Faction& builder) const {
    if (!ShipTrader || !ShipyardUnit || !unitClass || !ShipyardUnit->IsValidAndNotDestroyed())
        return false;
    const Ref<Faction> owner = ShipyardUnit->GetFaction();
    // A shipyard without a faction has nobody to be hostile, so the order stands.
    if (!owner)
        return true;
    // Each side holds its own attitude, so both are asked and one hostile answer is enough to
    // refuse.
    return owner->GetNeutralityWith(&builder) != Neutrality::Hostile &&
           builder.GetNeutralityWith(owner.Get()) != Neutrality::Hostile;
}

FactionAIBuildInfo FactionAIBuildInfo::Create(const EngineWQD& engine) {
    FactionAIBuildInfo info;
    info.CreationTime = engine.ScenarioElapsedTime;
    return info;
}

std::string FactionAIBuildInfo::ToString() const {
    return Format("{0} ships. Cost: {1}", unitClasses.size(), RpCost);
}

} // namespace gatewake
