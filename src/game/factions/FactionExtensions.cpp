/*
 * Puts a faction's credits and net worth into words from the settings' tables, and runs bulk
 * operations over its units, attitudes and mission offers. Both wealth and power go through one
 * table lookup, and either comes back empty when the settings or their table are absent. The bulk
 * operations read a list from the faction and call back into its units, offers or diplomacy. Since
 * those calls can change the list being read, most loops run over a copy or a list gathered
 * beforehand. The peace operation gathers into a static list shared by all calls, so it must not
 * be entered again while it runs.
 */
#include "game/factions/FactionExtensions.h"

#include "game/economy/missions/MissionSpec.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/WealthLevels.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/core/StaticReset.h"

namespace gatewake {

std::vector<Ref<Faction>> FactionExtensions::tempFactionCache;

namespace {

const StaticReset reset{[] { FactionExtensions::ResetBetweenGames(); }};

// Turns an absent table into an empty result, so that both callers can pass on whatever the
// settings hold.
std::optional<std::string> describe(const WealthLevels* levels, std::int64_t value) {
    if (!levels)
        return std::nullopt;
    return FactionExtensions::GetWealthDescription(*levels, value);
}

} // namespace

void FactionExtensions::ResetBetweenGames() {
    tempFactionCache.clear();
}

std::optional<std::string> FactionExtensions::GetWealthLevelDescription(const Faction& faction) {
    const GameSettings* settings = GameController::FindGameSettings().Get();
    return describe(settings ? settings->wealthLevels.Get() : nullptr, faction.GetCredits());
}

std::optional<std::string> FactionExtensions::GetPowerLevelDescription(Faction& faction) {
    const GameSettings* settings = GameController::FindGameSettings().Get();
    return describe(settings ? settings->PowerLevels.Get() : nullptr, faction.GetCachedNetWorth());
}

// Takes the first entry that fits in table order, so the limits must ascend. With limits 1000,
// 5000 and 20000, credits of 1000 give the first description, 1001 the second and 50000 the last,
// since the top entry also serves everything above its limit.
std::optional<std::string> FactionExtensions::GetWealthDescription(const WealthLevels& levels, std::int64_t credits) {
    if (levels.Levels.empty())
        return std::nullopt;
    for (const Ref<WealthLevel>& level : levels.Levels)
        if (level && level->CreditLimit >= credits)
            return level->Description;
    // Null entries are skipped in the loop, but a null last entry yields no description; the
    // search does not step back to an earlier one.
    const Ref<WealthLevel>& last = levels.Levels.back();
    if (!last)
        return std::nullopt;
    return last->Description;
}

void FactionExtensions::MakePeaceWithAllEnemiesOneWay(Faction& faction) {
    tempFactionCache.clear();
    // The enemies are gathered before any peace is made, so that MakePeace runs outside the walk
    // over the attitudes and may change them freely.
    for (const Ref<FactionAttitude>& attitude : faction.GetAttitudes())
        if (attitude && attitude->TargetFaction && faction.IsHostileTo(attitude->TargetFaction.Get()))
            tempFactionCache.push_back(attitude->TargetFaction);
    for (const Ref<Faction>& enemy : tempFactionCache)
        if (enemy)
            faction.MakePeace(*enemy);
    // Emptied again so that the static list refers to no faction between calls.
    tempFactionCache.clear();
}

bool FactionExtensions::PrefersSingleShip(const Faction& faction) {
    return faction.AISettings && faction.AISettings->PreferSingleShip;
}

Ref<Faction> FactionExtensions::GetFirstAlliedFaction(const Faction& faction) {
    // With several allies, the order of the attitude list decides which one is returned.
    for (const Ref<FactionAttitude>& attitude : faction.GetAttitudes())
        if (attitude && attitude->TargetFaction && attitude->neutrality == Neutrality::Allied)
            return attitude->TargetFaction;
    return nullptr;
}

void FactionExtensions::UndockAllUnits(Faction& faction) {
    UndockUnits(faction, UnitType::Ship);
    UndockUnits(faction, UnitType::Station);
}

void FactionExtensions::UndockUnits(Faction& faction, UnitType type) {
    const std::vector<Ref<Unit>>* units = faction.GetUnitsByType(type);
    if (!units)
        return;
    // Walks a copy, so that a change to the faction's own unit list during undocking cannot
    // invalidate the loop.
    for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(*units))
        if (unit)
            UndockAllDockedUnits(*unit);
}

// Empties the unit's own hangar; the unit itself stays docked if it is docked somewhere. A unit
// without components or without a hangar is left as it is.
void FactionExtensions::UndockAllDockedUnits(Unit& unit) {
    if (!unit.IsValidAndNotDestroyed())
        return;
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<UnitHangar> hangar = holder ? holder->HangarComponent : nullptr;
    if (!hangar)
        return;
    for (const Ref<UnitComponentHolder>& docked : hangar->GetDockedUnits())
        if (docked)
            docked->UndockIfDocked();
}

void FactionExtensions::LoseOwnershipOfAllCargo(Faction& faction) {
    const std::vector<Ref<Unit>>* cargo = faction.GetUnitsByType(UnitType::Cargo);
    if (!cargo)
        return;
    // A copy: each release takes the unit out of the faction's list.
    for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(*cargo))
        if (unit && unit->IsValidAndNotDestroyed())
            unit->SetFaction(nullptr);
}

void FactionExtensions::DiscoverOwnUnits(Faction& faction) {
    // A copy again, so that discovery may touch the faction's unit list. Units that are not
    // discoverable are passed over, and a faction without a discovery record learns nothing.
    for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(faction.GetUnits())) {
        if (!unit || !unit->IsDiscoverable())
            continue;
        if (const Ref<FactionDiscovery> discovery = faction.GetDiscovery())
            discovery->DiscoverUnit(unit.Get(), false);
    }
}

double FactionExtensions::GetTimeSinceSpawn(const Faction& faction) {
    // A faction not attached to an engine uses the running one. With neither, the current time
    // counts as 0 and the result is the spawn time negated: a spawn time of 120 gives -120.
    const Ref<EngineWQD> engine = faction.GetEngine() ? faction.GetEngine() : EngineWQD::GetInstance();
    const double now = engine ? engine->ScenarioElapsedTime : 0;
    return now - faction.GetSpawnTime();
}

void FactionExtensions::DestroyInvalidMissionSpecs(Faction& faction) {
    // Judged all at once before any goes, so that a removal cannot make the walk skip the next offer.
    std::vector<Ref<MissionSpec>> invalid;
    for (const Ref<MissionSpec>& spec : faction.GetMissionSpecs())
        if (spec && !spec->IsValid())
            invalid.push_back(spec);
    for (const Ref<MissionSpec>& spec : invalid)
        if (spec)
            spec->SafeDestroy();
}

// ---- Personality ----

std::string FactionPersonalityDescriber::GetDescription(const Faction& faction) {
    // The order of the tests matters: a virtue of 0.1 lies below both lower limits and must meet
    // the stricter one first, and likewise 0.9 at the upper end. The comparisons are strict, so a
    // virtue of exactly 0.2 is Crooked. Virtue 0.9 with aggression 0.9 is Paragon, while virtue
    // 0.5 with aggression 0.75 is Normal.
    if (faction.Virtue < EvilVirtue)
        return "Evil";
    if (faction.Virtue < CrookedVirtue)
        return "Crooked";
    if (faction.Virtue > ParagonVirtue)
        return "Paragon";
    if (faction.Virtue > HonourableVirtue)
        return "Honourable";
    if (faction.Agression > AggressiveAgression)
        return "Aggressive";
    if (faction.Agression < GentleAgression)
        return "Gentle";
    return "Normal";
}

std::string Faction::GetPersonalityDescription() const {
    return FactionPersonalityDescriber::GetDescription(*this);
}

} // namespace gatewake
