#pragma once

#include "game/engine/scenarios/ScenarioInfo.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class Label;

/// The prepared universes on offer.
class UniverseSelectList : public ItemListUI<Ref<ScenarioInfo>> {};

/// One prepared universe: its title and what it is like.
class UniverseSelectListItem : public ItemListItemU<Ref<ScenarioInfo>> {
public:
    Ref<Label> NameLabel;
    Ref<Label> DescriptionLabel;

    void Describe(Fields& fields) override;

    void Refresh() override;
};

} // namespace gatewake
