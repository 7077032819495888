#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <string>

namespace gatewake {

class CargoFactoryItem;
class Image;
class Label;
struct CargoFactoryProfileItem;
struct CargoFactoryProfileItemComponent;

/// A recipe of a factory profile, which outlives every drawing of it.
using RecipeRef = const CargoFactoryProfileItem*;

/// One cargo of a recipe: its icon and quantity.
class CargoFactoryProfileItemComponentUI : public Component {
public:
    Ref<Label> Text;
    Ref<Image> CargoIcon;

    void Describe(Fields& fields) override;

    const CargoFactoryProfileItemComponent* GetCargoFactoryProfileItemComponent() const { return part; }
    /// The part must outlive the drawing, which its recipe does.
    void SetCargoFactoryProfileItemComponent(const CargoFactoryProfileItemComponent* value) { part = value; }
    void Refresh();

private:
    const CargoFactoryProfileItemComponent* part = nullptr;
};

/// The credits that a consumer recipe earns.
class CargoFactoryProfileItemCreditsUI : public Component {
public:
    Ref<Label> Text;
    /// The recipe shown; it must outlive the drawing.
    RecipeRef cargoFactoryProfileItem = nullptr;

    void Describe(Fields& fields) override;

    void Refresh();
    int CalculateRevenueCredits() const;
};

/// A recipe drawn as an equation: the inputs joined by "+", "=", then the outputs, or the credits of a consumer.
class CargoFactoryProfileItemUI : public Component {
public:
    Ref<CargoFactoryProfileItemComponentUI> ComponentTemplate;
    Ref<CargoFactoryProfileItemCreditsUI> CreditsTemplate;
    Ref<GameObject> SumRoot;
    Ref<Label> SymbolTemplate;

    void Describe(Fields& fields) override;

    /// Replaces the terms of the last recipe drawn.
    void Refresh(const CargoFactoryProfileItem& recipe);
    void AddInputs(const CargoFactoryProfileItem& recipe);
    void AddOutputs(const CargoFactoryProfileItem& recipe);
    void AddConsumerRevenue(const CargoFactoryProfileItem& recipe);
    void AddFactoryComponent(const CargoFactoryProfileItemComponent& part);
    void AddPlusSymbol();
    void AddEqualsSymbol();

private:
    void addSymbol(std::string text);
};

/// What a running recipe is doing, and its time left while it produces.
class CargoFactoryItemStatusUI : public Component {
public:
    Ref<Label> StatusText;
    Ref<Label> TimeRemainingText;

    void Describe(Fields& fields) override;

    void Refresh(const CargoFactoryItem& item);
    static std::string GetStatusText(const CargoFactoryItem& item);
    /// Minutes and seconds; whole hours are not shown.
    static std::string GetTimeRemainingText(const CargoFactoryItem& item);
};

/// The recipes of a factory's profile.
class CargoFactoryProfileItemListUI : public ItemListUI<RecipeRef> {};

/// One recipe.
class CargoFactoryProfileItemListItemUI : public ItemListItemU<RecipeRef> {
public:
    Ref<CargoFactoryProfileItemUI> ProfileItemUI;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// A factory's running recipes with their state.
class CargoFactoryItemListUI : public ItemListUI<Ref<CargoFactoryItem>> {};

/// One running recipe and its state.
class CargoFactoryItemListItemUI : public ItemListItemU<Ref<CargoFactoryItem>> {
public:
    Ref<CargoFactoryProfileItemUI> ProfileItemUI;
    Ref<CargoFactoryItemStatusUI> ItemStatusUI;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

} // namespace gatewake
