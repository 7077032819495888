/*
 * Pushes a body along its nose in alternating directions and plays a sound on contact.
 */
#include "ui/sample/SampleThruster.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SampleThruster);

void SampleThruster::Describe(Fields& fields) {
    fields("Force", Force);
    fields("Period", Period);
    fields("KnockSound", KnockSound, Optional);
}

void SampleThruster::Start() {
    body = GetComponent<Rigidbody>();
    startTime = Time::Now();
}

void SampleThruster::FixedUpdate() {
    if (!body || Period <= 0)
        return;
    // Whole periods since the start are counted, and even counts push forward. With a period of 6,
    // seconds 0 to 6 give count 0, forward; 6 to 12 give 1, backward.
    const bool isForward = static_cast<std::int64_t>((Time::Now() - startTime) / Period) % 2 == 0;
    body->AddForce(GetTransform().GetForward() * (isForward ? Force : -Force));
}

void SampleThruster::OnContact(const Contact&) {
    if (KnockSound)
        KnockSound->Play();
}

} // namespace gatewake
