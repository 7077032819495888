#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class Faction;
class FactionAIBase;
class MissionSpec;
class UnitComponentHolder;
class UnitHangar;
enum class FactionAIType : int;
enum class MissionSpecType : int;

/// What the readers of every format share: rebuilding a faction's AI from its saved kind, and giving a docked unit a
/// bay where a file does not say which.
class SaveGameReaderExtensions {
public:
    /// On a new object under the faction's own object; none for a kind outside the table.
    static Ref<FactionAIBase> CreateFactionAIType(Faction* faction, FactionAIType type);
    /// Docks the unit in the free bay of the hangar that fits it most tightly; when none takes it, the unit stays
    /// undocked on a free spot beside the hangar's unit. Nothing without a hangar.
    static void PlaceUnitInHangar(UnitComponentHolder& unit, UnitHangar* hangar);
};

/// Rebuilds a mission offer from its saved kind.
class MissionSpecCreator {
public:
    /// None for a kind outside the table.
    static Ref<MissionSpec> CreateMissionSpecFromType(MissionSpecType type);
};

} // namespace gatewake
