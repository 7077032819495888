#pragma once

#include "game/factions/FactionType.h"
#include "game/universe/unitclasses/StationPurpose.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class FactionAIBase;

/// The definition of one kind of faction, a data asset that the faction AI, the ship builder and station planning
/// consult.
class FactionTypeInfo : public Component {
public:
    float ProbabilityOfRandomGroupStartPositionMultiplier = 1;
    /// The one kind this definition describes.
    FactionType factionType = FactionType::None;
    /// Copied under a new faction of this kind.
    Ref<FactionAIBase> FactionAIModulePrefab;
    int BaseRpProvision = 500;
    std::vector<StationPurpose> AllowableStationPurposes;
    /// Shown for the single-pilot ships of factions of this kind; may be empty.
    std::string CustomUnitDesignation;
    /// The long one serves when this is empty.
    std::string ShortCustomUnitDesignation;
    float ProbabilityOfBountySeededOnPilots = 1;
    /// The combat ratings of the ship classes the builder may buy.
    float MinShipCombatRating = 0;
    float MaxShipCombatRating = 10;
    /// The kind's share weight of the AI ship cap.
    float ShipCapWeighting = 1;
    float PreferenceToBuildCloakedShips = 0;

    void Describe(Fields& fields) override;

    /// None for an empty list.
    StationPurpose GetAllowableStationPurposesFlags() const;
};

} // namespace gatewake
