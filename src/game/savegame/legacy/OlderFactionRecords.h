#pragma once

// The tails of a faction AI's record that the formats before 1.6.0 lay out alike: a trader's cargo choice and a
// patroller's settings, which the game no longer keeps there.

namespace gatewake {

class BinaryReader;
class EngineWQD;
class FactionAITrader;

namespace OlderFactionRecords {

/// Whether the trader deals in chosen cargo only, and those classes; one that the game does not have is left out, so
/// that no empty entry is traded later.
void ReadTraderTail(BinaryReader& reader, EngineWQD& engine, FactionAITrader& trader);

/// Patrol settings that the game now takes from the faction's AI settings: read past.
void ReadPatrollerTail(BinaryReader& reader, EngineWQD& engine);

} // namespace OlderFactionRecords

} // namespace gatewake
