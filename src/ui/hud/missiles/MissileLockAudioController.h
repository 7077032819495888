#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AudioClip;
class Unit;

/// The missile-lock warning: a sound that repeats faster as the nearest missile locked on the player closes in.
class MissileLockAudioController : public Component {
public:
    Ref<AudioClip> missileLockAudioClip;
    /// Seconds between warnings at the reference distance or farther, and when no missile is found.
    float MissileLockSoundMaxRepeatTime = 1.5f;
    /// Seconds between warnings for a missile at distance 0.
    float MissileLockSoundMinRepeatTime = 0.05f;
    /// World units at which the interval reaches its maximum.
    float MissileLockSoundRefDist = 2000;

    void Describe(Fields& fields) override;

    /// Sounds the warning when the interval since the last one has run out.
    void UpdateMissileLockCue(Unit& unit);
    /// Seconds, from the nearest missile locked on the unit.
    float CalculateMissileRepeatTime(const Unit& unit) const;
    /// Game time of the last warning.
    double GetLastMissileLockPlay() const { return lastMissileLockPlay; }

private:
    void Update() override;

    double nextMissileLockPlay = 0;
    double lastMissileLockPlay = 0;
};

} // namespace gatewake
