#include "game/engine/sound/DockAmbientSoundPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(DockAmbientSoundPlayer);

void DockAmbientSoundPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    // TODO(universe): fields("CurrentShip", CurrentShip, Optional), once `Unit` has a body to give its type
    // information; until then the screen that holds the player sets it.
    fields("MaxConcurrentSounds", MaxConcurrentSounds);
    fields("MinTimeBeforePlay", MinTimeBeforePlay);
    fields("MaxTimeBeforePlay", MaxTimeBeforePlay);
}

Ref<AudioSource> DockAmbientSoundPlayer::TryGetDockAmbientSound() {
    if (!CurrentShip)
        return nullptr;
    // TODO(universe): the ship's in-sector form and its active class, a random template of the class's
    // `DockedAmbientSounds` (none without any), cloned at the ship's position with no rotation and made a child of
    // this object keeping its world position. `Unit` and its form have no body yet.
    return nullptr;
}

void DockAmbientSoundPlayer::DestroyDockAmbientSounds() {
    for (const PlayingSound& sound : playingSounds)
        if (AudioSource* source = sound.audioSource.Get())
            Destroy(Ref<GameObject>(source->GetGameObject()));
    playingSounds.clear();
}

void DockAmbientSoundPlayer::OnDisable() {
    DestroyDockAmbientSounds();
}

void DockAmbientSoundPlayer::Update() {
    startSoundWhenDue();
    removeEndedSounds();
}

void DockAmbientSoundPlayer::startSoundWhenDue() {
    const double now = Time::RealNow();
    if (static_cast<int>(playingSounds.size()) >= MaxConcurrentSounds || now <= nextSoundPlay)
        return;
    if (const Ref<AudioSource> source = TryGetDockAmbientSound()) {
        source->Play();
        playingSounds.push_back({source});
    }
    nextSoundPlay = now + Random::Cosmetic().Range(MinTimeBeforePlay, MaxTimeBeforePlay);
}

void DockAmbientSoundPlayer::removeEndedSounds() {
    std::erase_if(playingSounds, [](const PlayingSound& sound) {
        AudioSource* source = sound.audioSource.Get();
        if (source && source->IsPlaying())
            return false;
        if (source)
            Destroy(Ref<GameObject>(source->GetGameObject()));
        return true;
    });
}

} // namespace gatewake
