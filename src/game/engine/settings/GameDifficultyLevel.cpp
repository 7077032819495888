/*
 * Describes one difficulty level to the scene system and pushes its damage multiplier into the
 * engine's settings.
 */
#include "game/engine/settings/GameDifficultyLevel.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(GameDifficultyLevel);

void GameDifficultyLevel::Describe(Fields& fields) {
    fields("Name", Name);
    fields("PlayerDamageMultiplier", PlayerDamageMultiplier);
}

void GameDifficultyLevel::Apply(EngineWQD& engine) {
    // Assignment, not scaling: 0.75 followed by 1.5 leaves 1.5.
    engine.GetGameSettings().PlayerDamageMultiplier = PlayerDamageMultiplier;
}

} // namespace gatewake
