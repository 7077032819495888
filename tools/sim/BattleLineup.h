#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class UnitClass;

/// The ships of one team, in spawn order.
struct BattleTeamLineup {
    std::vector<Ref<UnitClass>> ships;
};

/// Which ships fight: drawn from the warships by the game's generator, or written out by hand.
class BattleLineup {
public:
    /// Four teams of fifty: the largest battle whose frame times the simulation's speed figures follow, well past the
    /// thirty AI ships the game lets into one sector (its AIShipCapPerScene); a larger one tells nothing of the game.
    static constexpr int MaxShips = 200;

    /// The usable warships that have an in-sector template, in the order the catalogue lists them.
    static std::vector<Ref<UnitClass>> FindWarships();

    /// `shipCount` ships dealt out in turn to `teamCount` teams, each class drawn by the shared generator.
    static std::vector<BattleTeamLineup> Draw(int shipCount, int teamCount);

    /// Parses "Kestrel*3,Raider/Kestrel*4": teams apart by '/', classes apart by ',', an optional count after '*'.
    /// Throws a `std::invalid_argument` that names what is wrong.
    static std::vector<BattleTeamLineup> Parse(std::string_view text);
};

} // namespace gatewake
