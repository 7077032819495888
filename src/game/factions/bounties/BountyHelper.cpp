/*
 * Moves bounty credits between factions and keeps two records of each bounty matched: the item
 * owned by the placing faction's board and its entry in the engine's index by person. Placing
 * takes the credits from the source at once; later they go to a killer through GrantBounties or
 * back to the source through a release. Granting zeroes each item but leaves it in both records,
 * so a release must follow to clear them, and that release then refunds nothing. The Remove
 * methods clear both records without moving credits, as PayOffBountyPlacedByFaction needs after
 * its own transfer.
 */
#include "game/factions/bounties/BountyHelper.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <cmath>
#include <memory>
#include <vector>

namespace gatewake {

namespace {

/// A copy of the engine's list for the person, so that the walk survives removals; empty without one.
std::vector<Ref<FactionBountyItem>> bountiesOn(const Person& person) {
    const EngineWQD* engine = EngineWQD::GetInstance().Get();
    const std::vector<Ref<FactionBountyItem>>* items = engine ? engine->GetBountiesOnPerson(person) : nullptr;
    return items ? *items : std::vector<Ref<FactionBountyItem>>{};
}

// Falls back on default-constructed settings when there is no controller or it has no settings, so
// a minimum is known either way.
int minBountyPlaced() {
    const Ref<GameController> controller = GameController::GetInstance();
    if (controller && controller->gameSettings)
        return controller->gameSettings->BountyMinCreditsPlaced;
    return GameSettings().BountyMinCreditsPlaced;
}

// Must run before the item is zeroed, since the text quotes its amount, and needs a source that is
// set; GrantBounties sees to both. Without a local faction the recipient is blank, and without a
// local player the message is built but not delivered.
void tellPlayerOfBountyReceived(EngineWQD& engine, const FactionBountyItem& item, const Person& killedPerson) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    const Ref<Faction> localFaction = engine.GetLocalFaction();
    auto message = std::make_shared<PlayerActiveMessage>();
    message->ToText = localFaction ? localFaction->GetLongNameElseShort() : "";
    message->FromText = item.Source->GetLongNameElseShort();
    message->AllowDelete = true;
    message->SubjectText = "Bounty Received";
    message->MessageText = Format(
        "As a result of your destruction of {0}, your account has been credited with the bounty value of {1} placed "
        "by {2}",
        killedPerson.Name, TextFormattingHelper::FormatCredits(item.Bounty, false),
        item.Source->GetLongNameElseShort());
    if (localFaction)
        localFaction->CreateAttitudeIfNone(*item.Source);
    if (player)
        player->AddMessage(message, true);
}

} // namespace

// ---- Adding ----

Ref<FactionBountyItem> BountyHelper::AddBounty(Faction& source, Person& person, int bounty) {
    const Ref<FactionBountyBoard> board = source.GetBountyBoard();
    if (!board) {
        Log::Error("Cannot add bounty: faction {0} does not have a bounty board", source);
        return nullptr;
    }
    // Zero and negative amounts stop here, before either record is touched.
    if (bounty <= 0)
        return nullptr;
    // The board merges a repeat bounty into its existing item, so the engine below may be handed
    // an item it was given before.
    const Ref<FactionBountyItem> item = board->AddBounty(source, person, bounty);
    if (!item)
        return nullptr;
    if (EngineWQD* engine = EngineWQD::GetInstance().Get())
        engine->AddBountyOnPerson(person, *item);
    // A repeat bounty also refreshes where the person was last seen.
    item->UpdateLastKnownPilottedShip(person.GetCurrentUnit().Get());
    return item;
}

Ref<FactionBountyItem> BountyHelper::AddBountyWithRounding(Faction& source, Person& person, float bounty) {
    // Amounts under 500 become 0 and are refused by AddBounty.
    return AddBounty(source, person, RoundBountyToNearest(bounty));
}

int BountyHelper::RoundBountyToNearest(float bounty) {
    // Cut toward zero, not rounded: 1,499 gives 1,000.
    const double steps = std::trunc(static_cast<double>(bounty) / 500.0);
    // A NaN would pass through the clamp below, and casting it to int is undefined; the 0 returned
    // instead is refused by AddBounty.
    if (!std::isfinite(steps))
        return 0;
    // The bounds are the outermost multiples of 500 that fit an int, so 3,000,000,000 gives
    // 2,147,483,500 instead of overflowing the cast.
    return static_cast<int>(std::clamp(steps * 500.0, -2147483500.0, 2147483500.0));
}

// ---- Placing ----

bool BountyHelper::CanFactionPlaceBounty(const Faction& faction, int bountyValue) {
    // PlaceBountyWithNotifications repeats none of these checks, so ask here first. With a minimum
    // of 1,000 and 5,000 credits, amounts from 1,000 to 5,000 pass, provided the faction still has
    // a ship or station.
    return bountyValue >= minBountyPlaced() && faction.GetCredits() >= bountyValue &&
           faction.EstimateShipAndStationCount() > 0;
}

void BountyHelper::PlaceBountyWithNotifications(Faction& sourceFaction, Person& target, int bountyValue) {
    const Ref<FactionBountyItem> item = AddBounty(sourceFaction, target, bountyValue);
    if (!item) {
        if (LogWrapper::LogMsgs())
            Log::Error("Failed to place bounty");
        return;
    }
    // Held by the bounty until it is granted, released or paid off, so no transaction is booked. Taken only now
    // that the bounty exists: a refused bounty must not swallow the credits.
    sourceFaction.SetCredits(sourceFaction.GetCredits() - bountyValue);
    // The bounty already stands and is paid for here, so a target without a faction only skips the
    // attitude and the player's notice.
    const Ref<Faction> targetFaction = target.GetFaction();
    if (!targetFaction)
        return;
    targetFaction->CreateAttitudeIfNone(sourceFaction);
    if (targetFaction->IsPlayerFaction())
        if (EngineWQD* engine = EngineWQD::GetInstance().Get())
            engine->OnBountyPlacedOnPlayer(sourceFaction, bountyValue);
}

// ---- Granting and releasing ----

void BountyHelper::GrantBounties(Person& killedPerson, Faction* attackerFaction) {
    EngineWQD* engine = EngineWQD::GetInstance().Get();
    // Without an attacker faction nothing is paid and the amounts stay on the items, so a release
    // that follows returns them to their sources.
    if (!attackerFaction || !engine || !engine->GetBountiesOnPerson(killedPerson))
        return;
    for (const Ref<FactionBountyItem>& item : bountiesOn(killedPerson)) {
        if (!item || !item->Source)
            continue;
        // The source is not charged here: its credits were already taken when the bounty was
        // placed.
        attackerFaction->ApplyTransaction(item->Bounty, FactionTransactionType::Bounty, item->Source.Get(), nullptr,
                                          nullptr, nullptr);
        if (attackerFaction->IsPlayerFaction())
            tellPlayerOfBountyReceived(*engine, *item, killedPerson);
        // Marks the item as paid. If it kept its 2,000, the release that follows would refund the
        // source 2,000 that the killer has already received.
        item->Bounty = 0;
    }
}

void BountyHelper::releaseItemInternal(FactionBountyItem& item) {
    // Kept in a local because the board destroys the item below, and the item's own reference to
    // its source goes with it.
    const Ref<Faction> source = item.Source;
    if (!source)
        return;
    // An item zeroed by GrantBounties skips the refund but is still taken out of both records.
    if (item.Bounty > 0)
        source->ApplyTransaction(item.Bounty, FactionTransactionType::Bounty, nullptr, nullptr, nullptr, nullptr);
    // Out of the engine's index first: taking it off the board ends the item.
    if (EngineWQD* engine = EngineWQD::GetInstance().Get())
        engine->RemoveBounty(item);
    if (const Ref<FactionBountyBoard> board = source->GetBountyBoard())
        board->RemoveBounty(item);
}

void BountyHelper::ReleaseBountiesOnPerson(Person& person) {
    EngineWQD* engine = EngineWQD::GetInstance().Get();
    if (!engine || !engine->GetBountiesOnPerson(person))
        return;
    for (const Ref<FactionBountyItem>& item : bountiesOn(person))
        if (item)
            releaseItemInternal(*item);
    // Sweeps up what the loop passed over: empty entries, and items whose source is gone, which
    // releaseItemInternal leaves alone.
    engine->RemoveBountiesOnPerson(person);
}

void BountyHelper::ReleaseBountiesOnPersonPlacedByFaction(Person& person, Faction& faction) {
    EngineWQD* engine = EngineWQD::GetInstance().Get();
    if (!engine)
        return;
    // Bounties that other factions placed on this person keep their amounts and stay in both
    // records.
    for (const Ref<FactionBountyItem>& item : bountiesOn(person))
        if (item && item->Source == &faction)
            releaseItemInternal(*item);
    engine->RemoveBountiesOnPersonPlacedByFaction(person, faction);
}

void BountyHelper::PayOffBountyPlacedByFaction(EngineWQD& engine, Person& targetPerson, Faction& bountyPlacingFaction) {
    // Read before the removal at the end, which destroys the items the sum is taken from.
    const int total = GetTotalBountyPlacedOnPersonByFaction(targetPerson, bountyPlacingFaction);
    const Ref<Faction> payer = targetPerson.GetFaction();
    // With 1,500 outstanding, the target's faction loses 1,500 and the placing faction gains
    // 1,500. If nothing is owed or the target has no faction, no credits move, yet the bounties
    // are still removed.
    if (total > 0 && payer) {
        if (payer->IsPlayerFaction())
            engine.AddCreditsToPlayerFactionWithMsg(-total, FactionTransactionType::Bounty, &bountyPlacingFaction,
                                                    nullptr, nullptr);
        else
            payer->ApplyTransaction(-total, FactionTransactionType::Bounty, &bountyPlacingFaction, nullptr, nullptr,
                                    nullptr);
        bountyPlacingFaction.ApplyTransaction(total, FactionTransactionType::Bounty, payer.Get(), nullptr, nullptr,
                                              nullptr);
    }
    // The credits set aside when the bounties were placed stay spent: paying off is no refund.
    RemoveBountiesPlacedByFactionOnPerson(bountyPlacingFaction, targetPerson);
}

// ---- Queries ----

int BountyHelper::GetTotalBountyPlacedOnPersonByFaction(const Person& person, const Faction& faction) {
    const EngineWQD* engine = EngineWQD::GetInstance().Get();
    const std::vector<Ref<FactionBountyItem>>* items = engine ? engine->GetBountiesOnPerson(person) : nullptr;
    if (!items)
        return 0;
    int total = 0;
    // Items whose person is no longer active in the game add nothing, so a pay-off does not charge
    // for them.
    for (const Ref<FactionBountyItem>& item : *items)
        if (item && item->Source == &faction && item->IsValid())
            total += item->Bounty;
    return total;
}

bool BountyHelper::IsBountyPlacedOnUnitPilot(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    // A unit without a component holder or without a pilot ends up as false.
    const Ref<Person> pilot = holder ? holder->GetPilot() : nullptr;
    const EngineWQD* engine = EngineWQD::GetInstance().Get();
    return pilot && engine && engine->HasPersonGotBounty(*pilot);
}

// ---- Removing without refund ----

void BountyHelper::RemoveBountiesPlacedByFaction(Faction& faction) {
    const Ref<FactionBountyBoard> board = faction.GetBountyBoard();
    if (!board)
        return;
    // The index is cleared while the board still owns the items. Replacing the board's list
    // destroys them, so in the other order there would be nothing left to name to the engine.
    if (EngineWQD* engine = EngineWQD::GetInstance().Get())
        for (const std::unique_ptr<FactionBountyItem>& item : board->GetBountyItems())
            if (item)
                engine->RemoveBounty(*item);
    board->SetBountyItems({});
}

void BountyHelper::RemoveBountiesPlacedByFactionOnPerson(Faction& faction, Person& person) {
    const Ref<FactionBountyBoard> board = faction.GetBountyBoard();
    if (!board)
        return;
    // Index before board here too, and only for this person; the faction's bounties on others stay
    // in both records.
    if (EngineWQD* engine = EngineWQD::GetInstance().Get())
        for (const std::unique_ptr<FactionBountyItem>& item : board->GetBountyItems())
            if (item && item->person == &person)
                engine->RemoveBounty(*item);
    board->RemoveBountiesOnPerson(person);
}

} // namespace gatewake
