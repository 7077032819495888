/*
 * Runs a group as a bounty hunter around one stored quarry. Each update first drops a quarry that
 * no longer qualifies, then searches again if there is none and the interval has passed, and
 * finally keeps the factions hostile. The search walks the factions' bounty boards, filters
 * persons through IsTargetPilotValid and ranks the rest with GetBountyScore. The same validity
 * test guards the hunt and the target list, so a person who stops qualifying is dropped by the
 * next update.
 */
#include "game/ai/objectives/AIActiveAutonomousBountyHunterObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AISpecificTarget.h"
#include "game/ai/objectives/definitions/combat/AutonomousBountyHunterObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveAutonomousBountyHunterObjective);

Ref<AutonomousBountyHunterObjective>
AIActiveAutonomousBountyHunterObjective::GetAutonomousBountyHunterObjective() const {
    return GetObjectiveData().As<AutonomousBountyHunterObjective>();
}

void AIActiveAutonomousBountyHunterObjective::SetTargetPilot(Person* value) {
    targetPilot = value;
}

void AIActiveAutonomousBountyHunterObjective::onInit() {
    // A quarry that is already set is kept, and no search is made.
    if (!targetPilot)
        FindTargetAndSetTime();
}

void AIActiveAutonomousBountyHunterObjective::FindTargetAndSetTime() {
    targetPilot = FindTarget();
    // Stamped even when nothing was found, so a failed search also waits out the interval: after
    // one at 100, the next comes only once the time is past 110.
    lastFindTargetTime = static_cast<float>(Time::Now());
}

void AIActiveAutonomousBountyHunterObjective::update(float /*elapsedTime*/) {
    // Runs first so that a quarry lost in this update can be replaced in the same one, and so that
    // hostility isn't renewed for a person no longer hunted.
    dropTargetPilotWhenInvalid();
    if (!targetPilot && Time::Now() > lastFindTargetTime + FindTargetInterval)
        FindTargetAndSetTime();
    if (targetPilot)
        keepHostileToTargetPilotFaction();
}

void AIActiveAutonomousBountyHunterObjective::dropTargetPilotWhenInvalid() {
    if (!targetPilot)
        return;
    if (IsTargetPilotValid(targetPilot.Get()) && targetPilot->GetTotalBounty() > 0)
        return;
    const Ref<Faction> pilotFaction = targetPilot->GetFaction();
    const Ref<Faction> faction = GetGroup()->GetFaction();
    // Peace has to come before the quarry is cleared, since the faction to make peace with is
    // known only through it.
    if (pilotFaction && faction && faction->IsHostileTo(pilotFaction.Get()))
        faction->MakePeace(*pilotFaction);
    targetPilot = nullptr;
}

void AIActiveAutonomousBountyHunterObjective::keepHostileToTargetPilotFaction() {
    const Ref<Faction> pilotFaction = targetPilot->GetFaction();
    if (!pilotFaction || !pilotFaction->IsValidInGame())
        return;
    // The group has a faction here: a kept quarry has just passed IsTargetPilotValid, and
    // FindTarget returns none without one.
    Faction& faction = *GetGroup()->GetFaction();
    if (!faction.IsHostileTo(pilotFaction.Get())) {
        faction.SetAsHostileTo(*pilotFaction, 0, false, false);
        return;
    }
    const Ref<FactionAttitude> attitude = faction.GetAttitude(*pilotFaction);
    // Already hostile: the cool-down is updated with the present opinion, which leaves the opinion
    // itself as it is.
    if (attitude)
        faction.UpdateHostilityCoolDownTime(*attitude, attitude->GetOpinion());
}

bool AIActiveAutonomousBountyHunterObjective::IsTargetPilotValid(const Person* pilot) const {
    if (!pilot || !pilot->IsActiveInGame())
        return false;
    const Ref<Faction> pilotFaction = pilot->GetFaction();
    const Ref<Faction> faction = GetGroup()->GetFaction();
    if (!pilotFaction || pilotFaction == faction)
        return false;
    // The limit is exclusive: an opinion of 0.3 already rules the person out, while 0.29 does not.
    if (!faction || !(faction->GetOpinion(*pilotFaction) < MaxOpinionWithTarget))
        return false;
    if (!pilot->GetCurrentUnit() || !pilot->IsRootUnitSameFaction())
        return false;
    // The group is sent to the last known position, so a person without one can't be hunted.
    return engine && engine->GetBountyPilotLastKnownPosition(*pilot).has_value();
}

Ref<Person> AIActiveAutonomousBountyHunterObjective::FindTarget() const {
    const Ref<Faction> faction = GetGroup()->GetFaction();
    if (!engine || !faction)
        return nullptr;
    Ref<Person> best;
    // Starting at the minimum makes one comparison serve both as threshold and as ranking. A score
    // of exactly -3 is refused, and on a tie the bounty found first stays.
    float bestScore = MinTargetScore;
    for (const Ref<Faction>& source : engine->Factions) {
        if (!source)
            continue;
        // The group's own faction skips the opinion test, so its board is read whatever the
        // opinion value.
        if (source != faction && !(faction->GetOpinion(*source) > MinOpinionWithBountySource))
            continue;
        // Not every faction keeps a bounty board.
        const Ref<FactionBountyBoard> board = source->GetBountyBoard();
        if (!board)
            continue;
        for (const auto& item : board->GetBountyItems()) {
            if (!item || !IsTargetPilotValid(item->person.Get()))
                continue;
            const std::optional<float> score = GetBountyScore(*item);
            if (!score || *score <= bestScore)
                continue;
            bestScore = *score;
            best = item->person;
        }
    }
    return best;
}

std::optional<float> AIActiveAutonomousBountyHunterObjective::GetBountyScore(const FactionBountyItem& item) const {
    const AIGroup& group = *GetGroup();
    const Ref<Unit> quarryUnit = item.person ? item.person->GetCurrentUnit() : nullptr;
    if (!quarryUnit || !quarryUnit->GetSector() || !group.GetSector())
        return std::nullopt;
    const int jumps = group.GetSector()->GetJumpDistanceTo(*quarryUnit->GetSector());
    // A negative distance marks a sector that can't be reached; used as a number it would raise
    // the score instead of lowering it.
    if (jumps < 0)
        return std::nullopt;
    const float own = group.GetSimpleCombatRating();
    const float theirs = quarryUnit->GetUnitClass() ? quarryUnit->GetUnitClass()->CombatRating : 0;
    const Ref<Faction> faction = group.GetFaction();
    const float greed = faction ? faction->Greed : 0;
    const float reward = std::clamp(static_cast<float>(item.Bounty) / BountySaturation, 0.0f, 1.0f);
    // Ratings of 12 against 10, 3 jumps, a bounty of 50000 and greed 0.5 give 2 + (-3 + 0.5 * 0.75
    // * 10) = 2.75. Greed only scales the reward between half and full, so a faction with greed 0
    // still gets 5 points for a saturated bounty.
    return (own - theirs) +
           (static_cast<float>(-jumps) + reward * (0.5f + 0.5f * std::clamp(greed, 0.0f, 1.0f)) * MaxBountyPoints);
}

void AIActiveAutonomousBountyHunterObjective::resetTargetPosition() {
    AIGroup& group = *GetGroup();
    if (targetPilot) {
        const std::optional<BountyPilotLastKnownPosition> known =
            engine ? engine->GetBountyPilotLastKnownPosition(*targetPilot) : std::nullopt;
        if (known && known->sector)
            group.SetTargetToScenePos(this, *known->sector, known->Position);
        // With a quarry the group never turns for home here, even when no position is known; its
        // present target then stays.
        return;
    }
    if (group.HomeBaseUnit && group.HomeBaseUnit->IsValidAndNotDestroyed())
        group.SetTargetToDock(this, *group.HomeBaseUnit);
}

void AIActiveAutonomousBountyHunterObjective::AddSpecificTargets(std::vector<AISpecificTarget>& targets) {
    if (!IsTargetPilotValid(targetPilot.Get()))
        return;
    // The validity test above guarantees a current unit. Its root is what gets listed, so pilots
    // are pointed at the outermost unit and not at one carried within it.
    const Ref<Unit> root = targetPilot->GetCurrentUnit()->GetRootUnit();
    if (root)
        targets.push_back({.unit = root, .AdditionalPriority = TargetPilotPriority});
}

} // namespace gatewake
