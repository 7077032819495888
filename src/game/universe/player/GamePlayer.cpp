/*
 * Keeps the player's progress and passes the rest on: credits live in the faction, waypoints in
 * the engine's waypoint controller, name and place in the person. Bind must run first, since it
 * finds the engine and the person that nearly all other methods use without a check. Experience is
 * a running total compared with a threshold per level, and visited units are remembered by id.
 * Several changes also report themselves through a quick message on the interface.
 */
#include "game/universe/player/GamePlayer.h"

#include "game/economy/missions/Mission.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(GamePlayer);

int GamePlayer::msgIdCounter = GamePlayer::FirstMessageId;
// The counter is static and outlives any single player, so it is put back to its first value
// through this registration.
const StaticReset GamePlayer::staticReset{[] { msgIdCounter = FirstMessageId; }};

namespace {

void showQuickMessage(const std::string& message) {
    UIController::GetInstance()->GetQuickMsg()->AddMessage(message);
}

} // namespace

// ---- Identity and shortcuts ----

void GamePlayer::Start() {
    Bind();
}

// A given owner wins over the running engine. With neither, the engine from an earlier call is
// kept, while the person is looked up anew each time.
void GamePlayer::Bind(EngineWQD* owner) {
    // An engine that has not started is no running instance, but it still owns the player it was given.
    if (owner)
        engine = owner;
    else if (const Ref<EngineWQD> running = EngineWQD::GetInstance())
        engine = running;
    person = GetComponent<Person>();
}

Ref<Faction> GamePlayer::GetFaction() const {
    return person->GetFaction();
}

Ref<Sector> GamePlayer::GetSector() const {
    return person->GetSector();
}

Ref<PlayerWaypointController> GamePlayer::GetWaypointController() const {
    return engine->WaypointController;
}

std::int64_t GamePlayer::GetCredits() const {
    const Ref<Faction> faction = GetFaction();
    return faction ? faction->GetCredits() : 0;
}

// Reading credits without a faction gives 0, but writing throws, because the amount would have
// nowhere to go.
void GamePlayer::SetCredits(std::int64_t value) {
    const Ref<Faction> faction = GetFaction();
    if (!faction)
        throw std::invalid_argument("Player does not have faction. Cannot assign credits");
    faction->SetCredits(value);
}

// ---- Experience ----

void GamePlayer::SetXP(int value) {
    xp = std::max(0, value);
}

// The result is rounded down to a multiple of LevelUpXpStep: if the step were 100, a raw value of
// 1234 would give 1200.
int GamePlayer::CalculateLevelUpXP(int level) {
    // In single precision, as the thresholds were always computed.
    const float scaled = std::pow(static_cast<float>(level) * LevelUpXpFactor, LevelUpXpExponent);
    return static_cast<int>(std::trunc(scaled / static_cast<float>(LevelUpXpStep))) * LevelUpXpStep;
}

int GamePlayer::CalculateLevelUpXP() const {
    return CalculateLevelUpXP(xpLevel);
}

// Zero or negative once the XP has reached the threshold.
int GamePlayer::CalculateRemainingLevelUpXP(int curLevel, int curXp) {
    return CalculateLevelUpXP(curLevel) - curXp;
}

int GamePlayer::CalculateRemainingLevelUpXP() const {
    return CalculateRemainingLevelUpXP(xpLevel, xp);
}

bool GamePlayer::CanLevelUp() const {
    return xpLevel < MaxXpLevel;
}

void GamePlayer::LevelUp() {
    ++xpLevel;
}

// XP is not used up by a level, so the loop compares the same total with rising thresholds. If
// levels 1 to 3 needed 1000, 2000 and 3000, going from 900 to 2400 at level 1 would end at level 3
// with a single message. A negative amount lowers the XP to no less than 0 and takes no level
// away.
void GamePlayer::AddXp(int amount) {
    if (amount == 0)
        return;
    SetXP(xp + amount);
    showQuickMessage(Format("Added {0} XP", amount));
    // At the top level XP still adds up, but no further threshold is looked at.
    if (!CanLevelUp())
        return;
    bool gainedLevel = false;
    while (xp >= CalculateLevelUpXP()) {
        LevelUp();
        gainedLevel = true;
        if (!CanLevelUp())
            break;
    }
    if (gainedLevel)
        showQuickMessage(Format("You have reached level {0}", xpLevel));
}

// ---- Visited units ----

bool GamePlayer::RegisterUnitVisited(const Unit* unit) {
    return unit && visitedUnits.Add(unit->UniqueId);
}

bool GamePlayer::IsUnitVisited(const Unit& unit) const {
    return visitedUnits.Contains(unit.UniqueId);
}

void GamePlayer::VisitAllUnits() {
    for (const Ref<Unit>& unit : engine->GetUnits())
        if (unit)
            visitedUnits.Add(unit->UniqueId);
}

// Drops ids that the engine no longer resolves. Until then they stay in the set, and
// GetVisitedUnits passes over them.
void GamePlayer::TrimInvalidVisitedUnits() {
    visitedUnits.RemoveIf([this](int id) { return !engine->GetUnitByid(id); });
}

std::vector<Ref<Unit>> GamePlayer::GetVisitedUnits() const {
    std::vector<Ref<Unit>> units;
    for (const int id : visitedUnits)
        if (const Ref<Unit> unit = engine->GetUnitByid(id))
            units.push_back(unit);
    return units;
}

// ---- Custom waypoint ----

void GamePlayer::SetCustomWaypoint(const PlayerWaypoint& target, bool autoRemove, bool showMsg) {
    if (target.TargetUnit && !target.TargetUnit->GetSector())
        Log::Error("Setting waypoint to unit that has no scene");
    PlayerWaypointPath& path = *GetWaypointController()->CustomPath;
    path.SetWaypoint(target);
    // The flag belongs to the path and not to the waypoint, so each new waypoint overwrites the
    // choice made for the last.
    path.AutoRemoveWaypoint = autoRemove;
    if (showMsg)
        showQuickMessage(Format("Waypoint set to {0}", GetWaypointString(target)));
}

void GamePlayer::SetCustomWaypoint(Unit& target, bool autoRemove, bool showMsg) {
    SetCustomWaypoint(PlayerWaypoint::FromUnit(target), autoRemove, showMsg);
}

void GamePlayer::SetCustomWaypoint(Sector& sector, const Vec3& position, bool autoRemove) {
    SetCustomWaypoint(PlayerWaypoint::FromScenePosition(sector, position), autoRemove, true);
}

void GamePlayer::ClearCustomWaypoint() {
    GetWaypointController()->CustomPath->SetWaypoint(std::nullopt);
}

bool GamePlayer::HasCustomWaypoint() const {
    return GetWaypointController()->CustomPath->HasWaypoint();
}

// Null both without a waypoint and for one that marks a bare position, so HasCustomWaypoint can be
// true while HasCustomUnitWaypoint is false.
Ref<Unit> GamePlayer::GetCustomUnitWaypoint() const {
    const std::optional<PlayerWaypoint>& waypoint = GetWaypointController()->CustomPath->GetWaypoint();
    return waypoint ? waypoint->TargetUnit : Ref<Unit>();
}

bool GamePlayer::HasCustomUnitWaypoint() const {
    return static_cast<bool>(GetCustomUnitWaypoint());
}

// A unit named "Relay" in sector "Korun" reads "Relay in Korun"; a waypoint without a unit reads
// as the sector name alone.
std::string GamePlayer::GetWaypointString(const PlayerWaypoint& target) const {
    const Ref<Sector> sector = target.GetTargetSector();
    if (!target.TargetUnit)
        return sector ? sector->Name : "Unknown";
    std::string text = UnitExtensions::GetFriendlyName(*target.TargetUnit, false);
    if (text.empty())
        text = "Unknown";
    if (sector)
        text += " in " + sector->Name;
    return text;
}

// ---- Active mission ----

void GamePlayer::SetActiveMission(Mission* value) {
    if (activeMission == value)
        return;
    // Stored before the controller is looked up, so the choice holds even when there is no
    // controller yet.
    activeMission = value;
    const Ref<PlayerWaypointController> controller = engine ? engine->WaypointController : nullptr;
    if (!controller)
        return;
    // The controller rebuilds them from the new mission.
    for (const Ref<PlayerWaypointPath>& path : controller->GetMissionPaths())
        if (path)
            path->SetWaypoint(std::nullopt);
}

} // namespace gatewake
