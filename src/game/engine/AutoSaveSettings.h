#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// When the game autosaves. The template on the game settings gives the defaults; the controller keeps a copy that
/// the player's preferences overwrite.
class AutoSaveSettings : public Component {
public:
    bool AutoSaveOnDocking = true;
    bool AutoSaveOnWormholeExit = true;
    bool AutoSaveAfterDuration = true;
    /// Minutes of playing time between timed autosaves.
    int AutoSaveAfterDurationMinutes = 15;

    // The preference keys of the four values above.
    std::string AutoSaveOnDockingKey;
    std::string AutoSaveOnWormholeExitKey;
    std::string AutoSaveAfterDurationKey;
    std::string AutoSaveAfterDurationMinutesKey;

    AutoSaveSettings();

    void Describe(Fields& fields) override;
};

} // namespace gatewake
