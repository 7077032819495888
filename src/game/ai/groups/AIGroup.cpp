/*
 * Keeps a group of AI pilots together with what follows from its membership: the ships' component
 * holders and hull types, the leader, the cloak flag and the formation. AddController and
 * RemovePilot change the membership, bring these up to date and mirror the change on the pilot
 * through SetAIGroup, with early returns that stop the two sides calling each other for ever. Init
 * must run before the group is valid: it binds the group to the engine, which involves taking an
 * id and registering, and to the sector found among its parents. Teardown leaves the faction, then
 * releases the pilots, then deregisters from the engine.
 */
#include "game/ai/groups/AIGroup.h"

#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Resting.h"

#include <algorithm>
#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(AIGroup);

namespace {

constexpr int FirstUniqueId = 100000;
constexpr float MaxOffsetFromJumpgate = 30;

bool contains(const std::vector<Ref<AIUnitController>>& list, const AIUnitController& controller) {
    return std::ranges::any_of(list, [&](const Ref<AIUnitController>& entry) { return entry == &controller; });
}

bool eraseFrom(std::vector<Ref<AIUnitController>>& list, const AIUnitController& controller) {
    const auto found =
        std::ranges::find_if(list, [&](const Ref<AIUnitController>& entry) { return entry == &controller; });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

int AIGroup::IdCounter = FirstUniqueId;
std::vector<Ref<CargoClass>> AIGroup::cargoBayClassesCache;
// Puts the counter back as well as emptying the cache, so numbering starts again from
// FirstUniqueId after a reset.
const StaticReset AIGroup::staticReset{[] {
    IdCounter = FirstUniqueId;
    cargoBayClassesCache.clear();
}};

AIGroup::AIGroup() = default;

AIGroup::~AIGroup() = default;

// Pilots, leader and the lists of ships are not among the described fields; they are filled as
// pilots join through AddController.
void AIGroup::Describe(Fields& fields) {
    fields("ExcludeFromFactionAI", ExcludeFromFactionAI);
    fields("Faction", faction, Optional);
    fields("HomeBaseUnit", HomeBaseUnit, Optional);
    fields("ObjectiveQueue", ObjectiveQueue);
    fields("Settings", Settings, Optional);
    fields("UniqueId", UniqueId);
}

void AIGroup::Awake() {
    offsetFromJumpgate = Random::Shared().Range(-MaxOffsetFromJumpgate, MaxOffsetFromJumpgate);
}

void AIGroup::Update() {
    // Groups in the other sectors are ticked by the engine's round robin, and rest here until their sector becomes
    // the active one.
    if (IsInActiveScene())
        Tick();
    else
        RestInHook(*this, FrameHook::Update);
}

void AIGroup::OnDestroy() {
    SetFaction(nullptr);
    // Loops over a copy, because a pilot that leaves is erased from `controllers`, which would
    // invalidate the iteration. The same holds for the other loops here that call SetAIGroup.
    const std::vector<Ref<AIUnitController>> pilots = controllers;
    for (const Ref<AIUnitController>& pilot : pilots)
        if (pilot && pilot->GetAIGroup() == this)
            pilot->SetAIGroup(nullptr);
    SetEngine(nullptr);
}

void AIGroup::logVerbose(std::string_view message) const {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(message, &GetGameObject(), VerboseLogLevel);
}

GameSettings& AIGroup::gameSettings() const {
    // Falls back to the running engine, so settings can be read before Init has set `engine`. One
    // of the two must exist.
    const Ref<EngineWQD> current = engine ? engine : EngineWQD::GetInstance();
    return current->GetGameSettings();
}

// ---- Identity, registration and faction ----

void AIGroup::Init() {
    if (hasInit)
        return;
    // Comes first because the defaults below are read from the engine.
    SetEngine(EngineWQD::GetInstance().Get());
    if (!Settings)
        Settings = GetGameObject().AddComponent<AIGroupSettings>();
    if (engine) {
        const GameSettings& settings = engine->GetGameSettings();
        // Zero stands for "not set" in both distance bounds and is replaced by the game setting;
        // any other value is kept. A bound therefore cannot be held at 0 on purpose.
        if (Settings->TargetInterceptionUpperDistance == 0)
            Settings->TargetInterceptionUpperDistance = settings.AIGroupInterceptionDistanceUpperBound;
        if (Settings->TargetInterceptionLowerDistance == 0)
            Settings->TargetInterceptionLowerDistance = settings.AIGroupInterceptionDistanceLowerBound;
    }
    lastUpdate = Time::Now();
    hasInit = true;
    SetSector(VarnObjectHelper::FindInParentsOrSelf<Sector>(&GetGameObject()).Get());
    // A faction filled in through Describe has not passed through SetFaction, so the group enters
    // that faction's list here.
    if (faction)
        faction->GetGroups().Add(Ref<AIGroup>(*this));
}

void AIGroup::SetEngine(EngineWQD* value) {
    if (engine == value)
        return;
    const Ref<EngineWQD> oldEngine = engine;
    engine = Ref<EngineWQD>(value);
    // The old engine lets go before the new one takes the group. With a null `value` the method
    // ends after this step, which is how OnDestroy deregisters.
    if (oldEngine)
        oldEngine->DeregisterAIGroup(*this);
    if (!engine)
        return;
    if (UniqueId < 0)
        GetUniqueId();
    const Ref<AIGroup> known = engine->GetAIGroupByid(UniqueId);
    // A clash is only logged: the group keeps its id and is registered all the same.
    if (known && known != this)
        Log::Error("AI Group has non-unique id: {0} ({1})", UniqueId, GetObjectName());
    engine->RegisterAIGroup(*this);
}

// Stores the id in `UniqueId` and returns nothing. With 100000 and 100001 taken, the counter stops
// at 100002. Without an engine there is nothing to compare with, and the counter is used as it
// stands.
void AIGroup::GetUniqueId() {
    // The counter stays on the id just taken: the group registers right after, and the next call moves past it.
    while (engine && engine->GetAIGroupByid(IdCounter))
        ++IdCounter;
    UniqueId = IdCounter;
}

void AIGroup::SetFaction(Faction* value) {
    if (faction == value)
        return;
    // Held by reference until the lists are updated, since the field already has the new value by
    // then. Members are not touched: a pilot and its ship take the group's faction when they join.
    const Ref<Faction> oldFaction = faction;
    faction = Ref<Faction>(value);
    OnFactionChanged(oldFaction.Get());
}

void AIGroup::OnFactionChanged(Faction* oldFaction) {
    if (oldFaction)
        oldFaction->GetGroups().Remove(Ref<AIGroup>(*this));
    if (faction)
        faction->GetGroups().Add(Ref<AIGroup>(*this));
}

bool AIGroup::IsValid() const {
    return engine && GetSector();
}

// ---- Pilots ----

void AIGroup::AddController(AIUnitController& controller) {
    // Makes a repeated add do nothing, which also ends the round trip if `SetAIGroup` below calls
    // back into this method.
    if (contains(controllers, controller))
        return;
    // A pilot without a person is logged and ignored, while one without a ship or holder throws.
    // Both tests come before any change, so a refused pilot leaves the group as it was.
    const Ref<Person> person = controller.GetPerson();
    if (!person) {
        Log::Error("Cannot add AIUnitController {0} as it is missing Person component", controller);
        return;
    }
    const Ref<Unit> ship = controller.GetPilottedUnit();
    const Ref<UnitComponentHolder> holder = controller.GetPilottedUnitComponents();
    if (!ship || !holder)
        throw std::invalid_argument(
            Format("{0}: Cannot add pilot to the group because it does not have a controlled unit: ID:{1}", *this,
                   controller.GetInstanceId()));
    // The group's faction wins over the pilot's and the ship's; a group without a faction clears
    // theirs.
    person->SetFaction(faction.Get());
    if (ship->GetFaction() != faction)
        ship->SetFaction(faction.Get());
    controllers.push_back(Ref<AIUnitController>(controller));
    controlledUnits.push_back(holder);
    controllerHullTypes.push_back(ship->GetUnitClass() ? ship->GetUnitClass()->HullType : ShipHullType{});
    // Worked out after the lists have grown, so the new ship is counted.
    canAllUnitsCloak = CheckCanAllUnitCloak();
    controller.SetAIGroup(this);
    DesignateLeader();
    SetFormationPositions();
}

void AIGroup::AddController(AIUnitController* controller) {
    if (!controller) {
        Log::Error("Trying to add null pilot");
        return;
    }
    AddController(*controller);
}

void AIGroup::RemovePilot(AIUnitController& pilot) {
    // Erasing comes first, so a call back from `SetAIGroup(nullptr)` finds no such member and
    // returns here.
    if (!eraseFrom(controllers, pilot))
        return;
    pilot.SetAIGroup(nullptr);
    canAllUnitsCloak = CheckCanAllUnitCloak();
    if (controllers.empty()) {
        controlledUnits.clear();
        controllerHullTypes.clear();
        if (activeObjective)
            activeObjective->OnInvalid();
        SetLeader(nullptr);
        // Comes last because it may destroy the group; by now the lists are empty, the objective
        // has been told and there is no leader.
        OnAllPilotsRemoved();
        return;
    }
    rebuildMemberShips();
    DesignateLeader();
    SetFormationPositions();
}

// Named members come first in the given order, and the rest follow in their old order, so nobody
// is dropped. With members 7, 8, 9 and the ids 9, 4, 7, 9 the result is 9, 7, 8: id 4 matches no
// one and the second 9 is ignored.
void AIGroup::OrderControllersAs(const std::vector<int>& personIds) {
    std::vector<Ref<AIUnitController>> ordered;
    ordered.reserve(controllers.size());
    for (const int personId : personIds) {
        const auto member = std::ranges::find_if(controllers, [&](const Ref<AIUnitController>& controller) {
            const Ref<Person> person = controller ? controller->GetPerson() : nullptr;
            return person && person->UniqueId == personId;
        });
        if (member != controllers.end() && !contains(ordered, **member))
            ordered.push_back(*member);
    }
    for (const Ref<AIUnitController>& member : controllers)
        if (!member || !contains(ordered, *member))
            ordered.push_back(member);
    controllers = std::move(ordered);
    // The ship lists follow the order of the pilots, and the choice of leader depends on it when
    // ships tie.
    rebuildMemberShips();
    DesignateLeader();
    SetFormationPositions();
}

// A pilot without a ship is skipped, so the two lists match each other index by index but may be
// shorter than `controllers`. A ship without a class still gets a default hull type, which keeps
// them in step.
void AIGroup::rebuildMemberShips() {
    controlledUnits.clear();
    controllerHullTypes.clear();
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (!holder)
            continue;
        controlledUnits.push_back(holder);
        const Ref<Unit> ship = holder->GetUnit();
        const Ref<UnitClass> unitClass = ship ? ship->GetUnitClass() : nullptr;
        controllerHullTypes.push_back(unitClass ? unitClass->HullType : ShipHullType{});
    }
}

// One ship without a cloak component is enough for false. Pilots without a ship are ignored, so an
// empty group gives true.
bool AIGroup::CheckCanAllUnitCloak() const {
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (holder && !holder->cloakComponent)
            return false;
    }
    return true;
}

// Picks the ship whose class has the highest maximum health; present damage plays no part. With
// 500, 800 and 800 the second leads, because a tie keeps the earlier member. A class with a
// maximum of 0 never qualifies, and if no ship does, the group has no leader.
void AIGroup::DesignateLeader() {
    Ref<AIUnitController> best;
    float bestHealth = 0;
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<Unit> ship = member ? member->GetPilottedUnit() : nullptr;
        const Ref<UnitClass> unitClass = ship ? ship->GetUnitClass() : nullptr;
        if (!unitClass || unitClass->GetMaxHealth() <= bestHealth)
            continue;
        best = member;
        bestHealth = unitClass->GetMaxHealth();
    }
    SetLeader(best.Get());
}

void AIGroup::SetLeader(AIUnitController* value) {
    // Without a real change the group's position stays where it is, even though the leader is
    // chosen again at each join and departure.
    if (leader == value)
        return;
    leader = Ref<AIUnitController>(value);
    if (leader)
        SetGroupPositionAtLeader();
}

void AIGroup::SetPilotsGroup(AIGroup* group) {
    const std::vector<Ref<AIUnitController>> pilots = controllers;
    for (const Ref<AIUnitController>& pilot : pilots)
        if (pilot)
            pilot->SetAIGroup(group);
}

Ref<Unit> AIGroup::GetLeaderUnit() const {
    return leader ? leader->GetPilottedUnit() : nullptr;
}

bool AIGroup::ContainsUnit(const Unit& unit) const {
    for (const Ref<AIUnitController>& member : controllers)
        if (member && member->GetPilottedUnit() == &unit)
            return true;
    return false;
}

void AIGroup::DestroyPilots() {
    const std::vector<Ref<AIUnitController>> pilots = controllers;
    for (const Ref<AIUnitController>& pilot : pilots) {
        if (!pilot)
            continue;
        // The pilot leaves before its object is destroyed, so the group updates its lists and
        // leader while the pilot still exists.
        pilot->SetAIGroup(nullptr);
        Destroy(Ref<GameObject>(pilot->GetGameObject()));
    }
}

void AIGroup::DestroyPilotsAndShips() {
    const std::vector<Ref<AIUnitController>> pilots = controllers;
    for (const Ref<AIUnitController>& pilot : pilots) {
        if (!pilot)
            continue;
        // Fetched before the pilot is detached and destroyed, because the ship is reached through
        // it.
        const Ref<Unit> ship = pilot->GetPilottedUnit();
        pilot->SetAIGroup(nullptr);
        Destroy(Ref<GameObject>(pilot->GetGameObject()));
        if (ship)
            Destroy(Ref<GameObject>(ship->GetGameObject()));
    }
}

// Meant to be called before an add, when a full group has no room for one more. It only logs;
// AddController neither calls it nor enforces the limit.
void AIGroup::LogErrorIfMaxPilotsExceeded() const {
    if (static_cast<int>(controllers.size()) == MaxGroupPilots)
        Log::Error("{0}: Adding pilot will exceed maximum allowable pilots ({1})", GetObjectName(), MaxGroupPilots);
}

// ---- Life ----

void AIGroup::OnAllPilotsRemoved() {
    // Listeners hear of it before the group is destroyed, so they can still use it.
    AllPilotsRemoved.Raise(*this);
    if (Settings && Settings->DestroyWhenNoPilots)
        Destroy(Ref<GameObject>(GetGameObject()));
}

void AIGroup::AutoNameObject() {
    GetGameObject().SetName(GetAutoName());
}

// Id 100003 with the short name "ABC" gives "AIGroup_100003_ABC"; a negative id, meaning none
// taken yet, and no faction give "AIGroup__no_faction".
std::string AIGroup::GetAutoName() const {
    const std::string id = UniqueId < 0 ? std::string() : std::to_string(UniqueId);
    return Format("AIGroup_{0}_{1}", id, faction ? faction->ShortName : std::string("no_faction"));
}

} // namespace gatewake
