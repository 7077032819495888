#pragma once

#include "game/factions/FactionTransactionType.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace gatewake {

class CargoClass;
class Faction;
class Unit;
class UnitClass;

/// One movement of credits into or out of a faction's account.
struct FactionTransaction {
    /// Carried in saves.
    double GameWorldTime = 0;
    FactionTransactionType TransactionType = FactionTransactionType::Unknown;
    /// Credits: positive received, negative paid.
    std::int64_t Value = 0;
    /// The faction's credits after the movement.
    std::int64_t CurrentBalance = 0;
    /// Usually the station where it happened.
    Ref<Unit> Location;
    Ref<Faction> OtherFaction;
    Ref<CargoClass> RelatedCargoClass;
    Ref<UnitClass> RelatedUnitClass;
};

} // namespace gatewake
