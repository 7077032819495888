/*
 * Prices intel by the first kind a unit matches, and prices a list by adding up its units. Nothing
 * here takes payment or reveals a unit; the confirmation message is a separate call for after the
 * purchase.
 */
#include "game/economy/services/IntelHelper.h"

#include "game/economy/SectorIntelSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

#include <optional>

namespace gatewake {

int IntelHelper::GetCostToDiscoverUnit(const Unit& unit, const Faction* buyingFaction) {
    // The buyer is tested first, so that an unowned unit does not count as owned when there is no
    // buyer.
    if (buyingFaction && unit.GetFaction().Get() == buyingFaction)
        return 0;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const SectorIntelSettings* configured = engine ? engine->GetGameSettings().sectorIntelSettings.Get() : nullptr;
    // Built only when the game has no price table, and declared out here so that the reference
    // below stays valid until the return.
    std::optional<SectorIntelSettings> defaults;
    if (!configured)
        defaults.emplace();
    const SectorIntelSettings& prices = configured ? *configured : *defaults;
    const UnitType type = unit.GetUnitType();
    const UnitClass* unitClass = unit.GetUnitClass().Get();
    // A turret is a station too, and is priced as the lesser thing.
    if (type == UnitType::Asteroid)
        return prices.BuyIntelCostPerAsteroid;
    if (unitClass && unitClass->IsTurret())
        return prices.BuyIntelCostPerTurret;
    if (type == UnitType::Station)
        return prices.BuyIntelCostPerStation;
    if (type == UnitType::JumpGate)
        return prices.BuyIntelCostPerWormhole;
    return prices.BuyIntelCostMiscCost;
}

int IntelHelper::GetCostToDiscoverUnits(std::span<const Ref<Unit>> units, const Faction* buyingFaction) {
    int total = 0;
    // Empty references add nothing, and neither do the buyer's own units: two foreign asteroids
    // and an own station cost two asteroid prices.
    for (const Ref<Unit>& unit : units)
        if (unit)
            total += GetCostToDiscoverUnit(*unit, buyingFaction);
    return total;
}

void IntelHelper::AddIntelPurchasedQuickMessage() {
    // Without a UI or its message area, nothing is shown.
    const Ref<UIController> ui = UIController::GetInstance();
    if (const Ref<HudQuickMsg> messages = ui ? ui->GetQuickMsg() : nullptr)
        messages->AddMessage(IntelPurchasedMessage);
}

} // namespace gatewake
