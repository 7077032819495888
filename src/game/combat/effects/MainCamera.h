#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

class ShakeModule;

/// The game camera; it places itself with the shake offset added.
class MainCamera : public Component {
public:
    /// None without a shake module on the same object.
    Ref<ShakeModule> GetShakeModule() const { return cameraShake; }
    void SetPosition(const Vec3& worldPosition);

private:
    void Start() override;

    Ref<ShakeModule> cameraShake;
};

} // namespace gatewake
