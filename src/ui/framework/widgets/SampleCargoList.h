#pragma once

#include "ui/framework/widgets/ColumnHeaderGroupUI.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"
#include "ui/framework/widgets/StatGeneratorUI.h"

#include <memory>
#include <string>

namespace gatewake {

class Label;

/// A made-up lot of cargo, for the sample list.
struct SampleCargo {
    std::string Name;
    std::string Kind;
    int Quantity = 0;
    float Price = 0;
};

using SampleCargoRef = std::shared_ptr<SampleCargo>;

/// A row of the sample list: name, kind, quantity and price.
class SampleCargoRow : public ItemListItemU<SampleCargoRef> {
public:
    Ref<Label> NameLabel;
    Ref<Label> KindLabel;
    Ref<Label> QuantityLabel;
    Ref<Label> PriceLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// The statistics of the chosen lot.
class SampleCargoStats : public StatGeneratorUI<SampleCargoRef> {
protected:
    void refresh() override;
};

/// The sample list and its details, which shows how a list-and-details screen is put together from the shared
/// templates: it makes `Count` lots, and shows the chosen one's name and statistics.
class SampleCargoList : public ItemListUI<SampleCargoRef> {
public:
    int Count = 500;
    Ref<Label> DetailsTitle;
    Ref<Label> DetailsSubtitle;
    Ref<SampleCargoStats> Stats;

    void Describe(Fields& fields) override;

protected:
    void awake() override;
    void start() override;

private:
    void showDetails(ItemListUI& sender, const SampleCargoRef& oldItem, const SampleCargoRef& newItem);
};

/// Sorts the sample list by the column whose header was chosen, named as the header's object.
class SampleCargoHeaders : public ColumnHeaderGroupUI {
public:
    Ref<SampleCargoList> List;

    void Describe(Fields& fields) override;

protected:
    void applySort() override;
};

} // namespace gatewake
