/*
 * Turns engine events about units into messages for the local player. Update subscribes to
 * construction, attack and kill events once the engine is ready; each handler filters its event,
 * builds a message and hands it to send. Attacks pass two further filters, the player's distance
 * and the list of recent notices, which only the attack path reads and extends. The text is put
 * together from three parts: whose property it is, what happened and where, and who did it.
 */
#include "game/worldgen/events/UniverseEventsNotifierController.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentHolderExtensions.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UniverseEventsNotifierController);

namespace {

constexpr std::string_view Sender = "Computer";

// Prefers the class and name from the unit's component holder; a unit without one, which may be a
// station or cargo, falls back to its friendly name.
std::string classAndName(const Unit& unit) {
    if (const Ref<UnitComponentHolder> holder = unit.GetComponents())
        return UnitComponentHolderExtensions::GetClassAndName(*holder, false);
    return UnitExtensions::GetFriendlyName(unit, false);
}

// The unit types worth a notice when hit; a player-owned unit of any other type is passed over
// without a message.
bool isProperty(UnitType type) {
    return type == UnitType::Station || type == UnitType::Ship || type == UnitType::Cargo;
}

} // namespace

void UniverseEventsNotifierController::Describe(Fields&) {}

void UniverseEventsNotifierController::Update() {
    // The stored engine doubles as the mark of having subscribed. Update comes back here until the
    // engine is ready, and the test keeps later calls from subscribing a second time, which would
    // double each message.
    if (engine || !EngineWQD::LoadedAndReady)
        return;
    engine = EngineWQD::GetInstance();
    if (!engine)
        return;
    engine->UnitKilled.Subscribe(*this, &UniverseEventsNotifierController::onUnitKilled);
    engine->UnitAttacked.Subscribe(*this, &UniverseEventsNotifierController::onUnitAttacked);
    engine->UnitConstructed.Subscribe(*this, &UniverseEventsNotifierController::onUnitConstructed);
}

void UniverseEventsNotifierController::OnDestroy() {
    // An unset engine means Update never got as far as subscribing, so there is nothing to undo.
    if (!engine)
        return;
    engine->UnitKilled.UnsubscribeAll(*this);
    engine->UnitAttacked.UnsubscribeAll(*this);
    engine->UnitConstructed.UnsubscribeAll(*this);
}

void UniverseEventsNotifierController::send(const std::shared_ptr<PlayerActiveMessage>& message) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Being static, this looks the engine up itself instead of using the stored one. Without an
    // engine or a local player the message is dropped.
    if (const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr)
        player->AddMessage(message, true);
}

// ---- Construction ----

void UniverseEventsNotifierController::onUnitConstructed(EngineWQD& engine, Unit& unit) {
    if (!engine.GetLocalPlayer() || !unit.IsOwnedByPlayer())
        return;
    send(CreatePropertyConstructedMessaged(unit));
}

std::shared_ptr<PlayerActiveMessage>
UniverseEventsNotifierController::CreatePropertyConstructedMessaged(Unit& unit) const {
    auto message = std::make_shared<PlayerActiveMessage>();
    const std::string name = classAndName(unit);
    const Ref<Sector> sector = unit.GetSector();
    message->MessageText = Format("Construction of {0} has finished.", name);
    message->SubjectText = Format("{0} Constructed in {1} sector", name, sector ? sector->Name : std::string());
    message->FromText = std::string(Sender);
    // The message points at the new unit itself, unlike attack and loss messages, which point at
    // the attacker.
    message->SubjectUnit = &unit;
    return message;
}

// ---- Attacks and losses ----

bool UniverseEventsNotifierController::isPlayerPropertyHitByOther(const Unit& unit,
                                                                  const Faction* attackerFaction) const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !engine->GetLocalPlayer())
        return false;
    const Ref<Faction> local = engine->GetLocalFaction();
    // Damage from the player's own faction is no news. An absent attacker faction does not stop
    // the notice, so a hit from an unknown source is still reported.
    if (attackerFaction && attackerFaction == local.Get())
        return false;
    // The unit the player is currently in is left out, as is property of others.
    if (unit.IsPlayerCurrentUnit() || !unit.IsOwnedByPlayer())
        return false;
    return isProperty(unit.GetUnitType());
}

void UniverseEventsNotifierController::onUnitAttacked(EngineWQD& engine, Unit& unit, Ref<Unit> attackingUnit,
                                                      Ref<Faction> attackerFaction) {
    if (!isPlayerPropertyHitByOther(unit, attackerFaction.Get()))
        return;
    // The player sees a fight close by for itself.
    if (const Ref<Unit> playerUnit = engine.GetPlayerUnit())
        if (playerUnit->GetSector() && playerUnit->GetSector() == unit.GetSector() &&
            Distance(playerUnit->GetTransform().GetPosition(), unit.GetTransform().GetPosition()) <= WatchDistance)
            return;
    // This comes after the distance test on purpose: an attack the player watched leaves no entry,
    // so if the player flies off and the attack goes on, the next hit is still reported.
    if (HasRecentlyNotifiedAboutUnit(unit))
        return;
    send(CreatePropertyUnderAttackMessage(unit, attackingUnit.Get(), attackerFaction.Get()));
    // Entries are added only when a notice is sent, so covered attacks do not prolong the cover.
    // With a notice at 100 seconds, a hit at 300 is covered, while one at 340 reaches the 240
    // second limit and is reported anew. The position is the one at the time of the notice and
    // does not follow the unit.
    recentlyAttackedPlayerUnits.push_back(
        {Ref<Unit>(&unit), static_cast<float>(Time::Now()), unit.GetSector(), unit.GetTransform().GetPosition()});
}

void UniverseEventsNotifierController::onUnitKilled(EngineWQD&, Unit& unit, Ref<Unit> attackingUnit,
                                                    Ref<Faction> attackerFaction) {
    // A loss goes through neither the distance test nor the recent notices: it is reported even
    // beside the player and right after an attack notice for the same place.
    if (!isPlayerPropertyHitByOther(unit, attackerFaction.Get()))
        return;
    send(CreatePropertyDestroyedMessage(unit, attackingUnit.Get(), attackerFaction.Get()));
}

bool UniverseEventsNotifierController::HasRecentlyNotifiedAboutUnit(const Unit& unit) {
    const float now = static_cast<float>(Time::Now());
    const Ref<Sector> sector = unit.GetSector();
    const Vec3 position = unit.GetTransform().GetPosition();
    // Entries lie oldest first, so the expired ones are met and erased before a live one can end
    // the loop with true. Erasing returns the next entry, which is why the iterator moves on by
    // itself only for entries that stay.
    for (auto entry = recentlyAttackedPlayerUnits.begin(); entry != recentlyAttackedPlayerUnits.end();) {
        if (now - entry->Time >= AttackEventTimeout) {
            entry = recentlyAttackedPlayerUnits.erase(entry);
            continue;
        }
        // The entry's unit is not compared: one notice covers other property near the same spot
        // too, so a raid on a group of ships gives one message. The sector is compared first
        // because distance counts only within one. A hit at exactly CoverDistance is not covered.
        if (entry->sector == sector && Distance(entry->Position, position) < CoverDistance)
            return true;
        ++entry;
    }
    return false;
}

std::shared_ptr<PlayerActiveMessage>
UniverseEventsNotifierController::CreatePropertyUnderAttackMessage(Unit& unit, Unit* attackingUnit,
                                                                   Faction* attackingFaction) const {
    return CreatePropertyAttackEventMessage(unit, attackingUnit, attackingFaction, "Property under attack",
                                            "is under attack");
}

std::shared_ptr<PlayerActiveMessage>
UniverseEventsNotifierController::CreatePropertyDestroyedMessage(Unit& unit, Unit* attackingUnit,
                                                                 Faction* attackingFaction) const {
    return CreatePropertyAttackEventMessage(unit, attackingUnit, attackingFaction, "Property destroyed",
                                            "was destroyed");
}

std::shared_ptr<PlayerActiveMessage> UniverseEventsNotifierController::CreatePropertyAttackEventMessage(
    Unit& unit, Unit* attackingUnit, Faction* attackingFaction, const std::string& subject,
    const std::string& eventText) const {
    auto message = std::make_shared<PlayerActiveMessage>();
    message->MessageText = CalculatPropertyEventMessageText(unit, attackingUnit, attackingFaction, eventText);
    message->SubjectText = subject;
    message->FromText = std::string(Sender);
    // Holds the attacker, and is null when no attacking unit is known.
    message->SubjectUnit = attackingUnit;
    return message;
}

std::string UniverseEventsNotifierController::CalculatPropertyEventMessageText(Unit& unit, Unit* attackingUnit,
                                                                               Faction* attackingFaction,
                                                                               const std::string& eventText) {
    const Ref<Sector> sector = unit.GetSector();
    // The leading space belongs to this part, so a unit outside any sector leaves no gap in the
    // sentence.
    const std::string where = sector ? Format(" in the {0} sector", sector->Name) : std::string();
    // With all parts present this reads, for example, "Your ship Heron is under attack in the Vela
    // sector by Raider Fang (RDR)."
    return Format("{0} {1}{2}{3}.", GetContextString(unit), eventText, where,
                  GetSourceString(attackingUnit, attackingFaction));
}

std::string UniverseEventsNotifierController::GetContextString(const Unit& unit) {
    const UnitType type = unit.GetUnitType();
    // Cargo takes the general word "property".
    const char* kind = type == UnitType::Ship ? "ship" : type == UnitType::Station ? "station" : "property";
    return Format("Your {0} {1}", kind, UnitExtensions::GetFriendlyName(unit, false));
}

std::string UniverseEventsNotifierController::GetSourceString(Unit* attackingUnit, Faction* attackingFaction) {
    // The two parts are independent: a known faction without a unit gives just " (RDR)", and a
    // unit whose faction has no short name gives just the " by" part.
    std::string source;
    if (attackingUnit)
        source = " by " + classAndName(*attackingUnit);
    if (attackingFaction && !attackingFaction->ShortName.empty())
        source += Format(" ({0})", attackingFaction->ShortName);
    return source;
}

} // namespace gatewake
