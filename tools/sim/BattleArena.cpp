#include "BattleArena.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawn.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/ai/objectives/AIActiveAttackGroupObjective.h"
#include "game/ai/objectives/definitions/combat/AttackGroupObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/content/Resources.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace gatewake {

namespace {

constexpr std::string_view WorldSceneName = "BattleWorld";
constexpr std::string_view HeadlessInterfaceScene = "name: ui_controller\n"
                                                    "HeadlessUIController: {}\n"
                                                    "HeadlessScenarioLoader: {}\n"
                                                    "HeadlessScreenScaler: {}\n"
                                                    "HeadlessDockUI: {}\n";
constexpr std::string_view GroupTemplatePath = "Prefabs/WorldData/AIGroups/Group";
constexpr std::string_view PilotTemplatePath = "Prefabs/WorldData/People/Military";
/// Navies in the order the battle world lists them.
constexpr int NavyIds[BattleArena::MaxTeams] = {11, 12, 13, 14};
/// The largest group the AI flies (4.101).
constexpr std::size_t MaxGroupSize = 6;
/// From the centre to each team's front row: adjacent corners are 990 apart and opposite ones 1400, all within
/// the AI's scan range of 1500, so every team sees an enemy from the start.
constexpr double TeamDistance = 700;
/// Between a team's rows of groups, outward from the centre.
constexpr double RowSpacing = 60;
constexpr double FrameSeconds = 1.0 / 60;
constexpr int MaxStartFrames = 600;

bool isAlive(const Ref<Unit>& unit) {
    return unit && !unit->IsDestroyed();
}

double flatDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// The place of a row of a team: teams face each other across the centre, on the points of a compass.
Vec3 rowPosition(int teamIndex, int teamCount, int row, std::size_t shipsInRow) {
    const double angle = 2 * std::numbers::pi * teamIndex / teamCount;
    const double distance = TeamDistance + RowSpacing * row;
    const Vec3 direction{std::cos(angle), 0, std::sin(angle)};
    // The row runs along +x from the group's place, so it starts half its length to the left to be centred.
    const double halfRow = AIGroupSpawn::ShipSpacing * static_cast<double>(shipsInRow - 1) / 2;
    return direction * distance - Vec3{halfRow, 0, 0};
}

bool hasLiveAttackOrder(const AIGroup& group) {
    const Ref<AIActiveObjective> active = group.GetActiveObjective();
    if (!active || !active->IsValid())
        return false;
    const Ref<AIActiveAttackGroupObjective> attack = active.As<AIActiveAttackGroupObjective>();
    return attack && attack->GetTarget() && !attack->GetTarget()->GetControllers().empty();
}

} // namespace

BattleTeam::BattleTeam() = default;
BattleTeam::BattleTeam(BattleTeam&&) noexcept = default;
BattleTeam::~BattleTeam() = default;
BattleArena::BattleArena() = default;
BattleArena::~BattleArena() = default;

bool BattleTeam::HasShipsLeft() const {
    return std::ranges::any_of(ships, isAlive);
}

void BattleArena::Open() {
    // The world waits for a HUD, which the interface does not have yet: the headless stand-ins take its place.
    Resources::MountText("Scenes/ui_controller.yaml", std::string(HeadlessInterfaceScene));
    const std::shared_ptr<const SceneLoad> load = Scenes::Load(std::string(WorldSceneName));
    for (int frame = 0; frame < MaxStartFrames; ++frame) {
        FrameLoop::RunFrame(FrameSeconds);
        const Ref<WorldBase> world = Scenes::FindComponent<WorldBase>();
        if (world && world->HasFailedToStart())
            throw std::runtime_error("the battle world failed to start");
        if (world && world->HasInitialised()) {
            engine = EngineWQD::GetInstance();
            sector = engine->GetActiveSector();
            if (!sector)
                throw std::runtime_error("the battle world has no active sector");
            for (const int id : NavyIds)
                navies.push_back(engine->GetFactionByid(id));
            return;
        }
    }
    throw std::runtime_error("the battle world did not start within 10 seconds of game time");
}

void BattleArena::DeclareWars(int teamCount) {
    for (int a = 0; a < teamCount; ++a)
        for (int b = a + 1; b < teamCount; ++b)
            if (navies[a] && navies[b])
                navies[a]->SetAsHostileToTwoWay(*navies[b], 0, true);
}

void BattleArena::Spawn(const std::vector<BattleTeamLineup>& lineups) {
    const int teamCount = static_cast<int>(lineups.size());
    for (int teamIndex = 0; teamIndex < teamCount; ++teamIndex) {
        BattleTeam& team = teams.emplace_back();
        team.faction = navies[static_cast<std::size_t>(teamIndex)];
        if (!team.faction)
            throw std::runtime_error("the battle world lacks a navy for team " + std::to_string(teamIndex + 1));
        const std::vector<Ref<UnitClass>>& ships = lineups[static_cast<std::size_t>(teamIndex)].ships;
        for (std::size_t first = 0, row = 0; first < ships.size(); first += MaxGroupSize, ++row) {
            const std::size_t end = std::min(ships.size(), first + MaxGroupSize);
            spawnGroup(
                team,
                {ships.begin() + static_cast<std::ptrdiff_t>(first), ships.begin() + static_cast<std::ptrdiff_t>(end)},
                static_cast<int>(row), teamIndex, teamCount);
        }
    }
}

void BattleArena::spawnGroup(BattleTeam& team, std::vector<Ref<UnitClass>> ships, int row, int teamIndex,
                             int teamCount) {
    AIGroupSpawnParams params;
    params.faction = team.faction;
    params.GroupPrefab = Resources::Load<AIGroup>(GroupTemplatePath);
    params.TargetScene = sector;
    params.TargetPosition = rowPosition(teamIndex, teamCount, row, ships.size());
    const Ref<Person> pilot = Resources::Load<Person>(PilotTemplatePath);
    for (const Ref<UnitClass>& unitClass : ships)
        params.Ships.push_back({.PilotPrefab = pilot, .unitClass = unitClass});
    const Ref<AIGroup> group = AIGroupSpawn::SpawnGroupFromParams(params);
    if (!group)
        throw std::runtime_error("a group of team " + std::to_string(teamIndex + 1) + " did not spawn");
    // A navy at war attacks whatever it meets, not only what scores above the usual threshold.
    group->SetAggression(1);
    team.groups.push_back(group);
    for (const Ref<UnitComponentHolder>& holder : group->GetControlledUnitComponents())
        if (holder && holder->GetUnit())
            team.ships.push_back(holder->GetUnit());
}

void BattleArena::GiveOrders() {
    for (const BattleTeam& team : teams)
        for (const Ref<AIGroup>& group : team.groups) {
            if (!group || group->GetControllers().empty() || hasLiveAttackOrder(*group))
                continue;
            const Ref<AIGroup> target = findNearestEnemyGroup(team, *group);
            if (!target)
                continue;
            const Ref<AttackGroupObjective> order = VarnObjectHelper::NewGameObject<AttackGroupObjective>();
            order->Target = target;
            order->AllowTimeout = false;
            order->SetCompletionMode(ObjectiveCompleteMode::Destroy);
            OrdersHelper::SetAiGroupObjective(*group, *order);
        }
}

Ref<AIGroup> BattleArena::findNearestEnemyGroup(const BattleTeam& team, const AIGroup& group) const {
    const Vec3 from = group.GetTransform().GetPosition();
    Ref<AIGroup> nearest;
    double nearestDistance = 0;
    for (const BattleTeam& other : teams) {
        if (&other == &team)
            continue;
        for (const Ref<AIGroup>& candidate : other.groups) {
            if (!candidate || candidate->GetControllers().empty())
                continue;
            const double distance = flatDistance(from, candidate->GetTransform().GetPosition());
            if (!nearest || distance < nearestDistance) {
                nearest = candidate;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

EngineWQD& BattleArena::GetEngine() const {
    return *engine;
}

int BattleArena::CountTeamsLeft() const {
    return static_cast<int>(std::ranges::count_if(teams, &BattleTeam::HasShipsLeft));
}

std::string BattleArena::GetWinner() const {
    if (CountTeamsLeft() != 1)
        return {};
    for (const BattleTeam& team : teams)
        if (team.HasShipsLeft())
            return team.faction ? team.faction->ShortName : std::string();
    return {};
}

} // namespace gatewake
