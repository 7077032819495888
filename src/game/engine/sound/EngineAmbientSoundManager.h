#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace gatewake {

class AudioSource;
class EngineWQD;

/// A looping ambient sound of a unit, played from a pooled audio source. The unit lets go by setting `Parent` to none;
/// the sound then fades out and its source goes back to the pool.
struct AmbientSound {
    Ref<AudioSource> audioSource;
    /// The object the sound follows; none once released.
    Ref<GameObject> Parent;
    float MaxVolume = 1;
};

/// Plays the looping ambient sounds of the units in the active sector (engines, station hum) from pooled sources that
/// follow their units.
class EngineAmbientSoundManager : public Component {
public:
    /// None, with an error, without a parent.
    std::shared_ptr<AmbientSound> PlayAmbientSound(AudioSource& prefab, GameObject* parent, float volume);

private:
    void Awake() override;
    void Update() override;

    /// Drops the record of a source that has gone back to the pool, which may hand it to another unit at once.
    void onObjectRecycled(GameObject& copy);

    /// Found on its own object or a parent.
    Ref<EngineWQD> engine;
    std::vector<std::shared_ptr<AmbientSound>> ambientSounds;
};

} // namespace gatewake
