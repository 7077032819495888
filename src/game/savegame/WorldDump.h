#pragma once

#include <string>

namespace gatewake {

class EngineWQD;

/// Writes every registry of a running game as JSON, object by object and in registry order, so that two worlds can be
/// compared field by field: sectors, units with their components and cargo, factions with their credits, attitudes
/// and opinions, the player, AI groups with their objectives, missions, passenger groups and bounties. Moments are
/// left out where loading restamps them.
class WorldDump {
public:
    static std::string ToJson(EngineWQD& engine);
};

} // namespace gatewake
