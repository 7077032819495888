/*
 * Runs a decoy's attempts to lure missiles. Update starts a check at most once per interval; the
 * check must win a roll against the effectiveness, then searches the surrounding sphere, where
 * each suitable missile gets a roll of its own until one is lured. Init has to run at each firing,
 * because the effectiveness stays 0 until it is copied from the class.
 */
#include "game/combat/projectiles/Countermeasure.h"

#include "game/combat/projectiles/CountermeasureClass.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cmath>
#include <span>

namespace gatewake {

GATEWAKE_COMPONENT(Countermeasure);

namespace {

/// The most missile colliders one check looks at.
constexpr std::size_t MissileQueryCapacity = 64;

bool isFinite(const Vec3& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

} // namespace

void Countermeasure::Describe(Fields& fields) {
    fields("CountermeasureClass", countermeasureClass, Optional);
}

void Countermeasure::Awake() {
    projectile = GetComponent<Projectile>();
}

void Countermeasure::Init() {
    effectiveness = countermeasureClass ? countermeasureClass->Effectiveness : 0;
    // Makes the first check due as soon as game time is past 0, whatever an earlier firing left
    // here.
    nextCheck = 0;
    expended = false;
}

void Countermeasure::Update() {
    if (expended || Time::Now() <= nextCheck)
        return;
    // Set before the settings are read, so a search that is switched off also waits out the
    // interval.
    nextCheck = Time::Now() + CheckInterval;
    const Ref<EngineWQD> engine = projectile ? projectile->GetEngine() : nullptr;
    if (engine && engine->GetDebugSettings().CountermeasureFindDisruptedMissile)
        PerformDisruptionCheck();
}

void Countermeasure::PerformDisruptionCheck() {
    // An effectiveness of 0, as when there is no class, never passes.
    if (!(effectiveness > Random::Shared().Value()))
        return;
    const Ref<Missile> missile = GetDisruptedMissile();
    if (!missile)
        return;
    // The projectile needs no test here: GetDisruptedMissile returns a missile only when there is
    // one.
    const Ref<EngineWQD> engine = projectile->GetEngine();
    const Ref<Unit> decoy = projectile->GetUnit();
    if (engine && engine->GetDebugSettings().CountermeasureDisruptionEnabled && decoy)
        missile->Disrupt(*decoy);
    // Finding a missile is what spends the decoy, even when the setting above keeps the missile
    // from being disrupted.
    if (countermeasureClass && countermeasureClass->ExpendAfterDisruption)
        expended = true;
}

// Returns the first missile to lose its roll, in the order of the physics query, which need not be
// the nearest.
Ref<Missile> Countermeasure::GetDisruptedMissile() const {
    const Ref<Faction> decoyFaction = projectile ? projectile->GetSourceFaction() : nullptr;
    if (!decoyFaction || !countermeasureClass)
        return nullptr;
    // Keeps a fresh decoy from luring anything until it has flown longer than the minimum time.
    if (projectile->GetLifeTime() <= countermeasureClass->MinTimeBeforeDisruption)
        return nullptr;
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller)
        return nullptr;

    std::array<Ref<Collider>, MissileQueryCapacity> hits{};
    const Vec3 position = GetTransform().GetPosition();
    const int count = Physics::OverlapSphere(position, countermeasureClass->MaxDisruptionRange,
                                             controller->MissileLayer, std::span(hits), Triggers::Include);
    for (int i = 0; i < count; ++i) {
        const Ref<Collider>& collider = hits[static_cast<std::size_t>(i)];
        const Ref<Missile> missile = collider ? collider->GetGameObject().GetComponent<Missile>() : nullptr;
        // A missile already lured is passed over, so a second decoy does not pull it away from the
        // first.
        if (!missile || missile->IsDisrupted())
            continue;
        const Ref<Projectile> missileShot = missile->GetProjectile();
        const Ref<Unit> missileUnit = missileShot ? missileShot->GetUnit() : nullptr;
        const Ref<Faction> missileFaction = missileUnit ? missileUnit->GetFaction() : nullptr;
        if (!Faction::IsFactionHostileTo(missileFaction.Get(), decoyFaction.Get()))
            continue;
        // Points from the missile to the decoy, so the dot product with the missile's forward is 1
        // when it heads straight at the decoy and negative when it flies away.
        const Vec3 direction = (position - missile->GetTransform().GetPosition()).Normalized();
        const auto dot = static_cast<float>(Dot(direction, missile->GetTransform().GetForward()));
        // This only reports; the loop goes on, and a NaN dot fails the comparison below, so that
        // missile is not lured.
        if (!isFinite(direction) || !std::isfinite(dot))
            Log::Error("Is not finite!");
        // With an effectiveness of 0.5 and a dot of 0.8 the chance is 0.4, and 0.2 for the whole
        // check once the first roll is counted. A dot of 0 or less never succeeds.
        if (Random::Shared().Value() < dot * effectiveness)
            return missile;
    }
    return nullptr;
}

} // namespace gatewake
