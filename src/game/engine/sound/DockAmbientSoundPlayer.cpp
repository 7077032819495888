/*
 * Keeps a small set of ambient sounds going around the docked ship. Each update first starts a
 * sound if one is due and there is room, then clears away those that have ended. A sound is a
 * fresh copy of a template from the ship's active class, owned through the list of playing sounds
 * until its object is destroyed.
 */
#include "game/engine/sound/DockAmbientSoundPlayer.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(DockAmbientSoundPlayer);

void DockAmbientSoundPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CurrentShip", CurrentShip, Optional);
    fields("MaxConcurrentSounds", MaxConcurrentSounds);
    fields("MinTimeBeforePlay", MinTimeBeforePlay);
    fields("MaxTimeBeforePlay", MaxTimeBeforePlay);
    fields.Ordered("MinTimeBeforePlay", "MaxTimeBeforePlay");
}

Ref<AudioSource> DockAmbientSoundPlayer::TryGetDockAmbientSound() {
    if (!CurrentShip)
        return nullptr;
    const Ref<ActiveUnit> activeUnit = CurrentShip->GetActiveUnit();
    const Ref<ActiveUnitClass> activeClass = activeUnit ? activeUnit->activeUnitClass : nullptr;
    if (!activeClass || activeClass->DockedAmbientSounds.empty())
        return nullptr;
    const std::vector<Ref<AudioSource>>& sounds = activeClass->DockedAmbientSounds;
    // A sound only: the pick comes from the cosmetic source, so that it never changes the game.
    const Ref<AudioSource> soundTemplate = sounds[Random::Cosmetic().Range(0, static_cast<int>(sounds.size()))];
    if (!soundTemplate)
        return nullptr;
    const Ref<AudioSource> sound =
        Instantiate(soundTemplate, CurrentShip->GetTransform().GetPosition(), Quat::Identity);
    // The copy becomes a child of this object yet keeps its place at the ship.
    if (sound)
        sound->GetGameObject().SetParent(GetGameObject(), Keep::WorldPose);
    return sound;
}

void DockAmbientSoundPlayer::DestroyDockAmbientSounds() {
    // A source that is already gone yields null and needs no destroying; its record goes with the
    // rest.
    for (const PlayingSound& sound : playingSounds)
        if (AudioSource* source = sound.audioSource.Get())
            Destroy(Ref<GameObject>(source->GetGameObject()));
    playingSounds.clear();
}

void DockAmbientSoundPlayer::OnDisable() {
    // Updates stop while disabled, so nothing else would clear the ended sounds.
    DestroyDockAmbientSounds();
}

void DockAmbientSoundPlayer::Update() {
    startSoundWhenDue();
    removeEndedSounds();
}

void DockAmbientSoundPlayer::startSoundWhenDue() {
    const double now = Time::RealNow();
    // When the list is full the due time stays as it is, so a sound already overdue starts on the
    // first update that finds a free slot.
    if (static_cast<int>(playingSounds.size()) >= MaxConcurrentSounds || now <= nextSoundPlay)
        return;
    if (const Ref<AudioSource> source = TryGetDockAmbientSound()) {
        // Must play before this update's cleanup runs, which would take a silent source for an
        // ended one and destroy it.
        source->Play();
        playingSounds.push_back({source});
    }
    // Also moved on when no sound was found, so a missing ship or an empty sound list is tried
    // again after 1 to 4 seconds by default, not every frame.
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
