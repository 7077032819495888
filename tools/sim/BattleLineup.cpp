/*
 * Turns a request for a battle into teams of unit classes, either by random draw or from a written
 * line-up. Both ways take their classes from one filter over the loaded catalogue, so a written
 * name cannot bring in a class that the draw would leave out. The catalogue is read afresh on each
 * lookup, so the game controller must exist and its unit classes be loaded first.
 */
#include "BattleLineup.h"

#include "game/engine/controller/GameController.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

#include <charconv>
#include <stdexcept>

namespace gatewake {

namespace {

/// A ship that can be spawned and fights for a navy.
bool isBattleShip(const UnitClass& unitClass) {
    return unitClass.unitType == UnitType::Ship && unitClass.PurposeWarship && unitClass.IsArmed &&
           unitClass.IsUsable && unitClass.UnitPrefab;
}

Ref<UnitClass> findWarship(std::string_view name) {
    // The name must match exactly, and if two warships share it, the first in catalogue order is
    // taken.
    for (const Ref<UnitClass>& unitClass : BattleLineup::FindWarships())
        if (unitClass->GetGameObject().GetName() == name)
            return unitClass;
    throw std::invalid_argument("\"" + std::string(name) + "\" is no warship that can be spawned");
}

int parseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character it cannot use, so "3x" reads as 3 and only the end
    // check rejects it. "0" and "201" fail the range, and a number too large for an int comes back
    // as an error.
    if (error != std::errc() || end != text.data() + text.size() || count < 1 || count > BattleLineup::MaxShips)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a count of ships from 1 to " +
                                    std::to_string(BattleLineup::MaxShips));
    return count;
}

BattleTeamLineup parseTeam(std::string_view text) {
    BattleTeamLineup team;
    for (const std::string_view entry : SplitViews(text, ",")) {
        const std::size_t star = entry.find('*');
        // Without a star, substr(0, npos) is the whole entry and the count is 1.
        const Ref<UnitClass> unitClass = findWarship(entry.substr(0, star));
        const int count = star == std::string_view::npos ? 1 : parseCount(entry.substr(star + 1));
        team.ships.insert(team.ships.end(), static_cast<std::size_t>(count), unitClass);
    }
    return team;
}

} // namespace

std::vector<Ref<UnitClass>> BattleLineup::FindWarships() {
    std::vector<Ref<UnitClass>> warships;
    for (const Ref<UnitClass>& unitClass : GameController::GetInstance()->GetLoadedUnitClasses())
        if (unitClass && isBattleShip(*unitClass))
            warships.push_back(unitClass);
    return warships;
}

std::vector<BattleTeamLineup> BattleLineup::Draw(int shipCount, int teamCount) {
    const std::vector<Ref<UnitClass>> warships = FindWarships();
    if (warships.empty())
        throw std::invalid_argument("the content has no warship with an in-sector template");
    std::vector<BattleTeamLineup> teams(static_cast<std::size_t>(teamCount));
    for (int i = 0; i < shipCount; ++i) {
        const int drawn = Random::Shared().Range(0, static_cast<int>(warships.size()));
        // Dealing by remainder keeps team sizes within one of each other: 5 ships over 2 teams
        // give 3 and 2. teamCount is the divisor, so it must be above zero.
        teams[static_cast<std::size_t>(i % teamCount)].ships.push_back(warships[static_cast<std::size_t>(drawn)]);
    }
    return teams;
}

std::vector<BattleTeamLineup> BattleLineup::Parse(std::string_view text) {
    std::vector<BattleTeamLineup> teams;
    std::size_t ships = 0;
    for (const std::string_view team : SplitViews(text, "/")) {
        teams.push_back(parseTeam(team));
        ships += teams.back().ships.size();
        // The limit holds for the teams together: counts of 150 and 60 each pass parseCount, but
        // their sum of 210 throws here.
        if (ships > static_cast<std::size_t>(MaxShips))
            throw std::invalid_argument("a battle has at most " + std::to_string(MaxShips) + " ships");
    }
    if (teams.size() < 2)
        throw std::invalid_argument("a battle needs at least two teams");
    return teams;
}

} // namespace gatewake
