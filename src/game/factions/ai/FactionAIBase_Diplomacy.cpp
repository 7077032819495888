/*
 * Decides how a faction treats other factions: whether it goes to war, accepts a truce or trades,
 * and where its home sector lies. A new attitude passes through OnNewAttitudeWithFaction, which
 * fills in the opinion and then tries a random alliance, permanent war and navy hostility in that
 * order. IsAlwaysAtWarWithFaction serves both that path and RequestTruce, so a faction that is
 * bound to be at war also refuses every truce. The comms handler is one shared object that is set
 * up again for each pilot.
 */
#include "game/factions/ai/FactionAIBase.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveAutonomousBountyHunterObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTransportPassengersObjective.h"
#include "game/ai/objectives/economy/AIActiveMineObjective.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionObjectiveAssigner.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/FactionOpinionSetter.h"
#include "game/factions/diplomacy/TruceHelper.h"
#include "game/factions/setup/FactionHomeScenePicker.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

/// Opinion a faction must have of another to trade with it.
constexpr float willTradeMinOpinion = -0.35f;
constexpr float navyLowVirtue = 0.4f;
constexpr float navyHostileOpinion = -0.65f;

// Treats faction types as bit flags, so a combined type matches when at least one bit is common to
// both. A plain == would miss such combinations.
bool sharesFlag(FactionType a, FactionType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

} // namespace

// Grants the request when the asking faction has no AI of its own, or when it is already hostile
// to this one.
bool FactionAIBase::RequestPermissionToDeclareWarOn(const Faction& sourceFaction) const {
    return !sourceFaction.GetFactionAI() || sourceFaction.IsHostileTo(faction.Get());
}

// Sends a group exploring when the objective that timed out is the usual work of its faction type.
// A miner group whose mining objective runs out is sent off, while the same group timing out on
// another kind of objective keeps its orders.
void FactionAIBase::OnGroupObjectiveTimeout(AIGroup& group, AIActiveObjective& objective) {
    if (!faction)
        return;
    const FactionType type = faction->factionType;
    const bool explore = (type == FactionType::PassengerTransport &&
                          dynamic_cast<AIActiveAutonomousTransportPassengersObjective*>(&objective)) ||
                         (type == FactionType::Miner && dynamic_cast<AIActiveMineObjective*>(&objective)) ||
                         (type == FactionType::Trader && dynamic_cast<AIActiveTradeObjective*>(&objective));
    if (!explore)
        return;
    // The old objectives go first, so that the explore orders do not end up beside the work that
    // just timed out.
    group.RemoveAllObjectives();
    FactionObjectiveAssigner::AssignExploreObjectives(group);
}

void FactionAIBase::OnNewAttitudeWithFaction(Faction& otherFaction, FactionAttitude& attitude) {
    if (!faction)
        return;
    // The opinion must be set before the later steps, because SetAttitudeForNavy reads it to
    // choose between peace and war.
    FactionOpinionSetter::SetOpinionIfRequired(*faction, otherFaction, attitude);
    // An alliance ends the handling here, so a new ally is not put through the war checks below.
    if (AllyWithOtherFactionRandomly(attitude))
        return;
    if (IsAlwaysAtWarWithFaction(otherFaction)) {
        SetPermanentWarWithFactionAndWorstOpinion(otherFaction, true);
        return;
    }
    if (faction->factionType == FactionType::Navy)
        SetAttitudeForNavy(otherFaction, attitude);
}

// Returns the price of a truce, or nullopt when none is on offer. A bounty hunter faction also
// refuses while one of its groups is hunting a pilot of the requestor.
std::optional<int> FactionAIBase::RequestTruce(Faction& requestor) {
    if (!faction || IsAlwaysAtWarWithFaction(requestor))
        return std::nullopt;
    if (faction->factionType == FactionType::BountyHunter && HasBountyObjectivesTargettingFaction(requestor))
        return std::nullopt;
    return TruceHelper::CalculateTruceCost(requestor, *this);
}

bool FactionAIBase::IsAlwaysAtWarWithFaction(const Faction& other) const {
    if (!faction)
        return false;
    const Ref<FactionAISettings> settings = GetAISettings();
    if (settings && settings->HostileWithAll)
        return true;
    // A hired mercenary takes over the enemies of its employer for as long as the hiring faction
    // is hostile to them.
    if (mercenaryHireInfo && mercenaryHireInfo->HiringFaction &&
        mercenaryHireInfo->HiringFaction->GetNeutralityWith(&other) == Neutrality::Hostile)
        return true;
    // Bandits fight the virtuous: the other faction's virtue must be strictly above the threshold.
    // Mercenaries are exempt from this rule only, and the two checks above still apply to them.
    return faction->factionType == FactionType::Bandit && other.factionType != FactionType::Mercenary &&
           other.Virtue > Faction::GetFactionSettings().BanditsHostileVirtueThreshold;
}

// Drops the opinion to the worst value and then declares hostility. With twoWay the same is done
// from the other side, so both factions hold matching records.
void FactionAIBase::SetPermanentWarWithFactionAndWorstOpinion(Faction& other, bool twoWay) {
    if (!faction)
        return;
    if (const Ref<FactionAttitude> attitude = faction->GetOrCreateAttitude(other))
        attitude->SetOpinionAndRecordTimeOfChange(FactionAttitude::WorstOpinion);
    faction->SetAsHostileTo(other, 0, true, false);
    if (!twoWay)
        return;
    if (const Ref<FactionAttitude> back = other.GetOrCreateAttitude(*faction))
        back->SetOpinionAndRecordTimeOfChange(FactionAttitude::WorstOpinion);
    other.SetAsHostileTo(*faction, 0, true, false);
}

void FactionAIBase::SetAttitudeForNavy(Faction& other, FactionAttitude& attitude) {
    if (!faction)
        return;
    // A navy counts other navies as rivals. One with virtue below 0.4 also counts traders and
    // miners.
    const bool rival = sharesFlag(other.factionType, FactionType::Navy) ||
                       (faction->Virtue < navyLowVirtue &&
                        sharesFlag(other.factionType, FactionType::Trader | FactionType::Miner | FactionType::Navy));
    // Being a rival is not enough, as the opinion must also be below -0.65. A navy of virtue 0.3
    // turns on a trader at opinion -0.7 but leaves it alone at -0.65.
    if (!rival || attitude.GetOpinion() >= navyHostileOpinion)
        return;
    faction->SetAsHostileTo(other, 0, !other.IsPlayerFaction(), false);
}

void FactionAIBase::CreateOpinionBasedOnVirtue(Faction& other, FactionAttitude& attitude) {
    if (faction)
        FactionOpinionSetter::SetOpinionIfRequired(*faction, other, attitude);
}

// Looks at the active objective of each group only, so a hunt still waiting in a queue does not
// count. Each link in the chain may be null, and a null simply moves on to the next group.
bool FactionAIBase::HasBountyObjectivesTargettingFaction(const Faction& other) const {
    if (!faction)
        return false;
    for (const Ref<AIGroup>& group : faction->GetGroups()) {
        const Ref<AIActiveObjective> active = group ? group->GetActiveObjective() : nullptr;
        const Ref<AIActiveAutonomousBountyHunterObjective> hunt =
            active ? active.As<AIActiveAutonomousBountyHunterObjective>() : nullptr;
        const Ref<Person> target = hunt ? hunt->GetTargetPilot() : nullptr;
        if (target && target->GetFaction() == &other)
            return true;
    }
    return false;
}

// ---- Comms ----

DynamicCommsHandler* FactionAIBase::GetCommsHandlerForPilot(Person& pilot) {
    // The handler is reused, so a later call for another pilot changes the owner seen through
    // every pointer returned before. It stays owned by this object, and callers must not delete
    // it.
    commsHandler->OwnerPilot = pilot;
    commsHandler->OwnerFaction = faction;
    return commsHandler.get();
}

bool FactionAIBase::WillTradeWith(const Faction& other) const {
    if (!faction)
        return false;
    if (faction->GetNeutralityWith(&other) == Neutrality::Hostile)
        return false;
    // Without a recorded attitude the faction trades, so strangers are accepted. Once there is a
    // record, an opinion of exactly -0.35 is too low.
    if (!faction->HasAttitudeToFaction(other))
        return true;
    return faction->GetOpinion(other) > willTradeMinOpinion;
}

Ref<Unit> FactionAIBase::GetFirstUsableShip() const {
    const std::vector<Ref<Unit>>* ships = faction ? faction->GetUnitsByType(UnitType::Ship) : nullptr;
    if (!ships)
        return nullptr;
    for (const Ref<Unit>& ship : *ships)
        if (ship && ship->GetUnitClass() && ship->GetUnitClass()->shipType == ShipType::Normal)
            return ship;
    return nullptr;
}

// ---- Home sector ----

void FactionAIBase::SetHomeSceneIfNull() {
    // A failed pick leaves HomeSector null, so the next call tries again. A sector that is already
    // set is never replaced.
    if (!HomeSector)
        HomeSector = PickHomeScene();
}

Ref<Sector> FactionAIBase::PickHomeScene() const {
    if (!engine || !faction)
        return nullptr;
    const Ref<Sector> home = FactionHomeScenePicker::Pick(*engine, *faction);
    if (!home)
        Log::Error("{0}: Failed to pick home scene", *faction);
    return home;
}

} // namespace gatewake
