#pragma once

namespace gatewake {

/// The start types of an open-universe game.
enum class UniverseGameType : int {
    Newcomer = 0,
    Enforcer = 1,
    Merchant = 2,
    Plunderer = 3,
    Scavenger = 4,
    MerchantFleetCaptain = 5,
    MiningFleetCaptain = 6,
    Miner = 7,
    Citizen = 8,
    VeteranFighter = 9,
    FleetCommander = 10,
    RefineryOwner = 11,
    Interceptor = 12,
};

} // namespace gatewake
