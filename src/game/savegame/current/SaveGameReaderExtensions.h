#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class Faction;
class FactionAIBase;
class MissionSpec;
enum class FactionAIType : int;
enum class MissionSpecType : int;

/// Rebuilds a faction's AI from its saved kind, on a new object under the faction's own object.
class SaveGameReaderExtensions {
public:
    /// None for a kind outside the table.
    static Ref<FactionAIBase> CreateFactionAIType(Faction* faction, FactionAIType type);
};

/// Rebuilds a mission offer from its saved kind.
class MissionSpecCreator {
public:
    /// None for a kind outside the table.
    static Ref<MissionSpec> CreateMissionSpecFromType(MissionSpecType type);
};

} // namespace gatewake
