#pragma once

#include "game/worldgen/ShipNameNeutraility.h"
#include "game/worldgen/ShipNameUsage.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace gatewake {

class TextAsset;

/// One generated ship name and who may carry it.
struct ShipName {
    std::string Name;
    bool IsAssigned = false;
    ShipNameNeutraility Neutraility = ShipNameNeutraility::Neutral;
    ShipNameUsage Usage = ShipNameUsage::Unspecified;
};

/// The list of ship names read from a text asset, with the ones in use marked. Save files keep the line order.
class ShipNames : public Component {
public:
    /// One record a line: name, neutrality flags, usage flags.
    Ref<TextAsset> NamesFile;

    /// A name found with its index in the list.
    struct Found {
        std::string name;
        int index = -1;
    };

    void Describe(Fields& fields) override;

    void LoadNamesFromFile();
    /// Walks the list once round from a random index to the first free name whose flags each share a bit with the
    /// given ones. The name is not marked used.
    std::optional<Found> GetUniqueShipName(ShipNameNeutraility neutralityFlags, ShipNameUsage usageFlags) const;
    /// Does nothing when already used.
    void RegisterShipName(int index);
    /// Does nothing for an index outside the list or a name not in use.
    void DeregisterShipName(int index);
    /// Empty for an index outside the list, such as one from a save made with a longer list.
    const std::string& GetShipName(int index) const;
    int GetCount() const { return static_cast<int>(names.size()); }

private:
    void Awake() override;

    std::vector<ShipName> names;
    /// The entries with `IsAssigned` set.
    int usedNamesCount = 0;
};

} // namespace gatewake
