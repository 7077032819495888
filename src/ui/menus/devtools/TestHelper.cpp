/*
 * Carries out the testers' shortcuts against the live game and holds no state of its own. A
 * shortcut starts at the engine singleton and follows references to the player's unit, the HUD's
 * target, the sector or the world, stopping quietly at the first missing link. File-local helpers
 * share the common walks, and the standing and component shortcuts pass them small lambdas. Kills
 * go through the unit's destructable part.
 */
#include "ui/menus/devtools/TestHelper.h"

#include "game/combat/active/ActiveJumpGate.h"
#include "game/combat/damage/DamageType.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <functional>

namespace gatewake {

namespace {

// Opinions lie in -1..1, so these two sit halfway to each end, while FoeOpinion below is the very
// bottom.
constexpr float FriendlyOpinion = 0.5f;
constexpr float UnfriendlyOpinion = -0.5f;
constexpr float FoeOpinion = -1;
/// What is left of a thing damaged severely.
constexpr float SevereDamageFactor = 0.1f;
/// Keeps a random component health above 0, which would read as destroyed.
constexpr float LeastRandomHealth = 0.001f;
constexpr float OverwhelmingDamage = 999999;
constexpr int ShieldFacings = 6;
constexpr std::array<UnitType, 4> HostileKillOrder{UnitType::Station, UnitType::Projectile, UnitType::Ship,
                                                   UnitType::Cargo};

Ref<EngineWQD> engine() {
    return EngineWQD::GetInstance();
}

/// The player's faction and the faction of the current target, when both exist.
bool withTargetFaction(const std::function<void(Faction& local, Faction& target)>& act) {
    // Each step tests the reference before it, so a missing engine, HUD, target or faction turns
    // the rest null and one test at the end is enough. The result tells whether act ran; the
    // callers here ignore it.
    const Ref<EngineWQD> game = engine();
    const Ref<Faction> local = game ? game->GetLocalFaction() : nullptr;
    const Ref<HudScreen> hud = game ? game->GetHud() : nullptr;
    const Ref<Unit> target = hud ? hud->GetCurrentTarget() : nullptr;
    const Ref<Faction> targetFaction = target ? target->GetFaction() : nullptr;
    if (!local || !targetFaction)
        return false;
    act(*local, *targetFaction);
    return true;
}

// Runs act while the component list is being walked, so act should change a component's state and
// not fit or remove components. Both callers only write health.
void forEachPlayerComponent(const std::function<void(ComponentBase&)>& act) {
    const Ref<EngineWQD> game = engine();
    const Ref<Unit> unit = game ? game->GetPlayerUnit() : nullptr;
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    if (!holder)
        return;
    for (const Ref<ComponentBase>& component : holder->GetUnitComponents())
        if (component)
            act(*component);
}

Ref<ShieldComponent> playerShield() {
    const Ref<EngineWQD> game = engine();
    const Ref<Unit> unit = game ? game->GetPlayerUnit() : nullptr;
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    return holder ? holder->shieldComponent : nullptr;
}

} // namespace

// ---- The current target's standing ----

void TestHelper::DeclareWarWithTargetUnitTwoWay() {
    // Goes through the call for hostility in both directions; MakeFoeWithTargetUnitTwoWay instead
    // writes an opinion of -1 on both sides.
    withTargetFaction([](Faction& local, Faction& target) { target.SetAsHostileToTwoWay(local); });
}

// Sets the target faction's opinion of the player's faction, not the reverse: the call is made on
// target with local as its argument. The three fixed shortcuts below pass 0, 0.5 and -0.5 through
// here.
void TestHelper::MakeCurrentTargetOpinionValue(float opinion) {
    withTargetFaction([opinion](Faction& local, Faction& target) { target.SetOpinionWith(local, opinion); });
}

void TestHelper::MakeCurrentTargetFactionNeutralOpinion() {
    MakeCurrentTargetOpinionValue(0);
}

void TestHelper::MakeCurrentTargetFactionFriendlyOpinion() {
    MakeCurrentTargetOpinionValue(FriendlyOpinion);
}

void TestHelper::MakeCurrentTargetFactionUnfriendlyOpinion() {
    MakeCurrentTargetOpinionValue(UnfriendlyOpinion);
}

void TestHelper::MakeFoeWithTargetUnitTwoWay() {
    withTargetFaction([](Faction& local, Faction& target) { local.SetOpinionWithTwoWay(target, FoeOpinion); });
}

// ---- Kills ----

void TestHelper::KillPlayerUnit() {
    // Reaches the unit through the player's person, so it is the unit that person is in now;
    // KillPlayerRootUnit asks the engine for the root unit instead.
    const Ref<EngineWQD> game = engine();
    const Ref<GamePlayer> player = game ? game->GetLocalPlayer() : nullptr;
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    const Ref<Unit> unit = person ? person->GetCurrentUnit() : nullptr;
    if (const Ref<DestructableUnit> destructable = unit ? unit->GetDestructable() : nullptr)
        destructable->Kill();
}

void TestHelper::KillPlayerRootUnit() {
    const Ref<EngineWQD> game = engine();
    const Ref<Unit> root = game ? game->GetPlayerRootUnit() : nullptr;
    if (const Ref<DestructableUnit> destructable = root ? root->GetDestructable() : nullptr)
        destructable->Kill();
}

void TestHelper::KillSectorHostilesAsPlayer() {
    const Ref<EngineWQD> game = engine();
    const Ref<Faction> local = game ? game->GetLocalFaction() : nullptr;
    const Ref<Sector> sector = game ? game->GetActiveSector() : nullptr;
    if (!local || !sector)
        return;
    // Each type's list is fetched only when its turn comes, so it reflects what the kills of
    // earlier types have already changed.
    for (const UnitType type : HostileKillOrder) {
        const std::vector<Ref<Unit>>* units = sector->GetUnitsByType(type);
        if (!units)
            continue;
        // A kill takes the unit out of the list being walked.
        const std::vector<Ref<Unit>> copy = *units;
        for (const Ref<Unit>& unit : copy)
            if (unit)
                killUnitIfHostile(*unit, *local);
    }
}

// Asks the unit whether it is hostile to the player's faction, not the other way round. Units
// without a destructable part are passed over.
void TestHelper::killUnitIfHostile(Unit& unit, const Faction& localFaction) {
    const Ref<DestructableUnit> destructable = unit.GetDestructable();
    if (destructable && unit.IsHostileTo(&localFaction))
        destructable->KillUnitAsPlayer();
}

Ref<Unit> TestHelper::getCurrentHudTarget() {
    const Ref<EngineWQD> game = engine();
    const Ref<HudScreen> hud = game ? game->GetHud() : nullptr;
    return hud ? hud->GetCurrentTarget() : nullptr;
}

// Null both without a target and for a target that has no destructable part, which lets the three
// kill shortcuts for the target share one test.
Ref<DestructableUnit> TestHelper::getTargetDestructableUnit() {
    const Ref<Unit> target = getCurrentHudTarget();
    return target ? target->GetDestructable() : nullptr;
}

void TestHelper::KillCurrentTargetAsPlayer() {
    if (const Ref<DestructableUnit> target = getTargetDestructableUnit())
        target->KillUnitAsPlayer();
}

void TestHelper::KillCurrentTarget() {
    if (const Ref<DestructableUnit> target = getTargetDestructableUnit())
        target->Kill();
}

void TestHelper::KillCurrentTargetWithDamage() {
    const Ref<DestructableUnit> target = getTargetDestructableUnit();
    if (!target)
        return;
    // Sends a huge hit through ApplyDamage, where KillCurrentTarget calls Kill directly. The hit
    // carries only an amount: the vector is zero and both pointers are null.
    DamageType damage;
    damage.Damage = OverwhelmingDamage;
    target->ApplyDamage(Vec3{}, nullptr, nullptr, damage);
}

// ---- Credits and the scenario ----

void TestHelper::SetCredits(std::int64_t credits) {
    const Ref<EngineWQD> game = engine();
    const Ref<Faction> local = game && game->GetLocalPlayer() ? game->GetLocalFaction() : nullptr;
    if (!local)
        return;
    const std::int64_t held = local->GetCredits();
    // The change, not the total, is what gets booked. Holding 500, a request for 800 gives +300; a
    // request for -200 gives -700, which the lower bound -held lifts to -500, leaving 0.
    const std::int64_t delta = std::clamp(credits - held, -held, Faction::MaxCredits);
    // Asking for the sum already held books no gift and shows no message.
    if (delta != 0)
        game->AddCreditsToPlayerFactionWithMsg(static_cast<int>(delta), FactionTransactionType::Gift, nullptr, nullptr,
                                               nullptr);
}

void TestHelper::ForceWinScenario() {
    const Ref<EngineWQD> game = engine();
    if (game && game->world)
        game->world->ForceWin();
}

void TestHelper::ForceFailScenario() {
    const Ref<EngineWQD> game = engine();
    if (game && game->world)
        game->world->ForceFail();
}

// ---- Damage to the player's ship ----

void TestHelper::SetRandomComponentHealth() {
    forEachPlayerComponent(
        [](ComponentBase& component) { component.SetHealthNormalized(Random::Shared().Value() + LeastRandomHealth); });
}

void TestHelper::DamagePlayerComponentsSeverely() {
    forEachPlayerComponent([](ComponentBase& component) {
        // Scales what is left, so repeated use compounds: 0.8 becomes 0.08, then 0.008.
        component.SetHealthNormalized(component.GetHealthNormalized() * SevereDamageFactor);
    });
}

void TestHelper::DamagePlayerUnitHullSeverely() {
    const Ref<EngineWQD> game = engine();
    const Ref<Unit> unit = game ? game->GetPlayerUnit() : nullptr;
    if (const Ref<DestructableUnit> hull = unit ? unit->GetDestructable() : nullptr)
        hull->SetHealthNormalized(hull->GetHealthNormalized() * SevereDamageFactor);
}

void TestHelper::SetPlayerShieldRandomCharge() {
    // Facings are numbered from 0 to 5. Each gets its own random normalized charge here, while
    // DamagePlayerShieldSeverely scales absolute points, as from 200 to 20.
    if (const Ref<ShieldComponent> shield = playerShield())
        for (int i = 0; i < ShieldFacings; ++i)
            shield->SetNormalizedShieldPoints(i, Random::Shared().Value());
}

void TestHelper::DamagePlayerShieldSeverely() {
    if (const Ref<ShieldComponent> shield = playerShield())
        for (int i = 0; i < ShieldFacings; ++i)
            shield->SetShieldsPoints(i, shield->GetShieldPoints(i) * SevereDamageFactor);
}

void TestHelper::DockWithCurrenTarget() {
    const Ref<EngineWQD> game = engine();
    const Ref<Unit> target = getCurrentHudTarget();
    const Ref<Unit> player = game ? game->GetPlayerUnit() : nullptr;
    if (!game || !game->IsPlayerPilot() || !target || !player)
        return;
    // A gate comes first and ends the method, so a gate that leads somewhere is entered and not
    // docked with. A gate without a target sector falls through to the ordinary docking test.
    if (const Ref<JumpGate> gate = target->GetJumpGateComponent(); gate && gate->GetActualTargetSector()) {
        ActiveJumpGate::OnEnteredByPlayerUnit(*gate, *player);
        return;
    }
    if (const Ref<UnitComponentHolder> holder = player->GetComponents(); holder && target->IsDockable())
        holder->TryDockInUnit(target.Get());
}

} // namespace gatewake
