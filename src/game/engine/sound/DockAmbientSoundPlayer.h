#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class AudioSource;
class Unit;

/// Plays random short ambient sounds of the unit the player is docked at, at random intervals.
class DockAmbientSoundPlayer : public Component {
public:
    struct PlayingSound {
        Ref<AudioSource> audioSource;
    };

    /// The unit whose class supplies the sounds.
    Ref<Unit> CurrentShip;
    int MaxConcurrentSounds = 3;
    /// Real seconds between two tries.
    float MinTimeBeforePlay = 1;
    float MaxTimeBeforePlay = 4;

    void Describe(Fields& fields) override;

    /// A new sound of the ship's class at the ship, not yet playing; none when the ship has no active form or its
    /// class no sounds.
    Ref<AudioSource> TryGetDockAmbientSound();
    void DestroyDockAmbientSounds();

private:
    void OnDisable() override;
    void Update() override;

    void startSoundWhenDue();
    /// Destroys the object of every sound that has stopped.
    void removeEndedSounds();

    /// Real time.
    double nextSoundPlay = 0;
    std::vector<PlayingSound> playingSounds;
};

} // namespace gatewake
