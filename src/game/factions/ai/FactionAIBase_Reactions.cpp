/*
 * Reacts to attacks, losses, thefts and kills. An attack on a working or navy group may lead to a
 * distress call, which is stored for the faction and also shown to the local player when close by.
 * A lost ship or stolen cargo may put a bounty on the pilot responsible, with both routes ending
 * in TryPlaceBounty, which applies the limits and the credit check. Kills elsewhere matter to
 * bounty hunters, who resent losing their target to someone else, and to scavengers, who send free
 * groups to the wreck.
 */
#include "game/factions/ai/FactionAIBase.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/AIActiveAutonomousBountyHunterObjective.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"
#include "game/ai/pilots/AICombatProbabilityCalculator.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionRetirer.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <memory>
#include <span>

namespace gatewake {

namespace {

// A group calls for help only when its estimated chance of winning is below this value.
constexpr float distressCallMaxWinChance = 0.4f;
/// Jumps from the player within which a distress call reaches the player.
constexpr int distressCallPlayerMaxJumps = 1;
constexpr float bountyHunterTargetMaxDistance = 1500;
constexpr float bountyHunterOpinionDrop = 0.25f;
// Compared with the sum of the hunter's opinion and its own virtue, not with the opinion alone.
constexpr float bountyHunterHostileThreshold = 0.4f;
constexpr float bountyHunterMessageDelay = 2;
constexpr int scavengerMaxJumps = 2;
constexpr float scavengerSendChance = 0.25f;
constexpr float scavengerHostileDistance = 1500;

// Accepts null and answers false, so callers can pass an attacker that may be missing.
bool isValidUnit(const Unit* unit) {
    return unit && unit->IsValidAndNotDestroyed();
}

/// A jump distance of -1 means no route at all, which is never near.
bool withinJumps(const Sector& from, const Sector& to, int maxJumps) {
    const int jumps = from.GetJumpDistanceTo(to);
    return jumps >= 0 && jumps <= maxJumps;
}

// Null when the unit has no component holder or nobody flies it.
Ref<Person> pilotOf(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder ? holder->GetPilot() : nullptr;
}

} // namespace

// ---- Distress calls ----

void FactionAIBase::HandleUnitAttacked(Unit& attackedUnit, Faction* attackingFaction, Unit* attackingUnit) {
    if (!faction || !engine || !attackedUnit.GetSector())
        return;
    const FactionType type = faction->factionType;
    if (type != FactionType::Trader && type != FactionType::Miner && type != FactionType::Navy &&
        type != FactionType::PassengerTransport)
        return;
    // A stray hit from a faction that is not hostile raises no alarm.
    if (!isValidUnit(attackingUnit) || !isValidUnit(&attackedUnit) || !attackingFaction ||
        faction->GetNeutralityWith(attackingFaction) != Neutrality::Hostile)
        return;
    const Ref<AIGroup> group = UnitExtensions::GetGroupFromCurrentPilot(attackedUnit);
    if (!group || !CanOrderGroup(*group))
        return;
    // The interval is kept per group, so one group in trouble does not silence the others. It runs
    // on scenario time, while the stored calls age by Time::Now.
    if (const double* last = lastSentDistressCallTimes.Find(group->UniqueId))
        if (engine->ScenarioElapsedTime <= *last + distressCallToPlayerInterval)
            return;
    // The combat estimate is made only when the random draw has passed, thanks to the order of the
    // two conditions.
    if (Random::Shared().Value() >= Faction::GetFactionSettings().ProbabilityOfDistressCall ||
        !GroupNeedsToSendDistressCall(*group, *attackingUnit))
        return;
    // The faction's own record is made wherever the fight is. Only the message to the player
    // depends on distance.
    SendDistressCall(attackedUnit, *group, *attackingUnit, *attackingFaction);
    const Ref<Unit> playerUnit = engine->GetLocalUnit();
    const Ref<Sector> playerSector = playerUnit ? playerUnit->GetSector() : nullptr;
    // The player must be in the same sector or one jump away.
    if (!playerSector || !withinJumps(*playerSector, *attackedUnit.GetSector(), distressCallPlayerMaxJumps))
        return;
    // The time is noted only when the player is near enough for a message. Calls made far from the
    // player do not start the interval, so they cannot hold back a later one close by.
    lastSentDistressCallTimes[group->UniqueId] = engine->ScenarioElapsedTime;
    SendDistressCallToLocalPlayer(attackedUnit, *attackingFaction);
}

bool FactionAIBase::GroupNeedsToSendDistressCall(AIGroup& attackedGroup, Unit& attackingUnit) const {
    return AICombatProbabilityCalculator::GetSimpleGroupProbabilityAgainstUnitOrUnitGroup(
               attackedGroup, attackingUnit) < distressCallMaxWinChance;
}

void FactionAIBase::SendDistressCall(Unit& attackedUnit, AIGroup& attackedGroup, Unit& attackingUnit,
                                     Faction& attackingFaction) {
    (void)attackingUnit;
    DistressCall call;
    call.SenderUnit = &attackedUnit;
    call.SenderFaction = faction;
    call.SenderGroup = &attackedGroup;
    call.TimeOfCall = static_cast<float>(Time::Now());
    call.sector = attackedUnit.GetSector();
    call.Position = attackedUnit.GetTransform().GetPosition();
    call.AttackingFaction = &attackingFaction;
    // New calls go at the end, which keeps the list in order of time. TrimInvalidDistressCalls
    // depends on that order.
    recentDistressCalls.push_back(call);
    TrimInvalidDistressCalls();
}

void FactionAIBase::TrimInvalidDistressCalls() {
    const float now = static_cast<float>(Time::Now());
    // Finds the first call that is still young enough and drops everything before it. With no such
    // call the search returns the end, and the whole list is cleared.
    const auto firstValid =
        std::find_if(recentDistressCalls.begin(), recentDistressCalls.end(),
                     [now](const DistressCall& call) { return now - call.TimeOfCall <= distressCallLifetime; });
    recentDistressCalls.erase(recentDistressCalls.begin(), firstValid);
}

void FactionAIBase::SendDistressCallToLocalPlayer(Unit& attackedUnit, Faction& sourceFaction) {
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const Ref<Sector> sector = attackedUnit.GetSector();
    if (!player || !sector)
        return;
    auto message = std::make_shared<PlayerActiveMessage>();
    message->SubjectText = "Distress Call in " + sector->Name;
    message->FromText = GetDistressCallFromText(attackedUnit);
    message->MessageText = Format("To all friendly pilots. I am under attack in the {0} sector by ships belonging to "
                                  "{1}. Please send immediate help",
                                  sector->Name, sourceFaction.GetLongNameElseShort());
    message->SenderUnit = &attackedUnit;
    message->AllowDelete = true;
    player->AddMessage(message, true);
}

// A missing pilot or faction leaves its part of the text empty instead of stopping the message.
std::string FactionAIBase::GetDistressCallFromText(const Unit& attackedUnit) const {
    const Ref<Person> pilot = pilotOf(attackedUnit);
    return Format("{0} in {1} ({2})", pilot ? pilot->Name : std::string(),
                  UnitExtensions::GetFriendlyName(attackedUnit, false),
                  faction ? faction->GetLongNameElseShort() : std::string());
}

// ---- Losses and bounties ----

void FactionAIBase::HandleOwnedUnitKilled(Unit& lostUnit, Unit* attacker, Faction* attackerFaction) {
    if (!faction || !UnitExtensions::IsStationOrShip(lostUnit))
        return;
    // Retirement comes before revenge, so a faction that retires over this loss places no bounty
    // for it.
    if (TryRetireFreelancerToRetireWhenShipLost(lostUnit))
        return;
    // Losses with no known culprit, or caused by the faction itself, bring no bounty.
    if (attackerFaction && attackerFaction != faction.Get())
        RevengeBounty(lostUnit, attacker, *attackerFaction);
}

// The caller must have checked faction, because it is dereferenced here without a test. Returns
// true only when a ship was lost and the settings prefer a single ship.
bool FactionAIBase::TryRetireFreelancerToRetireWhenShipLost(Unit& lostUnit) {
    const Ref<FactionAISettings> settings = GetAISettings();
    if (lostUnit.GetUnitType() != UnitType::Ship || !settings || !settings->PreferSingleShip)
        return false;
    FactionRetirer::RetireFaction(*faction);
    return true;
}

// Puts a price on the killer based on the sale cost of the lost unit. A negative preference turns
// bounties off, and a preference of 0 never passes the random draw either.
void FactionAIBase::RevengeBounty(Unit& lostUnit, Unit* attacker, Faction& attackerFaction) {
    const Ref<FactionAISettings> settings = GetAISettings();
    if (!settings || settings->PreferenceToPlaceBounty < 0 || !ShouldPlaceBounty() ||
        !ShouldPlaceBountyOnUnit(attackerFaction, attacker))
        return;
    // The attacker can be dereferenced here because ShouldPlaceBountyOnUnit has already turned
    // down a null one.
    const Ref<Person> target = GetActualControllerOfUnit(*attacker);
    if (!target || Random::Shared().Value() >= settings->PreferenceToPlaceBounty)
        return;
    // A unit without a class counts as worth 0, which TryPlaceBounty then raises to the smallest
    // bounty allowed.
    const float saleCost = lostUnit.GetUnitClass() ? static_cast<float>(lostUnit.GetUnitClass()->SaleCost) : 0;
    TryPlaceBounty(BountyHelper::RoundBountyToNearest(saleCost * destroyedShipValueToBountyConversion), *target);
}

// Follows the same checks as RevengeBounty, but takes the amount from the value of the stolen
// cargo.
void FactionAIBase::HandleCargoStolen(Faction* thievingFaction, Unit* theivingUnit, int cargoValue) {
    const Ref<FactionAISettings> settings = GetAISettings();
    if (!settings || settings->PreferenceToPlaceBounty < 0 || !thievingFaction || !ShouldPlaceBounty() ||
        !ShouldPlaceBountyOnUnit(*thievingFaction, theivingUnit))
        return;
    const Ref<Person> target = GetActualControllerOfUnit(*theivingUnit);
    if (!target || Random::Shared().Value() >= settings->PreferenceToPlaceBounty)
        return;
    TryPlaceBounty(
        BountyHelper::RoundBountyToNearest(static_cast<float>(cargoValue) * stolenCargoValueToBountyConversion),
        *target);
}

// A faction with no valid ship or station left places no bounties.
bool FactionAIBase::ShouldPlaceBounty() const {
    return faction && faction->GetValidShipAndStationCount() > 0;
}

// The other faction must already be hostile. The unit must be no turret and must have a pilot,
// since the bounty is placed on a person.
bool FactionAIBase::ShouldPlaceBountyOnUnit(const Faction& otherFaction, const Unit* unit) const {
    if (!faction || faction->GetNeutralityWith(&otherFaction) != Neutrality::Hostile)
        return false;
    return unit && !UnitExtensions::IsTurret(*unit) && pilotOf(*unit);
}

// Any pilot of a player faction stands for the local player, so the bounty lands on the player
// even when someone else flies the ship. Without a local player the actual pilot is returned.
Ref<Person> FactionAIBase::GetActualControllerOfUnit(const Unit& unit) const {
    const Ref<Person> pilot = pilotOf(unit);
    if (pilot && pilot->GetFaction() && pilot->GetFaction()->IsPlayerFaction() && engine && engine->GetLocalPlayer())
        return engine->GetLocalPlayer()->GetPerson();
    return pilot;
}

void FactionAIBase::TryPlaceBounty(int bounty, Person& pilot) {
    if (!faction || !engine)
        return;
    // Raises small amounts to the game's minimum and cuts large ones to the maximum. The minimum
    // must not be above MaxPlaceableBounty, because std::clamp is undefined when its limits are
    // crossed.
    const int value = std::clamp(bounty, engine->GetGameSettings().BountyMinCreditsPlaced, MaxPlaceableBounty);
    // The faction must keep more than its reserve after paying. Credits equal to the bounty plus
    // the reserve are not enough.
    if (value >= faction->GetCredits() - PlaceBountyMinCreditsReserve ||
        !BountyHelper::CanFactionPlaceBounty(*faction, value))
        return;
    BountyHelper::PlaceBountyWithNotifications(*faction, pilot, value);
}

void FactionAIBase::TryPlaceBountyWithRounding(float bounty, Person& pilot) {
    TryPlaceBounty(BountyHelper::RoundBountyToNearest(bounty), pilot);
}

// ---- Kills anywhere ----

void FactionAIBase::HandleWorldUnitKilled(Unit& lostUnit, Unit* attacker, Faction* attackerFaction) {
    // Its own kills give a faction nothing to react to, neither a stolen target nor a new wreck to
    // visit.
    if (!faction || attackerFaction == faction.Get())
        return;
    if (faction->factionType == FactionType::BountyHunter && attacker && attackerFaction &&
        !UnitExtensions::IsTurret(*attacker)) {
        const Ref<Person> attackerPilot = pilotOf(*attacker);
        const Ref<Person> lostPilot = pilotOf(lostUnit);
        // Only the faction's first group is examined for a stolen target.
        const Ref<AIGroup> group = faction->GetGroups().IsEmpty() ? nullptr : *faction->GetGroups().begin();
        // The group must be in the middle of its interception and in the sector of the kill. A
        // hunter still travelling towards its target does not react.
        if (attackerPilot && lostPilot && group && group->GetCurState() == AIGroupState::CombatInterception &&
            group->GetSector() == lostUnit.GetSector()) {
            const Ref<AIActiveAutonomousBountyHunterObjective> hunt =
                group->GetActiveObjective() ? group->GetActiveObjective().As<AIActiveAutonomousBountyHunterObjective>()
                                            : nullptr;
            if (hunt && hunt->GetTargetPilot() == lostPilot)
                HandleBountyHunterTargetDestroyedByOtherFaction(*group, lostUnit, *lostPilot, *attackerFaction);
        }
    }
    // Scavengers care only for wrecks at most two jumps from home. The killer does not matter
    // here, so a kill with no known attacker counts too.
    if (faction->factionType != FactionType::Scavenger || !HomeSector || !lostUnit.GetSector() ||
        !withinJumps(*HomeSector, *lostUnit.GetSector(), scavengerMaxJumps))
        return;
    // Walks a copy, because giving orders may change the faction's group list.
    for (const Ref<AIGroup>& group : std::vector(faction->GetGroups().begin(), faction->GetGroups().end())) {
        if (!group)
            continue;
        const Ref<AIActiveObjective> active = group->GetActiveObjective();
        const Ref<AIActiveScavengeObjective> scavenge = active ? active.As<AIActiveScavengeObjective>() : nullptr;
        // A scavenger that roams with no pod in sight is free: its round gives up after the objective's own
        // time-out, so waiting for it to stay idle longer than that would never send one.
        const bool free =
            !group->HasAnyObjectives() || (scavenge && scavenge->GetIsRoaming() && !scavenge->GetTractorTarget());
        if (free)
            SendScavengerToDestroyedUnit(*group, lostUnit);
    }
}

// Lowers the hunter's opinion of the faction that took the kill, and then picks war, a warning or
// silence. The opinion falls for AI factions as well, but only a player faction is sent a message.
void FactionAIBase::HandleBountyHunterTargetDestroyedByOtherFaction(AIGroup& group, Unit& lostUnit, Person& targetPilot,
                                                                    Faction& attackerFaction) {
    (void)targetPilot;
    if (!faction || !engine)
        return;
    // A hunter 1500 or more away from the wreck was not close enough to feel robbed.
    if ((group.GetTransform().GetPosition() - lostUnit.GetTransform().GetPosition()).Length() >=
        bountyHunterTargetMaxDistance)
        return;
    const Ref<FactionAttitude> attitude = faction->GetOrCreateAttitude(attackerFaction);
    if (!attitude)
        return;
    attitude->SetOpinionAndRecordTimeOfChange(attitude->GetOpinion() - bountyHunterOpinionDrop);
    std::string text;
    // Uses the opinion after the drop. With virtue 0.3, an opinion of 0.3 falls to 0.05 and the
    // sum of 0.35 means war. An opinion of 0.5 falls to 0.25, and the sum of 0.55 brings only a
    // warning.
    if (attitude->GetOpinion() + faction->Virtue < bountyHunterHostileThreshold) {
        // With war already on there is nothing to declare, and no message is sent.
        if (faction->GetNeutralityWith(&attackerFaction) == Neutrality::Hostile)
            return;
        faction->SetAsHostileTo(attackerFaction, 1, false, false);
        // The threat is sent about half the time, while the hostility above is certain.
        if (attackerFaction.IsPlayerFaction() && Random::Shared().Value() > 0.5f)
            text = "You just killed my target. You've cost me time and credits. Now you will pay...";
    } else if (attackerFaction.IsPlayerFaction()) {
        text = "I don't like someone stealing my bounty. I suggest you stay out of my way in future";
    }
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    // The text stays empty for AI factions and for the silent half of the war declarations.
    if (text.empty() || !player)
        return;
    auto message = std::make_shared<PlayerActiveMessage>();
    message->FromText = faction->GetLongNameElseShort();
    message->ToText = attackerFaction.GetLongNameElseShort();
    message->MessageText = text;
    message->SenderUnit = group.GetLeaderUnit();
    player->AddMessageDelayed(message, bountyHunterMessageDelay);
}

// Sends the group to the wreck if it is near, has cargo room and sees no enemies there. The jump
// limit is measured from the group's present sector, on top of the caller's check from the home
// sector.
void FactionAIBase::SendScavengerToDestroyedUnit(AIGroup& group, Unit& lostUnit) {
    const Ref<Sector> wreckSector = lostUnit.GetSector();
    const Ref<Sector> groupSector = group.GetSector();
    if (!wreckSector || !groupSector || !withinJumps(*groupSector, *wreckSector, scavengerMaxJumps))
        return;
    // At least one unit of free cargo space is needed, or there would be no room for salvage.
    if (group.GetFreeCargoSpace() < 1 || Random::Shared().Value() <= scavengerSendChance)
        return;
    const Vec3 position = lostUnit.GetTransform().GetPosition();
    if (HostilesNearPosition(*wreckSector, position, scavengerHostileDistance))
        return;
    const Ref<MoveToObjective> move = VarnObjectHelper::NewGameObject<MoveToObjective>();
    auto target = std::make_shared<SceneTarget>();
    target->sector = wreckSector;
    target->Position = position;
    move->Target = target;
    // The order ends on arrival, so the group is not held at the wreck by it.
    move->CompleteOnReachTarget = true;
    OrdersHelper::SetAiGroupObjective(group, *move);
}

// Reports whether a living hostile unit has its centre within maxDistance. Without a game
// controller or a faction the answer is false, which callers take as a clear area.
bool FactionAIBase::HostilesNearPosition(Sector& sector, const Vec3& position, float maxDistance) const {
    (void)sector;
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller || !faction)
        return false;
    // The buffer is shared by everything that uses ColliderCache, so the hits must be read before
    // another query overwrites them.
    std::span<Ref<Collider>> buffer(EngineWQD::ColliderCache);
    // The count is capped at the buffer's size to keep the loop inside it. Hits beyond that are
    // not looked at.
    const int found = std::min(Physics::OverlapSphere(position, maxDistance, controller->ShipsAndStationsMask, buffer),
                               static_cast<int>(buffer.size()));
    for (int i = 0; i < found; ++i) {
        const Ref<Collider>& collider = buffer[static_cast<std::size_t>(i)];
        // The collider may sit on a child object, so the unit is searched for upwards through the
        // parents.
        const Ref<Unit> unit = collider ? collider->GetComponentInParent<Unit>() : nullptr;
        if (!unit || !unit->IsValidAndNotDestroyed())
            continue;
        const Ref<Faction> owner = unit->GetFaction();
        // Hostility in either direction counts: this faction may be hostile to the unit, or the
        // unit's owner may be hostile to this faction.
        const bool hostile = faction->IsHostileTo(*unit) || (owner && owner->IsHostileTo(faction.Get()));
        // The sphere query finds units whose colliders merely touch it. A large station with its
        // edge at 1400 and its centre at 1600 is found, but does not count for a limit of 1500.
        if (hostile && (unit->GetTransform().GetPosition() - position).Length() < maxDistance)
            return true;
    }
    return false;
}

} // namespace gatewake
