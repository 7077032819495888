#pragma once

#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gatewake {

class Faction;
class Unit;
class WealthLevels;

/// Operations on a faction that other parts of the game need: the words for its wealth and power, peace with all its
/// enemies, its first ally, undocking and giving up everything it owns, discovering its own units, its age and the
/// removal of its invalid mission offers.
class FactionExtensions {
public:
    /// None when the table is missing or empty.
    static std::optional<std::string> GetWealthLevelDescription(const Faction& faction);
    static std::optional<std::string> GetPowerLevelDescription(Faction& faction);
    /// The first entry whose limit is at least the credits, else the last one; none for an empty table.
    static std::optional<std::string> GetWealthDescription(const WealthLevels& levels, std::int64_t credits);
    /// Only the faction's own side ends the hostility.
    static void MakePeaceWithAllEnemiesOneWay(Faction& faction);
    static Ref<Faction> GetFirstAlliedFaction(const Faction& faction);
    /// Its AI flies one ship rather than a group; false without AI settings.
    static bool PrefersSingleShip(const Faction& faction);
    static void UndockAllUnits(Faction& faction);
    static void UndockUnits(Faction& faction, UnitType type);
    /// Every unit docked in the unit's hangar, whatever its faction.
    static void UndockAllDockedUnits(Unit& unit);
    static void LoseOwnershipOfAllCargo(Faction& faction);
    /// Without time stamps.
    static void DiscoverOwnUnits(Faction& faction);
    /// Seconds of scenario time.
    static double GetTimeSinceSpawn(const Faction& faction);
    /// Every offer invalid at the time of the call goes, also adjacent ones.
    static void DestroyInvalidMissionSpecs(Faction& faction);
    /// Empties the scratch list.
    static void ResetBetweenGames();

private:
    /// Scratch list. Reset between games.
    static std::vector<Ref<Faction>> tempFactionCache;
};

/// One word for a faction's personality: virtue decides outside 0.4 to 0.6, aggression only within.
class FactionPersonalityDescriber {
public:
    static constexpr float EvilVirtue = 0.2f;
    static constexpr float CrookedVirtue = 0.4f;
    static constexpr float ParagonVirtue = 0.8f;
    static constexpr float HonourableVirtue = 0.6f;
    static constexpr float AggressiveAgression = 0.75f;
    static constexpr float GentleAgression = 0.25f;

    static std::string GetDescription(const Faction& faction);
};

} // namespace gatewake
