#pragma once

#include "game/util/collections/IWeighted.h"
#include "platform/core/Ref.h"

#include <utility>
#include <vector>

namespace gatewake {

class EngineWQD;
class Faction;
class Sector;
class Unit;

/// Chooses the home sector of a faction AI, by weight among the sectors of its stations, or among all sectors when it
/// has none.
class FactionHomeScenePicker {
public:
    struct HomeSceneItem : IWeighted {
        float Weight = 0;
        Ref<Sector> sector;

        HomeSceneItem(float weight, Ref<Sector> sector) : Weight(weight), sector(std::move(sector)) {}

        float GetWeight() const override { return Weight; }
    };

    /// None when no sector suits the faction.
    static Ref<Sector> Pick(EngineWQD& engine, const Faction& faction);
    static std::vector<HomeSceneItem> GetItems(EngineWQD& engine, const Faction& faction);
    /// Each sector once, in the order of the faction's stations.
    static std::vector<Ref<Sector>> GetScenesWithStations(EngineWQD& engine, const Faction& faction);
    static bool IsValidSceneForFaction(const Sector& sector, const Faction& faction);
    /// At least 1.
    static float GetSceneWeight(const Sector& sector, const Faction& faction);
    /// Valid, not destroyed, and of a purpose other than none and defence.
    static bool IsValidStation(const Unit& unit);
    /// Factions, this one included, with an AI not preferring a single ship and based in the sector.
    static int NumMajorFactionsInScene(const Sector& sector);
    static int GetOwnedStationCountInScene(const Sector& sector, const Faction& faction);
    /// Other factions of exactly the same kind that are major and based in the sector.
    static int GetCountOfMajorBanditsAndNaviesInScene(const Faction& ourFaction, const Sector& sector);
};

} // namespace gatewake
