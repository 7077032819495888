#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class EngineWQD;
class GameSettings;

/// The game's tuning record at its own defaults, with every settings object that it names at theirs: a set that holds
/// together whatever content a test has mounted, where the game's own settings name classes of the game's content.
Ref<GameSettings> MakeTestGameSettings();

/// Gives an engine made in code the parts that its scene gives it and that the units read: the economy's table.
void AddTestEngineSettings(EngineWQD& engine);

} // namespace gatewake
