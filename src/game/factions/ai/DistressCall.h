#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class AIGroup;
class Faction;
class Sector;
class Unit;

/// A faction group's call for help while under attack, answered by idle groups of friendly factions.
struct DistressCall {
    Ref<Unit> SenderUnit;
    Ref<Faction> SenderFaction;
    Ref<AIGroup> SenderGroup;
    /// Engine scaled clock.
    float TimeOfCall = 0;
    Ref<Sector> sector;
    Vec3 Position;
    Ref<Faction> AttackingFaction;
};

} // namespace gatewake
