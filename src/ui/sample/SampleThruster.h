#pragma once

#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AudioSource;
class Rigidbody;

/// Pushes the sample scene's ship back and forth along its nose, so that it runs into what lies ahead, and sounds
/// each knock. It stands in the sample scene until the game's own ships fly.
class SampleThruster : public Component, public PhysicsListener {
public:
    /// Along the nose, reversed every `Period` seconds of game time.
    float Force = 40;
    float Period = 6;
    Ref<AudioSource> KnockSound;

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void FixedUpdate() override;
    void OnContact(const Contact& contact) override;

    Ref<Rigidbody> body;
    double startTime = 0;
};

} // namespace gatewake
