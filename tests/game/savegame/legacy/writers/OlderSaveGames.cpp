/*
 * Builds plain-value universes for the older save formats: a small one, a large one, and one where
 * the player's ship is docked. baseGame lays out what they share, and the public functions add
 * groups, yards, asteroids and further records on top, with PlayersGame starting from the result
 * of SmallGame. Records refer to one another by id or by index into a vector, so the order of
 * filling matters: later steps count on the first hangar being the first station's and the first
 * faction AI record being the traders'. Nothing random goes in, so a format gives the same values
 * each time.
 */
#include "OlderSaveGames.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace gatewake::oldsaves {

namespace {

// The clock of the saved universe, in seconds. Other times are offsets from it: a deadline of
// SavedAt + 600 is 5600 and still ahead, a start of SavedAt - 60 is 4940 and already past.
constexpr double SavedAt = 5000;
// How far a gate stands from the centre of its sector, towards the neighbour that it leads to.
constexpr double GateDistance = 3000;
// Indexed by a sector's place in the grid, so these nine entries are the upper limit for the
// sectorCount of baseGame.
const char* const SectorNames[] = {"Aldra",  "Brisk",  "Corvid", "Dunmore", "Eldra",
                                   "Fallow", "Garnet", "Hallow", "Iskar"};

// The component is always user powered. A bay with nothing in it is written as {id, name,
// std::nullopt} instead, so that it still has its entry in the list.
OldBay installed(int id, const char* name, int componentClassId, float healthPoints) {
    return {id, name, OldInstalledComponent{componentClassId, healthPoints, true}};
}

/// A station of the Trade Station class with its generator, capacitor and shield, and its six hangar bays.
OldUnit tradeStation(int id, int sectorId, int factionId, const Vec3& position) {
    OldUnit station;
    station.id = id;
    station.classId = content::TradeStation;
    station.sectorId = sectorId;
    station.position = position;
    station.factionId = factionId;
    station.health = 12000;
    station.unitName = "Trade Station " + std::to_string(id);
    OldComponents components;
    components.cargoCapacity = 11000;
    components.bays = {installed(1, "Generator", 16, 400), installed(2, "Capacitor", 26, 300),
                       installed(3, "Shield", 36, 500)};
    components.capacitorCharge = 4000;
    // The last two values differ from the rest, so a comparison notices when they are lost or
    // change places with the others.
    components.shieldPoints = std::array<float, 6>{900, 900, 900, 900, 800, 700};
    components.cargo = std::vector<OldCargoItem>{{content::EnergyCells, 150}, {content::Food, 40}};
    // A copy, so it has to come after the last change to the local value. LargeGame relies on the
    // components being set when it turns a station into a yard.
    station.components = components;
    return station;
}

OldUnit turret(int id, int sectorId, int factionId, const Vec3& position) {
    OldUnit unit;
    unit.id = id;
    unit.classId = content::LaserTurret;
    unit.sectorId = sectorId;
    unit.position = position;
    unit.factionId = factionId;
    unit.health = 3000;
    // Shield points, cargo and throttle stay unset, so those optional parts are absent from a
    // turret although it has a shield installed.
    OldComponents components;
    // Bay ids need not be consecutive: 6 follows 4 here, and the bay is listed though it is empty.
    components.bays = {installed(1, "Generator", 16, 400),
                       installed(2, "Capacitor", 26, 300),
                       installed(3, "Shield", 36, 500),
                       installed(4, "Turret1", 56, 250),
                       {6, "Turret2", std::nullopt}};
    components.capacitorCharge = 2000;
    unit.components = components;
    return unit;
}

OldUnit kestrel(int id, int sectorId, int factionId, const Vec3& position, const std::string& name) {
    OldUnit ship;
    ship.id = id;
    ship.classId = content::Kestrel;
    ship.sectorId = sectorId;
    ship.position = position;
    ship.rotation = Quat::Euler(0, 90, 0);
    ship.factionId = factionId;
    ship.health = 320;
    ship.totalDamageReceived = 80;
    OldComponents components;
    // The name counts only because shipNameIndex keeps its default of -1; an index of 0 or more
    // would take the name from the game's list.
    components.shipName = name;
    components.cargoCapacity = 20;
    // Listed in the order of their ids, which is not the order of their names.
    components.bays = {installed(1, "Generator", 1, 90), installed(2, "Capacitor", 2, 100),
                       installed(3, "Shield", 31, 75), installed(4, "Turret1", 51, 100),
                       installed(5, "Engine", 41, 60)};
    components.capacitorCharge = 900;
    // Uneven values, with one at 0, stand for a shield that is partly worn down, unlike a ship
    // that has no shield points recorded at all.
    components.shieldPoints = std::array<float, 6>{150, 150, 120, 90, 150, 0};
    components.cargo = std::vector<OldCargoItem>{{content::Food, 10}};
    components.throttle = 0.5f;
    ship.components = components;
    return ship;
}

OldUnit drover(int id, int sectorId, int factionId, const Vec3& position) {
    OldUnit ship;
    ship.id = id;
    ship.classId = content::Drover;
    ship.sectorId = sectorId;
    ship.position = position;
    ship.factionId = factionId;
    ship.health = 1500;
    OldComponents components;
    // An index of 0 or more picks the name from the game's list of ship names, so shipName stays
    // empty here, the opposite case to kestrel.
    components.shipNameIndex = 2;
    components.cargoCapacity = 600;
    // Bay 5 comes before bay 4, so this list is not sorted by id; a bay has to be found by its id
    // and not by its position.
    components.bays = {installed(1, "Generator", 13, 250), installed(2, "Capacitor", 23, 250),
                       installed(3, "Shield", 33, 250),    installed(5, "Engine", 43, 250),
                       installed(4, "Turret1", 73, 250),   {6, "Turret2", std::nullopt}};
    components.capacitorCharge = 1500;
    components.cargo = std::vector<OldCargoItem>{{content::Steel, 120}};
    ship.components = components;
    return ship;
}

OldFaction faction(int id, const char* name, const char* shortName, int factionType, int credits) {
    OldFaction result;
    result.id = id;
    result.name = name;
    result.shortName = shortName;
    result.description = std::string("The ") + name + ".";
    result.factionType = factionType;
    result.credits = credits;
    return result;
}

// The timeout restriction follows from the neutrality: a hostile attitude gets it and the others
// do not. Callers that pass no end time leave it at 0.
OldAttitude attitude(int target, float opinion, OldNeutrality neutrality, double hostilityEndTime = 0) {
    OldAttitude result;
    result.targetId = target;
    result.opinion = opinion;
    result.neutrality = neutrality;
    result.hostilityEndTime = hostilityEndTime;
    result.restrictHostilityTimeout = neutrality == OldNeutrality::Hostile;
    return result;
}

/// What each faction thinks of each other: the traders and the bandits are at war, the player has a truce with the
/// bandits (neutral again, with the grudge left), the navy and the traders are allies.
std::vector<OldAttitudes> attitudes(const std::vector<OldFaction>& factions) {
    // Each faction takes a turn as the owner and skips itself, so both directions of a relation
    // get an entry. The five factions of baseGame give five lists of four attitudes.
    std::vector<OldAttitudes> result;
    for (const OldFaction& owner : factions) {
        OldAttitudes list{owner.id, {}};
        for (const OldFaction& target : factions) {
            if (target.id == owner.id)
                continue;
            // Matches in either order, so one test covers both directions: pair(Traders, Bandits)
            // holds when the traders judge the bandits and when the bandits judge the traders.
            const auto pair = [&](int a, int b) {
                return (owner.id == a && target.id == b) || (owner.id == b && target.id == a);
            };
            // The war ends at 5000 + 3600 = 8600, so it still runs at the time of the save. The
            // truce has its end at 4900, already past, which is why it is neutral while the
            // opinion is still negative.
            if (pair(ids::Traders, ids::Bandits))
                list.attitudes.push_back(attitude(target.id, -0.8f, OldNeutrality::Hostile, SavedAt + 3600));
            else if (pair(ids::PlayerFaction, ids::Bandits))
                list.attitudes.push_back(attitude(target.id, -0.3f, OldNeutrality::Neutral, SavedAt - 100));
            else if (pair(ids::Traders, ids::Navy))
                list.attitudes.push_back(attitude(target.id, 0.7f, OldNeutrality::Allied));
            else
                list.attitudes.push_back(attitude(target.id, 0.1f, OldNeutrality::Neutral));
        }
        result.push_back(list);
    }
    return result;
}

OldPilot pilot(int id, const char* name, int factionId, int unitId, int groupId) {
    OldPilot result;
    result.id = id;
    result.name = name;
    result.factionId = factionId;
    result.unitId = unitId;
    result.isPilot = true;
    // Gives neighbouring ids different counts, from 0 to 6.
    result.kills = id % 7;
    result.profile = OldProfile{};
    // Filled by position, so the group id must stay the last field of OldController. Callers that
    // need a pilot without a profile or a controller reset these afterwards.
    result.controller = OldController{false, true, true, true, groupId};
    return result;
}

OldGroup group(int id, int sectorId, int factionId, const Vec3& position, int homeBaseId) {
    OldGroup result;
    result.id = id;
    result.sectorId = sectorId;
    result.factionId = factionId;
    result.position = position;
    // -1 stands for a group without a home base, as the player's fleet has.
    result.homeBaseId = homeBaseId;
    result.settings = OldGroupSettings{};
    return result;
}

// Sets only what every kind has in common. Which of the other fields count depends on the kind, so
// the caller fills them in; the switch in addGroupRunning shows which go with which kind.
OldObjective objective(int kind, int id) {
    OldObjective result;
    result.kind = kind;
    result.id = id;
    return result;
}

/// The gates of two neighbouring sectors, each leading to the other.
void joinSectors(OldSave& save, const OldSector& from, const OldSector& to, int& nextGateId) {
    // The two sectors must differ in map position, as the length is divided by below. From (0, 0,
    // 0) to (100, 0, 0) the length is 100 and outward is (3000, 0, 0), so the far gate stands at
    // (-3000, 0, 0) in its own sector, facing back.
    const Vec3 direction = to.mapPosition - from.mapPosition;
    const double length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    const Vec3 outward{direction.x / length * GateDistance, 0, direction.z / length * GateDistance};
    // Both ids are taken before either gate is made, because each gate's record names the other.
    // The counter belongs to the caller, so the next pair goes on from there.
    const int fromGate = nextGateId++;
    const int toGate = nextGateId++;
    // The second entry mirrors the first: the other sector, the first gate as its target, and the
    // opposite side of the centre.
    for (const auto& [gate, sector, target, position] :
         {std::tuple{fromGate, from.id, toGate, outward}, std::tuple{toGate, to.id, fromGate, Vec3{} - outward}}) {
        OldUnit unit;
        unit.id = gate;
        unit.classId = content::JumpGate;
        unit.sectorId = sector;
        unit.position = position;
        unit.health = 100000;
        unit.unitName = "Gate " + std::to_string(gate);
        // Only units and gates grow here. The caller passes references into save.sectors, and
        // adding to that vector in this loop could leave them dangling.
        save.units.push_back(unit);
        OldJumpGate record;
        record.unitId = gate;
        record.targetGateUnitId = target;
        save.gates.push_back(record);
    }
}

/// The sectors, factions, stations, gates, the player and what every game here holds.
OldSave baseGame(OldFormat format, int sectorCount) {
    // The sector count has to be from 2 to 9: the records below name the second sector and its
    // station, and there are nine sector names. The format only decides the version in the header;
    // fields that just some formats keep are filled in regardless.
    OldSave save;
    save.header.version = VersionOf(format);
    save.header.scenarioId = content::OpenUniverse;
    save.elapsedTime = SavedAt;
    save.nextRandomEventTime = SavedAt + 500;

    // The positions matter: the lines below reach the traders as 1, the navy as 2 and the bandits
    // as 3, and the header takes its credits from the first entry. The miners start below zero,
    // which covers a negative balance.
    save.factions = {faction(ids::PlayerFaction, "Independent Pilot", "Pilot", 0, 25000),
                     faction(ids::Traders, "Helix Traders", "Helix", 1, 400000),
                     faction(ids::Navy, "Corvane Navy", "Navy", 32, 900000),
                     faction(ids::Bandits, "Red Vipers", "Vipers", 64, 30000),
                     faction(ids::Miners, "Deepcut Mining", "Deepcut", 4, -50)};
    save.factions[1].aiSettings = OldFactionAISettings{};
    save.factions[2].aiSettings = OldFactionAISettings{};
    save.factions[2].aiSettings->hostileWithAll = false;
    // By position: ships claimed, units destroyed, units lost, scratchcards, highest win. The loss
    // entry with a count of 0 is a record of its own and differs from having no entry.
    save.factions[2].stats =
        OldFactionStats{12, {{content::Raider, 4}}, {{content::Kestrel, 2}, {content::Drover, 0}}, 3, 1500};
    save.factions[3].aiSettings = OldFactionAISettings{};
    save.factions[3].autopilotExcludedSectors = {ids::FirstSector};
    // Has to follow the list of factions, since it makes one list of attitudes for each faction
    // found there.
    save.attitudes = attitudes(save.factions);

    // The smallest square that holds all sectors: 2 sectors give a side of 2 with one row filled,
    // 9 give a side of 3.
    const int side = static_cast<int>(std::ceil(std::sqrt(sectorCount)));
    for (int i = 0; i < sectorCount; ++i) {
        OldSector sector;
        sector.id = ids::FirstSector + i;
        sector.name = SectorNames[i];
        // Laid out on a square grid, a row at a time.
        const int column = i % side;
        // With a side of 3, sector 5 is in column 2 and row 1, which puts it at (200, 0, 100) on
        // the map.
        const int row = i / side;
        sector.mapPosition = {static_cast<double>(column) * 100, 0, static_cast<double>(row) * 100};
        sector.description = std::string("The ") + SectorNames[i] + " sector.";
        sector.randomSeed = 1000 + i;
        sector.factionId = ids::Traders;
        save.sectors.push_back(sector);
        // Owners alternate, the traders at even places and the navy at odd ones. LargeGame repeats
        // this rule for its turrets and yards.
        save.units.push_back(
            tradeStation(ids::FirstStation + i, sector.id, i % 2 == 0 ? ids::Traders : ids::Navy, {0, 0, 0}));
        save.traders.push_back(ids::FirstStation + i);
        // One hangar a station in the same order, so hangars[0] is that of the first station; the
        // docking below and in PlayersGame counts on it.
        save.hangars.push_back({ids::FirstStation + i, {}});
    }
    int nextGateId = ids::FirstGate;
    // Each sector is joined to its right and lower neighbour only, so no pair is joined twice. The
    // first test stops at the end of a row, the others at the last sector. Two sectors make one
    // pair of gates; nine make 6 joins across and 6 down, so 24 gates.
    for (int i = 0; i < sectorCount; ++i) {
        if (i % side + 1 < side && i + 1 < sectorCount)
            joinSectors(save, save.sectors[i], save.sectors[i + 1], nextGateId);
        if (i + side < sectorCount)
            joinSectors(save, save.sectors[i], save.sectors[i + side], nextGateId);
    }

    const int home = ids::FirstSector;
    const int other = ids::FirstSector + 1;
    save.units.push_back(kestrel(ids::PlayerShip, home, ids::PlayerFaction, {0, 0, -900}, "Wayfarer"));
    // Changes the unit just added, so it must directly follow that push_back. No other unit is
    // given a motion.
    save.units.back().motion = OldMotion{{0, 0, 12}, 0.25f};
    save.units.push_back(drover(ids::DockedShip, home, ids::Traders, {0, 0, 0}));
    // The freighter is both a unit at the station's own position and an entry in its hangar, here
    // in bay 2.
    save.hangars[0].docked.push_back({2, ids::DockedShip});
    save.units.push_back(kestrel(ids::FleetShip, home, ids::PlayerFaction, {300, 0, -900}, "Second"));

    OldGroup fleet = group(ids::FleetGroup, home, ids::PlayerFaction, {300, 0, -900}, -1);
    fleet.objectives = {objective(7, ids::FirstObjective)};
    fleet.objectives[0].number = 60;
    // By position: the index of the definition, then the timeout, and the start last.
    fleet.running = OldRunningObjective{0, SavedAt + 600, SavedAt - 10};
    // Agrees with the definition: a wait of 60 that began 10 seconds before the save has 50 left.
    fleet.running->time = SavedAt + 50;
    save.groups.push_back(fleet);
    OldGroup docked = group(ids::DockedGroup, home, ids::Traders, {0, 0, 0}, ids::FirstStation);
    docked.objectives = {objective(2, ids::FirstObjective + 1), objective(7, ids::FirstObjective + 2)};
    docked.objectives[0].reference = ids::FirstStation + 1;
    docked.objectives[1].number = 45;
    // The queue holds indexes into the objectives and not their ids. Docking, at index 0, is
    // running, and the wait at index 1 comes next.
    docked.queue = {1};
    docked.running = OldRunningObjective{0, SavedAt + 900, SavedAt - 60};
    save.groups.push_back(docked);

    OldPilot player = pilot(ids::PlayerPilot, "Kira Vance", ids::PlayerFaction, ids::PlayerShip, -1);
    player.isLocalPlayer = true;
    player.destroyOnKill = false;
    // The player has neither profile nor controller. The docked pilot has both and the fleet's
    // pilot only a controller, so the pilots cover three combinations.
    player.profile.reset();
    player.controller.reset();
    save.pilots = {player, pilot(ids::DockedPilot, "Oren Hale", ids::Traders, ids::DockedShip, ids::DockedGroup),
                   pilot(ids::FleetPilot, "Tam Iver", ids::PlayerFaction, ids::FleetShip, ids::FleetGroup)};
    save.pilots.back().profile.reset();

    save.passengers = {
        {ids::Passengers, ids::FirstStation, ids::FirstStation, ids::FirstStation + 1, 6, SavedAt + 1800}};

    OldOffer courier;
    courier.kind = OldOfferKind::Courier;
    courier.id = ids::FirstOffer;
    courier.unitId = ids::FirstStation;
    courier.missionDataId = content::CourierData;
    courier.factionId = ids::Traders;
    courier.expiryTime = SavedAt + 3000;
    courier.reward = 2500;
    courier.profit = 400;
    courier.pickupUnitId = ids::FirstStation;
    courier.destinationUnitId = ids::FirstStation + 1;
    courier.cargoClassId = content::Food;
    courier.quantity = 8;
    save.offers.push_back(courier);

    OldCourierMission mission;
    mission.giverFactionId = ids::Traders;
    mission.startTime = SavedAt - 300;
    mission.reward = 1800;
    // The first step is done and the second is still open, which goes together with
    // hasPickedUpCargo below.
    mission.objectives = {OldMissionObjective{true, true, true, true}, OldMissionObjective{}};
    mission.pickupUnitId = ids::FirstStation;
    mission.destinationUnitId = ids::FirstStation + 1;
    mission.cargoClassId = content::Food;
    // The player's ship carries 10 of this cargo class, enough for the 5 that the mission asks
    // for.
    mission.quantity = 5;
    mission.hasPickedUpCargo = true;
    save.missions.push_back(mission);

    OldFactionAI traderMind;
    traderMind.type = 0;
    traderMind.spawnSectorIds = {home};
    traderMind.tradeOnlySpecificCargoTypes = true;
    traderMind.tradeCargoClassIds = {content::Food, content::Steel};
    traderMind.homeSectorId = home;
    OldFactionAI navyMind;
    navyMind.type = 5;
    navyMind.numGroupsSpawned = 2;
    // The traders' board holds a bounty that the bandits placed on a trader, though the bandits have no board of
    // their own yet.
    save.factionAIs = {{ids::Traders,
                        {traderMind},
                        std::vector<OldBounty>{{ids::DockedPilot, 3000, ids::DockedShip, home, Vec3{}, ids::Bandits}}},
                       {ids::Navy, {navyMind}, std::vector<OldBounty>{}}};

    OldPlayer record;
    for (const OldSector& sector : save.sectors)
        record.discoveredSectors.push_back(sector.id);
    record.visitedUnits = {ids::FirstStation};
    record.discoveredUnits = {ids::FirstStation, ids::FirstStation + 1};
    OldMessage welcome;
    welcome.id = ids::FirstMessage;
    welcome.timeStamp = SavedAt - 1000;
    welcome.senderUnitId = ids::FirstStation;
    welcome.to = "Kira Vance";
    welcome.from = "Helix Traders";
    welcome.subject = "Welcome";
    welcome.text = "Dock any time.";
    record.inbox = {welcome};
    // A copy of the first message, so whatever is not changed here, such as its time stamp of
    // 4000, is the same in both. The time of delivery, 5120, is kept beside the message.
    OldMessage later = welcome;
    later.id = ids::FirstMessage + 1;
    later.subject = "Later";
    record.delayed = {{SavedAt + 120, later}};
    record.missionWaypoint = OldWaypoint{{}, other, ids::FirstStation + 1, true};
    record.customWaypoint = OldWaypoint{{1500, 0, 2500}, other, -1, false};
    save.player = record;
    save.hudTargetId = ids::FirstStation;
    // The balance of 25000 equals the player's credits above, so the two have to change together.
    save.transactions = {
        {ids::PlayerFaction, {{4, -400, 25000, ids::FirstStation, ids::Traders, content::Food, -1, SavedAt - 200}}}};
    save.fleets = std::vector<int>{ids::FleetGroup};

    // Repeats values of the body, so it has to come after the sectors, factions and player are
    // filled in.
    save.header.sceneName = save.sectors.front().name;
    save.header.pilotName = player.name;
    save.header.credits = save.factions.front().credits;
    return save;
}

/// A group of one trader's freighter in the sector, running the objective of the kind, with a wait queued after it.
void addGroupRunning(OldSave& save, int kind, int index, int sectorId) {
    // One index drives the ids of the group, its ship and its pilot, so an index may be used only
    // once in a save. LargeGame passes the kind as the index and later finds the group of kind 8
    // by adding 8.
    const int groupId = ids::FirstGroup + index;
    const int shipId = ids::FirstGroupShip + index;
    // The two attack kinds go to the bandits because their targets, the docked ship and its group,
    // belong to the traders, with whom they are at war.
    const int factionId = kind == 8 || kind == 9 ? ids::Bandits : ids::Traders;
    const Vec3 place{-1500 + 120.0 * index, 0, 1200};
    save.units.push_back(drover(shipId, sectorId, factionId, place));
    save.pilots.push_back(pilot(ids::FirstGroupPilot + index, "Pilot", factionId, shipId, groupId));
    save.pilots.back().name += " " + std::to_string(index);

    // Stations are numbered like the sectors, so the offset of the sector gives the station that
    // stands in it.
    const int station = ids::FirstStation + (sectorId - ids::FirstSector);
    OldGroup result = group(groupId, sectorId, factionId, place, station);
    // Each index takes two ids, this one and the next for the queued wait. Index 0 gets offsets 10
    // and 11 and index 25 gets 60 and 61, clear of the 0 to 2 that baseGame uses and the 100 of
    // the spawner.
    OldObjective definition = objective(kind, ids::FirstObjective + 10 + 2 * index);
    OldRunningObjective running{0, SavedAt + 1200, SavedAt - 30};
    // Fills in just the fields that the kind's records keep, once for the definition and once for
    // its running state.
    switch (kind) {
    case 1:  // collect cargo
    case 12: // mine
        definition.number = 2000;
        definition.flags = {true, false};
        running.flags = {true, true};
        break;
    case 2: // dock
        definition.reference = station;
        break;
    case 3: // patrol
        definition.mode = 1;
        definition.flags = {true, true};
        // The running index of 1 below is the second of these two nodes, so the list must not get
        // shorter than that.
        definition.nodes = {{sectorId, {500, 0, 500}}, {sectorId, {-500, 0, 500}}};
        running.state = 1;
        running.index = 1;
        break;
    case 4: // patrol path
        definition.mode = 1;
        definition.reference = ids::PatrolPath;
        running.state = 1;
        break;
    case 6: // scavenge
        definition.number = 1500;
        definition.number2 = 120;
        running.flags = {true, true, true, false};
        running.time = SavedAt + 60;
        running.place = {250, 0, 350};
        break;
    case 7: // wait
        definition.number = 30;
        running.time = SavedAt + 30;
        break;
    case 8: // attack target
        definition.reference = ids::DockedShip;
        definition.number = 1;
        running.reference = ids::DockedShip;
        break;
    case 9: // attack group
        definition.reference = ids::DockedGroup;
        definition.number = 1;
        running.reference = ids::DockedGroup;
        break;
    case 10: // autonomous trade
    case 15: // trade
        definition.mode = 10;
        definition.number = 0.5f;
        running.time = SavedAt + 100;
        running.time2 = SavedAt - 30;
        break;
    case 11: // manual trade
        definition.mode = 10;
        definition.number = 0.5f;
        definition.route = OldTradeRoute{content::Food, ids::FirstStation, ids::FirstStation + 1, 1};
        // The running state carries its own copy of the route, so a later change to the definition
        // would not reach it.
        running.route = definition.route;
        running.state = 1;
        running.time = SavedAt + 100;
        running.time2 = SavedAt - 30;
        break;
    case 13: // move to
        definition.flags = {true, false};
        definition.number = 100;
        definition.target = OldSceneTarget{{2000, 0, 500}, sectorId, -1, -1, false};
        break;
    case 14: // sell cargo
        definition.number = 1;
        definition.flags = {false, true, true, false};
        definition.number2 = 30;
        // Steel is what drover puts in the hold, so the group has something to sell; the running
        // state names the same class and the station as the buyer.
        definition.cargoClassIds = {content::Steel};
        running.time = SavedAt + 90;
        running.reference = content::Steel;
        running.reference2 = station;
        break;
    case 16: // join group
        definition.reference = ids::FleetGroup;
        break;
    case 18: // protect
        definition.number = 300;
        definition.target = OldSceneTarget{{}, sectorId, station, -1, true};
        break;
    case 19: // passengers
        // The group of passengers that baseGame has waiting at the first station.
        running.reference = ids::Passengers;
        running.time = SavedAt + 100;
        running.time2 = SavedAt - 30;
        running.state = 1;
        break;
    case 20: // roaming
        running.reference = sectorId;
        running.place = {1000, 0, 1000};
        break;
    case 21: // bounty hunting
        running.reference = ids::DockedPilot;
        break;
    case 22: // repairs
        definition.reference = station;
        running.reference = station;
        running.state = 1;
        break;
    // Kinds without a case, 5 and 17 among them, keep the defaults and differ only in kind and id.
    default:
        break;
    }
    // The queued wait is at index 1, matching the queue below; the running state's definition of 0
    // is the objective of the given kind.
    result.objectives = {definition, objective(7, definition.id + 1)};
    result.objectives[1].number = 20;
    result.queue = {1};
    result.running = running;
    save.groups.push_back(result);
}

/// Three iron asteroids lying loose in the sector, as these versions kept them; the migration gathers them into a
/// cluster, the only place where miners can live.
void addLooseAsteroids(OldSave& save, int sectorId) {
    for (int i = 0; i < 3; ++i) {
        OldUnit asteroid;
        // The ids are the same on each call, so a save can take these asteroids only once.
        // SmallGame and LargeGame differ here: the large one already has them, the small one does
        // not.
        asteroid.id = ids::FirstAsteroid + i;
        asteroid.classId = content::IronAsteroid;
        asteroid.sectorId = sectorId;
        asteroid.position = {2500.0 + 200 * i, 0, -2500};
        asteroid.health = 1000;
        asteroid.isAsteroid = true;
        save.units.push_back(asteroid);
    }
}

} // namespace

OldSave SmallGame(OldFormat format) {
    OldSave save = baseGame(format, 2);
    // A group of kind 13, moving to a place in the second sector, with a wait queued behind it.
    addGroupRunning(save, 13, 0, ids::FirstSector + 1);
    return save;
}

OldSave LargeGame(OldFormat format) {
    OldSave save = baseGame(format, 9);
    for (int i = 0; i < 9; ++i) {
        const int sectorId = ids::FirstSector + i;
        // Hides the function of the same name inside this loop.
        const int faction = i % 2 == 0 ? ids::Traders : ids::Navy;
        save.units.push_back(turret(ids::FirstTurret + i, sectorId, faction, {600, 0, 600}));
        // The miners' only station is the yard of the sector in the middle, their home.
        OldUnit yard = tradeStation(ids::FirstShipyard + i, sectorId, i == 4 ? ids::Miners : faction, {-900, 0, 900});
        // The yard starts as a trade station, so class, name, capacity and cargo are replaced,
        // while its bays, capacitor and shield points stay as they were.
        yard.classId = i == 0 ? content::AdvShipyard : content::Shipyard;
        yard.unitName = "Yard " + std::to_string(i);
        yard.components->cargoCapacity = 3000;
        yard.components->cargo.reset();
        save.units.push_back(yard);
        save.hangars.push_back({yard.id, {}});
    }
    // Every kind of objective, in turn in the sectors; the kinds from 23 on too, which these versions kept no
    // fields for.
    for (int kind = 1; kind <= 25; ++kind)
        addGroupRunning(save, kind, kind, ids::FirstSector + kind % 9);

    // The path lies in the fifth sector, where the group of kind 4 that follows it also is, since
    // 4 % 9 is 4.
    save.patrolPaths = {{ids::PatrolPath, ids::FirstSector + 4, true, {{{400, 0, 0}, 0}, {{-400, 0, 0}, 1}}}};
    // A bounty of the navy's on the traders' board, which comes before the navy's own.
    save.factionAIs[0].bountyBoard->push_back(
        {ids::FirstGroupPilot + 8, 5000, ids::FirstGroupShip + 8, ids::FirstSector + 8, Vec3{100, 0, 200}, ids::Navy});
    OldFactionAI minerMind;
    minerMind.type = 1;
    minerMind.spawnMode = 1;
    minerMind.spawnSectorIds = {ids::FirstSector + 4};
    minerMind.homeSectorId = ids::FirstSector + 4;
    // No bounty board at all, as opposed to the navy's, which is there but empty.
    save.factionAIs.push_back({ids::Miners, {minerMind}, std::nullopt});

    addLooseAsteroids(save, ids::FirstSector + 4);

    // A spawner of raiders in the corner sector, due to spawn a quarter of an hour after the save.
    OldSpawner raiders;
    raiders.name = "Raiders";
    raiders.factionId = ids::Bandits;
    raiders.sectorId = ids::FirstSector + 8;
    raiders.homeSectorId = raiders.sectorId;
    raiders.nextSpawnTime = SavedAt + 900;
    raiders.unitClassIds = {content::Raider};
    raiders.pilotTemplates = {"Pilot"};
    raiders.groupTemplate = "Raiders";
    // A definition of the spawner's own, which no group in the save refers to.
    raiders.objectives = {objective(7, ids::FirstObjective + 100)};
    raiders.objectives[0].number = 30;
    save.spawners.push_back(raiders);

    OldUnit shot;
    shot.id = ids::Shot;
    shot.classId = content::Shell;
    shot.sectorId = ids::FirstSector;
    shot.position = {10, 0, -800};
    shot.health = 1;
    shot.isProjectile = true;
    // Fired a second before the save by the player's ship at the first station. It is at z -800,
    // between the ship at -900 and the station at 0.
    shot.projectile = OldProjectile{ids::PlayerShip, ids::FirstStation, SavedAt - 1, 400, 12, 0, 0};
    save.units.push_back(shot);

    save.rebuilders = {
        {ids::Traders,
         {{SavedAt + 7200, content::RationsFactory, ids::FirstSector + 2, {-2000, 0, -2000}, {}, "Lost Works"}}}};
    return save;
}

OldSave PlayersGame(OldFormat format) {
    OldSave save = SmallGame(format);
    // Every universe that a game generates has a sector to mine, and without one the miners that the game spawns to
    // fill the universe never find a home.
    addLooseAsteroids(save, ids::FirstSector + 1);
    // Docked first, so that it takes the first bay where the file keeps no bays.
    save.hangars.front().docked.insert(save.hangars.front().docked.begin(), {4, ids::PlayerShip});
    for (OldUnit& unit : save.units)
        if (unit.id == ids::PlayerShip) {
            // The station stands at the origin of the same sector, so the docked ship takes its
            // position and no longer has a motion.
            unit.position = {};
            unit.motion.reset();
        }
    const OldVersion version = VersionOf(format);
    // Gives each version its own number: 1.5.5 makes 5 * 10 + 5 + 100 = 155.
    save.header.globalSaveNumber = version.minor * 10 + version.build + 100;
    save.header.saveNumber = 3;
    // A day later for each format in the order of the enum, at noon: 46000.5 for the first and
    // 46003.5 for the fourth.
    save.header.timeStamp = 46000.5 + static_cast<double>(format);
    return save;
}

// Looks at the definitions of groups only, not at those of spawners. LargeGame has kinds 23 to 25
// and gives true, while SmallGame and PlayersGame stop at 13 and give false.
bool HasKindsWithoutFields(const OldSave& save) {
    return std::ranges::any_of(save.groups, [](const OldGroup& group) {
        return std::ranges::any_of(group.objectives, [](const OldObjective& objective) { return objective.kind > 22; });
    });
}

} // namespace gatewake::oldsaves
