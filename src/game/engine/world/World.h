#pragma once

#include "game/engine/world/WorldBase.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace gatewake {

class UnitComponentHolder;

/// The universe's world: places the player at a dock on a new game and after a respawn, tells the player's faction
/// what it knows at the start, and loads saved games.
class World : public WorldBase {
public:
    /// How far a respawn target counts for each jump between its sector and the search sector, so that any target in
    /// the search sector is nearer than any other.
    static constexpr float RespawnDistancePerJump = 100000;

    bool RespawnOnNewGame = true;
    /// The dock for a new game; else one is drawn from `NewGameSpawnLocations`.
    Ref<UnitComponentHolder> NewGameSpawnLocation;
    std::vector<Ref<UnitComponentHolder>> NewGameSpawnLocations;
    /// The nearest discovered one is chosen when neither of the above is set.
    std::vector<Ref<UnitComponentHolder>> RespawnTargets;
    /// The ship given to a placed player; may be none.
    Ref<Unit> RespawnShipPrefab;
    bool DiscoverStaticUnitsInInitialScene = true;
    bool DiscoverStationsInInitialScene = false;
    bool DiscoverNormalJumpGatesInInitialScene = true;
    bool RevealWorldMap = false;
    bool RevealJumpGates = false;

    void Describe(Fields& fields) override;

    /// Only logs for no dock. The player starts aboard the dock's unit; the new ship, if any, waits in its hangar or
    /// beside it.
    void RespawnAtUnit(UnitComponentHolder* respawnDock);
    /// At the target nearest the main camera in the active sector.
    void Respawn();
    /// The nearest target whose sector the player's faction has discovered, the earliest on a tie; targets that no
    /// route reaches rank last. None when no target is eligible.
    Ref<UnitComponentHolder> GetRespawnUnit(const Sector* searchScene, const Vec3& searchPosition) const;
    void RespawnPlayerIfNull();
    void AutoSaveGameIfRequired();

protected:
    void OnInit() override;
    void OnNewGame() override;
    void OnLoadGame() override;
    virtual void OnRespawnOnNewGame();

private:
    void discoverOnNewGame();
    /// Docks a new ship from `RespawnShipPrefab` in the dock, or places it beside the dock when no bay takes it.
    void giveShipAtDock(GamePlayer& player, Unit& dockUnit);
    /// Keeps the player object, at its place, when the unit that carried it is destroyed.
    void onPlayerUnitDestroyed(EngineWQD& engine, Unit& unit);
};

} // namespace gatewake
