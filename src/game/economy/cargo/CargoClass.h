#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class Cargo;

/// The definition of a kind of cargo: its price, volume and the rules of trading it. Designers make one per
/// template; the engine loads them all when a world starts and everything that holds or prices cargo shares them.
class CargoClass : public Component {
public:
    /// Yielded by asteroids; AI collection and faction trade filters treat it apart.
    bool IsOre = false;
    /// Left out of trade and price lists, trade routes, cargo values and random cargo events.
    bool IsReserved = false;
    /// Credits per unit at multiplier 1; every price of the class is a multiple of it.
    int BasePrice = 0;
    std::string ClassName;
    std::string ShortName;
    std::string Description;
    /// Ammunition and the like: may have a fixed price and unlimited supply at dealers, and trading it books nothing
    /// to the station's faction.
    bool IsEquipment = false;
    /// Becomes a unit when deployed; priced like equipment.
    bool IsDeployable = false;
    bool IsTraded = true;
    bool Legal = true;
    /// The loose pod that holds this class in space.
    Ref<Cargo> NonContainerPrefab;
    /// For equipment, the projectile or countermeasure it supplies; for a deployable, the unit it becomes.
    Ref<GameObject> RelatedPrefab;
    /// The id by which saves, caches and statistics refer to the class.
    int UniqueId = 0;
    /// Cargo-bay volume of one unit.
    float Volume = 1;

    void Describe(Fields& fields) override;

    /// `ShortName` when it is not empty, else `ClassName`.
    const std::string& GetShortNameIfAssigned() const;
    const std::string& GetShortNameElseLong() const;
};

} // namespace gatewake
