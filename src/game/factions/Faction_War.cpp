/*
 * Keeps a running total of recent damage per attitude and turns it into lost opinion, war and
 * timed peace. Lost units, stolen cargo and scans are converted into damage and passed to
 * HandleDamageFromSource, which raises the total but declares nothing. UpdateRecentDamageReceived
 * later compares that total with the one it saw last, and from there a war may start or a running
 * one be prolonged. UpdateHostilities ends wars whose end time has passed. Two clocks are in use
 * and must not be mixed: damage is stamped with Time::Now(), while hostility end times are in
 * scenario time.
 */
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionStats.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"

#include <cmath>
#include <stdexcept>

namespace gatewake {

namespace {

constexpr int VerboseLogLevel = 1;
/// World units around a thief within which a pilot of the robbed faction may complain.
constexpr float CargoStolenChatterRadius = 500;
/// Seconds added to the chatter delay of a complaint about stolen cargo.
constexpr float CargoStolenChatterDelay = 0.5f;

void logVerbose(const std::string& message, const Faction& faction) {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(message, &faction.GetGameObject(), VerboseLogLevel);
}

// Prefers the faction's own engine and falls back to the global instance. With neither the time is
// 0, so a war with an end time of 0 or later does not run out.
double scenarioTimeOf(const Faction& faction) {
    const Ref<EngineWQD> running = faction.GetEngine() ? faction.GetEngine() : EngineWQD::GetInstance();
    return running ? running->ScenarioElapsedTime : 0;
}

} // namespace

// ---- Reports of hostile acts ----

void Faction::HandleDamageFromSource(float damage, Faction& sourceFaction, Unit* sourceUnit) {
    (void)sourceUnit;
    // Compared by id, so damage a faction does to itself never touches an attitude.
    if (sourceFaction.UniqueId == UniqueId)
        return;
    // One side with dynamic attitudes is enough; the report is dropped only when both have them
    // switched off.
    if (!DynamicFactionAttitudes && !sourceFaction.DynamicFactionAttitudes)
        return;
    const Ref<FactionAttitude> attitude = GetOrCreateAttitude(sourceFaction);
    if (!attitude)
        return;
    const FactionSettings& settings = GetFactionSettings();
    // Damage compounds: what is already on the books makes a new hit count for more. With a scale
    // of 1, an existing-damage factor of 0.01 and 50 booked, a hit of 10 adds 10 * (50 * 0.01 + 1)
    // = 15, giving 65; with nothing booked it adds just 10.
    const float recent = attitude->GetRecentDamageReceived();
    attitude->SetRecentDamageReceived(recent + settings.RecentAttacksDamageScale * damage *
                                                   (recent * settings.RecentAttacksExistingDamageFactor + 1));
    // Restarts the quiet period that must pass before UpdateRecentDamageReceived lets the total
    // dissipate, so it uses the same clock as that check.
    attitude->SetTimeOfLastDamageReceived(static_cast<float>(Time::Now()));
    // Needed after each addition, since the compounding above would otherwise carry the total past
    // MaxRecentAttackAmount.
    ClampRecentDamageReceived(*attitude);
}

// Runs in a fixed order: AI reaction, damage, statistics, event. Without an engine none of it
// happens, not even the event.
void Faction::HandleLostUnit(Unit& lostUnit, Unit* attacker, Faction* attackerFaction) {
    if (!engine)
        return;
    // The reaction may retire a faction whose last ship this was.
    if (factionAi)
        factionAi->HandleOwnedUnitKilled(lostUnit, attacker, attackerFaction);
    // A faction retired by its AI's reaction stays an object to the end of the frame, but books no more damage: that
    // would give it attitudes again.
    if (IsValidInGame() && attackerFaction && attackerFaction != this) {
        const Ref<Sector> sector = lostUnit.GetSector();
        logVerbose(Format("{0}: That bastard \"{1}\" has destroyed my unit in the \"{2}\" sector", *this,
                          attackerFaction->Name, sector ? sector->Name : std::string("Unknown")),
                   *this);
        // A fixed amount per destroyed unit, whatever its size; it is still scaled and compounded
        // like other damage.
        HandleDamageFromSource(GetFactionSettings().DamageReceivedPerDestroyedUnit, *attackerFaction, attacker);
    }
    // Reached also with no attacker, with a loss caused by the faction itself and after
    // retirement, so the loss is counted and listeners are told in those cases too.
    if (Stats)
        Stats->RecordLostUnit(lostUnit);
    UnitLost.Raise(lostUnit, attacker, attackerFaction);
}

void Faction::HandleCargoStolen(Faction* thievingFaction, Unit* theivingUnit, int cargoValue) {
    // Before the damage is booked, so that a bounty goes out while the thief is not yet at war with us.
    if (factionAi)
        factionAi->HandleCargoStolen(thievingFaction, theivingUnit, cargoValue);
    if (thievingFaction) {
        logVerbose(Format("{0}: Cargo stolen by {1} Unit: {2}. Applying damage...", *this, *thievingFaction,
                          theivingUnit ? theivingUnit->GetObjectName() : std::string("None")),
                   *this);
        const FactionSettings& settings = GetFactionSettings();
        // The base damage is due even for worthless cargo. With a conversion of 0.01 and a base of
        // 5, cargo worth 2000 gives 2000 * 0.01 + 5 = 25.
        const float damage =
            static_cast<float>(cargoValue) * settings.StolenCargoDamageConversion + settings.StolenCargoBaseDamage;
        HandleDamageFromSource(damage, *thievingFaction, theivingUnit);
    }
    // Depends on the thief's unit alone: a complaint can be heard even when the thieving faction
    // is unknown and no damage was booked.
    if (theivingUnit && theivingUnit->IsInActiveScene())
        complainAboutStolenCargo(*theivingUnit);
}

void Faction::complainAboutStolenCargo(Unit& thief) {
    const Ref<EngineWQD> running = engine ? engine : EngineWQD::GetInstance();
    if (!running || !running->DialogEvents || !running->DialogEvents->CargoStolenByOther)
        return;
    // The search is centred on the thief, not on the robbed ship; with no pilot in reach the theft
    // goes without comment.
    const Ref<Person> pilot = GetPilotNearbyToPosition(thief.GetTransform().GetPosition(), CargoStolenChatterRadius);
    if (pilot)
        pilot->RaiseDialogEvent(*running->DialogEvents->CargoStolenByOther, CargoStolenChatterDelay);
}

// Runs on the scanned ship's faction and treats the scan as a small attack, provided that this
// faction is aggressive enough and thinks poorly enough of the scanner.
void Faction::OnShipScanned(Unit& scannedShip, Unit& scanningShip) {
    (void)scannedShip;
    const FactionSettings& settings = GetFactionSettings();
    if (!settings.ShipScanDamageEnabled)
        return;
    const Ref<Faction> scanner = scanningShip.GetFaction();
    // An aggression exactly at the minimum still tolerates the scan, so the damage computed below
    // starts just above zero.
    if (!scanner || scanner == this || Agression <= settings.ScannedShipDamageMinAggression)
        return;
    const Ref<FactionAttitude> attitude = GetOrCreateAttitude(*scanner);
    // An opinion at or above the limit excuses the scan.
    if (!attitude || attitude->GetOpinion() >= settings.ScannedShipDamageMaxOpinion)
        return;
    // Rescales the aggression above the minimum to a share of the maximum damage. With a minimum
    // of 0.2, an Agression of 0.6 and a maximum of 10, the result is 10 * 0.4 / 0.8 = 5; an
    // Agression of 1 gives the full 10.
    const float minAggression = settings.ScannedShipDamageMinAggression;
    const float damage = settings.ScannedShipMaxDamage * (Agression - minAggression) / (1 - minAggression);
    HandleDamageFromSource(damage, *scanner, &scanningShip);
}

// ---- The periodic check ----

void Faction::UpdateRecentDamageReceived() {
    const FactionSettings& settings = GetFactionSettings();
    // Walks a copy, because a declaration of war inside the loop can reach code that creates
    // attitudes, and a change to the list would invalidate the iteration.
    for (const Ref<FactionAttitude>& attitude : std::vector<Ref<FactionAttitude>>(attitudesList)) {
        if (!attitude || !attitude->TargetFaction || attitude->GetRecentDamageReceived() <= 0)
            continue;
        Faction& target = *attitude->TargetFaction;
        const float recent = attitude->GetRecentDamageReceived();
        const float previous = attitude->GetLastAttackOpinionChangeRecentAttacks();
        // Only a rise since the last pass counts as a new attack. With 20 seen last time and 35
        // now, the opinion change is based on 15, not on 35.
        if (recent > previous) {
            // Comes before the opinion change below, so the war threshold is judged by the opinion
            // held before this pass charges the new damage.
            SetHostileIfRecentAttackThresholdBreach(target, *attitude);
            ChangeAttitudeWithAffectOthers(*attitude, -(recent - previous) * settings.OpinionChangeBasedOnRecentDamage,
                                           settings.OpinionRolloverScale);
        } else if (Time::Now() - attitude->GetTimeOfLastDamageReceived() >
                   settings.RecentAttacksTimeBeforeDissipation) {
            DissipateRecentDamageReceived(*attitude);
        }
        // Read again rather than taken from the local, since dissipation may have lowered it. If
        // 40 has faded to 30 and a hit raises it to 33, the next pass sees 3 new damage; with 40
        // still stored, the hit would go unnoticed.
        attitude->SetLastAttackOpinionChangeRecentAttacks(attitude->GetRecentDamageReceived());
        logVerbose(
            Format("{0}: I've had damage from {1}. My new opinion of him: {2}", *this, target, attitude->GetOpinion()),
            *this);
    }
}

void Faction::UpdateHostilities() {
    const double now = scenarioTimeOf(*this);
    for (const Ref<FactionAttitude>& attitude : std::vector<Ref<FactionAttitude>>(attitudesList)) {
        // Wars marked with RestrictHostilityTimeout never end here, and a war whose end time
        // equals the current time lasts until a later call.
        if (!attitude || !attitude->TargetFaction || !attitude->IsHostile() || attitude->RestrictHostilityTimeout ||
            attitude->HostilityEndTime >= now)
            continue;
        logVerbose(Format("{0}: Making peace with {1} because hostility end time is reached. Current opinion: {2}",
                          *this, *attitude->TargetFaction, attitude->GetOpinion()),
                   *this);
        SetNeutralityWith(*attitude->TargetFaction, Neutrality::Neutral);
    }
}

// Takes off a whole check interval's worth at once: at 2 per second and an interval of 5 seconds,
// 10 per call. The amount does not depend on the time really passed, so calling it more often
// drains the total faster.
void Faction::DissipateRecentDamageReceived(FactionAttitude& attitude) {
    const FactionSettings& settings = GetFactionSettings();
    attitude.SetRecentDamageReceived(attitude.GetRecentDamageReceived() -
                                     settings.RecentAttacksDissipationRatePerSecond *
                                         settings.RecentAttacksDissipationChkRate);
}

void Faction::ClampRecentDamageReceived(FactionAttitude& attitude) {
    attitude.SetRecentDamageReceived(
        Clamp(attitude.GetRecentDamageReceived(), 0.0f, GetFactionSettings().MaxRecentAttackAmount));
}

float Faction::GetRecentAttacksThreshold(float opinion) const {
    // The total that must be exceeded before war. With positive settings a better opinion raises
    // it and aggression lowers it: a base of 50, a normalized opinion of 0.5 with an addition of
    // 40 and an Agression of 0.5 with a factor of 20 give 50 + 20 - 10 = 60.
    const FactionSettings& settings = GetFactionSettings();
    return settings.RecentAttacksThreshold + NormalizeOpinion(opinion) * settings.RecentAttacksOpinionAddition -
           Agression * settings.RecentAttacksAgressionFactor;
}

void Faction::SetHostileIfRecentAttackThresholdBreach(Faction& sourceFaction) {
    if (&sourceFaction == this)
        throw std::invalid_argument(Format("{0}: Trying to examine attacks from same faction: ", *this));
    // For callers without the attitude at hand; if none can be had, nothing is examined.
    if (const Ref<FactionAttitude> attitude = GetOrCreateAttitude(sourceFaction))
        SetHostileIfRecentAttackThresholdBreach(sourceFaction, *attitude);
}

void Faction::SetHostileIfRecentAttackThresholdBreach(Faction& sourceFaction, FactionAttitude& attitude) {
    if (&sourceFaction == this)
        throw std::invalid_argument(Format("{0}: Trying to examine attacks from same faction: ", *this));
    const float recent = attitude.GetRecentDamageReceived();
    logVerbose(Format("{0}: Inspecting recent attacks.. Damage Received: {1}.", *this, recent), *this);
    // Permanent peace rules out both a new war and the extension of one further down.
    if (attitude.PermanentPeace)
        return;
    // The total must exceed the threshold, not just reach it. A faction already hostile skips the
    // declaration and goes on to the extension.
    if (recent > GetRecentAttacksThreshold(attitude.GetOpinion()) && !IsHostileTo(&sourceFaction)) {
        logVerbose(
            Format("{0}: I can't take all this damage ({1}) from {2}. This means war", *this, recent, sourceFaction),
            *this);
        // Declared as a war that can time out, with allies drawn in. If the AI refuses, the
        // faction stays as it was and the check below returns.
        if (mayDeclareWarOn(sourceFaction))
            SetAsHostileTo(sourceFaction, GetFactionSettings().WarDeclarationDelay, false, true);
    }
    // Asked again because the answer may have changed above. It lets through a war declared just
    // now and one already running, even if the total is below the threshold.
    if (!IsHostileTo(&sourceFaction))
        return;
    // Counts the cool-down afresh from now instead of adding to the old end time, so continued
    // attacks keep pushing peace away.
    UpdateHostilityCoolDownTime(attitude, attitude.GetOpinion());
    logVerbose(Format("{0}: extending hostilities with ({1}) to {2} seconds.", *this, sourceFaction,
                      attitude.HostilityEndTime - scenarioTimeOf(*this)),
               *this);
}

bool Faction::mayDeclareWarOn(const Faction& sourceFaction) const {
    // A faction without an AI has nobody to ask and may always declare war.
    if (!factionAi)
        return true;
    return factionAi->RequestPermissionToDeclareWarOn(sourceFaction);
}

// ---- War and peace ----

bool Faction::SetAsHostileTo(Faction& faction, float delayBeforeHostilities, bool permanentWar,
                             bool makeAlliesHostile) {
    if (faction.UniqueId == UniqueId) {
        Log::Error("Faction \"{0}\" cannot be an enemy of itself", *this);
        return false;
    }
    // A war under way is left untouched: permanentWar is not applied to it and allies are not
    // called. The result is true only when this call made the faction hostile.
    if (IsHostileTo(&faction))
        return false;
    const Ref<FactionAttitude> attitude = GetOrCreateAttitude(faction);
    if (!attitude)
        return false;
    SetNeutralityWith(faction, Neutrality::Hostile);
    // Read by UpdateHostilities. Assigning false matters as well: it clears the mark an earlier
    // permanent war left on this attitude.
    attitude->RestrictHostilityTimeout = permanentWar;
    if (makeAlliesHostile)
        drawAlliesIntoWarWith(faction, delayBeforeHostilities);
    // The new enemy's ships must leave this faction's docks now that the two are at war.
    UndockAllShipsOfFaction(faction);
    return true;
}

void Faction::drawAlliesIntoWarWith(Faction& enemy, float delayBeforeHostilities) {
    for (const Ref<FactionAttitude>& attitude : std::vector<Ref<FactionAttitude>>(attitudesList)) {
        if (!attitude || attitude->neutrality != Neutrality::Allied || !attitude->TargetFaction)
            continue;
        Faction& ally = *attitude->TargetFaction;
        // An ally that is also allied to the enemy stays out of the war.
        if (&ally == &enemy || ally.IsAlliedTo(&enemy))
            continue;
        // The last argument stops the chain after one step: allies of the ally are not called. The
        // ally's war can time out even if this faction's war is permanent.
        ally.SetAsHostileTo(enemy, delayBeforeHostilities, false, false);
    }
}

void Faction::SetAsHostileToTwoWay(Faction& faction) {
    SetAsHostileToTwoWay(faction, 0, false);
}

void Faction::SetAsHostileToTwoWay(Faction& faction, float delayBeforeHostilities, bool permanentWar) {
    // Each side decides for itself, so if one is already hostile the other is still made so.
    // Neither side's allies are drawn in.
    SetAsHostileTo(faction, delayBeforeHostilities, permanentWar, false);
    faction.SetAsHostileTo(*this, delayBeforeHostilities, permanentWar, false);
}

void Faction::SetAsNeutralWith(Faction& faction) {
    SetNeutralityWith(faction, Neutrality::Neutral);
}

void Faction::MakePeace(Faction& otherFaction) {
    // Acts on this faction's stance alone and does nothing unless it is hostile; the two-faction
    // form below covers both directions.
    if (!IsHostileTo(&otherFaction))
        return;
    SetNeutralityWith(otherFaction, Neutrality::Neutral);
    const Ref<FactionAttitude> attitude = GetAttitude(otherFaction);
    if (!attitude)
        return;
    // Otherwise the damage of the ended war would still count towards the threshold, and a light
    // hit could start the next one.
    attitude->SetRecentDamageReceived(0);
    // Zeroed with the damage, or the first attack after the truce, smaller than the damage before it, would not count
    // as new.
    attitude->SetLastAttackOpinionChangeRecentAttacks(0);
}

void Faction::MakePeace(Faction& faction1, Faction& faction2) {
    faction1.MakePeace(faction2);
    faction2.MakePeace(faction1);
}

void Faction::OnMadeHostileTo(Faction& faction, FactionAttitude& attitude) {
    logVerbose(Format("{0}: Making an enemy of {1}. Current opinion: {2}", *this, faction, attitude.GetOpinion()),
               *this);
    const FactionSettings& settings = GetFactionSettings();
    // The blow to the opinion grows with aggression: between 10 and 30, an Agression of 0.25 costs
    // 10 + 0.25 * 20 = 15.
    const float drop =
        Lerp(settings.MinOpinionChangePerMakeEnemy, settings.MaxOpinionChangePerMakeEnemy, Clamp01(Agression));
    // Must precede the cool-down update, which works from the opinion already lowered here. Other
    // factions' attitudes are left out of it.
    ChangeAttitudeWithoutAffectOthers(attitude, -drop);
    UpdateHostilityCoolDownTime(attitude, attitude.GetOpinion());
    if (attitude.RestrictHostilityTimeout)
        return;
    logVerbose(Format("{0}: I'll make peace with ({1}) in {2} seconds.", *this, faction,
                      attitude.HostilityEndTime - scenarioTimeOf(*this)),
               *this);
}

void Faction::OnMadePeaceWith(Faction& faction, FactionAttitude& attitude) {
    logVerbose(Format("{0}: Making peace with {1}. Opinion: {2}", *this, faction, attitude.GetOpinion()), *this);
}

void Faction::UndockAllShipsOfFaction(Faction& faction) {
    // Goes through this faction's own dockable units and sends off the ships of the other faction.
    // The copy keeps the loop valid should the unit list change meanwhile.
    for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(units))
        if (unit && unit->IsDockable())
            UnitExtensions::UndockAllShipsOfFaction(*unit, faction);
}

float Faction::GetHostilityCoolDownTime(float currentOpinion) const {
    const FactionSettings& settings = GetFactionSettings();
    // The exponent grows with calm: a less aggressive faction forgets sooner at any opinion between the extremes.
    const float exponent =
        settings.HostilityCoolDownTimePower + (1 - Agression) * settings.HostilityCoolDownTimeAggressionPower;
    // The worse the opinion, the longer the war. With a normalized opinion of 0.5 and an exponent
    // of 2, t is 0.25, so limits of 100 and 500 give 200. For a positive exponent, the worst
    // opinion gives the maximum and the best the minimum.
    const float t = std::pow(1 - NormalizeOpinion(currentOpinion), exponent);
    return Lerp(settings.MinHostilityCoolDownTime, settings.MaxHostilityCoolDownTime, Clamp01(t));
}

void Faction::UpdateHostilityCoolDownTime(FactionAttitude& attitude, float currentOpinion) {
    // Overwrites the previous end time, in scenario time, the clock UpdateHostilities compares it
    // with.
    attitude.HostilityEndTime = scenarioTimeOf(*this) + GetHostilityCoolDownTime(currentOpinion);
}

} // namespace gatewake
