#pragma once

namespace gatewake {

/// Why credits moved into or out of a faction's account.
enum class FactionTransactionType : int {
    Unknown = 0,
    ShipRepairs = 1,
    ShipPurchase = 2,
    EquipmentPurchase = 3,
    Trade = 4,
    Tax = 5,
    Gift = 6,
    Salvage = 7,
    Mission = 8,
    MiscPurchase = 9,
    PassengerFare = 10,
    Bounty = 11,
    Tribute = 12,
    Scratchcard = 13,
};

} // namespace gatewake
