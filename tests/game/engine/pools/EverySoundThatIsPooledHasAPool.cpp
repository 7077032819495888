// The engine pools the sounds of hits, shields, engines, weapons and blasts, and only has pools for the templates of
// its pooled folders: a sound named from anywhere else is never heard, with a warning each time.

#include "support/TestSupport.h"

#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/damage/ExplosionClass.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"

#include <set>

namespace gatewake {

TEST(EverySoundThatIsPooledHasAPool, ForEveryUnitFormWeaponAndBlast) {
    // Has to come first, since everything below is loaded from the mounted content.
    MountContent();
    // Holds addresses, not names: a sound passes only if the reference leads to the very object
    // loaded from the pooled folder. One of the same name elsewhere fails.
    std::set<const GameObject*> pooled;
    for (const Ref<GameObject>& sound : Resources::LoadAll("Prefabs/WorldData/AudioSources"))
        pooled.insert(sound.Get());
    // An unset sound passes, as a form or weapon need not have each kind. A failure names both the
    // owner and the sound, and the loops go on to report the rest.
    const auto expectPooled = [&pooled](const Ref<AudioSource>& sound, const std::string& owner) {
        if (sound)
            EXPECT_TRUE(pooled.contains(&sound->GetGameObject())) << owner << ": " << sound->GetGameObject().GetName();
    };

    int forms = 0;
    for (const Ref<ActiveUnitClass>& form : Resources::LoadAll<ActiveUnitClass>("Prefabs/WorldData/ActiveUnits")) {
        const std::string owner = form->GetGameObject().GetName();
        for (const Ref<AudioSource>& sound : {form->HullHitAudioSource, form->ShieldHitAudioSource,
                                              form->ShieldDownAudioSource, form->ShieldUpAudioSource})
            expectPooled(sound, owner);
        for (const Ref<AudioSource>& sound : form->AmbientSounds)
            expectPooled(sound, owner);
        for (const Ref<AudioSource>& sound : form->DockedAmbientSounds)
            expectPooled(sound, owner);
        ++forms;
    }
    int weapons = 0;
    for (const Ref<TurretClass>& turret : Resources::LoadAll<TurretClass>("Prefabs/WorldData/ComponentClasses")) {
        const std::string owner = turret->GetGameObject().GetName();
        expectPooled(turret->FireAudioPrefab, owner);
        expectPooled(turret->FireChargeAudioPrefab, owner);
        expectPooled(turret->FireLoopAudioSource, owner);
        // A turret counts once even with both a shot and a loop; a charge sound alone does not
        // count.
        weapons += turret->FireAudioPrefab || turret->FireLoopAudioSource ? 1 : 0;
    }
    int blasts = 0;
    for (const Ref<ExplosionClass>& blast : Resources::LoadAll<ExplosionClass>("Prefabs/WorldData/ExplosionClasses")) {
        expectPooled(blast->AudioSourcePrefab, blast->GetGameObject().GetName());
        blasts += blast->AudioSourcePrefab ? 1 : 0;
    }
    // If a folder loaded nothing, its loop would pass without checking a sound. These lower limits
    // make that a failure.
    EXPECT_GE(forms, 30);
    EXPECT_GE(weapons, 50);
    EXPECT_GE(blasts, 10);
}

} // namespace gatewake
