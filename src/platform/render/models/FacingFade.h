#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

class MeshRenderer;

/// Fades a glowing face of a model by where the main camera stands: whole from in front of its object's forward
/// axis, faint from behind and in between from beside. A gate's swirl faces its sector, so a ship that comes out of
/// the gate, with the camera behind it, looks through the ring rather than into the glow.
class FacingFade : public Component {
public:
    /// The share of its brightness that the face keeps seen from straight behind.
    float BehindBrightness = 0.1f;
    /// The cosine of the angle between the forward axis and the way to the camera below which the face shows at
    /// `BehindBrightness`, and above which it shows whole.
    float HiddenBelow = -0.2f;
    float WholeAbove = 0.3f;

    void Describe(Fields& fields) override;

    /// Between `BehindBrightness` and 1: how much of the face shows from that direction to the camera.
    float GetBrightness(const Vec3& towardsCamera) const;

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<MeshRenderer> meshRenderer;
};

} // namespace gatewake
