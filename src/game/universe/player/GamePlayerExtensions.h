#pragma once

namespace gatewake {

class Faction;
class GamePlayer;
class Unit;

/// Faction comparisons with the local player.
class GamePlayerExtensions {
public:
    /// True for no unit, and when neither has a faction.
    static bool NotTheSameFactionAs(const GamePlayer& player, const Unit* unit);
    /// True when neither has a faction.
    static bool NotTheSameFactionAs(const GamePlayer& player, const Faction* faction);
};

} // namespace gatewake
