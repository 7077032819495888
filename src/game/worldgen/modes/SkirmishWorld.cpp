/*
 * Sets up and runs a skirmish. OnAwake puts a sector into the scene; OnNewGame then turns the load
 * data into scenarioData and builds the teams, the diplomacy and the ammunition table, in that
 * order. The order matters: diplomacy reads the factions that team creation recorded, and the
 * ammunition table reads the ship the player was seated in. Groups made before play wait on hold
 * until the state goes from Intro to Playing. From then on the world keeps the player in combat,
 * and destroyed ships and stations may drop loot picked from the ammunition table.
 */
#include "game/worldgen/modes/SkirmishWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/SkirmishScenarioData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/seeding/ModdedUnitSeeder.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <iterator>
#include <limits>
#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(SkirmishWorld);

void SkirmishWorld::Describe(Fields& fields) {
    WorldBase::Describe(fields);
    fields("AIFactionPrefab", AIFactionPrefab);
    fields("AIPilotPrefab", AIPilotPrefab);
    fields("DefaultLoadData", DefaultLoadData);
    fields("GroupPrefab", GroupPrefab);
    fields("MaxShipLootCount", MaxShipLootCount);
    fields("MaxShipLootInstances", MaxShipLootInstances);
    fields("MinShipLootCount", MinShipLootCount);
    // OnUnitDestroyed draws from the minimum up to the maximum plus one, so a minimum above its
    // maximum would leave that draw an empty or reversed range.
    fields.Ordered("MinShipLootCount", "MaxShipLootCount");
    fields("MinShipLootInstances", MinShipLootInstances);
    fields.Ordered("MinShipLootInstances", "MaxShipLootInstances");
    fields("TeamDistanceFromOrigin", TeamDistanceFromOrigin);
    fields("UnitSpacing", UnitSpacing);
}

// ---- Start ----

std::shared_ptr<ScenarioLoadData> SkirmishWorld::CreateDefaultLoadData() {
    // Copied, so that writes to the load data's own fields leave the configured default as it is.
    if (DefaultLoadData)
        return std::make_shared<SkirmishScenarioData>(*DefaultLoadData);
    return std::make_shared<SkirmishScenarioData>();
}

// The result is always an object, so callers use it unchecked. Skirmish data comes back as the
// caller's own object, shared and not copied, while the fallback is a fresh one. A null pointer
// fails the cast too and gets the default line-up.
std::shared_ptr<SkirmishScenarioData> SkirmishWorld::battleData(const std::shared_ptr<ScenarioLoadData>& data) const {
    if (auto battle = std::dynamic_pointer_cast<SkirmishScenarioData>(data))
        return battle;
    // Load data of another kind names no line-up: the world fights its own, for the scenario it was given.
    auto fallback = DefaultLoadData ? std::make_shared<SkirmishScenarioData>(*DefaultLoadData)
                                    : std::make_shared<SkirmishScenarioData>();
    // Both values are needed later: OnAwake tests the save path to decide whether to place a
    // sector, and the scenario supplies the sector when the line-up names none.
    if (data) {
        fallback->scenarioInfo = data->scenarioInfo;
        fallback->FullSaveGamePath = data->FullSaveGamePath;
    }
    return fallback;
}

void SkirmishWorld::OnAwake() {
    const std::shared_ptr<SkirmishScenarioData> data = battleData(LoadData);
    // A saved battle brings its sector with it.
    if (data->FullSaveGamePath.empty())
        placeScenarioSector(*data);
}

void SkirmishWorld::placeScenarioSector(const SkirmishScenarioData& data) {
    // A battle names its own sector; the set-up screens hand over the one the player chose.
    Ref<Sector> sectorTemplate = data.sector;
    if (!sectorTemplate && data.scenarioInfo)
        sectorTemplate = data.scenarioInfo->InitialScene;
    // With no template, or no root to hold the copy, nothing is placed. OnNewGame then relies on
    // the engine listing a sector from elsewhere.
    if (!sectorTemplate || !NewGameRoot)
        return;
    // Inactive sectors count too, so a scene whose own sector is switched off still gets no second
    // one.
    if (NewGameRoot->GetComponentInChildren<Sector>(Inactive::Include))
        return;
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(&sectorTemplate->GetGameObject()), NewGameRoot);
    // Switched on explicitly, so the copy is active whatever the state of its template.
    copy->SetActive(true);
    InitialScene = copy->GetComponent<Sector>();
}

void SkirmishWorld::OnNewGame() {
    // Set before anything is spawned: CreateTeamsAndShips reads the line-up through this pointer
    // without a check, and spawnUnit looks up the random-components choice in it.
    scenarioData = battleData(GetLastLoadedData());
    WorldBase::OnNewGame();
    const Ref<EngineWQD> engine = GetEngine();
    // The steps below take the first sector of this list when InitialScene is unset, and
    // CreateShips uses InitialScene unchecked, so an empty list has to stop the start here.
    if (engine->GetSectors().empty())
        throw std::runtime_error("Cannot initialise skirmish. No sectors have been created");
    if (!InitialScene) {
        // The base start has already made the initial sector active; without one it made none.
        InitialScene = engine->GetSectors().front();
        engine->SetActiveSector(InitialScene);
    }
    CreateTeamsAndShips();
    SetupDiplomacy();
    PopulatePlayerCompatibleCargoClasses();
}

// ---- Teams and ships ----

std::vector<Ref<UnitClass>> SkirmishWorld::presentShips(const SkirmishTeamParams& team) {
    // Order is kept, so the first entry that is not empty becomes the team's first ship. A list of
    // none, A, none, B gives A, B, and the line-up closes over the gaps.
    std::vector<Ref<UnitClass>> ships;
    for (const Ref<UnitClass>& unitClass : team.Ships)
        if (unitClass)
            ships.push_back(unitClass);
    return ships;
}

// Works in two passes, because each team's angle depends on how many teams have ships. With a
// maximum of 4 and slots holding ships, nothing, ships, teamCount is 2: slot 0 gets teamIndex 0,
// slot 2 gets teamIndex 1, and they stand opposite each other. Team 1 to Team 4 all exist as
// factions, but only Team 1 and Team 3 get a group.
void SkirmishWorld::CreateTeamsAndShips() {
    const std::vector<SkirmishTeamParams>& teams = scenarioData->Teams;
    const int maxTeams = GameController::GetInstance()->MaxSkirmishTeams;
    // Teams beyond the most that may fight take no part, so they take no position either.
    const int consideredTeams = std::min(maxTeams, static_cast<int>(teams.size()));
    int teamCount = 0;
    for (int i = 0; i < consideredTeams; ++i)
        if (!presentShips(teams[i]).empty())
            ++teamCount;
    // Without a ship there is no player to fly it and no battle to fight.
    if (teamCount == 0)
        throw std::runtime_error("Cannot initialise skirmish. No team has any ships");

    // Reset together: the diplomacy steps and OnStateChanged walk these lists and must meet only
    // the factions and groups of the present set-up.
    activeAIFactions.clear();
    teamGroups.clear();
    playerTeamFaction = nullptr;
    int teamIndex = 0;
    // Runs over all slots, not just those with ships, so the faction at index i is the one named
    // Team i + 1.
    for (int i = 0; i < maxTeams; ++i) {
        const Ref<Faction> faction = Instantiate(AIFactionPrefab, FactionsRoot ? FactionsRoot : NewGameRoot);
        const std::string name = Format("Team {0}", i + 1);
        faction->Name = name;
        faction->ShortName = name;
        faction->GetGameObject().SetName(name);
        faction->Init();
        if (i < consideredTeams) {
            const std::vector<Ref<UnitClass>> ships = presentShips(teams[i]);
            if (!ships.empty()) {
                // teamIndex counts only teams with ships, so the player's team is the first slot
                // that has any, which need not be Team 1.
                if (teamIndex == 0)
                    playerTeamFaction = faction;
                CreateShips(teamIndex, teamCount, *faction, ships);
                ++teamIndex;
            }
        }
        activeAIFactions.push_back(faction);
    }
}

// Faction, interception distances and hold are on the group before any ship spawns, because the
// pilots take their faction from the group and should join one that is already held. When play has
// begun by now the group starts released, since no later change from Intro would lift the hold.
void SkirmishWorld::CreateShips(int teamIndex, int teamCount, Faction& faction,
                                const std::vector<Ref<UnitClass>>& ships) {
    const Ref<AIGroup> group = Instantiate(GroupPrefab, Ref<GameObject>(&InitialScene->GetGameObject()));
    group->Init();
    group->SetFaction(&faction);
    // A battle has no far side: every team goes after whatever it sees.
    if (group->Settings) {
        group->Settings->TargetInterceptionLowerDistance = std::numeric_limits<float>::max();
        group->Settings->TargetInterceptionUpperDistance = std::numeric_limits<float>::max();
    }
    // While the title card plays the team holds its fire, and its faction gives it no orders that would lift the hold:
    // the player meets the fight as it begins, not half fought.
    holdTeamUntilPlay(*group, GetObjectiveState() != ScenarioState::Playing);
    teamGroups.push_back(group);
    SpawnShips(teamIndex, teamCount, *group, ships);
}

void SkirmishWorld::SpawnShips(int teamIndex, int teamCount, AIGroup& group, const std::vector<Ref<UnitClass>>& ships) {
    const float spacing = UnitSpacing;
    const int count = static_cast<int>(ships.size());
    // Spreads the teams evenly on a circle round the origin. With two teams and a distance of 1000
    // the centres lie at z 1000 and z -1000; with four teams the step is 90 degrees. The
    // floating-point 360.0 keeps the division from being cut to whole numbers.
    const Quat teamRotation = Quat::Euler(0, 360.0 * teamIndex / teamCount, 0);
    // Half a turn on from the team's own direction, so the ships look back at the origin and their
    // line runs across that view.
    const Quat facing = teamRotation * Quat::Euler(0, 180, 0);
    const Vec3 centre = teamRotation * Vec3{0, 0, TeamDistanceFromOrigin};
    for (int j = 0; j < count; ++j) {
        const Ref<Unit> ship = spawnUnit(*ships[j]);
        // The place of a ship that could not be made stays empty, as j and count still include it.
        if (!ship)
            continue;
        ship->SetSector(InitialScene.Get());
        // Centres the line on the team's position. With a spacing of 100, three ships stand at
        // -100, 0 and 100, two at -50 and 50, and a single one at 0.
        const double across = j * spacing - spacing * (count - 1) * 0.5;
        ship->GetTransform().SetLocalPosition(centre + facing * Vec3{across, 0, 0});
        ship->GetTransform().SetLocalRotation(facing);
        // The player is created only now, when there is a ship to sit in. That ship takes the
        // person's faction and not the team's, which is why SetWingmenAllied has to bind the two
        // factions together.
        if (teamIndex == 0 && j == 0) {
            CreatePlayer();
            const Ref<GamePlayer> player = GetEngine()->GetLocalPlayer();
            const Ref<Person> person = player ? player->GetPerson() : nullptr;
            if (person) {
                ship->SetFaction(person->GetFaction().Get());
                if (const Ref<UnitComponentHolder> holder = ship->GetComponents())
                    holder->SetPilot(person.Get());
            }
            // Skips CreateAIPilot, so the player's ship gets no AI controller and is not added to
            // the team's group here.
            continue;
        }
        ship->SetFaction(group.GetFaction().Get());
        CreateAIPilot(*ship, group);
    }
}

// Returns null when the class has no template, so the caller has to check.
Ref<Unit> SkirmishWorld::spawnUnit(UnitClass& unitClass) {
    if (!unitClass.UnitPrefab) {
        Log::Warning("{0}: Skirmish ship class has no template", unitClass.ToString());
        return nullptr;
    }
    const bool random = scenarioData && scenarioData->RandomShipComponents;
    // The flag is off for a random battle, where the seeder calls further down fit out the ship
    // instead.
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponents(*unitClass.UnitPrefab, !random, false);
    if (!random || !unit)
        return unit;
    const Ref<ModdedUnitSettings> settings = GetEngine()->GetGameSettings().moddedUnitSettings;
    // Without seeding settings a random battle's ship goes out just as it was spawned.
    if (!settings)
        return unit;
    ModdedUnitSeeder::ModUnit(*unit, *settings);
    ModdedUnitSeeder::AddUnitEquipment(*unit, *settings, 1);
    return unit;
}

void SkirmishWorld::CreatePlayer() {
    const Ref<GamePlayer> player = RespawnPlayer();
    if (!player)
        return;
    // Registered at once, because SpawnShips asks the engine for the local player straight after
    // this call, and so does the ammunition table later.
    GetEngine()->SetLocalPlayer(player);
}

void SkirmishWorld::CreateAIPilot(Unit& ship, AIGroup& group) {
    // Without a pilot prefab the ship keeps its place and faction but stays unmanned and outside
    // the group.
    if (!AIPilotPrefab)
        return;
    const Ref<Person> pilot = Instantiate(AIPilotPrefab);
    pilot->Init();
    pilot->SetFaction(group.GetFaction().Get());
    pilot->DestroyGameObjectOnKill = true;
    pilot->RandomizeGenderAndName();
    if (const Ref<UnitComponentHolder> holder = ship.GetComponents())
        holder->SetPilot(pilot.Get());
    // Uses the controller the prefab carries and adds one only when it has none, so a pilot does
    // not end up with two.
    const Ref<AIUnitController> controller = pilot->GetGameObject().GetOrAddComponent<AIUnitController>();
    controller->Init();
    if (const Ref<AIUnitControllerProfile> profile = controller->GetProfile()) {
        Random& random = Random::Shared();
        profile->AICheatAmmo = false;
        // Scales the draw to the span from 0.4 to 0.95: a draw of 0 gives 0.4 and a draw of 0.5
        // gives 0.675, so pilots of one team differ in skill.
        profile->CombatEfficiency = 0.4f + (0.95f - 0.4f) * random.Value();
        profile->RestrictedWeaponPreference = random.Value();
    }
    // Joined last, when the pilot has its faction, its profile values and, if the ship has a
    // component holder, its seat.
    controller->SetAIGroup(&group);
}

// ---- Diplomacy ----

void SkirmishWorld::SetupDiplomacy() {
    // The steps cover separate pairs: team with team, other teams with the player, the player's
    // team with the player. The second leaves out playerTeamFaction, so the third has no war to
    // undo.
    SetAIFactionsAtWar();
    SetAIFactionsAtWarWithPlayer();
    SetWingmenAllied();
}

// Visits each pair in both orders, so either side declares its own hostility: three factions make
// six calls. Factions of slots without ships take part as well.
void SkirmishWorld::SetAIFactionsAtWar() {
    for (const Ref<Faction>& first : activeAIFactions)
        for (const Ref<Faction>& second : activeAIFactions)
            if (first && second && first != second)
                first->SetAsHostileTo(*second, 0, true, false);
}

// Uses the two-way call because the player's faction is not in activeAIFactions, so no loop here
// would give it a turn to declare its own side.
void SkirmishWorld::SetAIFactionsAtWarWithPlayer() {
    const Ref<Faction> playerFaction = GetEngine()->GetLocalFaction();
    if (!playerFaction)
        return;
    // The player's own team mates are the one team that is not at war with the player.
    for (const Ref<Faction>& faction : activeAIFactions)
        if (faction && faction != playerTeamFaction)
            faction->SetAsHostileToTwoWay(*playerFaction, 0, true);
}

void SkirmishWorld::SetWingmenAllied() {
    const Ref<Faction> playerFaction = GetEngine()->GetLocalFaction();
    if (!playerFaction || !playerTeamFaction)
        return;
    // The wingmen fly under the team's faction and the player under another, so without this the
    // two would have no alliance between them.
    const Ref<FactionAttitude> attitude =
        playerTeamFaction->CreateOrSetAttitude(*playerFaction, FactionAttitude::BestOpinion, Neutrality::Allied);
    if (attitude)
        attitude->PermanentPeace = true;
}

// ---- Ammunition loot ----

void SkirmishWorld::PopulatePlayerCompatibleCargoClasses() {
    // Cleared ahead of the early returns, so a player without a ship, or who is not a pilot,
    // leaves an empty table, which OnUnitDestroyed takes as no loot. The table reflects the
    // turrets fitted at the time of the call; later changes enter it only through another call.
    playerCompatibleCargoClasses.Clear();
    const Ref<EngineWQD> engine = GetEngine();
    const Ref<Unit> unit = engine->GetPlayerUnit();
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    if (!unit || !person || !person->IsPilot())
        return;
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (!holder)
        return;
    for (const Ref<TurretComponent>& turret : holder->Turrets) {
        const Ref<ProjectileTurretComponent> projectileTurret =
            turret ? turret.As<ProjectileTurretComponent>() : nullptr;
        if (!projectileTurret || !projectileTurret->projectileTurretClass)
            continue;
        // The first projectile found for an ammunition class is kept. When two projectiles share
        // one AmmoClass, the BurstRounds of the first decides the size of the loot.
        for (const Ref<ProjectileClass>& projectile : projectileTurret->projectileTurretClass->CompatibleProjectiles)
            if (projectile && projectile->AmmoClass && !playerCompatibleCargoClasses.Contains(projectile->AmmoClass))
                playerCompatibleCargoClasses.Add(projectile->AmmoClass, projectile);
    }
}

void SkirmishWorld::OnUnitDestroyed(Unit& unit) {
    WorldBase::OnUnitDestroyed(unit);
    // The empty table has to be ruled out here, because the pick below needs at least one entry to
    // point at.
    if (!unit.GetSector() || playerCompatibleCargoClasses.Count() == 0)
        return;
    const UnitType type = unit.GetUnitType();
    if (type != UnitType::Ship && type != UnitType::Station)
        return;
    Random& random = Random::Shared();
    // A ShipLootProbability of 0 rules loot out, since even a draw of 0 returns here.
    if (random.Value() >= ShipLootProbability)
        return;
    // The upper end of the range is left out, hence the + 1: the defaults of 1 and 3 give 1, 2 or
    // 3 items.
    const int instances = random.Range(MinShipLootInstances, MaxShipLootInstances + 1);
    for (int i = 0; i < instances; ++i) {
        // Runs from 0 to Count() - 1, so the iterator stops short of the end. Each item picks
        // afresh, and one unit can drop the same ammunition twice.
        const int pick = random.Range(0, playerCompatibleCargoClasses.Count());
        const auto& [ammunition, projectile] = *std::next(playerCompatibleCargoClasses.begin(), pick);
        const int bursts = random.Range(MinShipLootCount, MaxShipLootCount + 1);
        // Loot comes in whole bursts: 2 bursts of a projectile with 6 BurstRounds make 12 rounds.
        // A projectile with no burst rounds gives 0, and no item is made.
        const int quantity = bursts * projectile->BurstRounds;
        if (quantity > 0)
            unit.CreateLootItem(*ammunition, quantity);
    }
}

// ---- Frame ----

void SkirmishWorld::update() {
    WorldBase::update();
    if (GetObjectiveState() == ScenarioState::Playing)
        GetEngine()->NotifyPlayerInCombat();
}

void SkirmishWorld::OnStateChanged(ScenarioState oldState) {
    WorldBase::OnStateChanged(oldState);
    // Only the step from Intro to Playing passes. Coming back to Playing from another state must
    // not hand out the opening orders again.
    if (oldState != ScenarioState::Intro || GetObjectiveState() != ScenarioState::Playing)
        return;
    for (const Ref<AIGroup>& group : teamGroups) {
        if (!group)
            continue;
        // Released first, so that the group is open to its faction's orders by the time
        // ProcessIdleGroup runs.
        holdTeamUntilPlay(*group, false);
        // Its faction gives it its orders at once, as it would have at the start.
        const Ref<Faction> faction = group->GetFaction();
        const Ref<FactionAIBase> factionAi = faction ? faction->GetFactionAI() : nullptr;
        // A group that already has something to do keeps it.
        if (factionAi && group->IdleAndNoObjectives())
            factionAi->ProcessIdleGroup(*group);
    }
}

// The two flags move together in opposite senses: holding excludes the group from the faction's AI
// and forbids attack. A group without settings gets the exclusion alone.
void SkirmishWorld::holdTeamUntilPlay(AIGroup& group, bool hold) {
    group.ExcludeFromFactionAI = hold;
    if (group.Settings)
        group.Settings->AllowAttack = !hold;
}

} // namespace gatewake
