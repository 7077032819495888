#pragma once

#include "game/util/collections/IWeighted.h"
#include "game/worldgen/events/RandomUniverseEvent.h"
#include "platform/core/Vec3.h"

#include <string>
#include <vector>

namespace gatewake {

class Sector;
class Unit;
class UnitClass;

/// A damaged, unmanned ship drifts into a sector, waiting to be salvaged. Cheap ships are the likely ones.
class NewDerilectShip : public RandomUniverseEvent {
public:
    /// One possible class with its weight.
    struct NewDerilectShipItem : IWeighted {
        Ref<UnitClass> unitClass;
        float Weight = 0;

        float GetWeight() const override { return Weight; }
    };

    /// Least equipment load, fraction of the cargo bay.
    float MinRandomCargoPercentage = 0;
    /// Greatest equipment load, fraction of the cargo bay.
    float MaxRandomCargoPercentage = 0.5f;
    /// Exponent of the class weights.
    float NewShipSizePower = 2;
    /// May appear in the player's own sector.
    bool SpawnInActiveScene = false;
    /// Least fraction of each shield facing's capacity.
    float MinShieldHealth = 0;
    /// Greatest fraction of each shield facing's capacity.
    float MaxShieldHealth = 0.25f;
    /// Greatest hull health, normalised.
    float MaxShipHealth = 0.3f;
    /// Least hull health, normalised.
    float MinShipHealth = 0.1f;
    /// Least health of each component, normalised.
    float MinComponentHealth = 0.05f;
    /// Greatest health of each component, normalised.
    float MaxComponentHealth = 0.4f;
    /// The ship classes that may appear.
    std::vector<Ref<UnitClass>> PossibleUnitClasses;
    /// Body of the inbox message.
    std::string MessageText = "Derelict ship";
    /// First part of the message subject.
    std::string SubjectText = "An unmanned ship has been sighted";

    void Describe(Fields& fields) override;

    void Generate(bool silent) override;

    /// Built once from `PossibleUnitClasses`, on the first event, and kept while the world runs.
    const std::vector<NewDerilectShipItem>& GetWeightedClasses();
    /// (1 - value / (1.5 x the highest value)) to the power `NewShipSizePower`.
    float GetUnitClassWeight(const UnitClass& unitClass) const;
    /// Pilotless and ownerless, damaged, perhaps modified, with some equipment aboard.
    Ref<Unit> CreateAndSetupUnit(const UnitClass& unitClass, Sector& sector, const Vec3& position) const;
    void RandomizeComponentHealth(Unit& unit) const;
    void RandomizeShieldHealth(Unit& unit) const;
    void GenerateMessage(const WorldBase& world, Unit& unit) const;

private:
    /// The default money value of a class's template, cargo and components included; 0 without a template.
    static float defaultMoneyValue(const UnitClass& unitClass);

    std::vector<NewDerilectShipItem> weightedClasses;
    /// The highest default money value among the possible classes.
    float maxShipMoneyValue = 0;
};

} // namespace gatewake
