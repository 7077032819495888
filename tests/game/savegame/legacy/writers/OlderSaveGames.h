#pragma once

#include "OlderSave.h"

namespace gatewake::oldsaves {

/// The class, component and cargo ids of the game's content that the games below are made of.
namespace content {
inline constexpr int Kestrel = 1;
inline constexpr int Raider = 2;
inline constexpr int Drover = 10;
inline constexpr int Shell = 400;
inline constexpr int Shipyard = 101;
inline constexpr int AdvShipyard = 102;
inline constexpr int TradeStation = 103;
inline constexpr int LaserTurret = 107;
inline constexpr int RationsFactory = 106;
inline constexpr int JumpGate = 200;
inline constexpr int IronAsteroid = 201;
inline constexpr int IronCluster = 205;
inline constexpr int Food = 3;
inline constexpr int EnergyCells = 23;
inline constexpr int Steel = 25;
inline constexpr int CourierData = 1;
inline constexpr int DeliverShipData = 2;
inline constexpr int OpenUniverse = 3;
} // namespace content

/// The ids that the games give their objects.
namespace ids {
inline constexpr int PlayerFaction = 1;
inline constexpr int Traders = 2;
inline constexpr int Navy = 3;
inline constexpr int Bandits = 4;
inline constexpr int Miners = 5;
inline constexpr int FirstSector = 10;
inline constexpr int FirstStation = 100;
inline constexpr int FirstShipyard = 120;
inline constexpr int FirstTurret = 140;
inline constexpr int FirstGate = 200;
inline constexpr int PlayerShip = 300;
inline constexpr int DockedShip = 301;
inline constexpr int FleetShip = 302;
inline constexpr int Shot = 303;
inline constexpr int FirstAsteroid = 400;
inline constexpr int FirstGroupShip = 310;
inline constexpr int FleetGroup = 500;
inline constexpr int DockedGroup = 501;
inline constexpr int FirstGroup = 510;
inline constexpr int PlayerPilot = 700;
inline constexpr int DockedPilot = 701;
inline constexpr int FleetPilot = 702;
inline constexpr int FirstGroupPilot = 710;
inline constexpr int FirstObjective = 900;
inline constexpr int Passengers = 1100;
inline constexpr int FirstOffer = 1200;
inline constexpr int FirstMessage = 1300;
inline constexpr int PatrolPath = 1400;
} // namespace ids

/// A game of two sectors: the player's ship and a fleet ship by a trade station that carries a docked freighter, a
/// trading group on its way, factions at war and in truce, a bounty, passengers, an offer and a courier job.
OldSave SmallGame(OldFormat format);

/// The small game grown to nine sectors on a grid joined by gates, with a station, a turret and a shipyard in
/// each, and a group running each kind of objective, a shot in flight, a station waiting to be rebuilt and loose
/// asteroids by the miners' yard in the middle sector, which the game gathers into a cluster.
OldSave LargeGame(OldFormat format);

/// The small game as a player kept it: docked at the trade station of the first sector, in the save numbered after
/// its version (139 for 1.3.9), each later version saved a day after the one before.
OldSave PlayersGame(OldFormat format);

/// Whether the game holds objectives of the kinds that the older formats kept no fields for, whose loading is
/// reported as an error.
bool HasKindsWithoutFields(const OldSave& save);

} // namespace gatewake::oldsaves
