#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <span>
#include <vector>

namespace gatewake {

class Faction;
class GameObject;
class Label;
class Unit;
class UnitComponentHolder;
class UnitConditionControllerUI;
class UnitHangar;

/// The units docked in one hangar: the player's current unit first, then the player's own, then the others, each
/// group by ship name.
class DockedShipItemList : public ItemListUI<Ref<UnitComponentHolder>> {
public:
    Ref<UnitHangar> Hangar;
    /// The faction that the colours are relative to.
    Ref<Faction> LocalFaction;

    /// A stable sort, so equal names keep the hangar's order.
    static std::vector<Ref<UnitComponentHolder>> OrderDockedUnits(std::span<const Ref<UnitComponentHolder>> units,
                                                                  const Unit* currentUnit);

protected:
    void OnRefreshing() override;
};

/// One docked unit: its condition, its name and faction in the colour of their standing, and whether it is the
/// player's own or the one the player is in.
class DockedShipItemUI : public ItemListItemU<Ref<UnitComponentHolder>> {
public:
    Ref<gatewake::UnitConditionControllerUI> UnitConditionController;
    Ref<Label> NameLabel;
    Ref<Label> FactionLabel;
    Ref<GameObject> OwnedShipLabel;
    Ref<GameObject> CurrentShipLabel;
    Ref<Faction> LocalFaction;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// A plain list of docked units.
class DockedUnitList : public ItemListUI<Ref<UnitComponentHolder>> {};

/// An item of a plain list of docked units.
class DockedUnitListItem : public ItemListItemU<Ref<UnitComponentHolder>> {};

} // namespace gatewake
