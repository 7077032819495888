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
#include "platform/core/Random.h"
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

/// The outward direction of a team: teams stand on the points of a compass round the centre.
Vec3 teamDirection(int teamIndex, int teamCount) {
    const double angle = 2 * std::numbers::pi * teamIndex / teamCount;
    return {std::cos(angle), 0, std::sin(angle)};
}

/// Each team's rows stand across its line to the centre, facing it, so that every team's lay-out is the first's
/// turned about the centre and no side starts better placed or with other ships in front.
void placeRow(const std::vector<Ref<Unit>>& ships, int teamIndex, int teamCount, int row) {
    const Vec3 outward = teamDirection(teamIndex, teamCount);
    const Vec3 across{-outward.z, 0, outward.x};
    const Vec3 centre = outward * (TeamDistance + RowSpacing * row);
    const Quat facing = Quat::LookRotation(-outward);
    const double middle = static_cast<double>(ships.size() - 1) / 2;
    for (std::size_t i = 0; i < ships.size(); ++i) {
        Transform& transform = ships[i]->GetTransform();
        transform.SetPosition(centre + across * (AIGroupSpawn::ShipSpacing * (static_cast<double>(i) - middle)));
        transform.SetRotation(facing);
    }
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
    // The world waits for a HUD and its screens, which a run without a window does not load: the headless
    // stand-ins take their place.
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
    teams.resize(lineups.size());
    // The ships spawned first also act first in every frame, which wins close fights: the seed draws which team
    // that is, so that over many seeds no side has the edge.
    const int first = Random::Shared().Range(0, teamCount);
    for (int step = 0; step < teamCount; ++step) {
        const int teamIndex = (first + step) % teamCount;
        BattleTeam& team = teams[static_cast<std::size_t>(teamIndex)];
        team.faction = navies[static_cast<std::size_t>(teamIndex)];
        if (!team.faction)
            throw std::runtime_error("the battle world lacks a navy for team " + std::to_string(teamIndex + 1));
        const std::vector<Ref<UnitClass>>& ships = lineups[static_cast<std::size_t>(teamIndex)].ships;
        for (std::size_t start = 0, row = 0; start < ships.size(); start += MaxGroupSize, ++row) {
            const std::size_t end = std::min(ships.size(), start + MaxGroupSize);
            spawnGroup(
                team,
                {ships.begin() + static_cast<std::ptrdiff_t>(start), ships.begin() + static_cast<std::ptrdiff_t>(end)},
                static_cast<int>(row), teamIndex, teamCount);
        }
    }
}

void BattleArena::spawnGroup(BattleTeam& team, const std::vector<Ref<UnitClass>>& ships, int row, int teamIndex,
                             int teamCount) {
    AIGroupSpawnParams params;
    params.faction = team.faction;
    params.GroupPrefab = Resources::Load<AIGroup>(GroupTemplatePath);
    params.TargetScene = sector;
    params.TargetPosition = teamDirection(teamIndex, teamCount) * (TeamDistance + RowSpacing * row);
    const Ref<Person> pilot = Resources::Load<Person>(PilotTemplatePath);
    for (const Ref<UnitClass>& unitClass : ships)
        params.Ships.push_back({.PilotPrefab = pilot, .unitClass = unitClass});
    const Ref<AIGroup> group = AIGroupSpawn::SpawnGroupFromParams(params);
    if (!group)
        throw std::runtime_error("a group of team " + std::to_string(teamIndex + 1) + " did not spawn");
    // A navy at war attacks whatever it meets, not only what scores above the usual threshold.
    group->SetAggression(1);
    team.groups.push_back(group);
    std::vector<Ref<Unit>> spawned;
    for (const Ref<UnitComponentHolder>& holder : group->GetControlledUnitComponents())
        if (holder && holder->GetUnit())
            spawned.push_back(holder->GetUnit());
    placeRow(spawned, teamIndex, teamCount, row);
    team.ships.insert(team.ships.end(), spawned.begin(), spawned.end());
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
