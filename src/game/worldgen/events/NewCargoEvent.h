#pragma once

#include "game/worldgen/events/RandomUniverseEvent.h"

#include <string>
#include <vector>

namespace gatewake {

class CargoClass;
class Unit;

/// A pod of jettisoned cargo turns up far out in a sector other than the player's, and expires after half an hour.
class NewCargoEvent : public RandomUniverseEvent {
public:
    /// Seconds of scenario time the pod stays before it expires.
    static constexpr double PodLifetime = 1800;
    /// The pod lies between these multiples of the sector's gate distance from its centre.
    static constexpr float MinGateDistanceFactor = 1.2f;
    static constexpr float MaxGateDistanceFactor = 1.5f;
    /// Nothing else lies within this distance of the new pod.
    static constexpr float ClearRadius = 20;

    /// Least value of the pod's cargo, credits.
    int MinCreditsValue = 500;
    /// Greatest value of the pod's cargo, credits.
    int MaxCreditsValue = 5000;
    /// Chosen from when `UseEngineClasses` is off.
    std::vector<Ref<CargoClass>> PossibleCargoClasses;
    /// Body of the inbox message.
    std::string MessageText = "Jettisoned Cargo";
    /// First part of the message subject.
    std::string SubjectText;
    /// Choose among all loaded cargo classes, filtered, instead of the list.
    bool UseEngineClasses = true;
    /// Equipment classes may be chosen.
    bool IncludeEquipment = true;
    /// Traded classes may be chosen.
    bool IncludeTraded = true;

    void Describe(Fields& fields) override;

    void Generate(bool silent) override;

    /// None when no class qualifies.
    Ref<CargoClass> GetRandomCargoClass(const WorldBase& world) const;
    /// To the local player's inbox, about the unit in its sector.
    void GenerateMessage(const WorldBase& world, Unit& unit) const;
};

} // namespace gatewake
