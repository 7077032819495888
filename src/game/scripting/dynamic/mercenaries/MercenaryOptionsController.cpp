/*
 * Hires the pilot's group as an escort for the player's faction, paid in advance. The offer
 * appears only when the group may be hired and the escort can be carried out. The confirm stage
 * quotes an hourly rate and builds one reply for each length of hire, with `optionRateSettings`
 * linking a reply to its setting. Choosing one checks the player's funds, then gives the escort
 * order, records when the hire ends, moves the credits and allies the two factions. The rate is
 * not stored but worked out afresh for the quote, the funds check and the payment.
 */
#include "game/scripting/dynamic/mercenaries/MercenaryOptionsController.h"

#include "game/ai/groups/AIGroup.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/trade/TradeType.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAIMercenary.h"
#include "game/factions/ai/FactionObjectiveAssigner.h"
#include "game/factions/ai/MercenaryHireDurationSetting.h"
#include "game/factions/ai/MercenarySettings.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/CommsStageEventOption.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/scripting/dynamic/DynamicCommsParties.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/PersonExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Maths.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"

#include <memory>

namespace gatewake {

namespace {

constexpr float SecondsAnHour = 60 * 60;

// Null without an engine. The rate then falls back to its fixed value and the confirm stage offers
// no lengths of hire.
Ref<MercenarySettings> mercenarySettings() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetGameSettings().mercenarySettings : nullptr;
}

// Accepts a null handler, so callers can pass on what they have and test only the resulting group.
Ref<AIGroup> pilotGroupOf(const DynamicCommsHandler* handler) {
    const Ref<Person> pilot = handler ? handler->OwnerPilot : nullptr;
    return pilot ? PersonExtensions::GetGroup(*pilot) : nullptr;
}

} // namespace

void MercenaryOptionsController::PopulateOptions(DynamicCommsHandler& commsHandler,
                                                 std::vector<CommsPtr<ICommsStageOption>>& stageOptionCache) {
    const Ref<FactionAIBase> factionAI =
        commsHandler.OwnerFaction ? commsHandler.OwnerFaction->GetFactionAI() : nullptr;
    const Ref<AIGroup> group = pilotGroupOf(&commsHandler);
    const Ref<Person> person = DynamicCommsParties::GetPlayerPerson();
    const Ref<Faction> playerFaction = DynamicCommsParties::GetPlayerFaction();
    // The null tests come first because the hire check takes all three by reference.
    if (!factionAI || !group || !person ||
        !FactionAIMercenary::CanGroupBeHiredAsMercenaryByPerson(*factionAI, *group, *person))
        return;
    // A hire is offered only where it can be carried out: the escort needs a leader of the player's who flies a ship.
    if (!playerFaction || !FactionObjectiveAssigner::CanMercenaryProtectFaction(*playerFaction))
        return;
    stageOptionCache.push_back(std::make_shared<HireMercenaryOption>("Hire you..."));
}

void HireMercenaryOption::Select(ICommsController& commsController) {
    DynamicCommsParties::ChangeToNewStage<HireMercenaryConfirmStage>(commsController);
}

void HireMercenaryConfirmStage::Show(ICommsController&) {
    const Ref<DynamicCommsHandler> handler = GetDynamicCommsHandler();
    const Ref<Faction> mercenaryFaction = handler ? handler->OwnerFaction : nullptr;
    const int rate = mercenaryFaction ? GetHourlyRate(*mercenaryFaction) : FallbackHourlyRate;

    stageOptionCache.clear();
    Message = std::make_shared<DynamicCommsMessage>(
        Format("You need protection? I'll follow your current ship around and take out your enemies for as long as you "
               "need me. My rate is {0} credits per hour payable in advance. So, what do you say?",
               TextFormattingHelper::FormatCredits(rate, false)));
    AddNevermindOption();
    // Cleared together with the replies: its keys are the replies of the previous showing, which
    // are no longer on offer.
    optionRateSettings.Clear();
    const Ref<MercenarySettings> settings = mercenarySettings();
    // The message and the nevermind reply are already in place, so the player can still leave the
    // stage.
    if (!settings)
        return;
    for (const Ref<MercenaryHireDurationSetting>& setting : settings->HireDurationSettings) {
        if (!setting)
            continue;
        // The label's price comes from the same function that `hire` and `HireMercenary` use for
        // the charge.
        const auto option = std::make_shared<CommsStageEventOption>(
            CommsHelper::FormatMessageWithCreditsCost(setting->DisplayText, GetDurationCost(*setting, rate)));
        // One handler serves all the lengths of hire; the reply it is given tells `hire` which one
        // was chosen.
        option->Selected.Subscribe(*this, [this](CommsStageEventOption& selected, ICommsController& commsController) {
            hire(selected, commsController);
        });
        // The key refers to the reply object itself, and `hire` builds its key in the same way
        // from the reply it receives.
        optionRateSettings[Ref<CommsStageEventOption>(option.get())] = setting;
        stageOptionCache.push_back(option);
    }
}

// Multiplies the combat rating of the faction's first usable ship by the configured conversion,
// passes that through the faction's markup for the local faction and rounds it to whole credits. A
// missing engine, ship class or settings object gives the fallback rate.
int HireMercenaryConfirmStage::GetHourlyRate(const Faction& mercenaryFaction) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<FactionAIBase> factionAI = mercenaryFaction.GetFactionAI();
    const Ref<Unit> ship = factionAI ? factionAI->GetFirstUsableShip() : nullptr;
    const Ref<UnitClass> shipClass = ship ? ship->GetUnitClass() : nullptr;
    const Ref<MercenarySettings> settings = mercenarySettings();
    if (!engine || !shipClass || !settings)
        return FallbackHourlyRate;
    const float base = settings->CombatRatingToHourRateConversion * shipClass->CombatRating;
    const float price =
        mercenaryFaction.GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, base, engine->GetLocalFaction().Get());
    // Without economy settings the rounding step is a single credit.
    const int rounding = engine->EconomySettings ? engine->EconomySettings->GeneralRounding : 1;
    return Maths::RoundUpToInt(price, rounding);
}

int HireMercenaryConfirmStage::GetDurationCost(const MercenaryHireDurationSetting& setting, int hourlyRate) {
    // At 1000 an hour, 2.5 hours cost 2500. Exact halves go to the even number: 1001 for half an
    // hour is 500.5 and costs 500, while 1003 gives 501.5 and costs 502.
    return RoundToInt(static_cast<float>(hourlyRate) * setting.NumHours);
}

void HireMercenaryConfirmStage::hire(CommsStageEventOption& option, ICommsController& commsController) {
    const Ref<MercenaryHireDurationSetting>* setting = optionRateSettings.Find(Ref<CommsStageEventOption>(&option));
    const Ref<DynamicCommsHandler> handler = GetDynamicCommsHandler();
    const Ref<Faction> mercenaryFaction = handler ? handler->OwnerFaction : nullptr;
    // The lookup gives null for an unknown reply, and the stored reference may itself be null,
    // hence two tests on the setting.
    if (!setting || !*setting || !mercenaryFaction)
        return;
    const int cost = GetDurationCost(**setting, GetHourlyRate(*mercenaryFaction));
    if (!DynamicCommsParties::PlayerCanPay(cost))
        return;
    HireMercenary(**setting);
    commsController.GoToHandlerDefaultStage();
}

// Does not check funds, so the caller must have done so, as `hire` does.
void HireMercenaryConfirmStage::HireMercenary(const MercenaryHireDurationSetting& setting) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<AIGroup> group = pilotGroupOf(GetDynamicCommsHandler().Get());
    const Ref<Faction> playerFaction = DynamicCommsParties::GetPlayerFaction();
    // The assignment stands last because it acts as well as tests: it is tried only when
    // everything it needs is present, and if it is refused nothing is booked or paid.
    if (!engine || !group || !playerFaction ||
        !FactionObjectiveAssigner::TryAssignMercenaryToProtectFaction(*group, *playerFaction))
        return;
    const Ref<Faction> mercenaryFaction = group->GetFaction();
    const Ref<FactionAIBase> factionAI = mercenaryFaction ? mercenaryFaction->GetFactionAI() : nullptr;
    if (!factionAI)
        return;
    // Turns hours into scenario seconds: 2 hours with a conversion of 10 are 7200 / 10 = 720
    // seconds. A larger conversion makes the hire shorter in scenario time.
    const float hireSeconds = setting.NumHours * SecondsAnHour / engine->GetGameSettings().GameTimeToRealTimeConversion;
    // The hire is stored as an end time on the scenario clock, not as a remaining duration.
    factionAI->SetMercenaryHireInfo(MercenaryHireInfo{playerFaction, engine->ScenarioElapsedTime + hireSeconds});
    // Worked out before the damage record and the alliance change below, so neither can affect the
    // markup in the amount charged.
    const int cost = GetDurationCost(setting, GetHourlyRate(*mercenaryFaction));
    engine->AddCreditsToPlayerFactionWithMsg(-cost, FactionTransactionType::MiscPurchase, mercenaryFaction.Get(),
                                             nullptr, nullptr);
    // The fee reaches the mercenaries' account, as the price of intelligence reaches the seller's.
    mercenaryFaction->ApplyTransaction(cost, FactionTransactionType::MiscPurchase, playerFaction.Get(), nullptr,
                                       nullptr, nullptr);
    // Resets the damage the mercenaries hold against the player's faction before the two become
    // allies.
    if (const Ref<FactionAttitude> attitude = mercenaryFaction->GetOrCreateAttitude(*playerFaction))
        attitude->SetRecentDamageReceived(0);
    mercenaryFaction->SetNeutralityWith(*playerFaction, Neutrality::Allied);
}

} // namespace gatewake
