/*
 * Works out which cargo the player and the hailed pilot can trade and turns it into at most two
 * replies. PopulateOptions finds both bays, asks the faction AI whether it trades with the player
 * at all, then builds one list for each direction and adds a reply only for a list that is not
 * empty. Both directions take a class through the same steps: the AI's offer, the lowest price,
 * then tradableQuantity, which relies on that price check. The price found here travels with the
 * reply's items to the confirmation.
 */
#include "game/scripting/dynamic/cargo/CargoOptionsController.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAICargoBuySellCheck.h"
#include "game/scripting/comms/CommsStageOptionGroup.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Scalar.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace gatewake {

namespace {

using Offer = FactionAICargoBuySellCheck::Offer;

/// Classes priced below a credit are not offered: a free class would trade without limit.
constexpr int LowestTradedPrice = 1;

// Returns null for a null unit, a unit without components or one without a cargo bay, so callers
// need a single check.
Ref<CargoBayComponent> bayOf(const Unit* unit) {
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    return holder ? holder->cargoBayComponent : nullptr;
}

/// The most that the side receiving the cargo takes and the paying side affords, within the AI's limit.
int tradableQuantity(int fits, int held, std::int64_t payerCredits, const Offer& offer) {
    // Both callers turn away prices below 1 first, so this never divides by zero. Negative credits
    // count as 0, which leaves a quantity of 0 at most.
    const std::int64_t affordable = std::max<std::int64_t>(payerCredits, 0) / offer.Price;
    // With room for 50, 40 held and 1000 credits at a price of 30, the payer affords 33 and the
    // result is 33; a MaxQuantity of 25 would lower it to 25.
    int quantity = std::min({fits, held, SaturateToInt(affordable)});
    // An unset MaxQuantity means that the AI sets no limit of its own.
    if (offer.MaxQuantity)
        quantity = std::min(quantity, *offer.MaxQuantity);
    return quantity;
}

void addOption(std::vector<CommsPtr<ICommsStageOption>>& stageOptionCache, const char* text,
               const CommsPtr<ICommsStageOptionGroup>& group, TradeType aiTradeType,
               std::vector<CommsTradeCargoItem> items) {
    const auto option = std::make_shared<CargoTradeOption>(text);
    option->OptionGroup = group;
    option->SetAITradeType(aiTradeType);
    option->CargoItems = std::move(items);
    stageOptionCache.push_back(option);
}

} // namespace

void CargoOptionsController::PopulateOptions(DynamicCommsHandler& commsHandler,
                                             std::vector<CommsPtr<ICommsStageOption>>& stageOptionCache) {
    const Ref<CargoBayComponent> targetBay = GetTargetCargoBay(commsHandler);
    const Ref<CargoBayComponent> localBay = GetLocalCargoBay(commsHandler);
    const Ref<FactionAIBase> targetFactionAI =
        commsHandler.OwnerFaction ? commsHandler.OwnerFaction->GetFactionAI() : nullptr;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> playerFaction = engine ? engine->GetLocalFaction() : nullptr;
    // The null checks come first because WillTradeWith needs both the AI and the player's faction.
    // On any failure the caller's list stays as it was.
    if (!targetBay || !localBay || !targetFactionAI || !playerFaction ||
        !targetFactionAI->WillTradeWith(*playerFaction))
        return;
    // Both replies share this one group object. It reaches the list only through them, so nothing
    // of it is left when neither is added.
    const CommsPtr<ICommsStageOptionGroup> group = std::make_shared<CommsStageOptionGroup>("Cargo...");
    std::vector<CommsTradeCargoItem> toSell = GetCargoItemsToSellToTarget(*localBay, *targetBay, *targetFactionAI);
    // The reply is worded from the player's side but the trade type from the AI's, hence Buy for
    // "Sell Cargo" and Sell for "Buy Cargo" below.
    if (!toSell.empty())
        addOption(stageOptionCache, "Sell Cargo", group, TradeType::Buy, std::move(toSell));
    std::vector<CommsTradeCargoItem> toBuy = GetCargoItemsToBuyFromTarget(*localBay, *targetBay, *targetFactionAI);
    if (!toBuy.empty())
        addOption(stageOptionCache, "Buy Cargo", group, TradeType::Sell, std::move(toBuy));
}

Ref<CargoBayComponent> CargoOptionsController::GetTargetCargoBay(const DynamicCommsHandler& commsHandler) {
    const Ref<Person> pilot = commsHandler.OwnerPilot;
    if (!pilot || !pilot->IsPilot())
        return nullptr;
    const Ref<Unit> unit = pilot->GetCurrentUnit();
    // A pilot aboard a ship of another faction gets no bay, and PopulateOptions then offers no
    // trade.
    if (!unit || unit->GetFaction() != pilot->GetFaction())
        return nullptr;
    return bayOf(unit.Get());
}

// Takes the ship from the engine and ignores the handler, since the player's side does not depend
// on who was hailed.
Ref<CargoBayComponent> CargoOptionsController::GetLocalCargoBay(const DynamicCommsHandler&) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> unit = engine ? engine->GetLocalUnit() : nullptr;
    if (!unit || !UnitExtensions::IsPilottedByPlayer(*unit))
        return nullptr;
    return bayOf(unit.Get());
}

std::vector<CommsTradeCargoItem>
CargoOptionsController::GetCargoItemsToSellToTarget(const CargoBayComponent& localCargoBay,
                                                    const CargoBayComponent& targetCargoBay,
                                                    const FactionAIBase& targetFactionAI) {
    std::vector<CommsTradeCargoItem> items;
    const Ref<Unit> targetUnit = targetCargoBay.GetUnit();
    const Ref<Faction> targetFaction = targetFactionAI.GetFaction();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> playerFaction = engine ? engine->GetLocalFaction() : nullptr;
    // The AI's faction pays in this direction, so its credits are needed below. A null
    // playerFaction does not end the search: it is only passed on to the offer check.
    if (!targetUnit || !targetFaction)
        return items;
    for (const Ref<CargoClass>& cargoClass : localCargoBay.GetCargoClasses()) {
        if (!cargoClass || cargoClass->IsReserved)
            continue;
        std::optional<Offer> offer = FactionAICargoBuySellCheck::FactionWillBuyItem(targetFactionAI, *targetUnit,
                                                                                    *cargoClass, playerFaction.Get());
        if (!offer)
            continue;
        // The raised price is rounded up to whole credits: an offer of 7 becomes 12.6 and then 13.
        // This has to happen before the quantity is worked out, so that the AI's credits are
        // measured against the price it will really pay.
        if (cargoClass->IsEquipment)
            offer->Price = CeilToInt(static_cast<float>(offer->Price) * EquipmentSellMarkUp);
        if (offer->Price < LowestTradedPrice)
            continue;
        // The cargo goes into the pilot's bay and comes out of the player's, so the first gives
        // the room and the second the stock.
        const int quantity =
            tradableQuantity(targetCargoBay.GetFreeSpaceFor(*cargoClass), localCargoBay.GetCountOf(*cargoClass),
                             targetFaction->GetCredits(), *offer);
        // Each class is measured against the full room and credits, without taking off the classes
        // already listed. That suffices because one pick trades one class; the quantities must not
        // be added up as if they could all be traded together.
        if (quantity >= 1)
            items.push_back({cargoClass, quantity, offer->Price});
    }
    return items;
}

std::vector<CommsTradeCargoItem>
CargoOptionsController::GetCargoItemsToBuyFromTarget(const CargoBayComponent& localCargoBay,
                                                     const CargoBayComponent& targetCargoBay,
                                                     const FactionAIBase& targetFactionAI) {
    std::vector<CommsTradeCargoItem> items;
    const Ref<Unit> targetUnit = targetCargoBay.GetUnit();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> playerFaction = engine ? engine->GetLocalFaction() : nullptr;
    // The player's faction pays in this direction, so here a null playerFaction does end the
    // search.
    if (!targetUnit || !playerFaction)
        return items;
    for (const Ref<CargoClass>& cargoClass : targetCargoBay.GetCargoClasses()) {
        if (!cargoClass || cargoClass->IsReserved)
            continue;
        const std::optional<Offer> offer = FactionAICargoBuySellCheck::FactionWillSellItem(
            targetFactionAI, *targetUnit, *cargoClass, playerFaction.Get());
        // The offer is used as it comes: the equipment mark-up applies only when the player sells.
        if (!offer || offer->Price < LowestTradedPrice)
            continue;
        // The roles are swapped from the selling direction: room in the player's bay, stock in the
        // pilot's, and the player's credits.
        const int quantity =
            tradableQuantity(localCargoBay.GetFreeSpaceFor(*cargoClass), targetCargoBay.GetCountOf(*cargoClass),
                             playerFaction->GetCredits(), *offer);
        if (quantity >= 1)
            items.push_back({cargoClass, quantity, offer->Price});
    }
    return items;
}

} // namespace gatewake
