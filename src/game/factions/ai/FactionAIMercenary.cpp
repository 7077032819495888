/*
 * Runs a mercenary faction's hire from update to update and decides whether one of its groups can
 * be hired. While the hire lasts, Update copies the hirer's hostilities to the mercenary faction.
 * When the two sides fall out or the time is up, the hire info is cleared first, then alliances,
 * hostilities and protect objectives are undone, and last the groups are sent to repair or to a
 * friendly station. The hire itself is kept in the faction AI; the only state held here is a
 * static work list used while making peace.
 */
#include "game/factions/ai/FactionAIMercenary.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveMoveToNearestFriendlyStation.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIActiveProtectObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToNearestFriendlyStationObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAIRepairer.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/StaticReset.h"

#include <memory>

namespace gatewake {

// Scratch space for MakePeaceWithAIEnemiesOneWay, which empties it before and after use. It is
// static and so shared by all mercenary factions, which means two such passes must not overlap.
std::vector<Ref<Faction>> FactionAIMercenary::factions;

namespace {

const StaticReset reset{[] { FactionAIMercenary::ClearWorkList(); }};

} // namespace

void FactionAIMercenary::ClearWorkList() {
    factions.clear();
}

// Does nothing without a hire. Otherwise the checks run in a fixed order: a broken hire ends at
// once, a running one refreshes hostilities, and an expired one ends when CanTimeoutMercenaryHire
// agrees. If it does not agree, the hire info stays and the next update asks again.
void FactionAIMercenary::Update(FactionAIBase& factionAI) {
    const std::optional<MercenaryHireInfo>& hire = factionAI.GetMercenaryHireInfo();
    if (!hire)
        return;
    const Ref<Faction> faction = factionAI.GetFaction();
    const Ref<Faction> hirer = hire->HiringFaction;
    // Either side turning on the other ends the hire before anything reads the hirer's attitudes.
    if (!faction || !hirer || IsHostileWithMercenaryHirer(factionAI)) {
        // A missing hirer ends the hire in the same way as hostility. Neither sends the farewell
        // message, which belongs to a hire that ran its time.
        ClearMercenaryHireInfo(factionAI);
        OrderMercenaryAfterHire(factionAI);
        return;
    }
    if (!MercenaryHireTimeExpired(factionAI)) {
        // The employer's enemies are ours while the hire runs.
        for (const Ref<FactionAttitude>& attitude : std::vector(hirer->GetAttitudes())) {
            // The loop walks a copy of the attitude list, so changes made through
            // SetNeutralityWith cannot upset it. The mercenary faction is skipped as a target so
            // that it is never set hostile to itself.
            const Ref<Faction> enemy = attitude ? attitude->TargetFaction : nullptr;
            if (enemy && enemy != faction && attitude->neutrality == Neutrality::Hostile)
                faction->SetNeutralityWith(*enemy, Neutrality::Hostile);
        }
        return;
    }
    if (CanTimeoutMercenaryHire(factionAI))
        OnMercenaryHireTimeExpired(factionAI);
}

bool FactionAIMercenary::CanGroupBeHiredAsMercenaryByPerson(const FactionAIBase& factionAI,
                                                            const AIGroup& mercenaryGroup, const Person& person) {
    const Ref<Faction> faction = factionAI.GetFaction();
    if (!faction || faction->IsHostileTo(person))
        return false;
    const Ref<Faction> personFaction = person.GetFaction();
    if (!personFaction || !personFaction->GetLeaderPerson())
        return false;
    const Ref<FactionTypeInfo> typeInfo = factionAI.GetFactionTypeInfo();
    if (!typeInfo || typeInfo->factionType != FactionType::Mercenary)
        return false;
    // The hire is recorded for the whole faction, so while one is running none of its groups can
    // be hired again.
    if (factionAI.GetMercenaryHireInfo() || mercenaryGroup.ExcludeFromFactionAI)
        return false;
    // A busy group is refused unless it is on its way to the nearest friendly station. That is the
    // order OrderMercenaryAfterHire gives, so a group just released can be hired again before it
    // arrives. Objectives that are queued with none active also mean refusal.
    if (mercenaryGroup.HasAnyObjectives()) {
        const Ref<AIActiveObjective> active = mercenaryGroup.GetActiveObjective();
        if (!active || !active.As<AIActiveMoveToNearestFriendlyStation>())
            return false;
    }
    return !mercenaryGroup.GetControllers().empty();
}

bool FactionAIMercenary::IsHostileWithMercenaryHirer(const FactionAIBase& factionAI) {
    const Ref<Faction> faction = factionAI.GetFaction();
    const std::optional<MercenaryHireInfo>& hire = factionAI.GetMercenaryHireInfo();
    const Ref<Faction> hirer = hire ? hire->HiringFaction : nullptr;
    // With no hire or a missing side there is nobody to be hostile; Update treats a missing side
    // as the end of the hire by its own test.
    if (!faction || !hirer)
        return false;
    return faction->GetNeutralityWith(hirer.Get()) == Neutrality::Hostile ||
           hirer->GetNeutralityWith(faction.Get()) == Neutrality::Hostile;
}

bool FactionAIMercenary::MercenaryHireTimeExpired(const FactionAIBase& factionAI) {
    const std::optional<MercenaryHireInfo>& hire = factionAI.GetMercenaryHireInfo();
    const Ref<EngineWQD> engine = factionAI.GetEngine();
    // The comparison is strict: with an expiry of 600 the hire still holds at 600 and has expired
    // at 600.5. Without a hire or an engine the answer is false.
    return hire && engine && engine->ScenarioElapsedTime > hire->HireTimeExpiry;
}

bool FactionAIMercenary::CanTimeoutMercenaryHire(const FactionAIBase& factionAI) {
    const Ref<AIGroup> group = GetFirstUsableGroup(factionAI);
    const Ref<Faction> faction = factionAI.GetFaction();
    // Combat holds the hire open past its expiry, unless the faction's greed is above the
    // threshold. Only the first usable group is consulted, and having no such group lets the hire
    // end.
    return !group || !group->GetInCombat() || (faction && faction->Greed > GreedyLeaveThreshold);
}

Ref<AIGroup> FactionAIMercenary::GetFirstUsableGroup(const FactionAIBase& factionAI) {
    const Ref<Faction> faction = factionAI.GetFaction();
    if (!faction)
        return nullptr;
    for (const Ref<AIGroup>& group : faction->GetGroups())
        if (group && FactionAIBase::CanOrderGroup(*group))
            return group;
    return nullptr;
}

void FactionAIMercenary::OnMercenaryHireTimeExpired(FactionAIBase& factionAI) {
    const Ref<Faction> faction = factionAI.GetFaction();
    const Ref<Person> leader = faction ? faction->GetLeaderPerson() : nullptr;
    const Ref<EngineWQD> engine = factionAI.GetEngine();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    // The message needs both a leader to sign it and a local player to receive it; the hire ends
    // below even when it cannot be sent.
    if (leader && player) {
        auto message = std::make_shared<PlayerActiveMessage>();
        message->SubjectText = "Hired mercenary moving on";
        message->FromText = leader->Name;
        message->MessageText = "The time you hired me for has passed. You can hire me again if you have the credits. "
                               "Nice doing business with you.";
        message->SenderUnit = leader->GetCurrentUnit();
        message->AllowDelete = true;
        player->AddMessage(message, true);
    }
    ClearMercenaryHireInfo(factionAI);
    OrderMercenaryAfterHire(factionAI);
}

void FactionAIMercenary::ClearMercenaryHireInfo(FactionAIBase& factionAI) {
    // Cleared before the diplomacy is undone, so the steps that follow run with no hire on record.
    factionAI.SetMercenaryHireInfo(std::nullopt);
    OnMercenaryHireFactionChanged(factionAI);
}

void FactionAIMercenary::OrderMercenaryAfterHire(FactionAIBase& factionAI) {
    const Ref<Faction> faction = factionAI.GetFaction();
    if (!faction)
        return;
    // Iterates over a copy, because the orders given inside the loop may change the faction's
    // groups.
    for (const Ref<AIGroup>& group : faction->GetGroups().ToVector()) {
        if (!group || group->ExcludeFromFactionAI)
            continue;
        if (factionAI.GetRepairer().EvaluateGroupNeedsRepair(*faction, *group)) {
            factionAI.GetRepairer().RepairGroup(*group);
            // Going on to the next group keeps the repair orders just given from being wiped by
            // RemoveAllObjectives.
            continue;
        }
        // Old objectives go first, so that the trip to the station is the one AssignNextObjective
        // finds in the queue.
        group->RemoveAllObjectives();
        const Ref<MoveToNearestFriendlyStationObjective> home =
            VarnObjectHelper::NewGameObject<MoveToNearestFriendlyStationObjective>();
        group->EnqueueObjective(*home);
        group->AssignNextObjective();
    }
}

// Peace has two halves because each faction holds its own attitude: the others drop their
// hostility to the mercenaries first, then the mercenaries drop theirs.
void FactionAIMercenary::OnMercenaryHireFactionChanged(FactionAIBase& factionAI) {
    factionAI.BreakAllAlliances();
    ForceEnemiesToMakePeace(factionAI);
    MakePeaceWithAIEnemiesOneWay(factionAI);
    InvalidateProtectObjectives(factionAI);
}

void FactionAIMercenary::ForceEnemiesToMakePeace(FactionAIBase& factionAI) {
    const Ref<Faction> faction = factionAI.GetFaction();
    const Ref<EngineWQD> engine = factionAI.GetEngine();
    if (!faction || !engine)
        return;
    for (const Ref<Faction>& other : std::vector(engine->Factions)) {
        const Ref<FactionAIBase> otherAI = other ? other->GetFactionAI() : nullptr;
        // Factions without an AI are left alone, so their hostility towards the mercenaries is not
        // changed here.
        if (!otherAI || other == faction || other->GetNeutralityWith(faction.Get()) != Neutrality::Hostile)
            continue;
        if (!otherAI->IsAlwaysAtWarWithFaction(*faction))
            other->MakePeace(*faction);
    }
}

void FactionAIMercenary::MakePeaceWithAIEnemiesOneWay(FactionAIBase& factionAI) {
    const Ref<Faction> faction = factionAI.GetFaction();
    if (!faction)
        return;
    factions.clear();
    // Enemies are collected first and reconciled in a second loop, since MakePeace changes the
    // very attitudes this list is drawn from. Factions without an AI, and those always at war with
    // this one, stay hostile.
    for (const Ref<Faction>& enemy : faction->GetFactionsWithNeutrality(Neutrality::Hostile)) {
        const Ref<FactionAIBase> enemyAI = enemy ? enemy->GetFactionAI() : nullptr;
        if (enemyAI && !enemyAI->IsAlwaysAtWarWithFaction(*faction))
            factions.push_back(enemy);
    }
    for (const Ref<Faction>& enemy : factions)
        if (enemy)
            faction->MakePeace(*enemy);
    factions.clear();
}

void FactionAIMercenary::InvalidateProtectObjectives(FactionAIBase& factionAI) {
    const Ref<Faction> faction = factionAI.GetFaction();
    if (!faction)
        return;
    for (const Ref<AIGroup>& group : faction->GetGroups().ToVector()) {
        if (!group || group->ExcludeFromFactionAI)
            continue;
        const Ref<AIActiveObjective> active = group->GetActiveObjective();
        // Only an active protect objective is invalidated; other active objectives and those still
        // queued are not touched by this pass.
        if (active && active.As<AIActiveProtectObjective>())
            active->OnInvalid();
    }
}

} // namespace gatewake
