/*
 * Sells the player knowledge of units that the pilot's faction has discovered and the player's has
 * not. The reply is offered only when some sector qualifies; selecting it opens a sector picker,
 * and a valid pick moves the conversation to a confirm stage. That stage gathers and prices the
 * units when shown, and its "Ok" reply moves the credits, marks the units discovered and opens a
 * report. The sector list is fixed when the reply is built, the units and their price when the
 * confirm stage is shown.
 */
#include "game/scripting/dynamic/intel/IntelOptionsController.h"

#include "game/economy/services/IntelHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScenePickerScreen.h"
#include "game/engine/interface/SectorIntelReportScreen.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionTransactionType.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/CommsStageEventOption.h"
#include "game/scripting/comms/CommsStageOptionGroup.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/scripting/dynamic/DynamicCommsParties.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace gatewake {

namespace {

// Null without a handler. `Show` then finds no units and `confirm` stops before any credits move.
Ref<Faction> sellingFactionOf(const ICommsController& commsController) {
    const Ref<ICommsHandler> handler = commsController.GetCommsHandler();
    return handler ? handler->GetOwnerFaction() : nullptr;
}

} // namespace

void IntelOptionsController::PopulateOptions(DynamicCommsHandler& commsHandler,
                                             std::vector<CommsPtr<ICommsStageOption>>& stageOptionCache) {
    const Ref<Faction> sellingFaction = commsHandler.OwnerFaction;
    const Ref<FactionAIBase> factionAI = sellingFaction ? sellingFaction->GetFactionAI() : nullptr;
    const Ref<Faction> playerFaction = DynamicCommsParties::GetPlayerFaction();
    // Willingness is asked of the seller's AI about the player's faction, so a missing AI or
    // player faction means no offer.
    if (!factionAI || !playerFaction || !factionAI->WillTradeWith(*playerFaction))
        return;
    std::vector<Ref<Sector>> sectors = GetSectorsForWhileIntelCanBeBought(*sellingFaction);
    if (sectors.empty())
        return;
    const auto option = std::make_shared<BuySectorIntelOption>("Buy sector intel");
    // The reply keeps this list, so the picker later shows the sectors found now without asking
    // the discovery records again.
    option->Sectors = std::move(sectors);
    option->OptionGroup = std::make_shared<CommsStageOptionGroup>("Intel...");
    stageOptionCache.push_back(option);
}

// Filters the seller's discovered sectors one by one, so the result keeps their stored order. If
// the engine, the seller's discovery record or the player's faction is absent the result is empty,
// which `PopulateOptions` takes as nothing to sell.
std::vector<Ref<Sector>> IntelOptionsController::GetSectorsForWhileIntelCanBeBought(Faction& sellingFaction) {
    std::vector<Ref<Sector>> sectors;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<FactionDiscovery> discovery = sellingFaction.GetDiscovery();
    const Ref<Faction> playerFaction = DynamicCommsParties::GetPlayerFaction();
    if (!engine || !discovery || !playerFaction)
        return sectors;
    for (const int sectorId : discovery->DiscoveredSectorIds) {
        const Ref<Sector> sector = engine->GetSectorById(sectorId);
        // An id for which the engine returns no sector is skipped.
        if (sector && discovery->HasDiscoveredUnitsInSceneWhichOtherFactionHasnt(*sector, *playerFaction))
            sectors.push_back(sector);
    }
    return sectors;
}

void BuySectorIntelOption::Select(ICommsController& controller) {
    // `takePick` runs from the picker's callback, after `Select` has returned, and needs the
    // controller to change the stage.
    commsController = controller;
    // The picker may answer after this reply has left the list: it then takes nothing.
    const Ref<BuySectorIntelOption> self = this;
    ScenePickerScreen::Show(
        false, false, sortedByJumps(controller), {}, "Select Sector",
        [self](ScenePickerScreen& picker, const std::vector<std::shared_ptr<ScenePickerItem>>& picked) {
            picker.ClearScenePicked();
            // Going back is for a refused pick or a reply that is gone; a pick that was taken has
            // already moved the conversation to the confirm stage.
            if (!self || !self->takePick(picked))
                picker.NavigateBack();
        });
}

std::vector<Ref<Sector>> BuySectorIntelOption::sortedByJumps(const ICommsController& controller) const {
    // Sorting a copy leaves `Sectors` in discovery order, so a repeated selection starts from the
    // same list.
    std::vector<Ref<Sector>> sorted = Sectors;
    const Ref<ICommsHandler> handler = controller.GetCommsHandler();
    const Ref<Person> pilot = handler ? handler->GetOwnerPilot() : nullptr;
    // A leader aboard no unit is in no sector: the sectors keep the order in which they were discovered.
    const Ref<Sector> pilotSector = pilot ? pilot->GetSector() : nullptr;
    if (!pilotSector)
        return sorted;
    // A sector that no gates lead to is the farthest of all, not nearer than the pilot's own.
    std::ranges::stable_sort(sorted, {}, [&](const Ref<Sector>& sector) {
        const int jumps = sector ? pilotSector->GetJumpDistanceTo(*sector) : -1;
        // Distances 2, -1 and 0 become the keys 2, the largest int and 0, which gives the order 0,
        // 2, -1. A null sector also counts as -1. The sort is stable, so sectors equally far away
        // stay in discovery order.
        return jumps < 0 ? std::numeric_limits<int>::max() : jumps;
    });
    return sorted;
}

// Returns false without touching the conversation unless there is exactly one item, it has a
// sector and the stored controller is still there.
bool BuySectorIntelOption::takePick(const std::vector<std::shared_ptr<ScenePickerItem>>& picked) {
    if (picked.size() != 1 || !picked.front() || !picked.front()->Sector || !commsController)
        return false;
    const auto stage = std::make_shared<BuySectorIntelConfirmStage>();
    // `Show` reads the sector, so it is set before the controller receives the stage.
    stage->sector = picked.front()->Sector;
    stage->SetDynamicCommsHandler(commsController->GetCommsHandler().As<DynamicCommsHandler>());
    commsController->ChangeStage(stage);
    return true;
}

void BuySectorIntelConfirmStage::Show(ICommsController& controller) {
    const Ref<Faction> sellingFaction = sellingFactionOf(controller);
    const Ref<FactionDiscovery> discovery = sellingFaction ? sellingFaction->GetDiscovery() : nullptr;
    const Ref<Faction> playerFaction = DynamicCommsParties::GetPlayerFaction();
    // Replaces what an earlier showing gathered; if a party or the sector is missing, the list
    // becomes empty.
    discoverableUnits = discovery && playerFaction && sector
                            ? discovery->GetDiscoveredUnitsInSceneWhichOtherFactionHasnt(*sector, *playerFaction)
                            : std::vector<Ref<Unit>>{};
    costOfDiscoverableUnits = IntelHelper::GetCostToDiscoverUnits(discoverableUnits, playerFaction.Get());

    // Without this, showing the stage again would add a second set of replies.
    stageOptionCache.clear();
    Message = std::make_shared<DynamicCommsMessage>(
        Format("You want intel on the {0} sector?", sector ? sector->Name : std::string()));
    AddNevermindOption();
    // The label shows the same member that `confirm` later charges, so price and payment agree.
    const auto confirmOption = std::make_shared<CommsStageEventOption>(
        CommsHelper::FormatMessageWithCreditsCost("Ok", costOfDiscoverableUnits));
    confirmOption->Selected.Subscribe(
        *this, [this](CommsStageEventOption&, ICommsController& commsController) { confirm(commsController); });
    stageOptionCache.push_back(confirmOption);
}

// Every check comes before the first transaction, so an early return leaves credits and
// discoveries as they were.
void BuySectorIntelConfirmStage::confirm(ICommsController& controller) {
    if (!DynamicCommsParties::PlayerCanPay(costOfDiscoverableUnits))
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> sellingFaction = sellingFactionOf(controller);
    const Ref<Faction> playerFaction = DynamicCommsParties::GetPlayerFaction();
    const Ref<FactionDiscovery> playerDiscovery = playerFaction ? playerFaction->GetDiscovery() : nullptr;
    if (!engine || !sellingFaction || !playerDiscovery)
        return;
    // The sale is booked on both sides: a cost of 500 takes 500 from the player's faction here and
    // gives 500 to the seller below.
    engine->AddCreditsToPlayerFactionWithMsg(-costOfDiscoverableUnits, FactionTransactionType::MiscPurchase,
                                             sellingFaction.Get(), nullptr, nullptr);
    sellingFaction->ApplyTransaction(costOfDiscoverableUnits, FactionTransactionType::MiscPurchase, playerFaction.Get(),
                                     nullptr, nullptr, nullptr);
    for (const Ref<Unit>& unit : discoverableUnits)
        playerDiscovery->DiscoverUnit(unit.Get(), true);
    // The conversation drops this stage when it moves on: the list keeps its own copy of the units.
    std::vector<Ref<Unit>> revealed = discoverableUnits;
    controller.GoToHandlerDefaultStage();
    SectorIntelReportScreen::Show(std::move(revealed));
}

} // namespace gatewake
