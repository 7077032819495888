#pragma once

#include "game/savegame/ISaveGameWriter.h"

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace gatewake {

class AIGroup;
class AIGroupSettings;
class AIGroupSpawner;
class AIObjective;
class AIActiveObjective;
class AIPatrolPath;
class AIUnitController;
class AIUnitControllerProfile;
class Cargo;
class Faction;
class FactionAISettings;
class FactionSpawner;
class FactionStats;
class GamePlayer;
class Mission;
class MissionObjective;
class MissionSpec;
class PassengerGroup;
class Person;
class PlayerActiveMessage;
class PlayerWaypointController;
class Projectile;
class Sector;
class Unit;
class UnitComponentHolder;
class UnitDebris;
class UnitHangar;
class WorldBase;
struct AIGroupSpawnParams;
struct EngineSaveGameHeader;
struct AIGroupSpawnShipParams;
struct AITradeRoute;
struct PlayerWaypoint;
struct Vec3;
class SceneTarget;

/// Reads a game of the current format into the running engine, the twin of `SaveGameWriter160`. Nothing in the file
/// is trusted: a count beyond the bytes left, a code outside its enumeration or a non-finite position is a read
/// error that ends the load. A reference to an object that stands later in the file is resolved once the section that
/// holds it has been read (`Defer`). The readers of older formats derive from it: the records they share with it are
/// read by its functions, and those whose layout differs are its virtual ones.
class SaveGameReader160 : public ISaveGameReader {
public:
    /// The points of the read after which deferred references are resolved.
    enum class ReadPoint { Units, AIGroups, People, Body };

    void Read(BinaryReader& reader, EngineWQD& engine) override { readFile(reader, engine); }

    /// Runs `resolve` once the read has passed `point`, in the order the calls were made; at once when it already has.
    void Defer(ReadPoint point, std::function<void()> resolve);
    static std::string MissingUnitMessage(int id);

    // ---- Sectors, patrol paths and moons (sections 1, 3, 40) ----
    void ReadAllSectors(BinaryReader& reader, EngineWQD& engine);
    void ReadSector(BinaryReader& reader, EngineWQD& engine);
    /// A new sector, registered, with the fields of its record up to its random seed: the whole record of the format
    /// before, in which sectors had no place of their own.
    static Ref<Sector> ReadSectorUpToSeed(BinaryReader& reader, EngineWQD& engine);
    /// A sector scene name from a file, when it is one of the content's sector scenes; else empty, after a warning.
    static std::string KnownSectorSceneName(const std::string& name);
    void ReadAllPatrolPaths(BinaryReader& reader, EngineWQD& engine);
    void ReadPatrolPath(BinaryReader& reader, EngineWQD& engine);
    void ReadMoons(BinaryReader& reader, EngineWQD& engine);
    static SceneTarget ReadSceneTarget(BinaryReader& reader, EngineWQD& engine);

    // ---- Factions and transactions (sections 2, 36) ----
    void ReadAllFactions(BinaryReader& reader, EngineWQD& engine);
    void ReadFaction(BinaryReader& reader, EngineWQD& engine);
    /// The fields of a faction record after its name, from its credits to the sectors that its autopilot avoids.
    static void ReadFactionAfterName(BinaryReader& reader, EngineWQD& engine, Faction& faction);
    /// The first eight fields of the AI settings record, which every format has.
    static void ReadFactionAISettingsUpToDailyIncome(BinaryReader& reader, FactionAISettings& settings);
    static void ReadFactionStats(BinaryReader& reader, EngineWQD& engine, FactionStats& stats);
    /// The ships claimed and the destroyed and lost counts: the statistics record without its scratchcard fields.
    static void ReadFactionStatsUnitCounts(BinaryReader& reader, EngineWQD& engine, FactionStats& stats);
    void ReadAllFactionTransactions(BinaryReader& reader, EngineWQD& engine);
    /// One faction's list of transactions, added to those it has; read past for none.
    static void ReadFactionTransactions(BinaryReader& reader, EngineWQD& engine, Faction* faction);

    // ---- Faction attitudes, opinions, discoveries and leaders (sections 4, 5, 19, 27) ----
    void ReadFactionAttitudesAll(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionAttitudes(BinaryReader& reader, EngineWQD& engine, Faction* faction);
    void ReadFactionOpinions(BinaryReader& reader, EngineWQD& engine);
    void ReadAllFactionDiscoveries(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionLeaders(BinaryReader& reader, EngineWQD& engine);

    // ---- Faction AIs, bounty boards, excluded units, mercenaries, the faction spawner (sections 29 to 31) ----
    void ReadAllFactionAIs(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionBountyBoard(BinaryReader& reader, EngineWQD& engine, Faction* faction);
    /// One item of a bounty board as a file holds it.
    struct SavedBountyItem {
        Ref<Person> person;
        int Bounty = 0;
        Ref<Unit> LastKnownPilottedShip;
        Ref<Sector> LastKnownScene;
        std::optional<Vec3> LastKnownPosition;
        Ref<Faction> Source;
    };
    /// The items of a bounty board record, as the current format and the one before it keep them.
    static std::vector<SavedBountyItem> ReadBountyItems(BinaryReader& reader, EngineWQD& engine);
    /// Places each bounty again through its source, which adds up the bounties of one source on one pilot; an item
    /// that cannot be placed is logged as an invalid item of `faction`'s board.
    static void RestoreBountyItems(const Faction& faction, const std::vector<SavedBountyItem>& items);
    /// The lost stations that factions wait to rebuild: a list of (faction id, stations); a faction that the game does
    /// not have is read past.
    static void ReadStationRebuilders(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionAIExcludedUnits(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionMercenaryData(BinaryReader& reader, EngineWQD& engine);
    /// Part of the world record; a world without a spawner reads the record past.
    void ReadFactionSpawner(BinaryReader& reader, EngineWQD& engine, FactionSpawner* spawner);

    // ---- Units (sections 6, 7) ----
    void ReadUnits(BinaryReader& reader, EngineWQD& engine);
    void ReadNamedUnits(BinaryReader& reader, EngineWQD& engine);
    static void ReadCargoComponent(BinaryReader& reader, EngineWQD& engine, Cargo& cargo);
    /// Also renames the wreck after what it was.
    static void ReadDebrisComponent(BinaryReader& reader, EngineWQD& engine, UnitDebris& debris);
    /// Into the unit's own ship dealer, made when it has none.
    static void ReadShipTrader(BinaryReader& reader, EngineWQD& engine, Unit& unit);
    /// The shooter and the target are found once the units are read.
    void ReadUnitProjectile(BinaryReader& reader, EngineWQD& engine, Projectile& projectile);

    // ---- Unit components (sections 8, 9, and their installation) ----
    void ReadAllUnitComponents(BinaryReader& reader, EngineWQD& engine);
    /// A name of the ship-name list; an index beyond its end is a read error.
    static void AssignListedShipName(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder, int index);
    void ReadModdedComponents(BinaryReader& reader, EngineWQD& engine);
    /// Installs what sections 8 and 9 read and recharges every installed component.
    void InstallUnitComponents(EngineWQD& engine);

    // ---- Sparse unit state (sections 10 to 18) ----
    void ReadUnitCapacitorCharges(BinaryReader& reader, EngineWQD& engine);
    void ReadUnitCloakStates(BinaryReader& reader, EngineWQD& engine);
    void ReadPoweredDownComponents(BinaryReader& reader, EngineWQD& engine);
    void ReadUnitEngineThrottles(BinaryReader& reader, EngineWQD& engine);
    void ReadUnitCargos(BinaryReader& reader, EngineWQD& engine);
    void ReadDamagedUnitShields(BinaryReader& reader, EngineWQD& engine);
    void ReadDamagedComponents(BinaryReader& reader, EngineWQD& engine);
    void ReadActiveUnits(BinaryReader& reader, EngineWQD& engine);
    void ReadDestructableUnits(BinaryReader& reader, EngineWQD& engine);

    // ---- Jump gates, hangars and traders (sections 21 to 23) ----
    void ReadJumpGates(BinaryReader& reader, EngineWQD& engine);
    void ReadHangars(BinaryReader& reader, EngineWQD& engine);
    /// The docked units of one hangar, whose unit has the id `hangarId`.
    virtual void ReadHangar(BinaryReader& reader, EngineWQD& engine, UnitHangar& hangar, int hangarId);
    void ReadTraders(BinaryReader& reader, EngineWQD& engine);

    // ---- AI groups and group spawners (sections 24, 32) ----
    void ReadAllAIGroups(BinaryReader& reader, EngineWQD& engine);
    virtual void ReadAIGroup(BinaryReader& reader, EngineWQD& engine, AIGroup& group);
    /// The group record up to its home base, which every format has; the group is registered under its id.
    static void ReadAIGroupUpToHomeBase(BinaryReader& reader, EngineWQD& engine, AIGroup& group);
    /// The settings record, when there is one, and the objective block, which end a group record.
    void ReadAIGroupSettingsAndObjectives(BinaryReader& reader, EngineWQD& engine, AIGroup& group);
    virtual void ReadAIGroupSettings(BinaryReader& reader, EngineWQD& engine, AIGroupSettings& settings);
    void ReadAIGroupObjectives(BinaryReader& reader, EngineWQD& engine, AIGroup& group);
    void ReadAllAIGroupSpawners(BinaryReader& reader, EngineWQD& engine);
    void ReadAIGroupSpawner(BinaryReader& reader, EngineWQD& engine, AIGroupSpawner& spawner);
    void ReadAIGroupSpawnParams(BinaryReader& reader, EngineWQD& engine, AIGroupSpawnParams& parameters);
    void ReadAIGroupSpawnShipParams(BinaryReader& reader, EngineWQD& engine, AIGroupSpawnShipParams& shipParameters);

    // ---- AI objectives ----
    /// An objective definition of the saved kind; an unknown kind is a read error.
    virtual Ref<AIObjective> ReadAIObjective(BinaryReader& reader, EngineWQD& engine);
    virtual void ReadAIActiveObjective(BinaryReader& reader, EngineWQD& engine, AIActiveObjective& objective);
    /// The kind, as a new definition of its class, and the fields that every kind has.
    static Ref<AIObjective> ReadAIObjectiveKindAndCommonFields(BinaryReader& reader);
    void ReadAIObjectiveKindFields(BinaryReader& reader, EngineWQD& engine, AIObjective& objective);
    /// The timeout and start times that every running objective has.
    static void ReadAIActiveObjectiveTimes(BinaryReader& reader, AIActiveObjective& objective);
    /// The progress of its definition's kind, set once the whole game is read.
    void ReadAIActiveObjectiveProgress(BinaryReader& reader, EngineWQD& engine, AIActiveObjective& objective);
    static std::shared_ptr<AITradeRoute> ReadAITradeRoute(BinaryReader& reader, EngineWQD& engine);

    // ---- People and AI pilots (sections 25, 26) ----
    void ReadPeople(BinaryReader& reader, EngineWQD& engine);
    void ReadPerson(BinaryReader& reader, EngineWQD& engine);
    /// A person record up to its profile: the new person, registered, named, aboard and, with the flag, the local
    /// player.
    static Ref<Person> ReadPersonUpToProfile(BinaryReader& reader, EngineWQD& engine);
    /// A new AI pilot for the person, started up as the person's controller; one who did not fly stays out of the
    /// pilot's seat.
    static Ref<AIUnitController> AttachAIUnitController(Person& person);
    static void ReadAIUnitControllerProfile(BinaryReader& reader, EngineWQD& engine, AIUnitControllerProfile& profile);
    void ReadAIUnitControllers(BinaryReader& reader, EngineWQD& engine);
    void ReadAIUnitController(BinaryReader& reader, EngineWQD& engine, AIUnitController* controller);

    // ---- Passenger groups, mission offers and missions (sections 20, 28, 33) ----
    void ReadPassengerGroups(BinaryReader& reader, EngineWQD& engine);
    virtual void ReadPassengerGroup(BinaryReader& reader, EngineWQD& engine, PassengerGroup& group);
    /// The passenger group record without the cached fare.
    static void ReadPassengerGroupUpToExpiry(BinaryReader& reader, EngineWQD& engine, PassengerGroup& group);
    void ReadMissionSpecs(BinaryReader& reader, EngineWQD& engine);
    virtual void ReadMissionSpec(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer);
    /// The fields that every offer has, which set it up.
    static void ReadMissionSpecCommonFields(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer);
    void ReadMissionSpecKindFields(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer);
    void ReadMissions(BinaryReader& reader, EngineWQD& engine);
    void ReadMission(BinaryReader& reader, EngineWQD& engine);
    void ReadMissionObjective(BinaryReader& reader, EngineWQD& engine, MissionObjective& objective);
    /// One record for each of the mission's objectives, in their order, placed below the mission.
    void ReadMissionObjectives(BinaryReader& reader, EngineWQD& engine, Mission& mission);
    /// The fields of the mission's class, when it has any.
    static void ReadMissionKindFields(BinaryReader& reader, EngineWQD& engine, Mission& mission);
    /// A designed mission of the scenario, found below the world among inactive ones too.
    static Ref<Mission> FindSceneMission(EngineWQD& engine, int id);
    /// A fresh copy of the template of the mission data whose id is read; a read error when the game lacks it.
    static Ref<Mission> MakeDynamicMission(BinaryReader& reader, EngineWQD& engine);
    /// Makes the stage of `index` current and runs only its scripts; none outside the stages.
    static void RestoreMissionStage(Mission& mission, int index);
    /// Puts the mission below the running world.
    static void PlaceMissionInWorld(EngineWQD& engine, Mission& mission);

    // ---- Player, HUD, world and fleets (sections 34, 35, 37 to 39) ----
    /// The player record of the format; the older formats lay it out otherwise.
    virtual void ReadGamePlayer(BinaryReader& reader, EngineWQD& engine, GamePlayer& player);
    void ReadPlayerWaypointController(BinaryReader& reader, EngineWQD& engine, PlayerWaypointController& controller);
    /// Also the record of a scripted message, in every format that keeps scripts.
    static void ReadPlayerActiveMessage(BinaryReader& reader, EngineWQD& engine, PlayerActiveMessage& message);
    static void ReadPlayerVisitedUnits(BinaryReader& reader, EngineWQD& engine, GamePlayer& player);
    /// The inbox and the messages still to come.
    void ReadPlayerMessages(BinaryReader& reader, EngineWQD& engine, GamePlayer& player);
    /// An opt waypoint record.
    static std::optional<PlayerWaypoint> ReadOptionalWaypoint(BinaryReader& reader, EngineWQD& engine);
    /// The mission that the player follows, when it is there and not finished.
    static void ReadPlayerActiveMission(BinaryReader& reader, EngineWQD& engine, GamePlayer& player);
    /// Names every faction of one ship after its leader.
    void SetFreelancerFactionNames(EngineWQD& engine);
    void ReadHudData(BinaryReader& reader, EngineWQD& engine);
    void ReadWorld(BinaryReader& reader, EngineWQD& engine, WorldBase& world);
    /// The scripts' part of the world record, which every format that keeps it shares: the trigger groups' records,
    /// then the dialogs', and then every condition takes its baseline anew, so that counts the records restored are
    /// not taken for rises.
    static void ReadWorldScripts(BinaryReader& reader, EngineWQD& engine, WorldBase& world);
    /// The trigger groups' records, in the order in which `SaveGameWriter160::WriteWorldTriggerGroups` writes them.
    static void ReadWorldTriggerGroups(BinaryReader& reader, EngineWQD& engine, WorldBase& world);
    /// The dialogs' records, in the order in which `SaveGameWriter160::WriteWorldDialogs` writes them; every format
    /// that keeps dialogs shares it.
    static void ReadWorldDialogs(BinaryReader& reader, EngineWQD& engine, WorldBase& world);
    void ReadPlayerFleetGroups(BinaryReader& reader, EngineWQD& engine);
    void ReadAutoPilotGenericGroups(BinaryReader& reader, EngineWQD& engine);

protected:
    /// One section of a format's body as it stands in the file: the function of `Reader` that reads it, the point of
    /// the read that it completes, and what the load makes of it before the next section is read.
    template <class Reader>
    struct Section {
        void (Reader::*Read)(BinaryReader&, EngineWQD&);
        /// The references that wait for this section's objects, resolved once it is read.
        std::optional<ReadPoint> Completes = std::nullopt;
        void (Reader::*Then)(EngineWQD&) = nullptr;
    };

    /// Reads a body in the order of its format's table of sections.
    template <class Reader>
    static void readSections(Reader& self, BinaryReader& reader, EngineWQD& engine,
                             std::span<const Section<Reader>> sections) {
        for (const Section<Reader>& section : sections) {
            (self.*section.Read)(reader, engine);
            if (section.Completes)
                self.resolve(*section.Completes);
            if (section.Then)
                (self.*section.Then)(engine);
        }
    }

    /// The header, whose save number the world takes, and the scenario's elapsed time that follows it.
    static void readHeaderAndElapsedTime(BinaryReader& reader, EngineWQD& engine, EngineSaveGameHeader& header);
    /// A flag, then the player record when it is set.
    void readOptionalGamePlayer(BinaryReader& reader, EngineWQD& engine);
    /// The world record, read into the engine's world.
    void readEngineWorld(BinaryReader& reader, EngineWQD& engine);
    /// The player's fleets of the older formats, whose first versions ended with the world record: such a file keeps
    /// the fleets that the scene made.
    void readPlayerFleetGroupsUnlessAtEnd(BinaryReader& reader, EngineWQD& engine);

    /// Marks `point` as passed and runs what waited for it.
    void resolve(ReadPoint point);

private:
    /// The body of `Read`.
    void readFile(BinaryReader& reader, EngineWQD& engine);
    /// Installs what the component sections read, then refreshes every unit's modded flag.
    void installReadComponents(EngineWQD& engine);
    /// Gives the unit's bays the designs that its scene gave them, where the modded entries keep one: the fit then
    /// reads as modified where it did before the save.
    void applySceneDesigns(EngineWQD& engine, const Unit& unit, UnitComponentHolder& holder) const;

    /// The entries of section 9, for the installation: the bays whose component differs from the one the bay starts
    /// with, and the designs that a scene gave bays otherwise than the class template, each for a bay id that no bay
    /// of the unit has.
    struct ModdedComponent {
        int UnitId = -1;
        int BayId = -1;
        /// Below 1 for an empty bay.
        int ComponentClassId = -1;
    };
    std::vector<ModdedComponent> moddedComponents;

    std::vector<std::pair<ReadPoint, std::function<void()>>> deferred;
    /// The last point passed; none before the first.
    std::optional<ReadPoint> passed;
};

} // namespace gatewake
