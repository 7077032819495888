/*
 * Answers what the local player may do with the ship they are in, and carries out piloting,
 * undocking and moving to the root unit. Queries about the player follow one chain, from engine to
 * local player to person to current unit to root unit, and a missing link gives null or false.
 * Piloting and undocking run their matching check first and, when it fails, log a warning and
 * change nothing. The trade, repair and undock checks can also be given a unit or its components,
 * so they work for units other than the current one.
 */
#include "game/engine/interface/DockUI.h"

#include "game/ai/OrdersHelper.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/sound/AudioHelper.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

// Null when the engine, the local player or the person is missing, so callers need a single test.
Ref<Person> localPerson() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    return player ? player->GetPerson() : nullptr;
}

bool isPilotable(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass && unitClass->IsPilottable;
}

} // namespace

Ref<EngineWQD> DockUI::GetEngine() const {
    return EngineWQD::GetInstance();
}

Ref<Unit> DockUI::GetPlayerCurrentUnit() const {
    const Ref<Person> person = localPerson();
    return person ? person->GetCurrentUnit() : nullptr;
}

void DockUI::SetPlayerCurrentUnit(Unit* unit) {
    if (const Ref<Person> person = localPerson())
        person->SetCurrentUnit(unit);
}

Ref<Unit> DockUI::GetPlayerRootUnit() const {
    const Ref<Unit> unit = GetPlayerCurrentUnit();
    return unit ? unit->GetRootUnit() : nullptr;
}

// Read from the outermost unit, so a ship inside a station reports the station's sector.
Ref<Sector> DockUI::GetPlayerScene() const {
    const Ref<Unit> root = GetPlayerRootUnit();
    return root ? root->GetSector() : nullptr;
}

bool DockUI::IsPlayerUnitOwnedByPlayer() const {
    const Ref<Unit> unit = GetPlayerCurrentUnit();
    return unit && unit->IsOwnedByPlayer();
}

bool DockUI::IsPlayerUnitDocked() const {
    const Ref<Unit> unit = GetPlayerCurrentUnit();
    return unit && unit->GetComponents() && unit->GetComponents()->IsDocked();
}

bool DockUI::IsPlayerUnitDockedAndOwnedByPlayer() const {
    return IsUnitDockedAndOwnedByPlayer(GetPlayerCurrentUnit().Get());
}

bool DockUI::CanDockedShipTrade() const {
    return IsUnitDockedAndOwnedByPlayer(GetPlayerCurrentUnit().Get());
}

// Ownership of the current unit comes first, then a trader on the root unit, then whose root it
// is. For example, a player's ship in another owner's station with a trader may trade whatever the
// station's class says; in the player's own station the class flag decides.
bool DockUI::CanDockedShipTradeCargo() const {
    if (!IsUnitDockedAndOwnedByPlayer(GetPlayerCurrentUnit().Get()))
        return false;
    const Ref<Unit> root = GetPlayerRootUnit();
    if (!root || !root->GetComponents() || !root->GetComponents()->GetUnitTrader())
        return false;
    if (!root->IsOwnedByPlayer())
        return true;
    const Ref<UnitClass> rootClass = root->GetUnitClass();
    return rootClass && rootClass->CanTradeAtOwnStation;
}

bool DockUI::IsUnitDockedAndOwnedByPlayer(const Unit* unit) {
    return unit && unit->IsOwnedByPlayer();
}

bool DockUI::CanUnitTrade(const Unit* unit) {
    return IsUnitDockedAndOwnedByPlayer(unit);
}

// One shortfall is enough, and a part that is missing is passed over, not counted as damaged. With
// a class maximum of 500, a hull at 499 needs repairs and one at 500 does not.
bool DockUI::AreRepairsNeeded(const UnitComponentHolder& componentHolder) {
    if (componentHolder.shieldComponent && !componentHolder.shieldComponent->IsFullyCharged())
        return true;
    if (const Ref<Unit> unit = componentHolder.GetUnit()) {
        const Ref<DestructableUnit> hull = unit->GetDestructable();
        const Ref<UnitClass> unitClass = unit->GetUnitClass();
        if (hull && unitClass && hull->GetCurrentHealth() < unitClass->GetMaxHealth())
            return true;
    }
    // Condition 1 is full, so a component at 0.99 already counts.
    for (const Ref<ComponentBase>& component : componentHolder.GetUnitComponents())
        if (component && component->GetCondition() < 1)
            return true;
    return false;
}

bool DockUI::CanPilotCurrentShip() const {
    const Ref<Unit> unit = GetPlayerCurrentUnit();
    return unit && unit->IsOwnedByPlayer() && !unit->IsDocked() && isPilotable(*unit);
}

bool DockUI::CanUndockShip(const UnitComponentHolder* componentHolder) const {
    // Refusing null here lets the callers pass on the result for a unit that is absent or has no
    // components.
    if (!componentHolder || !componentHolder->IsDocked() || !componentHolder->CanUndock())
        return false;
    const Ref<Unit> unit = componentHolder->GetUnit();
    // A ship on autopilot is flying itself out of the bay; the player takes over once it stops.
    return unit && unit->IsOwnedByPlayer() && isPilotable(*unit) && !OrdersHelper::IsAutoPilotEnabled(unit.Get());
}

bool DockUI::CanUndockCurrentShip() const {
    const Ref<Unit> unit = GetPlayerCurrentUnit();
    return CanUndockShip(unit ? unit->GetComponents().Get() : nullptr);
}

void DockUI::PilotCurrentShip() {
    if (!CanPilotCurrentShip()) {
        Log::Warning("Pilot button clicked but can't pilot ship");
        return;
    }
    // Needs no null test: the check above passes only with a current unit, which is reached
    // through the engine.
    const Ref<EngineWQD> engine = GetEngine();
    engine->SetPaused(false);
    const Ref<Unit> unit = engine->GetPlayerUnit();
    if (unit && unit->GetComponents())
        unit->GetComponents()->SetPilot(localPerson().Get());
    engine->ShowHud();
}

void DockUI::UndockCurrentShip() {
    const Ref<Unit> unit = GetPlayerCurrentUnit();
    UndockShip(unit ? unit->GetComponents().Get() : nullptr);
}

void DockUI::UndockShip(UnitComponentHolder* componentHolder) {
    if (!CanUndockShip(componentHolder)) {
        Log::Warning("Dock button clicked but can't undock");
        return;
    }
    // Piloting makes the ship the person's current unit and gives it the person's faction, so the ship that leaves
    // is the player's ship.
    componentHolder->SetPilot(localPerson().Get());
    componentHolder->UndockIfDocked();
}

// A unit that is not docked is its own root, so the player then stays where they are.
void DockUI::MovePlayerToRootUnit() {
    SetPlayerCurrentUnit(GetPlayerRootUnit().Get());
}

void DockUI::PlayBuySellBeep() {
    const Ref<EngineWQD> engine = GetEngine();
    if (engine && engine->BuySellAudioClip)
        AudioHelper::PlaySound(engine->BuySellAudioClip.Get(), 1, 1);
}

} // namespace gatewake
