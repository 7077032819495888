/*
 * Shows the terms of one picked cargo trade and carries it out when the player agrees. Show writes
 * the message and rebuilds the shared reply list; its "Ok" reply calls DoTransfer and then returns
 * to the handler's default stage. DoTransfer turns the trade type into one signed quantity and one
 * signed sum, applies them to the player's side and applies their negatives to the pilot's side.
 * Item, AITradeType and the handler must be set before the stage is shown.
 */
#include "game/scripting/dynamic/cargo/ConfirmCargoTradeStage.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/CommsStageEventOption.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"

#include <memory>

namespace gatewake {

void ConfirmCargoTradeStage::Show(ICommsController&) {
    const bool aiBuys = AITradeType == TradeType::Buy;
    const std::string offer =
        Format("{0}x {1} for {2} credits each (Total {3})", TextFormattingHelper::FormatCargoAmount(Item.Quantity),
               Item.cargoClass ? Item.cargoClass->ClassName : std::string(),
               TextFormattingHelper::FormatCredits(Item.Price, false),
               TextFormattingHelper::FormatCredits(CostOfTrade(), false));
    // The list still holds the replies of the stage shown before, and everything below only
    // appends.
    stageOptionCache.clear();
    Message = std::make_shared<DynamicCommsMessage>(
        Format("{0} {1}", aiBuys ? "I'll buy from you" : "I'll sell to you", offer));
    AddNevermindOption();
    // The cost is put on the reply only when the player is the one who pays.
    const auto confirm = std::make_shared<CommsStageEventOption>(
        aiBuys ? std::string("Ok") : CommsHelper::FormatMessageWithCreditsCost("Ok", CostOfTrade()));
    // The quantities were limited by the paying side's credits when they were offered.
    confirm->Selected.Subscribe(*this, [this](CommsStageEventOption&, ICommsController& commsController) {
        DoTransfer();
        commsController.GoToHandlerDefaultStage();
    });
    stageOptionCache.push_back(confirm);
}

int ConfirmCargoTradeStage::CostOfTrade() const {
    // The product is formed in 64 bits because it can exceed an int: 100,000 units at 50,000
    // credits come to 5,000,000,000.
    return SaturateToInt(static_cast<std::int64_t>(Item.Price) * Item.Quantity);
}

void ConfirmCargoTradeStage::DoTransfer() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<DynamicCommsHandler> handler = GetDynamicCommsHandler();
    const Ref<Person> pilot = handler ? handler->OwnerPilot : nullptr;
    const Ref<Faction> pilotFaction = pilot ? pilot->GetFaction() : nullptr;
    const Ref<Faction> playerFaction = engine ? engine->GetLocalFaction() : nullptr;
    // Checked before anything moves, so a missing faction or cargo class leaves both sides
    // unchanged.
    if (!engine || !Item.cargoClass || !pilotFaction || !playerFaction)
        return;
    // Counted from the player's side: positive when the AI sells, negative when it buys.
    const int received = AITradeType == TradeType::Sell ? Item.Quantity : -Item.Quantity;
    // Credits run against the cargo. For 4 units at 30, an AI sale gives received 4 and credits
    // -120, so the player pays; an AI purchase gives -4 and 120, so the player is paid.
    const int credits = SaturateToInt(-static_cast<std::int64_t>(Item.Price) * received);
    // The quantity was limited when it was offered: a bay that rounds itself just full must not refuse it after the
    // credits have moved.
    engine->TransferToPlayerCargoWithMsg(*Item.cargoClass, received, true);
    engine->AddCreditsToPlayerFactionWithMsg(credits, FactionTransactionType::Trade, pilotFaction.Get(), nullptr,
                                             Item.cargoClass.Get());
    const Ref<Unit> pilotUnit = pilot->GetCurrentUnit();
    const Ref<UnitComponentHolder> holder = pilotUnit ? pilotUnit->GetComponents() : nullptr;
    if (const Ref<CargoBayComponent> bay = holder ? holder->cargoBayComponent : nullptr)
        bay->AddToCargo(*Item.cargoClass, -received, true);
    // The same sum with its sign turned, so what one faction pays the other receives; each names
    // the other as its partner in the trade.
    pilotFaction->ApplyTransaction(-credits, FactionTransactionType::Trade, playerFaction.Get(), nullptr,
                                   Item.cargoClass.Get(), nullptr);
}

} // namespace gatewake
