#pragma once

#include "platform/core/Ref.h"

#include <cstdint>

namespace gatewake {

class DestructableUnit;
class Faction;
class Unit;

/// Shortcuts for testers that change a running game at once: credits, the scenario's end, kills, damage and the
/// current target's standing. Each does nothing when what it needs is missing.
class TestHelper {
public:
    static void DeclareWarWithTargetUnitTwoWay();
    static void MakeCurrentTargetOpinionValue(float opinion);
    static void MakeCurrentTargetFactionNeutralOpinion();
    static void MakeCurrentTargetFactionFriendlyOpinion();
    static void MakeCurrentTargetFactionUnfriendlyOpinion();
    static void MakeFoeWithTargetUnitTwoWay();
    static void KillPlayerUnit();
    static void KillPlayerRootUnit();
    /// Books the difference as a gift; a negative request ends at 0.
    static void SetCredits(std::int64_t credits);
    /// Stations, then projectiles, ships and cargo pods; the player gets every kill.
    static void KillSectorHostilesAsPlayer();
    static void SetRandomComponentHealth();
    static void DamagePlayerComponentsSeverely();
    static void DamagePlayerUnitHullSeverely();
    static void SetPlayerShieldRandomCharge();
    static void DamagePlayerShieldSeverely();
    static void KillCurrentTargetAsPlayer();
    static void KillCurrentTarget();
    static void KillCurrentTargetWithDamage();
    static void ForceWinScenario();
    static void ForceFailScenario();
    static void DockWithCurrenTarget();

private:
    static void killUnitIfHostile(Unit& unit, const Faction& localFaction);
    static Ref<Unit> getCurrentHudTarget();
    static Ref<DestructableUnit> getTargetDestructableUnit();
};

} // namespace gatewake
