#pragma once

// What the formats before 1.6.0 lay out alike for the factions: the attitudes section, and the tails of a faction
// AI's record, a trader's cargo choice and a patroller's settings, which the game no longer keeps there.

namespace gatewake {

class BinaryReader;
class EngineWQD;
class FactionAITrader;

namespace OlderFactionRecords {

/// For each faction, what it thinks of every other, with an opinion and a hostility timer that the current format
/// keeps elsewhere. An owner that the game does not have ends the load; an attitude towards one is left out.
void ReadAttitudes(BinaryReader& reader, EngineWQD& engine);

/// Whether the trader deals in chosen cargo only, and those classes; one that the game does not have is left out, so
/// that no empty entry is traded later.
void ReadTraderTail(BinaryReader& reader, EngineWQD& engine, FactionAITrader& trader);

/// Patrol settings that the game now takes from the faction's AI settings: read past.
void ReadPatrollerTail(BinaryReader& reader, EngineWQD& engine);

} // namespace OlderFactionRecords

} // namespace gatewake
