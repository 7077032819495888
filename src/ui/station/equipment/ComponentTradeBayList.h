#pragma once

#include "game/universe/components/bays/ComponentBay.h"
#include "platform/core/Color.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class Image;
class Label;

/// The bays of the ship at an equipment dealer.
class ComponentTradeBayList : public ItemListUI<Ref<ComponentBay>> {};

/// One bay: its name, what it holds and the icon of that, with the name greyed while the bay is empty.
class ComponentTradeBayItem : public ItemListItemU<Ref<ComponentBay>> {
public:
    Ref<Label> NameText;
    Ref<Label> InstalledText;
    Ref<Image> IconImage;
    Color NothingInstalledColor{0.5f, 0.5f, 0.5f, 1};

    void Describe(Fields& fields) override;
    void Refresh() override;

protected:
    void awake() override;

private:
    /// The name's colour in the scene.
    Color defaultNameTextColor = Color::White;
};

} // namespace gatewake
