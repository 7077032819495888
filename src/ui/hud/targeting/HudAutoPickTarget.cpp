/*
 * Waits for the auto scanner's ScanComplete event and then, if the game setting, the HUD, the
 * cooldown and the lack of a target allow it, scores the scanned units and makes the best one the
 * HUD's target. Candidates pass through IsValidAutoPickTarget, which hands missiles on to a
 * narrower check. Nothing happens between scans, so the scan interval also limits how soon a pick
 * can follow.
 */
#include "ui/hud/targeting/HudAutoPickTarget.h"

#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/targeting/HudAutoScanner.h"
#include "ui/hud/targeting/HudUnitTargetScorer.h"

namespace gatewake {

GATEWAKE_COMPONENT(HudAutoPickTarget);

void HudAutoPickTarget::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CooldownTime", CooldownTime);
    fields("HudScreen", hudScreen, Optional);
    fields("TargetScorer", TargetScorer);
}

Ref<EngineWQD> HudAutoPickTarget::GetEng() const {
    return EngineWQD::GetInstance();
}

Ref<Unit> HudAutoPickTarget::AutopickTarget(const std::vector<Ref<Unit>>& cache) const {
    const Ref<EngineWQD> engine = GetEng();
    if (!engine || !TargetScorer)
        return nullptr;
    const float missileScore = engine->GetGameSettings().PlayerAutoTargetLockedMissileScore;
    Ref<Unit> best;
    float bestScore = 0;
    for (const Ref<Unit>& unit : cache) {
        if (!unit || !IsValidAutoPickTarget(*unit))
            continue;
        // The setting's bonus is added to a projectile's own score, so with a bonus of 50 a
        // missile scored 10 beats a ship scored 55, by 60 to 55.
        const float score = (unit->GetUnitType() == UnitType::Projectile ? missileScore : 0.0f) +
                            TargetScorer->GetSelectTargetScore(*unit);
        // The first valid candidate is taken whatever its score, so negative scores work too: of
        // -5, -2 and -2 the second is picked.
        if (!best || score > bestScore) {
            best = unit;
            bestScore = score;
        }
    }
    return best;
}

bool HudAutoPickTarget::IsValidAutoPickTarget(const Unit& unit) const {
    const Ref<EngineWQD> engine = GetEng();
    if (!engine || !unit.IsValidAndNotDestroyed() || !unit.IsHostileTo(engine->GetLocalFaction().Get()))
        return false;
    const UnitType type = unit.GetUnitType();
    if (type != UnitType::Ship && type != UnitType::Station && type != UnitType::Projectile)
        return false;
    // Only stations the player does not own are measured. One exactly at scan range still passes,
    // and without a player unit or its components the station is refused, as there is no range to
    // compare with.
    if (type == UnitType::Station && !unit.IsOwnedByPlayer()) {
        const Ref<Unit> player = engine->GetPlayerUnit();
        const Ref<UnitComponentHolder> holder = player ? player->GetComponents() : nullptr;
        if (!holder)
            return false;
        const double distance = (player->GetTransform().GetPosition() - unit.GetTransform().GetPosition()).Length();
        if (distance > holder->ScanRange)
            return false;
    }
    // Ships and stations end here and must be armed; projectiles are judged by their target
    // instead.
    if (type != UnitType::Projectile)
        return unit.IsArmed();
    const Ref<Projectile> projectile = unit.GetComponent<Projectile>();
    return projectile && projectile->IsMissile() && IsProjectileValidAutoTarget(*projectile);
}

bool HudAutoPickTarget::IsProjectileValidAutoTarget(const Projectile& projectile) const {
    const Ref<Missile> missile = projectile.GetComponent<Missile>();
    if (!missile || !hudScreen)
        return false;
    const Ref<Unit> player = hudScreen->GetPlayerUnit();
    // A missile aimed at anyone else, even an ally, is not picked.
    return player && missile->GetTarget() == player && !missile->IsDisrupted() && missile->HasAquiredTarget();
}

void HudAutoPickTarget::Awake() {
    if (!hudScreen)
        hudScreen = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
}

void HudAutoPickTarget::Start() {
    const Ref<HudAutoScanner> scanner = hudScreen ? hudScreen->AutoScanner : nullptr;
    // Relies on hudScreen, which Awake has filled by now if the scene left it empty.
    if (scanner)
        scanner->ScanComplete.Subscribe(*this, [this](HudAutoScanner& sender) { onScanComplete(sender); });
}

void HudAutoPickTarget::onScanComplete(HudAutoScanner& scanner) {
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller || !controller->AutoTargetHostiles || !hudScreen || !hudScreen->AllowPlayerTargetting)
        return;
    // An existing target is not replaced, even by a better one. After a pick at 20 with a cooldown
    // of 1, scans up to and including 21 are passed over.
    if (Time::Now() <= lastAutoPickTargetTime + CooldownTime || hudScreen->GetCurrentTarget())
        return;
    const Ref<Unit> target = AutopickTarget(scanner.GetScannedUnitCache());
    if (!target)
        return;
    hudScreen->SetCurrentTarget(target.Get());
    // Set only after a real pick, so a scan that finds nobody does not start the cooldown.
    lastAutoPickTargetTime = Time::Now();
}

} // namespace gatewake
