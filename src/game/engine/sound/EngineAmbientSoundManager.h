#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace gatewake {

class AudioSource;
class EnginePooler;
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

    /// False once the record is to go.
    bool updateSound(AmbientSound& sound);
    /// Switched off.
    Ref<GameObject> takeCopy(AudioSource& prefab);
    void returnCopy(GameObject& copy);
    /// Drops the record of a source that has gone back to the pool, which may hand it to another unit at once.
    void onObjectRecycled(GameObject& copy);

    /// Found on its own object or a parent.
    Ref<EngineWQD> engine;
    /// Where the sources come from and go back to; raises `ObjectRecycled` when it takes one back.
    Ref<EnginePooler> pooler;
    std::vector<std::shared_ptr<AmbientSound>> ambientSounds;
};

} // namespace gatewake
