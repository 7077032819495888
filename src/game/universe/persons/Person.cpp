/*
 * Keeps a person in step with the engine's registry, a faction's pilot list and a unit's crew and
 * seat. SetEngine, SetFaction and changeUnit store the new value before they tell the old and new
 * owner, so code called back already sees the new state. Init registers with the engine first,
 * since boarding and the profile lookup go through it, and Cleanup leaves it last. The seat
 * belongs to the unit's component holder, where IsPilot looks it up.
 */
#include "game/universe/persons/Person.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/DialogProfile.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(Person);

int Person::idCounter = Person::FirstUniqueId;

namespace {

const StaticReset reset{[] { Person::ResetIdCounter(); }};

} // namespace

void Person::ResetIdCounter() {
    idCounter = FirstUniqueId;
}

// The faction goes straight into the field, not through SetFaction, so no pilot list holds the
// person until Init.
void Person::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("Name", Name);
    fields("IsMale", IsMale);
    fields("DialogProfile", dialogProfile, Optional);
    fields("CommsHandler", CommsHandler, Optional);
    fields("DestroyGameObjectOnKill", DestroyGameObjectOnKill);
    fields("UnitController", unitController, Optional);
    fields("Faction", faction, Optional);
}

void Person::OnDestroy() {
    Cleanup();
}

// Creation.

void Person::Init() {
    if (hasInit)
        return;
    FindControllerIfNull();
    // Set before the steps below, so that a call back into Init from one of them does nothing.
    hasInit = true;
    SetEngine(EngineWQD::GetInstance().Get());
    if (faction)
        joinPresetFaction();
    // The search goes up from the person's own object, so a person placed under a ship boards it
    // here.
    SetCurrentUnit(VarnObjectHelper::FindInParentsOrSelf<Unit>(&GetGameObject()).Get());
    // The engine's loaded copy of the profile, indexed, in place of the template that content names.
    if (dialogProfile)
        dialogProfile = engine ? engine->GetDialogProfileById(dialogProfile->GetUniqueId()) : nullptr;
}

Ref<Person> Person::CreateRandom() {
    const Ref<Person> person = GameObject::Create("Person")->AddComponent<Person>();
    // Init sets the engine, whose name lists the next step draws from.
    person->Init();
    person->RandomizeGenderAndName();
    return person;
}

void Person::joinPresetFaction() {
    // A faction from the data counts as a change from none.
    Faction& preset = *faction;
    // SetFaction would return at once, as the field already holds this faction, so the joining is
    // done by hand.
    preset.AddPilot(*this);
    FactionChanged.Raise(*this, nullptr, &preset);
}

// Registration and allegiance.

void Person::SetEngine(EngineWQD* value) {
    if (engine == value)
        return;
    const Ref<EngineWQD> oldEngine = engine;
    engine = value;
    if (oldEngine)
        oldEngine->DeregisterPerson(*this);
    if (!value)
        return;
    if (UniqueId < 0)
        UniqueId = takeFreeId(*value);
    // A clash is only logged; the person is still registered under the same id.
    if (const Ref<Person> existing = value->GetPersonById(UniqueId); existing && existing != this)
        Log::Error("Person {0} has non-unique id. Existing: {1}", *this, *existing);
    value->RegisterPerson(*this);
}

int Person::takeFreeId(const EngineWQD& owner) {
    // The counter stays on the id taken: once this person is registered, the next search steps past it.
    while (owner.GetPersonById(idCounter))
        ++idCounter;
    // With 100000 and 100001 registered and the counter at 100000, this returns 100002. Lower ids
    // that come free later are not handed out until the counter is reset.
    return idCounter;
}

void Person::SetFaction(Faction* value) {
    if (faction == value)
        return;
    const Ref<Faction> oldFaction = faction;
    faction = value;
    if (oldFaction)
        oldFaction->RemovePilot(*this);
    if (value)
        value->AddPilot(*this);
    FactionChanged.Raise(*this, oldFaction.Get(), value);
}

// Whereabouts.

void Person::SetCurrentUnit(Unit* value) {
    if (currentUnit == value)
        return;
    // A refusal leaves the person aboard the old unit. changeUnit relies on this test, as it uses
    // the new unit's holder unchecked.
    if (value && !value->GetComponents()) {
        Log::Error("Cannot place a pilot on a unit without UnitComponentHolder component");
        return;
    }
    changeUnit(value);
    GetGameObject().SetParent(value ? Ref<GameObject>(&value->GetGameObject()) : Ref<GameObject>());
}

void Person::changeUnit(Unit* value) {
    const Ref<Unit> oldUnit = currentUnit;
    // Changed before the old seat is emptied, so that IsPilot already looks at the new unit when
    // the old holder reports the change.
    currentUnit = value;
    const Ref<UnitComponentHolder> oldHolder = oldUnit ? oldUnit->GetComponents() : Ref<UnitComponentHolder>();
    if (oldHolder)
        std::erase(oldHolder->GetCrew(), Ref<Person>(this));
    if (IsLocalPlayer())
        engine->NotifyLocalPlayerChangedCurrentUnit(oldUnit);
    if (value) {
        std::vector<Ref<Person>>& crew = value->GetComponents()->GetCrew();
        if (std::ranges::find(crew, Ref<Person>(this)) == crew.end())
            crew.push_back(this);
    }
    // Another person flying the old unit keeps the seat. The new unit's seat is not taken here;
    // that needs SetIsPilot.
    if (oldHolder && oldHolder->GetPilot() == this)
        oldHolder->SetPilot(nullptr);
}

Ref<Sector> Person::GetSector() const {
    return currentUnit ? currentUnit->GetSector() : Ref<Sector>();
}

Ref<Unit> Person::GetRootUnit() const {
    return currentUnit ? currentUnit->GetRootUnit() : Ref<Unit>();
}

bool Person::IsLocalPlayer() const {
    const Ref<GamePlayer> localPlayer = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>();
    return localPlayer && localPlayer->GetPerson() == this;
}

bool Person::IsPilot() const {
    const Ref<UnitComponentHolder> holder = currentUnit ? currentUnit->GetComponents() : Ref<UnitComponentHolder>();
    return holder && holder->GetPilot() == this;
}

void Person::SetIsPilot(bool value) {
    const Ref<UnitComponentHolder> holder = currentUnit ? currentUnit->GetComponents() : Ref<UnitComponentHolder>();
    if (value) {
        if (!holder) {
            Log::Error("Cannot set pilot as no current unit or unit is not pilottable");
            return;
        }
        holder->SetPilot(this);
        return;
    }
    // A passenger must not empty another pilot's seat. Past this test the holder is not null,
    // since IsPilot found the person in it.
    if (!IsPilot())
        return;
    if (unitController)
        unitController->SetPilottedUnit(nullptr);
    holder->SetPilot(nullptr);
}

Ref<Unit> Person::GetPilottedUnit() const {
    return IsPilot() ? currentUnit : Ref<Unit>();
}

bool Person::IsInActiveSector() const {
    const Ref<Sector> sector = GetSector();
    const Ref<EngineWQD> owner = engine ? engine : EngineWQD::GetInstance();
    // Without the test on the sector, a person in no sector would match an engine that has no
    // active one.
    return sector && owner && sector == owner->GetActiveSector();
}

bool Person::IsActiveInGame() const {
    return GetSector() && currentUnit;
}

bool Person::IsRootUnitSameFaction() const {
    const Ref<Unit> root = GetRootUnit();
    // A person and a root unit that both lack a faction count as the same.
    return root && root->GetFaction() == faction;
}

void Person::FindControllerIfNull() {
    if (!unitController)
        unitController = GetComponent<UnitController>();
}

std::int64_t Person::GetTotalBounty() const {
    const Ref<EngineWQD> owner = engine ? engine : EngineWQD::GetInstance();
    if (!owner || !owner->GetBountiesOnPerson(*this))
        return 0;
    std::int64_t total = 0;
    // Invalid items add nothing: 500 valid, 200 invalid and 300 valid give 800.
    for (const Ref<FactionBountyItem>& item : *owner->GetBountiesOnPerson(*this))
        if (item && item->IsValid())
            total += item->Bounty;
    return total;
}

void Person::AutoNameGameObject() {
    GetGameObject().SetName(Format("Person: {0}{1}", UniqueId, IsLocalPlayer() ? " (Player)" : ""));
}

// Speech, pilot seat and death.

void Person::RaiseDialogEvent(DialogEvent& dialogEvent, float additionalDelay) {
    // The unit must still be set, so an event about the person's own death has to be raised before
    // Cleanup.
    if (!IsInActiveSector() || !dialogProfile || !currentUnit || !currentUnit->IsScannedByPlayer())
        return;
    // An event without lines returns before the draw and uses up no random number. At a
    // probability of 0.25 a draw of 0.1 speaks, while 0.25 or 0.9 stays silent.
    DialogEventHandler* handler = dialogProfile->GetDialogEventHandler(dialogEvent);
    if (!handler)
        return;
    // Chatter is only shown, so it draws from the generator of looks and sounds.
    if (Random::Cosmetic().Value() >= dialogEvent.HandledProbability)
        return;
    const Ref<EngineWQD> owner = engine ? engine : EngineWQD::GetInstance();
    if (owner)
        owner->RequestSpeech(*this, dialogEvent, *handler, additionalDelay);
}

void Person::NotifyPilotStatusChanged(UnitComponentHolder& ship) {
    if (!IsLocalPlayer())
        return;
    if (IsPilot())
        currentUnit->SetFaction(faction.Get());
    // Asks about the seat of the ship passed in, not IsPilot: after a move that ship is the old
    // unit, no longer the current one.
    engine->NotifyLocalPlayerChangedPilotting(&ship, ship.GetPilot() == this);
}

void Person::Kill() {
    if (IsLocalPlayer())
        engine->NotifyLocalPlayerKilled();
    removeSpeechRequests();
    if (DestroyGameObjectOnKill)
        SafeDestroy();
}

// Destroying the object runs Cleanup again through OnDestroy, which then finds the faction, unit
// and engine already null.
void Person::SafeDestroy() {
    Cleanup();
    Destroy(Ref<GameObject>(&GetGameObject()));
}

void Person::Cleanup() {
    removeSpeechRequests();
    SetFaction(nullptr);
    // Unlike SetCurrentUnit, this leaves the object under its parent while it is being destroyed.
    if (currentUnit)
        changeUnit(nullptr);
    // Last, because changeUnit needs the engine to recognise the local player and report the move.
    SetEngine(nullptr);
}

void Person::removeSpeechRequests() {
    // Cleanup can run on a person that has no engine, so the running one stands in.
    const Ref<EngineWQD> owner = engine ? engine : EngineWQD::GetInstance();
    if (!owner || !owner->GetHud())
        return;
    if (const Ref<SpeechModel> speech = owner->GetHud()->GetSpeechModel())
        speech->RemoveRequestsFromPilot(*this);
}

} // namespace gatewake
