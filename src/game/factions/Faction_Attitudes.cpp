/*
 * Keeps what a faction thinks of others: an opinion and a neutrality per target, stored on the
 * holder's side alone, so two factions can view each other differently. A map keyed by the
 * target's UniqueId owns the attitudes, and a list beside it serves the walks; both must be
 * changed together. Lookups treat a missing attitude as neutral, while most setters create one on
 * demand. An opinion change can spread to the other factions this one has attitudes toward, and
 * each of them adjusts its own opinion of the target through the variant that spreads nothing, so
 * the ripple ends after one step.
 */
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"

#include <cmath>

namespace gatewake {

namespace {

/// A neutral third faction passes on nothing of an opinion change while its own opinion of the changing faction lies
/// within this of 0; beyond, its share grows to the whole change at an opinion of 1.
constexpr float NeutralRolloverMinOpinion = 0.4f;
// The width of the range over which the share grows from 0 to 1: from 0.4 to 1, hence 0.6.
constexpr float NeutralRolloverSpan = 1 - NeutralRolloverMinOpinion;

} // namespace

// ---- Lookup ----

Ref<FactionAttitude> Faction::GetAttitude(const Faction& faction) const {
    // The map keeps ownership; the returned reference is to its object, which RemoveAttitude
    // destroys.
    const std::unique_ptr<FactionAttitude>* attitude = attitudes.Find(faction.UniqueId);
    return attitude ? Ref<FactionAttitude>(attitude->get()) : nullptr;
}

bool Faction::HasAttitudeToFaction(const Faction& faction) const {
    return static_cast<bool>(GetAttitude(faction));
}

float Faction::GetOpinion(const Faction& faction) const {
    const Ref<FactionAttitude> attitude = GetAttitude(faction);
    return attitude ? attitude->GetOpinion() : NeutralOpinion;
}

float Faction::GetOpinionNormalized(const Faction& faction) const {
    return NormalizeOpinion(GetOpinion(faction));
}

float Faction::NormalizeOpinion(float opinion) {
    // Maps -1 to 1 onto 0 to 1: -1 becomes 0, 0 becomes 0.5 and 0.5 becomes 0.75.
    return (opinion + 1) / 2;
}

Neutrality Faction::GetNeutralityWith(const Faction* faction) const {
    // No faction counts as neutral, so a unit without an owner is not hostile.
    if (!faction)
        return Neutrality::Neutral;
    const Ref<FactionAttitude> attitude = GetAttitude(*faction);
    return attitude ? attitude->neutrality : Neutrality::Neutral;
}

bool Faction::IsHostileTo(const Faction* faction) const {
    return GetNeutralityWith(faction) == Neutrality::Hostile;
}

bool Faction::IsHostileTo(const Unit& unit) const {
    return IsHostileTo(unit.GetFaction().Get());
}

bool Faction::IsHostileTo(const Person& person) const {
    const Ref<Faction> faction = person.GetFaction();
    return faction && IsHostileTo(faction.Get());
}

bool Faction::IsAlliedTo(const Faction* faction) const {
    return faction && GetNeutralityWith(faction) == Neutrality::Allied;
}

bool Faction::IsFactionHostileTo(const Faction* sourceFaction, const Faction* targetFaction) {
    return sourceFaction && targetFaction && sourceFaction->IsHostileTo(targetFaction);
}

std::vector<Ref<Faction>> Faction::GetFactionsWithNeutrality(Neutrality neutrality) const {
    std::vector<Ref<Faction>> factions;
    for (const Ref<FactionAttitude>& attitude : attitudesList)
        if (attitude && attitude->neutrality == neutrality)
            factions.push_back(attitude->TargetFaction);
    return factions;
}

std::vector<Ref<Faction>> Faction::GetEnemies() const {
    return GetFactionsWithNeutrality(Neutrality::Hostile);
}

std::vector<Ref<Faction>> Faction::GetAllies() const {
    return GetFactionsWithNeutrality(Neutrality::Allied);
}

// ---- Creation and removal ----

Ref<FactionAttitude> Faction::CreateNewAttitude(Faction& faction) {
    // A second attitude toward the same target is refused and null returned, not the existing one.
    // Callers that accept an existing attitude go through GetOrCreateAttitude.
    if (attitudes.Contains(faction.UniqueId)) {
        Log::Error("Faction \"{0}\" - already has attitude with faction {1}", *this, faction);
        return nullptr;
    }
    // This is logged without stopping; the attitude is still created.
    if (!faction.GetEngine())
        Log::Error("Faction \"{0}\" - attempting to create attitude with uninitialised faction: \"{1}\"", *this,
                   faction);
    if (&faction == this) {
        Log::Error("Faction \"{0}\" cannot set attitude with itself", *this);
        return nullptr;
    }
    auto created = std::make_unique<FactionAttitude>();
    created->TargetFaction = &faction;
    // Taken before the move below, which leaves the unique pointer empty.
    const Ref<FactionAttitude> attitude = created.get();
    // Map and list are both filled before the AI is told, so that a lookup made from its handler
    // finds this attitude instead of trying to create a second one.
    attitudes.Add(faction.UniqueId, std::move(created));
    attitudesList.push_back(attitude);
    // The AI sets the first opinion from the virtues and may make the attitude allied, permanently hostile or
    // navy-specific.
    if (factionAi)
        factionAi->OnNewAttitudeWithFaction(faction, *attitude);
    return attitude;
}

// Can still return null: a faction gets no attitude toward itself, so callers check the result.
Ref<FactionAttitude> Faction::GetOrCreateAttitude(Faction& faction) {
    if (const Ref<FactionAttitude> attitude = GetAttitude(faction))
        return attitude;
    return CreateNewAttitude(faction);
}

void Faction::CreateAttitudeIfNone(Faction& faction) {
    if (!HasAttitudeToFaction(faction))
        CreateNewAttitude(faction);
}

Ref<FactionAttitude> Faction::CreateOrSetAttitude(Faction& targetFaction, float opinion, Neutrality neutrality) {
    if (&targetFaction == this) {
        Log::Error("Faction {0}:Cannot create an attitude to oneself", *this);
        return nullptr;
    }
    const Ref<FactionAttitude> attitude = GetOrCreateAttitude(targetFaction);
    if (!attitude)
        return nullptr;
    attitude->SetOpinionAndRecordTimeOfChange(opinion);
    // Written directly and not through SetNeutralityWith, so the handlers for becoming hostile or
    // making peace do not run here.
    attitude->neutrality = neutrality;
    return attitude;
}

void Faction::RemoveAttitude(Faction& targetFaction) {
    // Comes first, while the attitude still exists, so that ending a hostility runs its peace
    // handler. Without an attitude the neutrality already reads as neutral, and the call returns
    // without creating one.
    SetNeutralityWith(targetFaction, Neutrality::Neutral);
    const Ref<FactionAttitude> attitude = GetAttitude(targetFaction);
    if (!attitude)
        return;
    // The list entry goes first because removing the map entry destroys the object it refers to.
    std::erase(attitudesList, attitude);
    attitudes.Remove(targetFaction.UniqueId);
}

void Faction::CreateAttitudeWithUnitIfNeeded(Unit& unit) {
    if (!unit.IsValidAndNotDestroyed())
        return;
    const Ref<Faction> owner = unit.GetFaction();
    if (owner && owner != this)
        CreateAttitudeIfNone(*owner);
}

// One-sided: this faction gets attitudes toward the owners of the sector's stations and ships,
// while those owners get none toward it from this call.
void Faction::CreateAttitudesWithFactionsInScene(Sector& sector) {
    for (const UnitType type : {UnitType::Station, UnitType::Ship}) {
        const std::vector<Ref<Unit>>* typed = sector.GetUnitsByType(type);
        if (!typed)
            continue;
        for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(*typed))
            if (unit)
                CreateAttitudeWithUnitIfNeeded(*unit);
    }
}

void Faction::DiscoverAllFactions() {
    const Ref<EngineWQD> running = engine ? engine : EngineWQD::GetInstance();
    if (!running)
        return;
    // Drops null entries from the engine's shared list itself. The loop then walks a copy, so that
    // creating attitudes may touch that list.
    std::erase_if(running->Factions, [](const Ref<Faction>& faction) { return !faction; });
    for (const Ref<Faction>& other : std::vector<Ref<Faction>>(running->Factions)) {
        if (!other || other == this)
            continue;
        CreateAttitudeIfNone(*other);
        other->CreateAttitudeIfNone(*this);
    }
}

// ---- Changes ----

void Faction::SetOpinionWith(Faction& faction, float opinion) {
    // Leaves the neutrality as it is; an opinion of -1 does not by itself make the target hostile
    // here.
    if (const Ref<FactionAttitude> attitude = GetOrCreateAttitude(faction))
        attitude->SetOpinionAndRecordTimeOfChange(opinion);
}

void Faction::SetOpinionWithTwoWay(Faction& faction, float opinion) {
    SetOpinionWith(faction, opinion);
    faction.SetOpinionWith(*this, opinion);
}

void Faction::ChangeAttitudeWithoutAffectOthers(FactionAttitude& attitude, float change) {
    attitude.SetOpinionAndRecordTimeOfChange(attitude.GetOpinion() + change);
}

void Faction::ChangeAttitudeWithoutAffectOthers(Faction& faction, float change) {
    if (const Ref<FactionAttitude> attitude = GetOrCreateAttitude(faction))
        ChangeAttitudeWithoutAffectOthers(*attitude, change);
}

void Faction::ChangeAttitudeWithAffectOthers(FactionAttitude& attitude, float change, float opinionRollOverFaction) {
    ChangeAttitudeWithoutAffectOthers(attitude, change);
    const Ref<Faction> target = attitude.TargetFaction;
    if (!target)
        return;
    // Computed from the requested change, not from the difference the opinion actually made. A
    // change of -0.2 with a rollover of 0.5 passes on -0.1.
    const float passedOn = change * opinionRollOverFaction;
    // Those told are the factions this one has an attitude toward. The target is left out, as it
    // would otherwise be asked to change its opinion of itself.
    for (const Ref<FactionAttitude>& other : std::vector<Ref<FactionAttitude>>(attitudesList)) {
        if (!other || !other->TargetFaction || other->TargetFaction == target)
            continue;
        other->TargetFaction->NotifyOpinionWasChanged(*this, *target, passedOn);
    }
}

void Faction::ChangeAttitudeWithAffectOthers(FactionAttitude& attitude, float change) {
    ChangeAttitudeWithAffectOthers(attitude, change, GetFactionSettings().OpinionRolloverScale);
}

void Faction::ChangeAttitudeWithAffectOthers(Faction& faction, float change) {
    ChangeAttitudeWithAffectOthers(faction, change, GetFactionSettings().OpinionRolloverScale);
}

void Faction::ChangeAttitudeWithAffectOthers(Faction& faction, float change, float opinionRollOverFaction) {
    if (const Ref<FactionAttitude> attitude = GetOrCreateAttitude(faction))
        ChangeAttitudeWithAffectOthers(*attitude, change, opinionRollOverFaction);
}

// Runs on the third faction, after the source's opinion of the target changed. If that opinion
// fell by 0.1, an enemy of the source raises its own opinion of the target by 0.1 and an ally
// lowers its own by 0.1. An attitude toward the target is created if there was none.
void Faction::NotifyOpinionWasChanged(Faction& sourceFaction, Faction& targetFaction, float change) {
    // Looked up without creating: a faction with no attitude toward the source takes no side.
    const Ref<FactionAttitude> towardSource = GetAttitude(sourceFaction);
    if (!towardSource)
        return;
    switch (towardSource->neutrality) {
    case Neutrality::Hostile:
        ChangeAttitudeWithoutAffectOthers(targetFaction, -change);
        return;
    case Neutrality::Allied:
        ChangeAttitudeWithoutAffectOthers(targetFaction, change);
        return;
    case Neutrality::Neutral:
        break;
    }
    const float opinion = towardSource->GetOpinion();
    if (std::abs(opinion) <= NeutralRolloverMinOpinion)
        return;
    // At an opinion of 0.7 the share is (0.7 - 0.4) / 0.6 = 0.5, so a change of -0.1 arrives as
    // -0.05; at -0.7 the sign turns it into +0.05. The share starts from 0 at the limit, so there
    // is no jump there.
    const float share = (std::abs(opinion) - NeutralRolloverMinOpinion) / NeutralRolloverSpan;
    ChangeAttitudeWithoutAffectOthers(targetFaction, Sign(opinion) * share * change);
}

void Faction::SetNeutralityWith(Faction& faction, Neutrality neutrality) {
    // Keeps the handlers below to real changes, and keeps a request for neutral from creating an
    // attitude that would say the same as having none.
    if (GetNeutralityWith(&faction) == neutrality)
        return;
    const Ref<FactionAttitude> attitude = GetOrCreateAttitude(faction);
    if (!attitude)
        return;
    // Read after the attitude exists, because the AI may have set the neutrality of a new one
    // while it was being created.
    const Neutrality old = attitude->neutrality;
    attitude->neutrality = neutrality;
    if (neutrality == Neutrality::Hostile)
        OnMadeHostileTo(faction, *attitude);
    if (old == Neutrality::Hostile)
        OnMadePeaceWith(faction, *attitude);
}

// Copies the other faction's view of this one onto this side, neutrality first and then opinion.
// It does nothing without an existing attitude here; if the other side has none, its neutral
// defaults are copied.
void Faction::SyncNeutralityIfAttitudeExists(Faction& faction) {
    if (!HasAttitudeToFaction(faction))
        return;
    const Neutrality theirs = faction.GetNeutralityWith(this);
    if (GetNeutralityWith(&faction) != theirs)
        SetNeutralityWith(faction, theirs);
    SetOpinionWith(faction, faction.GetOpinion(*this));
}

} // namespace gatewake
