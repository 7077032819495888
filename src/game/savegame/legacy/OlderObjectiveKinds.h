#pragma once

#include "game/ai/objectives/AIObjectiveType.h"

namespace gatewake {

/// The objective kinds that came after the older formats: there their definitions hold only the fields that every
/// kind has, and their running forms no progress.
inline bool HasNoFieldsInOlderFormats(AIObjectiveType kind) {
    return kind == AIObjectiveType::Explore || kind == AIObjectiveType::RepairAtNearest ||
           kind == AIObjectiveType::MoveToNearestFriendlyStation;
}

} // namespace gatewake
