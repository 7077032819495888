#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class Image;
class Missile;

/// One button of the row of missiles locked on the player: it shows the missile's ammunition and, pressed, makes
/// the missile the HUD's target.
class MissileLockButton : public Component {
public:
    /// Shows the missile's ammunition icon; may be none.
    Ref<Image> ProjectileTypeImage;

    void Describe(Fields& fields) override;

    Ref<Missile> GetMissile() const { return missile; }
    /// A new missile also takes the picture of its ammunition, when it has one.
    void SetMissile(Missile* value);
    Ref<Button> GetButton() const { return button; }

    /// Targets the missile while its unit is still there and not destroyed.
    void ButtonClick();

private:
    void Awake() override;

    Ref<Missile> missile;
    Ref<Button> button;
};

} // namespace gatewake
