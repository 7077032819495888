/*
 * Builds the diplomacy replies of a hailed pilot and carries out what they lead to: a truce,
 * paying off a bounty or a declaration of war. PopulateOptions adds a truce or a war reply
 * according to hostility, and a bounty reply when there is one to pay. The truce and bounty
 * replies open a confirmation stage, whose Show stores the price that its confirm later checks
 * against the player's funds. Declaring war has no confirmation: it acts at once and closes the
 * comms.
 */
#include "game/scripting/dynamic/diplomacy/DiplomacyOptionsController.h"

#include "game/ai/groups/AIGroup.h"
#include "game/combat/damage/GroupRecentAttacksLog.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/diplomacy/TruceHelper.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/CommsStageEventOption.h"
#include "game/scripting/comms/CommsStageOptionGroup.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/comms/ICommsStage.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/scripting/dynamic/DynamicCommsParties.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/PersonExtensions.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"

#include <memory>

namespace gatewake {

namespace {

/// A bounty of a credit or more can be paid off.
constexpr int LeastBountyToPayOff = 1;

// Without a player person the bounty counts as 0, which is below LeastBountyToPayOff, so no
// pay-off reply appears.
int bountyOnPlayerBy(const Faction& faction) {
    const Ref<Person> person = DynamicCommsParties::GetPlayerPerson();
    return person ? BountyHelper::GetTotalBountyPlacedOnPersonByFaction(*person, faction) : 0;
}

} // namespace

void DiplomacyOptionsController::PopulateOptions(DynamicCommsHandler& commsHandler,
                                                 std::vector<CommsPtr<ICommsStageOption>>& stageOptionCache) {
    const Ref<Faction> aiFaction = commsHandler.OwnerFaction;
    const Ref<Faction> player = DynamicCommsParties::GetPlayerFaction();
    const CommsPtr<ICommsStageOptionGroup> group = std::make_shared<CommsStageOptionGroup>("Diplomacy...");
    std::shared_ptr<DynamicCommsStageOption> standing;
    // Exactly one of the two replies is added. A handler without an owner faction also falls to
    // the war reply, whose Select checks for a faction again before it acts.
    if (aiFaction && aiFaction->IsHostileTo(player.Get()))
        standing = std::make_shared<TruceOption>("Truce");
    else
        standing = std::make_shared<PrepareToDieStageOption>("Prepare to die! [Declare War]");
    standing->OptionGroup = group;
    stageOptionCache.push_back(standing);
    // Independent of hostility: a faction at peace with the player can still have a bounty to be
    // paid off.
    if (aiFaction && bountyOnPlayerBy(*aiFaction) >= LeastBountyToPayOff) {
        const auto payOff = std::make_shared<PayOffBountyOption>("Pay off Bounty");
        payOff->OptionGroup = group;
        stageOptionCache.push_back(payOff);
    }
}

void TruceOption::Select(ICommsController& commsController) {
    DynamicCommsParties::ChangeToNewStage<TruceConfirmStage>(commsController);
}

void TruceConfirmStage::Show(ICommsController&) {
    const Ref<DynamicCommsHandler> handler = GetDynamicCommsHandler();
    const Ref<Faction> aiFaction = handler ? handler->OwnerFaction : nullptr;
    const Ref<FactionAIBase> factionAI = aiFaction ? aiFaction->GetFactionAI() : nullptr;
    const Ref<Faction> player = DynamicCommsParties::GetPlayerFaction();
    // An empty price is the refusal. It also stands for a missing faction, faction AI or player
    // faction, so those cases show the same refusal text.
    const std::optional<int> price = factionAI && player ? factionAI->RequestTruce(*player) : std::nullopt;
    truceResult = price.has_value();
    // Kept in the stage so that confirm uses the price the player was shown, without asking the AI
    // again. A price of 0 is still an agreement, which is why truceResult is stored apart from the
    // cost.
    truceCost = price.value_or(0);

    stageOptionCache.clear();
    const char* speaker = aiFaction && DynamicCommsParties::SpeaksForOneShip(*aiFaction) ? "I am" : "We are";
    Message = std::make_shared<DynamicCommsMessage>(
        truceResult
            ? Format("{0} willing to forgive your past actions and cease hostilities for the sum of {1} credits.",
                     speaker, TextFormattingHelper::FormatCredits(truceCost, false))
            : Format("{0} not willing to discuss peace at this time", speaker));
    AddNevermindOption();
    // A refusal leaves "Nevermind" as the only reply, so confirm cannot be reached without an
    // agreed price.
    if (!truceResult)
        return;
    const auto confirmOption =
        std::make_shared<CommsStageEventOption>(CommsHelper::FormatMessageWithCreditsCost("Ok", truceCost));
    confirmOption->Selected.Subscribe(
        *this, [this](CommsStageEventOption&, ICommsController& commsController) { confirm(commsController); });
    stageOptionCache.push_back(confirmOption);
}

void TruceConfirmStage::confirm(ICommsController& commsController) {
    // Funds are checked on selection, since Show offers the reply whatever the player owns. When
    // they fall short the stage simply stays open, with "Nevermind" still available.
    if (!DynamicCommsParties::PlayerCanPay(truceCost))
        return;
    const Ref<DynamicCommsHandler> handler = GetDynamicCommsHandler();
    const Ref<Faction> aiFaction = handler ? handler->OwnerFaction : nullptr;
    const Ref<Faction> player = DynamicCommsParties::GetPlayerFaction();
    // The price goes along with the call, so the truce and its payment are made together.
    if (aiFaction && player)
        TruceHelper::PlayerMakeTruceWithCreditsExchange(*player, DynamicCommsParties::GetPlayerPerson().Get(),
                                                        *aiFaction, truceCost);
    commsController.GoToHandlerDefaultStage();
}

void PayOffBountyOption::Select(ICommsController& commsController) {
    DynamicCommsParties::ChangeToNewStage<PayOffBountyConfirmStage>(commsController);
}

void PayOffBountyConfirmStage::Show(ICommsController&) {
    const Ref<DynamicCommsHandler> handler = GetDynamicCommsHandler();
    const Ref<Faction> aiFaction = handler ? handler->OwnerFaction : nullptr;
    // Read afresh each time the stage is shown, so the sum on the reply does not depend on when
    // PopulateOptions looked.
    bountyPlacedOnPlayer = aiFaction ? bountyOnPlayerBy(*aiFaction) : 0;

    stageOptionCache.clear();
    Message = std::make_shared<DynamicCommsMessage>(
        Format("You want to pay {0} to remove your bounty?",
               aiFaction && DynamicCommsParties::SpeaksForOneShip(*aiFaction) ? "me" : "us"));
    AddNevermindOption();
    const auto confirmOption =
        std::make_shared<CommsStageEventOption>(CommsHelper::FormatMessageWithCreditsCost("Ok", bountyPlacedOnPlayer));
    confirmOption->Selected.Subscribe(
        *this, [this](CommsStageEventOption&, ICommsController& commsController) { confirm(commsController); });
    stageOptionCache.push_back(confirmOption);
}

void PayOffBountyConfirmStage::confirm(ICommsController& commsController) {
    // As with the truce, a player who cannot pay stays on this stage.
    if (!DynamicCommsParties::PlayerCanPay(bountyPlacedOnPlayer))
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<DynamicCommsHandler> handler = GetDynamicCommsHandler();
    const Ref<Faction> aiFaction = handler ? handler->OwnerFaction : nullptr;
    const Ref<Person> person = DynamicCommsParties::GetPlayerPerson();
    // The stored amount served only for the text and the funds check; BountyHelper is given the
    // person and the faction, not a sum.
    if (engine && aiFaction && person)
        BountyHelper::PayOffBountyPlacedByFaction(*engine, *person, *aiFaction);
    commsController.GoToHandlerDefaultStage();
}

// Finds the faction through the stage on show rather than through the controller's own handler.
// Without a stage, handler or faction no war is declared, but the comms still close.
void PrepareToDieStageOption::Select(ICommsController& commsController) {
    const CommsPtr<ICommsStage> stage = commsController.GetCommsStage();
    const Ref<ICommsHandler> handler = stage ? stage->GetHandler() : nullptr;
    const Ref<Faction> aiFaction = handler ? handler->GetOwnerFaction() : nullptr;
    const Ref<Faction> player = DynamicCommsParties::GetPlayerFaction();
    if (aiFaction && player) {
        aiFaction->SetAsHostileTo(*player, 0, false, true);
        // The handler cannot be null here, because aiFaction was reached through it. The pilot may
        // be, and logAttackOnPilotGroup accepts that.
        logAttackOnPilotGroup(handler->GetOwnerPilot().Get());
    }
    commsController.Dismiss();
}

// Records the player's current ship as the attacker of the pilot's group, although no shot has
// been fired. Nothing is logged unless the player's person is a pilot and the hailed pilot belongs
// to a group.
void PrepareToDieStageOption::logAttackOnPilotGroup(Person* pilot) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Person> person = DynamicCommsParties::GetPlayerPerson();
    if (!engine || !pilot || !person || !person->IsPilot())
        return;
    const Ref<AIGroup> group = PersonExtensions::GetGroup(*pilot);
    if (group && engine->groupRecentAttacksLog)
        engine->groupRecentAttacksLog->LogAttack(*group, person->GetCurrentUnit().Get());
}

} // namespace gatewake
