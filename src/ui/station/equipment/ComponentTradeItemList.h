#pragma once

#include "game/universe/components/holder/ComponentClass.h"
#include "platform/core/Color.h"
#include "ui/framework/widgets/ColumnHeaderGroupUI.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class ComponentTradeScreen;
class Graphic;
class Image;
class Label;

/// The component classes that an equipment dealer offers for the current bay, sorted by price or by name.
class ComponentTradeItemList : public ItemListUI<Ref<ComponentClass>> {
public:
    enum class SortPriceMode : int {
        Name = 0,
        BuyPrice = 1,
    };

    /// Orders the offers by the screen's buy price or by name; prices are asked afresh at each comparison.
    class ComponentItemComparer {
    public:
        Ref<ComponentTradeItemList> ParentUI;
        /// 1 ascending, -1 descending.
        int SortDirection = 1;
        SortPriceMode SortMode = SortPriceMode::BuyPrice;

        int Compare(const ComponentClass& x, const ComponentClass& y) const;
    };

    Ref<ComponentTradeScreen> ComponentTradeUI;
    Ref<Toggle> ShowCompatibleOnlyCheck;
    Color IncompatibleColor = Color::White;
    /// The list's own sorter; the generic comparer stays unset.
    ComponentItemComparer ItemComparer;

    void Describe(Fields& fields) override;

    /// Stores both in the comparer and refreshes.
    void SortItems(SortPriceMode mode, int direction);
    /// The candidates that pass, unsorted; none without an upgrading unit or a current bay.
    std::vector<Ref<ComponentClass>> GetOfferedClasses() const;

protected:
    void awake() override;
    void OnRefreshing() override;
};

/// One offered class: name, full price coloured by whether the player can pay the net cost, icon, a marker when it
/// is the installed class, and a colour that shows whether it fits the bay.
class ComponentTradeListItemUI : public ItemListItemU<Ref<ComponentClass>> {
public:
    Ref<Label> NameLabel;
    Ref<Label> PriceLabel;
    Ref<Label> InstalledLabel;
    Ref<Image> IconImage;
    Ref<Graphic> CompatibilityColorTarget;

    void Describe(Fields& fields) override;
    void Refresh() override;

protected:
    void awake() override;

private:
    void Update() override;
    void takeDefaultColor();
    void refreshPriceLabel();
    Ref<ComponentTradeItemList> list() const;
    Ref<ComponentTradeScreen> screen() const;

    /// The colour the target had in the scene, taken once.
    Color defaultColor = Color::White;
    bool setDefaultColor = false;
};

/// The sortable headers above the offers.
class ComponentTradeColumnHeaderGroup : public ColumnHeaderGroupUI {
public:
    Ref<ComponentTradeItemList> ItemList;

    void Describe(Fields& fields) override;

protected:
    void applySort() override;
};

/// What a header of the offers sorts by.
class ComponentTradeSortMode : public Component {
public:
    ComponentTradeItemList::SortPriceMode SortMode = ComponentTradeItemList::SortPriceMode::BuyPrice;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
