/*
 * Keeps a faction's identity, possessions and worth, and passes events on to its AI. Init attaches
 * the faction to the engine, which registers it under its id; SafeDestroy undoes this, and the
 * engine pointer marks the time in between. Ownership is held on both sides, as the faction lists
 * its units and pilots and they point back, so the add and remove methods change both. The unit
 * lists feed the counts, the credits reserve and the net worth. Attack reports and docking
 * requests go to the AI if there is one; without it, docking follows a simpler rule based on
 * attitude.
 */
#include "game/factions/Faction.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/GroupRecentAttacksLog.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionStats.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Fields.h"
#include "platform/scene/KeptFinds.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <span>

namespace gatewake {

GATEWAKE_COMPONENT(Faction);

int Faction::IdCounter = Faction::FirstGeneratedId;

namespace {

const StaticReset reset{[] { Faction::ResetIdCounter(); }};

constexpr int VerboseLogLevel = 1;

// A combined or unlisted value is not among the enum's values and gives false, so that no name is
// asked for it.
bool isSingleFactionType(FactionType type) {
    const std::vector<FactionType> values = EnumValues<FactionType>();
    return std::find(values.begin(), values.end(), type) != values.end();
}

bool isShipOrStation(UnitType type) {
    return type == UnitType::Ship || type == UnitType::Station;
}

/// Each unit's controller read as a pilot, cast once for each: every hit on a unit asks.
KeptCasts<AIUnitController> pilots;

// Drops the kept casts when statics are reset, so that no entry for a controller of an earlier
// game remains.
const StaticReset pilotsReset{[] { pilots.Clear(); }};

} // namespace

void Faction::ResetIdCounter() {
    IdCounter = FirstGeneratedId;
}

Faction::Faction() {
    attitudesList.reserve(attitudesCapacity);
}

Faction::~Faction() = default;

// The quoted string is the key that data uses, independent of the member's name: FactionType fills
// factionType. Renaming a key cuts off data written with the old one. Running state such as
// credits, units and attitudes is not listed here.
void Faction::Describe(Fields& fields) {
    fields("AdditionalRpProvision", AdditionalRpProvision);
    fields("MinAIUnitControllerCombatEfficiency", MinAIUnitControllerCombatEfficiency);
    fields("MaxAIUnitControllerCombatEfficiency", MaxAIUnitControllerCombatEfficiency);
    fields.Ordered("MinAIUnitControllerCombatEfficiency", "MaxAIUnitControllerCombatEfficiency");
    fields("Stats", Stats, Optional);
    fields("TradeEfficiency", TradeEfficiency);
    fields("Agression", Agression);
    fields("Virtue", Virtue);
    fields("Greed", Greed);
    fields("DynamicFactionAttitudes", DynamicFactionAttitudes);
    fields("CreateMissions", CreateMissions);
    fields("Description", Description);
    fields("DestroyWhenNoUnits", DestroyWhenNoUnits);
    fields("IsCivilian", IsCivilian);
    fields("FactionType", factionType);
    fields("Name", Name);
    fields("RequisitionPointMultiplier", RequisitionPointMultiplier);
    fields("RestrictedTradeGoods", RestrictedTradeGoods);
    fields("ShortName", ShortName);
    fields("ShouldFactionShowMissionSpecs", ShouldFactionShowMissionSpecs);
    fields("TradeIllegalGoods", TradeIllegalGoods);
    fields("UniqueId", UniqueId);
}

// ---- Identity and registration ----

void Faction::SetEngine(EngineWQD* value) {
    // Setting the same engine again must not register the faction twice. Passing null only
    // deregisters it.
    if (engine == value)
        return;
    if (engine)
        engine->DeregisterFaction(*this);
    // Stored before the id is chosen, because GetUniqueId tests its candidates against this
    // engine.
    engine = value;
    if (!value)
        return;
    if (UniqueId < 0)
        GetUniqueId();
    // A clash is only logged; registration goes ahead with the same id.
    const Ref<Faction> holder = value->GetFactionByid(UniqueId);
    if (holder && holder != this)
        Log::Error("Faction {0} has non-unique id ({1})", GetObjectName(), UniqueId);
    value->RegisterFaction(*this);
}

// Moves the counter past ids in use and takes the first free one: with 100000 and 100001
// registered, the faction gets 100002. The counter stays on the id it gave out, so the next call
// moves on only if a faction is registered under that id by then. Without an engine the counter's
// value is taken unchecked.
void Faction::GetUniqueId() {
    while (engine && engine->GetFactionByid(IdCounter))
        ++IdCounter;
    UniqueId = IdCounter;
}

bool Faction::IsValidInGame() const {
    return static_cast<bool>(engine);
}

// Also false before Init, after SafeDestroy and while there is no local player.
bool Faction::IsPlayerFaction() const {
    if (!engine)
        return false;
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    return player && player->GetFaction() == this;
}

std::string Faction::GetShortNameElseLong() const {
    return !ShortName.empty() ? ShortName : !Name.empty() ? Name : UnknownFactionName;
}

std::string Faction::GetLongNameElseShort() const {
    return !Name.empty() ? Name : !ShortName.empty() ? ShortName : UnknownFactionName;
}

// With id 100000, short name ABC and a combined type the result is Faction_100000_ABC_, with
// nothing after the last underscore.
std::string Faction::GetSceneObjectName() const {
    const std::string name = !ShortName.empty() ? ShortName : !Name.empty() ? Name : UnnamedFaction;
    const std::string typeName = isSingleFactionType(factionType) ? EnumName(factionType) : std::string();
    std::string result = Format("Faction_{0}_{1}_{2}", UniqueId, name, typeName);
    if (engine && IsPlayerFaction())
        result += "_Player";
    return result;
}

// ---- Life cycle ----

void Faction::Awake() {
    // Found or added when the component wakes, so the bounty board does not depend on Init having
    // run.
    FindOrCreateBountyBoard();
}

void Faction::Init() {
    // Comes first, so that the mission specs and the AI below start under a registered faction
    // with an id.
    SetEngine(EngineWQD::GetInstance().Get());
    // A random part of the interval is added, so that factions initialised together do not all run
    // their diplomacy check in the same frame.
    nextRecentAttacksChkTime = static_cast<float>(Time::Now()) +
                               Random::Shared().Value() * GetFactionSettings().RecentAttacksDissipationChkRate;
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Hello, I'm now starting", *this), &GetGameObject(), VerboseLogLevel);
    for (const Ref<MissionSpec>& spec : GetComponentsInChildren<MissionSpec>(Inactive::Include))
        spec->Init();
    // Reaches only an AI that is already set. One created later by CreateOrInitFactionAI gets its
    // own Init there.
    if (factionAi)
        factionAi->OnFactionInit();
}

// An AI already on or below the faction's object is reused, so repeated calls do not add a second
// one. Otherwise the type decides: None gets no AI, nor does a type without a matching info or
// whose info has no prefab.
void Faction::CreateOrInitFactionAI() {
    if (const Ref<FactionAIBase> existing = GetComponentInChildren<FactionAIBase>(Inactive::Include)) {
        existing->Init();
        return;
    }
    if (factionType == FactionType::None)
        return;
    if (const Ref<FactionTypeInfo> typeInfo = FindFactionTypeInfo())
        CreateAndInitFactionAI(*typeInfo);
}

void Faction::CreateAndInitFactionAI(FactionTypeInfo& factionTypeInfo) {
    if (!factionTypeInfo.FactionAIModulePrefab)
        return;
    // Placed as a child of the faction's object, which is where CreateOrInitFactionAI looks for it
    // on the next call.
    const Ref<FactionAIBase> ai = Instantiate(factionTypeInfo.FactionAIModulePrefab, Ref<GameObject>(&GetGameObject()));
    if (ai)
        ai->Init();
}

// Falls back on the global engine, so that it also works before Init has set the faction's own.
Ref<FactionTypeInfo> Faction::FindFactionTypeInfo() const {
    const Ref<EngineWQD> running = engine ? engine : EngineWQD::GetInstance();
    if (!running)
        return nullptr;
    for (const Ref<FactionTypeInfo>& info : running->GetFactionTypes())
        if (info && info->factionType == factionType)
            return info;
    return nullptr;
}

void Faction::CreateAISettingsIfNull() {
    if (AISettings)
        return;
    AISettings = GetComponent<FactionAISettings>();
    if (!AISettings)
        AISettings = GetGameObject().AddComponent<FactionAISettings>();
}

void Faction::OnNewGameFaction(Faction& faction) {
    if (factionAi)
        factionAi->OnNewGameFaction(faction);
}

void Faction::SafeDestroy() {
    // A copy, because SetFaction(nullptr) can lead back to RemoveUnit, which erases from units
    // while this loop runs.
    const std::vector<Ref<Unit>> owned = units;
    for (const Ref<Unit>& unit : owned)
        if (unit)
            unit->SetFaction(nullptr);
    if (engine) {
        SetGeneratedNameIndex(-1);
        generatedSuffixIndex = -1;
        engine->DeregisterFaction(*this);
    }
    BountyHelper::RemoveBountiesPlacedByFaction(*this);
    // Already deregistered above: the setter would deregister a second time.
    engine = nullptr;
    Destroy(&GetGameObject());
}

void Faction::SetSpawnTimeToCurrent() {
    const Ref<EngineWQD> running = engine ? engine : EngineWQD::GetInstance();
    if (running)
        spawnTime = running->ScenarioElapsedTime;
}

void Faction::RecordStartingStats() {
    startingCredits = credits;
    startingNetWorth = CalculateNetWorth();
}

// Recent damage is brought up to date before hostilities are judged by it. The next check is
// counted from now, so a long frame leads to one check and not to several in a row. The player's
// faction is left out, so this clock never changes its stance.
void Faction::Update() {
    if (!EngineWQD::LoadedAndReady || IsPlayerFaction())
        return;
    const double now = Time::Now();
    if (now <= nextRecentAttacksChkTime)
        return;
    UpdateRecentDamageReceived();
    UpdateHostilities();
    nextRecentAttacksChkTime = static_cast<float>(now) + GetFactionSettings().RecentAttacksDissipationChkRate;
}

// ---- Units, pilots and groups ----

void Faction::SetLeaderPerson(Person* value) {
    leaderPerson = value;
}

void Faction::SetCachedCreditsReserve(int value) {
    cachedCreditsReserve = std::max(0, value);
}

// The unit is listed before it learns of its owner: should SetFaction call back here, ownsUnit
// ends the recursion. The same guard keeps the reserve from being added twice for one unit.
void Faction::AddUnit(Unit& unit) {
    if (ownsUnit(unit))
        return;
    units.push_back(&unit);
    std::vector<Ref<Unit>>& typed = unitsByType[unit.GetUnitType()];
    if (typed.empty())
        typed.reserve(UnitsByTypeCapacity);
    typed.push_back(&unit);
    cachedCreditsReserve += creditsReserveOf(unit);
    unit.SetFaction(this);
}

// Mirrors AddUnit: the unit leaves the lists first, so a call back from SetFaction ends at the
// guard. The owner is cleared only while it still names this faction, so a unit that has already
// moved to another faction keeps its new owner.
void Faction::RemoveUnit(Unit& unit) {
    if (!ownsUnit(unit))
        return;
    std::erase(units, Ref<Unit>(&unit));
    // From every per-type list, not only that of its current type: a unit whose class changed since it joined would
    // otherwise stay counted there.
    for (auto& [type, typed] : unitsByType)
        std::erase(typed, Ref<Unit>(&unit));
    // Uses the unit's class as it is now. If a lone unit joined with a reserve of 500 and its
    // class now has 800, the sum would come to -300, and the setter stores 0.
    SetCachedCreditsReserve(cachedCreditsReserve - creditsReserveOf(unit));
    if (unit.GetFaction() == this)
        unit.SetFaction(nullptr);
    // Has to stay last, since SafeDestroy ends the faction. Only ships and stations count, so a
    // faction left with nothing but cargo goes too.
    if (DestroyWhenNoUnits && EstimateShipAndStationCount() == 0)
        SafeDestroy();
}

bool Faction::ownsUnit(const Unit& unit) const {
    return std::find(units.begin(), units.end(), &unit) != units.end();
}

int Faction::creditsReserveOf(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass ? unitClass->AICreditsReserve : 0;
}

// Follows the pattern of AddUnit: the pilot is listed first and told second, and the search stops
// a repeated add.
void Faction::AddPilot(Person& pilot) {
    if (std::find(people.begin(), people.end(), &pilot) != people.end())
        return;
    people.push_back(&pilot);
    pilot.SetFaction(this);
}

void Faction::RemovePilot(Person& pilot) {
    const auto found = std::find(people.begin(), people.end(), &pilot);
    if (found == people.end())
        return;
    people.erase(found);
    if (pilot.GetFaction() == this)
        pilot.SetFaction(nullptr);
}

// The early return keeps a claim on a unit already owned out of the statistics.
void Faction::ClaimUnit(Unit& unit) {
    if (unit.GetFaction() == this)
        return;
    unit.SetFaction(this);
    if (Stats)
        Stats->RecordUnitClaimed(unit);
}

const std::vector<Ref<Unit>>* Faction::GetUnitsByType(UnitType type) const {
    return unitsByType.Find(type);
}

int Faction::GetCountOfUnitType(UnitType type) const {
    const std::vector<Ref<Unit>>* typed = GetUnitsByType(type);
    return typed ? static_cast<int>(typed->size()) : 0;
}

int Faction::EstimateShipAndStationCount() const {
    return GetCountOfUnitType(UnitType::Ship) + GetCountOfUnitType(UnitType::Station);
}

int Faction::GetValidShipCount() const {
    return countValidUnits([](const Unit& unit) { return unit.GetUnitType() == UnitType::Ship; });
}

int Faction::GetValidStationPurposeCount(StationPurpose purpose) const {
    return countValidUnits([purpose](const Unit& unit) {
        const Ref<UnitClass> unitClass = unit.GetUnitClass();
        return unit.GetUnitType() == UnitType::Station && unitClass && unitClass->stationPurpose == purpose;
    });
}

// A station without a class counts as non-defensive here, whereas GetValidStationPurposeCount
// leaves it out of every purpose.
int Faction::GetValidNonDefensiveStationCount() const {
    return countValidUnits([](const Unit& unit) {
        const Ref<UnitClass> unitClass = unit.GetUnitClass();
        return unit.GetUnitType() == UnitType::Station &&
               (!unitClass || unitClass->stationPurpose != StationPurpose::Defence);
    });
}

int Faction::GetValidShipAndStationCount() const {
    return countValidUnits([](const Unit& unit) { return isShipOrStation(unit.GetUnitType()); });
}

// Walks the full unit list and lets the caller's test read each unit's present type, so a unit
// whose type has changed counts under the new one. Invalid and destroyed units are skipped, so the
// result can be lower than GetCountOfUnitType.
int Faction::countValidUnits(const std::function<bool(const Unit&)>& matches) const {
    int count = 0;
    for (const Ref<Unit>& unit : units)
        if (unit && unit->IsValidAndNotDestroyed() && matches(*unit))
            ++count;
    return count;
}

void Faction::PowerUpStations() {
    const std::vector<Ref<Unit>>* stations = GetUnitsByType(UnitType::Station);
    if (!stations)
        return;
    // A copy, so that the loop holds even if powering a station changes the faction's lists.
    for (const Ref<Unit>& station : std::vector<Ref<Unit>>(*stations))
        if (station && station->GetComponents())
            station->GetComponents()->SetComponentsPowered(true);
}

// Returns the first match in the order of the physics query, which need not be the nearest pilot.
// Docked and cloaked ships are passed over.
Ref<Person> Faction::GetPilotNearbyToPosition(const Vec3& position, float radius) const {
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller)
        return nullptr;
    std::span<Ref<Collider>> buffer(EngineWQD::ColliderCache);
    // Capped at the buffer's size, so the loop stays inside it whatever count the query reports.
    // The buffer is shared across the engine, so its contents are good only until the next query
    // that fills it.
    const int found = std::min(Physics::OverlapSphere(position, radius, controller->ShipsMask, buffer),
                               static_cast<int>(buffer.size()));
    for (int i = 0; i < found; ++i) {
        const Ref<Collider>& collider = buffer[static_cast<std::size_t>(i)];
        // The collider may sit on a part below the ship, so the unit is looked up through the
        // parents. A ship with several colliders can turn up more than once, which does not change
        // the result.
        const Ref<Unit> ship = collider ? collider->GetComponentInParent<Unit>() : nullptr;
        if (!ship || ship->GetFaction() != this || ship->IsDocked() || ship->IsCloaked())
            continue;
        const Ref<UnitComponentHolder> holder = ship->GetComponents();
        if (holder && holder->GetPilot())
            return holder->GetPilot();
    }
    return nullptr;
}

// ---- Money and worth ----

void Faction::SetCredits(std::int64_t value) {
    // The log switch governs only the warning; the value is raised to 0 either way.
    if (value < 0) {
        if (LogWrapper::LogMsgs())
            Log::Warning("Trying to set credits of faction {0} ({1}) below zero", UniqueId, GetObjectName());
        value = 0;
    }
    credits = value;
}

// Adds the value of stations, ships and cargo units to the credits; other unit types add nothing.
// With 10000 credits and two ships worth 3000 and 4500 the result is 17500.
std::int64_t Faction::CalculateNetWorth() const {
    std::int64_t worth = credits;
    for (const UnitType type : {UnitType::Station, UnitType::Ship, UnitType::Cargo}) {
        const std::vector<Ref<Unit>>* typed = GetUnitsByType(type);
        if (!typed)
            continue;
        for (const Ref<Unit>& unit : *typed)
            if (unit)
                worth += unit->CalculateCurrentMoneyValue(true, true);
    }
    return worth;
}

// A figure calculated at second 100 is returned unchanged up to and including second 130, and
// calculated afresh after that.
std::int64_t Faction::GetCachedNetWorth() {
    if (!IsNetWorthStale())
        return cachedNetWorth;
    cachedNetWorth = CalculateNetWorth();
    lastCachedNetWorthTime = static_cast<float>(Time::Now());
    return cachedNetWorth;
}

// As the stamp stays old, GetCachedNetWorth may still judge this figure stale and calculate it
// again.
void Faction::CacheNetWorth() {
    cachedNetWorth = CalculateNetWorth();
}

bool Faction::IsNetWorthStale() const {
    return lastCachedNetWorthTime == 0 || Time::Now() - lastCachedNetWorthTime > NetWorthCacheDuration;
}

// Compares the cached figure, not a fresh one, so a peak counts only if the cache was refreshed
// while it lasted.
void Faction::UpdateHighestEverNetWorth() {
    highestEverNetWorth = std::max(highestEverNetWorth, cachedNetWorth);
}

// A cached 0 is taken to mean not yet calculated. Any other figure is used whatever its age, so
// the answer can lag behind the real worth. A worth of 2499999 is minor, 2500000 is not.
bool Faction::IsMinor() {
    if (cachedNetWorth == 0)
        cachedNetWorth = CalculateNetWorth();
    return cachedNetWorth < minorFactionMinNetWorth;
}

// ---- Components beside the faction ----

void Faction::SetBountyBoard(FactionBountyBoard* value) {
    bountyBoard = value;
    if (value)
        value->SetFaction(this);
}

void Faction::FindOrCreateBountyBoard() {
    if (bountyBoard)
        return;
    Ref<FactionBountyBoard> board = GetComponent<FactionBountyBoard>();
    if (!board)
        board = GetGameObject().AddComponent<FactionBountyBoard>();
    SetBountyBoard(board.Get());
}

Ref<FactionDiscovery> Faction::GetDiscovery() {
    FindOrCreateDiscoveryIfNull();
    return factionDiscovery;
}

void Faction::SetDiscovery(FactionDiscovery* value) {
    factionDiscovery = value;
}

// The link back to this faction is made only when the component is found or added here; one handed
// in through SetDiscovery is used as it comes.
void Faction::FindOrCreateDiscoveryIfNull() {
    if (factionDiscovery)
        return;
    factionDiscovery = GetComponent<FactionDiscovery>();
    if (!factionDiscovery)
        factionDiscovery = GetGameObject().AddComponent<FactionDiscovery>();
    factionDiscovery->SetFaction(this);
}

void Faction::SetFactionAI(FactionAIBase* value) {
    if (factionAi == value)
        return;
    factionAi = value;
}

// Callable only once the GameController and its settings exist, as both are dereferenced directly.
FactionSettings& Faction::GetFactionSettings() {
    return *GameController::GetInstance()->gameSettings->factionSettings;
}

// ---- Reports from other subsystems ----

void Faction::HandleUnitAttacked(Unit& unit, Faction* sourceFaction, Unit* sourceUnit) {
    // The AI hears of every attack, even one without a known source or on a unit without a group.
    // The log below concerns only units whose AI pilot belongs to a group.
    if (factionAi)
        factionAi->HandleUnitAttacked(unit, sourceFaction, sourceUnit);
    const Ref<UnitController> controller = unit.GetController();
    const Ref<AIUnitController> pilot = pilots.Of(controller);
    const Ref<AIGroup> group = pilot ? pilot->GetAIGroup() : nullptr;
    if (!group || !engine || !engine->groupRecentAttacksLog)
        return;
    GroupRecentAttacksLog& log = *engine->groupRecentAttacksLog;
    log.LogAttack(*group, sourceUnit);
    // Without an attacking unit only the attacked group's own entry is made; the nearby groups are
    // not told.
    if (!sourceUnit)
        return;
    // Groups nearby hear of the attack too.
    const Vec3 position = group->GetTransform().GetPosition();
    for (const Ref<AIGroup>& other : groups) {
        // Positions alone would not do, as a group in another sector can have similar coordinates.
        // Within the sector the limit is exclusive: a group 1499 units away is told, one at 1500
        // is not.
        if (!other || other == group || other->GetSector() != group->GetSector())
            continue;
        if ((other->GetTransform().GetPosition() - position).Length() < NearbyGroupAttackLogDistance)
            log.LogAttack(*other, sourceUnit);
    }
}

void Faction::HandleKilledUnit(Unit& killedUnit, Unit* destroyer, Faction* sourceFaction) {
    (void)destroyer;
    (void)sourceFaction;
    if (Stats)
        Stats->RecordKilledUnit(killedUnit);
}

void Faction::OnGroupObjectiveTimeout(AIGroup& group, AIActiveObjective& objective) {
    if (factionAi)
        factionAi->OnGroupObjectiveTimeout(group, objective);
}

// A missing requestor and an ownerless one both become a null faction, which the other overload
// refuses.
bool Faction::RequestDock(Unit& dockTarget, Unit* requestor) {
    const Ref<Faction> requestorFaction = requestor ? requestor->GetFaction() : nullptr;
    return RequestDock(dockTarget, requestorFaction.Get());
}

bool Faction::RequestDock(Unit& dockTarget, Faction* requestorFaction) {
    // An ownerless ship asks for nobody: refused, with or without an AI.
    if (!requestorFaction)
        return false;
    // The AI's answer is final, even for the faction's own ships; the two rules below apply only
    // without an AI.
    if (factionAi)
        return factionAi->RequestDock(dockTarget, requestorFaction);
    if (requestorFaction == this)
        return true;
    return RequestDockByAttitude(*requestorFaction);
}

// Hostility refuses whatever the opinion is. Otherwise a faction without an attitude may dock, and
// the limit is inclusive: an opinion of -0.4 is accepted, -0.41 is not.
bool Faction::RequestDockByAttitude(const Faction& faction) const {
    if (IsHostileTo(&faction))
        return false;
    const Ref<FactionAttitude> attitude = GetAttitude(faction);
    return !attitude || attitude->GetOpinion() >= MinOpinionForOtherFactionToDock;
}

} // namespace gatewake
