/*
 * Lends pooled audio sources to units and moves each one with its parent on every update. The
 * caller and the list share one record per sound, so when the caller clears the parent there, the
 * next update sees it and begins the fade. A silent source goes back to the pool, which announces
 * the return, and that event also removes the record. Sources recycled by other code take the same
 * path.
 */
#include "game/engine/sound/EngineAmbientSoundManager.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/util/LogWrapper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(EngineAmbientSoundManager);

namespace {

/// Volume units a second of game time at which a released sound fades out.
constexpr float ReleasedFadeRate = 1;

/// A verbose message, written only when verbose logging is on.
constexpr int MissingParentLogLevel = 1;

} // namespace

void EngineAmbientSoundManager::Awake() {
    engine = GetComponentInParent<EngineWQD>();
    // Without an engine or a pooler no sound can be taken later, and requests then return none.
    if (!engine || !engine->Pooler)
        return;
    pooler = engine->Pooler;
    pooler->ObjectRecycled.Subscribe(*this, &EngineAmbientSoundManager::onObjectRecycled);
}

std::shared_ptr<AmbientSound> EngineAmbientSoundManager::PlayAmbientSound(AudioSource& prefab, GameObject* parent,
                                                                          float volume) {
    if (!parent) {
        if (LogWrapper::LogMsgs())
            LogWrapper::Log("Trying to play ambient sound without parent", &GetGameObject(), MissingParentLogLevel);
        return nullptr;
    }
    const Ref<GameObject> copy = takeCopy(prefab);
    if (!copy)
        return nullptr;
    copy->SetActive(true);
    const Ref<AudioSource> source = copy->GetComponent<AudioSource>();
    // Set anew each time, since a copy that faded out went back to the pool at volume zero.
    source->Volume = volume;
    copy->GetTransform().SetPosition(parent->GetTransform().GetPosition());
    source->Play();

    auto sound = std::make_shared<AmbientSound>();
    sound->audioSource = source;
    sound->Parent = parent;
    sound->MaxVolume = volume;
    ambientSounds.push_back(sound);
    return sound;
}

void EngineAmbientSoundManager::Update() {
    // Returning a copy to the pool raises `ObjectRecycled`, which erases from the list; so each step looks the record
    // up again rather than holding a place in the list.
    for (std::size_t index = 0; index < ambientSounds.size();) {
        // A copy of the shared pointer, not a reference into the list: it keeps the record alive
        // if the recycle event erases it during the update.
        const std::shared_ptr<AmbientSound> sound = ambientSounds[index];
        if (!updateSound(*sound)) {
            // Does nothing if the recycle event has already removed the record. Either way the
            // next record has moved into this index, so the index stays put.
            std::erase(ambientSounds, sound);
            continue;
        }
        ++index;
    }
}

bool EngineAmbientSoundManager::updateSound(AmbientSound& sound) {
    AudioSource* source = sound.audioSource.Get();
    if (!source)
        return false;
    if (const GameObject* parent = sound.Parent.Get()) {
        source->GetTransform().SetPosition(parent->GetTransform().GetPosition());
        return true;
    }
    // The fade starts from the current volume: at 0.5 it takes half a second of game time. The
    // copy is returned on the update after the one that reaches zero.
    if (source->Volume > 0) {
        source->Volume = std::max(0.0f, source->Volume - ReleasedFadeRate * Time::Delta());
        return true;
    }
    returnCopy(source->GetGameObject());
    return false;
}

Ref<GameObject> EngineAmbientSoundManager::takeCopy(AudioSource& prefab) {
    return pooler ? pooler->GetPooledObjectOrCreate(prefab.GetGameObject()) : nullptr;
}

void EngineAmbientSoundManager::returnCopy(GameObject& copy) {
    if (pooler)
        pooler->RecyclePoolObject(copy);
}

void EngineAmbientSoundManager::onObjectRecycled(GameObject& copy) {
    // Matches by the identity of the object. A record whose source is gone matches nothing here
    // and is dropped by the next update instead.
    std::erase_if(ambientSounds, [&copy](const std::shared_ptr<AmbientSound>& sound) {
        const AudioSource* source = sound->audioSource.Get();
        return source && &source->GetGameObject() == &copy;
    });
}

} // namespace gatewake
