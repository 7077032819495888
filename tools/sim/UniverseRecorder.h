#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gatewake {

class CargoBayComponent;
class CargoClass;
class EngineWQD;
class Faction;
class GameObject;
class Sector;
class Unit;
struct FactionTransaction;

/// Counts what happens in a running universe from the game's own records: the factions' transactions, the cargo
/// that moves between docked ships and their stations, the cargo that ships in flight pull in, the engine's kills and
/// constructions, its economy statistics, the factions' attitudes and the groups' movements.
class UniverseRecorder {
public:
    /// A group that spends `StuckSeconds` in a moving state without getting this far counts as stuck.
    static constexpr double ProgressDistance = 50;
    static constexpr double StuckSeconds = 600;

    UniverseRecorder();
    ~UniverseRecorder();

    /// Listens to the engine and takes the present state as the baseline. A recorder may be attached again, to the
    /// engine of a reloaded world, after `Detach`: what it counted goes on from there.
    void Attach(EngineWQD& engine);
    /// Stops listening and keeps what the engine's own statistics counted, before its world is torn down.
    void Detach();
    /// Reads the factions' new transactions; cheap enough for every frame. The first call after `Attach` tells the
    /// recorder that the world has run a frame.
    void ReadTransactions();
    /// Reads attitudes and group movements; once a game second is enough.
    void Sample(double scenarioSeconds);

    int GetTrades() const { return trades; }
    int GetFares() const { return fares; }
    int GetRepairs() const { return repairs; }
    int GetShipsBuilt() const { return shipsBuilt; }
    int GetStationsBuilt() const { return stationsBuilt; }
    int GetKills() const { return kills; }
    int GetWars() const { return wars; }
    int GetPeaces() const { return peaces; }
    int GetStuckGroups() const { return static_cast<int>(stuckGroups.size()); }
    /// Units of loose cargo pulled into the holds of ships in flight, by any ship and by the scavengers' ships.
    int GetCargoCollected() const { return cargoCollected; }
    int GetScavenged() const { return scavenged; }
    /// Mined quantity since the baseline.
    int GetOreMined() const;

    static int CountShips(const EngineWQD& engine);
    static int CountStations(const EngineWQD& engine);
    static std::string MakeChecksum(const EngineWQD& engine);

private:
    struct SeenTransactions {
        Ref<Faction> faction;
        std::vector<FactionTransaction> last;
        float lastTime = -1;
    };
    struct GroupProgress {
        Ref<Sector> sector;
        /// Where the group last made progress.
        Vec3 position;
        /// The last sample, and the time spent in a moving state since the progress.
        double since = 0;
        double movingSeconds = 0;
        /// What the leader carried then.
        float load = 0;
    };

    struct CargoMove {
        Ref<CargoBayComponent> bay;
        const CargoClass* cargoClass = nullptr;
        int quantity = 0;
    };

    void count(const FactionTransaction& transaction);
    /// Listens to the unit's hold, once.
    void watchCargo(Unit& unit);
    /// Pairs a change of one hold with the opposite change of the hold before it.
    void countCargoMove(CargoBayComponent& bay, const CargoClass& cargoClass, int quantity);
    /// Counts what a hold out in space gains: only a tractor beam fills one there.
    void countCollected(const CargoBayComponent& bay, int quantity);
    /// The factions' hostile pairs, by their ids, the lower first.
    std::map<std::pair<int, int>, bool> readHostilities() const;

    Ref<EngineWQD> engine;
    Ref<GameObject> listener;
    /// By faction id.
    std::map<int, SeenTransactions> transactions;
    std::map<std::pair<int, int>, bool> hostilities;
    /// By group id.
    std::map<int, GroupProgress> groups;
    std::map<int, bool> stuckGroups;
    /// Holds already listened to. An address that a destroyed hold leaves may come back with a new one.
    std::map<const CargoBayComponent*, Ref<CargoBayComponent>> watchedHolds;
    CargoMove lastMove;
    int minedAtStart = 0;
    /// Mined under the engines detached before.
    int minedBefore = 0;
    int trades = 0;
    int fares = 0;
    int repairs = 0;
    int shipsBuilt = 0;
    int stationsBuilt = 0;
    int kills = 0;
    int wars = 0;
    int peaces = 0;
    /// The world has run since `Attach`: the ships' first frame stocks their holds in flight, which collects nothing.
    bool worldHasRun = false;
    int cargoCollected = 0;
    int scavenged = 0;
};

} // namespace gatewake
