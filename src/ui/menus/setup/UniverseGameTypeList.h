#pragma once

#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class Image;
class Label;
class UnitClass;

/// The start types of an open universe.
class UniverseGameTypeList : public ItemListUI<Ref<UniverseGameTypeInfo>> {};

/// One start type: the picture of its ship, its name and what it is like.
class UniverseGameTypeListItem : public ItemListItemU<Ref<UniverseGameTypeInfo>> {
public:
    Ref<Image> IconImage;
    Ref<Label> NameLabel;
    Ref<Label> DescriptionLabel;

    void Describe(Fields& fields) override;

    void Refresh() override;

    /// The class that pictures a start type: its own choice of picture, else the ship the player flies; none
    /// without either.
    static const UnitClass* GetShownUnitClass(const UniverseGameTypeInfo& gameType);
};

/// Offers one start type on the start-type screen; the screen lists the active ones in the scene's order.
class UniverseGameTypeOption : public Component {
public:
    Ref<UniverseGameTypeInfo> GameTypeInfo;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
