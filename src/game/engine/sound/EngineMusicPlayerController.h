#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace gatewake {

class SimpleMusicPlayer;

/// Chooses the music of a running world every frame: combat music in combat, the active sector's own music where it
/// has some, and otherwise the least-played jukebox track.
class EngineMusicPlayerController : public Component {
private:
    void Update() override;

    void updateCombatMusic(SimpleMusicPlayer& player);
    void updateSectorMusic(SimpleMusicPlayer& player, const std::string& trackName);
    void updateJukeboxMusic(SimpleMusicPlayer& player);
    /// Uniformly among the names played least often; none without names.
    std::optional<std::string> chooseJukeboxTrack() const;
    void countPlay(const std::string& trackName);

    /// Starts of each sector and jukebox track while this controller exists.
    OrderedMap<std::string, int> trackPlayCounts;
};

} // namespace gatewake
