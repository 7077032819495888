#pragma once

#include "platform/core/Ref.h"
#include "ui/framework/widgets/ItemListItemU.h"

namespace gatewake {

class Image;
class Missile;

/// An entry of the list of missiles locked on the player: its ammunition icon; turned on, it targets the missile.
class MissileLockItem : public ItemListItemU<Ref<Missile>> {
public:
    Ref<Image> MissileSprite;

    void Describe(Fields& fields) override;
    void Refresh() override;
    void OnToggleValueOn() override;
};

} // namespace gatewake
