/*
 * Works out what a hit, a collision or the loss of a unit does to its shields, components, crew,
 * docked ships and cargo. DamageShields takes points from the facings, lowers the caller's
 * remaining damage and records the outcome in a UnitDamageInfo. NotifyUnitDamaged reads that
 * record to pick a sound and a speech event, so the same record must pass through DamageShields
 * first. ApplyHullDamageToComponents rolls separately for each component. HandleKilledUnit shuts
 * down a lost unit, while DropCargoOnDestroyed is a separate call. Tuning values come from the
 * engine's game settings, and several steps do nothing without an engine.
 */
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/UnitDamageInfo.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace gatewake {

namespace {

/// The share of a spread hit that the hit facing takes, and that each neighbour takes.
constexpr float SpreadHitFacingShare = 0.5f;
// The hit facing and its two neighbours add up to the whole hit: 0.5 + 0.25 + 0.25 = 1.
constexpr float SpreadNeighbourShare = 0.25f;

/// Any integer as a shield facing, 0..5: -1 is 5 and 6 is 0.
int WrapShieldIndex(int index) {
    constexpr int count = ShieldClass::FacingCount;
    // In C++ the remainder keeps the sign of the dividend, so -1 % 6 is -1; adding the count gives
    // 5. The second remainder brings 6, which became 0 + 6, back to 0.
    return ((index % count) + count) % count;
}

/// The speech event of a pilot attacked by the source faction.
std::string_view ChooseAttackedDialogEvent(const Faction* pilotFaction, const Faction* sourceFaction,
                                           bool shieldDamage) {
    // A missing faction on either side is treated like a hostile one. Only in this case does it
    // matter whether the shield or the hull took the damage.
    if (!pilotFaction || !sourceFaction || pilotFaction->IsHostileTo(sourceFaction))
        return shieldDamage ? "TakeDamage" : "HullDamage";
    // Alliance is tested before opinion, so an ally is answered as friendly however low the
    // opinion has sunk.
    if (pilotFaction->IsAlliedTo(sourceFaction))
        return "AttackedByFriendly";
    const float opinion = pilotFaction->GetOpinion(*sourceFaction);
    if (opinion < UnitComponentHolder::UnfriendlyAttackerOpinion)
        return "AttackedByUnfriendly";
    if (opinion > UnitComponentHolder::FriendlyAttackerOpinion)
        return "AttackedByFriendly";
    // Both opinion limits are exclusive, so an opinion exactly on either one ends up here as
    // neutral.
    return "AttackedByNeutral";
}

/// The engine's event of that name, when the designers set it.
void raiseEngineDialogEvent(Person& person, std::string_view eventName) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<DialogEvent> event =
        engine && engine->DialogEvents ? engine->DialogEvents->GetByName(eventName) : Ref<DialogEvent>();
    if (event)
        person.RaiseDialogEvent(*event);
}

} // namespace

bool UnitComponentHolder::GetShieldEnabled() const {
    // The shield is off during a cloak transition too, not just while the unit is cloaked, because
    // it asks for a full decloak.
    return shieldComponent && shieldComponent->IsPoweredAndEnergySupplied() && IsFullyDecloaked();
}

// Not the opposite of IsCloaked: in a transition such as Decloaking both return false. A unit
// without a cloak counts as fully decloaked.
bool UnitComponentHolder::IsFullyDecloaked() const {
    return !cloakComponent || cloakComponent->GetState() == CloakState::Decloaked;
}

bool UnitComponentHolder::IsCloaked() const {
    return cloakComponent && cloakComponent->GetState() == CloakState::Cloaked;
}

CloakState UnitComponentHolder::GetCloakState() const {
    return cloakComponent ? cloakComponent->GetState() : CloakState::Decloaked;
}

// `remainingDamage` is reduced in place by what the shields absorb, and the caller keeps the rest.
// Without a shield component neither it nor `damageInfo` changes.
void UnitComponentHolder::DamageShields(float baseDamage, int shieldIndex, ShieldDamageType shieldDamageType,
                                        UnitDamageInfo& damageInfo, float& remainingDamage) {
    if (!shieldComponent)
        return;
    ShieldComponent& shield = *shieldComponent;
    // Depletion is asked after the new points are stored, so the flag reflects this hit. The flag
    // is only ever raised here, never lowered.
    const auto takeFrom = [&](int facing, float amount) {
        shield.SetShieldsPoints(facing, shield.GetShieldPoints(facing) - amount);
        if (shield.IsShieldDepleted(facing))
            damageInfo.AnyShieldDepleted = true;
    };

    switch (shieldDamageType) {
    case ShieldDamageType::Normal: {
        // A negative index means that no facing was hit. It has to be caught before wrapping,
        // which would turn -1 into facing 5.
        if (shieldIndex < 0)
            return;
        // A facing index past the last, as a bearing just short of a full turn may give, is the front again.
        const int facing = WrapShieldIndex(shieldIndex);
        if (shield.GetShieldPoints(facing) <= 0)
            return;
        // A facing with 30 points hit by 50 absorbs 30: it ends empty, the depleted flag is set,
        // and a remaining damage of 50 falls to 20.
        const float absorbed = std::min(baseDamage, shield.GetShieldPoints(facing));
        damageInfo.ShieldDamage = absorbed;
        remainingDamage -= absorbed;
        takeFrom(facing, absorbed);
        return;
    }
    case ShieldDamageType::Ignore:
        return;
    // An envelope hit has no direction, so the index is ignored and all facings share the load.
    case ShieldDamageType::Envelope: {
        const float total = shield.GetCurrentTotalShieldPoints();
        damageInfo.ShieldDamage = std::min(baseDamage, total);
        // Damage that reaches the total empties every facing outright, which avoids leaving tiny
        // remainders from the division below.
        if (remainingDamage >= total) {
            for (int facing = 0; facing < ShieldClass::FacingCount; ++facing)
                shield.SetShieldsPoints(facing, 0);
            damageInfo.AnyShieldDepleted = true;
        } else {
            // Each facing is asked for an equal part: 30 remaining damage over 6 facings is 5
            // each. A facing gives at most the points it has, and `budget` stops the sum from
            // passing the recorded shield damage.
            const float share = remainingDamage / ShieldClass::FacingCount;
            float budget = damageInfo.ShieldDamage;
            for (int facing = 0; facing < ShieldClass::FacingCount; ++facing) {
                const float points = shield.GetShieldPoints(facing);
                const float taken = std::min(budget, std::min(points, share));
                // A facing that ends empty marks it, also one that was empty before.
                if (!damageInfo.AnyShieldDepleted)
                    damageInfo.AnyShieldDepleted = taken >= points;
                shield.SetShieldsPoints(facing, points - taken);
                budget -= taken;
            }
        }
        remainingDamage -= damageInfo.ShieldDamage;
        return;
    }
    case ShieldDamageType::Spread: {
        if (shieldIndex < 0)
            return;
        // The walk visits the left neighbour, the hit facing and the right neighbour by index. A
        // hit on facing 0 visits 5, 0 and 1.
        for (int k = 0; k < 3; ++k) {
            const int facing = WrapShieldIndex(shieldIndex + k - 1);
            const float points = shield.GetShieldPoints(facing);
            // The share of an empty facing is not moved to the others; it stays in the remaining
            // damage. With 100 damage and one empty neighbour, at most 75 is absorbed.
            if (points <= 0)
                continue;
            const float share = k == 1 ? SpreadHitFacingShare : SpreadNeighbourShare;
            // Shield damage accumulates over the facings and the sum is subtracted once after the
            // loop, so `ShieldDamage` must be zero on entry or an earlier amount would be
            // subtracted again.
            const float absorbed = std::min(share * baseDamage, points);
            damageInfo.ShieldDamage += absorbed;
            takeFrom(facing, absorbed);
        }
        remainingDamage -= damageInfo.ShieldDamage;
        return;
    }
    }
}

void UnitComponentHolder::ApplyHullDamageToComponents(float baseDamage) {
    if (unitComponents.empty() || !engine)
        return;
    const Ref<UnitClass> unitClass = GetUnitClass();
    if (!unitClass)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    const bool report = pilot && pilot->IsLocalPlayer();
    // The exponent is the hit as a part of the unit class's maximum hull health: 50 damage on 200
    // gives 0.25.
    const float exponent = baseDamage / unitClass->GetMaxHealth();
    Random& random = Random::Shared();
    // A copy, so that the walk holds even if damaging a component alters the holder's list.
    const std::vector<Ref<ComponentBase>> components = unitComponents;
    for (const Ref<ComponentBase>& component : components) {
        if (!component)
            continue;
        const Ref<ComponentClass> componentClass = component->GetComponentClass();
        if (!componentClass || !componentClass->componentType || !componentClass->componentType->CanBeDamaged)
            continue;
        // A bigger hit gives a bigger exponent and so a lower roll for a draw between 0 and 1,
        // which makes damage likelier. A draw of 0.25 gives about 0.71 at exponent 0.25 but 0.25
        // at exponent 1; with a threshold of 0.5 only the second damages the component.
        const float roll = std::pow(random.Value(), exponent);
        if (roll >= settings.DamageModelComponentDamageThreshold)
            continue;
        // Tested before the damage is applied, while the condition still shows the state before
        // this hit. Only a component at full condition is reported, so later hits on it don't
        // repeat the message.
        if (report && component->GetCondition() == 1)
            reportComponentDamaged(*component, *componentClass);
        // The amount comes from a fresh draw between the two settings. The size of the hit affects
        // the chance of damage, not this amount.
        component->ApplyDamage(
            Lerp(settings.DamageModelMinComponentDamage, settings.DamageModelMaxComponentDamage, random.Value()));
    }
}

void UnitComponentHolder::reportComponentDamaged(const ComponentBase& component, const ComponentClass& componentClass) {
    const Ref<UIController> ui = UIController::GetInstance();
    const Ref<HudQuickMsg> quickMsg = ui ? ui->GetQuickMsg() : Ref<HudQuickMsg>();
    if (!quickMsg)
        return;
    // A turret is reported by the name of its own class, other components by that of their type.
    // The type is read without a check, since the caller has already passed over classes without
    // one.
    const bool isTurret = dynamic_cast<const TurretComponent*>(&component) != nullptr;
    const std::string name = isTurret ? componentClass.GetFriendlyName() : componentClass.componentType->FriendlyName;
    quickMsg->AddMessage(Format("{0} damaged", name));
}

void UnitComponentHolder::NotifyUnitDamaged(UnitDamageInfo& damageInfo, Unit*, Faction* sourceFaction,
                                            Person* ourPilot) {
    if (!unit || !unit->IsInActiveScene())
        return;
    if (!unit->IsDestroyed()) {
        // A depleted facing takes precedence: the shields-down sound and speech replace the
        // ordinary hit sound and the attacked speech, so one hit never gives both.
        if (!damageInfo.AnyShieldDepleted) {
            if (damageInfo.ShieldDamage > 0)
                PlayShieldHitAudio();
            RaiseAttackedDialogEvents(damageInfo.ShieldDamage > 0, sourceFaction);
            return;
        }
        PlayShieldsDownAudio();
        if (pilot)
            raiseEngineDialogEvent(*pilot, "ShieldsDown");
        return;
    }
    // A destroyed unit speaks through the pilot passed in, not the `pilot` member, so this works
    // even if the member has been cleared.
    if (ourPilot)
        raiseEngineDialogEvent(*ourPilot, "Destroyed");
}

void UnitComponentHolder::RaiseAttackedDialogEvents(bool shieldDamage, Faction* sourceFaction) {
    if (!pilot)
        return;
    const Ref<Faction> pilotFaction = pilot->GetFaction();
    // Fire from the pilot's own faction raises no speech event.
    if (pilotFaction && pilotFaction.Get() == sourceFaction)
        return;
    raiseEngineDialogEvent(*pilot, ChooseAttackedDialogEvent(pilotFaction.Get(), sourceFaction, shieldDamage));
}

// The active unit class's own sound wins over the engine default, as in the two getters below. The
// result is empty when neither exists, and playPooledAudio ignores an empty source.
Ref<AudioSource> UnitComponentHolder::GetShieldHitAudio() const {
    const Ref<ActiveUnitClass> activeClass = getActiveUnitClass();
    if (activeClass && activeClass->ShieldHitAudioSource)
        return activeClass->ShieldHitAudioSource;
    return engine ? engine->DefaultShieldHitAudioSource : Ref<AudioSource>();
}

Ref<AudioSource> UnitComponentHolder::GetShieldDownAudio() const {
    const Ref<ActiveUnitClass> activeClass = getActiveUnitClass();
    if (activeClass && activeClass->ShieldDownAudioSource)
        return activeClass->ShieldDownAudioSource;
    return engine ? engine->DefaultShieldDownAudioSource : Ref<AudioSource>();
}

Ref<AudioSource> UnitComponentHolder::GetShieldUpAudio() const {
    const Ref<ActiveUnitClass> activeClass = getActiveUnitClass();
    if (activeClass && activeClass->ShieldUpAudioSource)
        return activeClass->ShieldUpAudioSource;
    return engine ? engine->DefaultShieldUpAudioSource : Ref<AudioSource>();
}

void UnitComponentHolder::PlayShieldHitAudio() {
    playPooledAudio(GetShieldHitAudio());
}

void UnitComponentHolder::PlayShieldsDownAudio() {
    playPooledAudio(GetShieldDownAudio());
}

void UnitComponentHolder::PlayShieldsUpAudio() {
    playPooledAudio(GetShieldUpAudio());
}

Ref<ActiveUnitClass> UnitComponentHolder::getActiveUnitClass() const {
    if (!unit || !unit->GetActiveUnit())
        return {};
    return unit->GetActiveUnit()->activeUnitClass;
}

void UnitComponentHolder::playPooledAudio(const Ref<AudioSource>& source) {
    if (!source || !engine)
        return;
    engine->PlayPooledAudioSource(*source, GetTransform().GetPosition());
}

void UnitComponentHolder::NotifyCollisionDamage(float forceOfImpact) {
    if (!engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    // Not being fully decloaked implies that a cloak component exists, so it is used without a
    // null check.
    if (settings.DecloakUnitsWhenCollisionDamage && !IsFullyDecloaked())
        cloakComponent->SetState(CloakState::Decloaking);
    // The time grows with the force up to a cap: factor 0.01 and force 500 give 5, which a maximum
    // of 3 cuts to 3.
    const float immobileTime =
        std::min(settings.UnitCollisionImmobilizationFactor * forceOfImpact, settings.UnitCollisionMaxImmobileTime);
    IsMobile = false;
    // This is a point in time, not a duration. Another impact replaces it instead of adding to it.
    ImmobilizeTimeout = Time::Now() + immobileTime;
}

void UnitComponentHolder::HandleKilledUnit(Faction* attackerFaction) {
    // The controller is reached through the pilot, so it lets go of the unit before KillCrew runs.
    if (pilot && pilot->unitController)
        pilot->unitController->SetPilottedUnit(nullptr);
    KillCrew(attackerFaction);
    KillDockedShips();
    SetEngineThrottle(0);
    SetComponentsEnabled(false);
}

void UnitComponentHolder::KillCrew(Faction* attackingFaction) {
    // A copy: killing a person can change the crew list.
    crewScratch.assign(people.begin(), people.end());
    for (const Ref<Person>& person : crewScratch) {
        if (!person)
            continue;
        if (engine)
            engine->NotifyPilotKilled(*person, attackingFaction);
        if (person)
            person->Kill();
    }
    // Emptying the scratch list releases its references to the people just killed.
    crewScratch.clear();
}

void UnitComponentHolder::KillDockedShips() {
    if (!HangarComponent)
        return;
    // A copy, because undocking a ship in the loop takes it out of its bay.
    const std::vector<Ref<UnitComponentHolder>> docked = HangarComponent->GetDockedUnits();
    for (const Ref<UnitComponentHolder>& holder : docked) {
        if (!holder)
            continue;
        const Ref<Unit> dockedUnit = holder->GetUnit();
        const Ref<DestructableUnit> destructable = dockedUnit ? dockedUnit->GetDestructable() : nullptr;
        // Docked ships that may not be destroyed, or have nothing destructible, are put out of the
        // hangar and survive the carrier.
        if (destructable && !destructable->IsInvulnerable && destructable->AllowDestruction)
            destructable->Kill();
        else
            holder->UndockIfDocked();
    }
}

void UnitComponentHolder::SetComponentsEnabled(bool enabled) {
    const std::vector<Ref<ComponentBase>> components = unitComponents;
    for (const Ref<ComponentBase>& component : components)
        if (component)
            component->GetGameObject().SetActive(enabled);
}

void UnitComponentHolder::DropCargoOnDestroyed() {
    if (!cargoBayComponent || !unit || !engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    const float u = Random::Shared().Value();
    // One fraction serves all cargo kinds, and a power above 1 pulls it towards the minimum. With
    // limits 0.1 and 0.5, power 2 and a draw of 0.5, it is 0.1 + 0.4 * 0.25 = 0.2.
    const float fraction = Lerp(settings.DestroyedUnitMinDroppedCargo, settings.DestroyedUnitMaxDroppedCargo,
                                std::pow(u, settings.DestroyedUnitCargoDropPower));
    // A copy: the bay's list must not change under the walk.
    std::vector<std::pair<Ref<CargoClass>, int>> held(cargoBayComponent->GetCargos().begin(),
                                                      cargoBayComponent->GetCargos().end());
    for (const auto& [cargoClass, quantity] : held) {
        const int dropped = RoundToInt(fraction * static_cast<float>(quantity));
        // Small stacks can round away to nothing: at 0.2, a quantity of 12 drops 2, but a quantity
        // of 2 drops none.
        if (dropped < 1 || !cargoClass)
            continue;
        const Ref<Cargo> pod = unit->CreateLootItem(*cargoClass, dropped);
        if (settings.RetainLootOwnership && pod)
            givePodOurFaction(*pod.Get());
    }
}

// Reads `unit` unchecked, which DropCargoOnDestroyed has tested before calling. A pod without a
// Unit is left as it is.
void UnitComponentHolder::givePodOurFaction(Component& pod) const {
    if (const Ref<Unit> podUnit = pod.GetComponent<Unit>())
        podUnit->SetFaction(unit->GetFaction().Get());
}

void UnitComponentHolder::RestoreComponentsHealth() {
    const std::vector<Ref<ComponentBase>> components = unitComponents;
    for (const Ref<ComponentBase>& component : components)
        if (component)
            component->RestoreHealth();
}

} // namespace gatewake
