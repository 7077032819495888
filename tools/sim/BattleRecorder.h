#pragma once

#include "platform/core/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace gatewake {

class ActiveTurret;
class BattleArena;
class EngineWQD;
class GameObject;
class Unit;

/// Counts what really happens in a battle from the game's own events: rounds fired, damage taken, ships killed.
class BattleRecorder {
public:
    /// Listens to the kills of the engine and the damage of every ship of the teams.
    void Attach(const BattleArena& arena);
    /// Listens to turrets that came into being since the last call; a ship's turrets appear with its in-sector form.
    void ListenToNewTurrets();

    int GetShots() const { return shots; }
    int GetHits() const { return hits; }
    int GetKills() const { return kills; }

    /// A digest of every team ship's final state: alive, position, hull and shields, each to two decimals, so
    /// that the same game gives the same text on every machine.
    static std::string MakeChecksum(const BattleArena& arena);

private:
    void listenTo(const Ref<ActiveTurret>& turret);

    Ref<EngineWQD> engine;
    Ref<GameObject> listener;
    std::vector<Ref<ActiveTurret>> turrets;
    /// Only tells whether a turret is already counted; never walked, so its order does not matter.
    std::unordered_set<const ActiveTurret*> heard;
    bool isTeamShip(const Unit& unit) const;

    /// The teams' ships by address, to tell their deaths from those of shots; never walked.
    std::unordered_map<const Unit*, Ref<Unit>> ships;
    int shots = 0;
    int hits = 0;
    int kills = 0;
};

} // namespace gatewake
