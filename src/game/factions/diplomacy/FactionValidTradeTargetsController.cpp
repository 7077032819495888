#include "game/factions/diplomacy/FactionValidTradeTargetsController.h"

#include "game/economy/trade/CargoTrader.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/KeptFinds.h"

namespace gatewake {

namespace {

/// The record of what each faction found, kept while the faction's components stand: the engine's rotation reaches a
/// faction every few frames.
KeptFinds<Ref<FactionDiscovery>> keptDiscoveries;

const StaticReset keptDiscoveriesReset{[] { keptDiscoveries.Clear(); }};

} // namespace

void FactionValidTradeTargetsController::Populate(Faction& faction) {
    std::vector<Ref<CargoTrader>>& targets = faction.GetValidTraderTargets();
    targets.clear();
    // Only a faction that already keeps a record of what it found: the rotation must not create one for each.
    const Ref<FactionDiscovery> discovery =
        keptDiscoveries.Of(faction.GetGameObject(), [&] { return faction.GetComponent<FactionDiscovery>(); });
    const Ref<EngineWQD> engine = faction.GetEngine() ? faction.GetEngine() : EngineWQD::GetInstance();
    if (!discovery || !engine)
        return;
    // The discovery drops traders that are gone before it hands out the list.
    for (const Ref<CargoTrader>& trader : discovery->GetDiscoveredTraders()) {
        const Ref<Unit> unit = trader ? trader->GetUnit() : nullptr;
        if (unit && IsTraderUnitValid(faction, *engine, *unit))
            targets.push_back(trader);
    }
}

bool FactionValidTradeTargetsController::IsTraderUnitValid(const Faction& faction, const EngineWQD& engine,
                                                           const Unit& traderUnit) {
    if (!traderUnit.IsValidAndNotDestroyed() || !traderUnit.IsDockable())
        return false;
    const Ref<Sector> sector = traderUnit.GetSector();
    if (sector && const_cast<Faction&>(faction).GetAutopilotExcludedSectors().Contains(sector->UniqueId))
        return false;
    const Ref<Faction> owner = traderUnit.GetFaction();
    if (!owner)
        return false;
    if (traderUnit.GetUnitClass() && !traderUnit.GetUnitClass()->Legal && !faction.TradeIllegalGoods)
        return false;
    if (owner->IsHostileTo(&faction) || faction.IsHostileTo(owner.Get()))
        return false;
    return owner->GetOpinion(faction) >= engine.GetGameSettings().AIMinTradeOpinion;
}

} // namespace gatewake
