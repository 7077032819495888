/*
 * Checks how a factory recipe is put into words for the player, both as an equation of labels and
 * as a state with a countdown. The equation tests build a recipe from the fixture's cargo classes,
 * pass it to the row's Refresh and read the labels under SumRoot back in order. The last test
 * leaves the row alone and puts a running item straight to the static text functions of the status
 * widget.
 */
#include "support/TestSupport.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryItem.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "ui/station/ships/CargoFactoryDisplay.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

/// A recipe row of the game's own widget, and cargo classes to write recipes of.
class CargoFactoryDisplay : public testing::Test {
protected:
    void SetUp() override {
        MountContent();
        // The content is mounted first because this widget is spawned from a base named by its
        // content path.
        row = SpawnYaml("base: Widgets/Factory/Recipe")->GetComponent<CargoFactoryProfileItemUI>();
        ASSERT_TRUE(row);
    }

    Ref<CargoClass> makeClass(std::string name, int basePrice) {
        // The object takes its name before the string is moved into ClassName; in the other order
        // it would be named from a moved-from string.
        const Ref<CargoClass> cargoClass = GameObject::Create(name)->AddComponent<CargoClass>();
        cargoClass->ClassName = std::move(name);
        cargoClass->BasePrice = basePrice;
        return cargoClass;
    }

    /// The terms of the equation as they read: a quantity, a sign or credits.
    std::vector<std::string> terms() const {
        std::vector<std::string> read;
        for (const Ref<GameObject>& term : row->SumRoot->GetChildren())
            for (const Ref<Label>& label : term->GetComponentsInChildren<Label>())
                read.push_back(label->Text);
        return read;
    }

    Ref<CargoFactoryProfileItemUI> row;
    // These initialisers run while the fixture is constructed, so the classes exist before SetUp
    // mounts any content.
    Ref<CargoClass> ore = makeClass("Ore", 10);
    Ref<CargoClass> cells = makeClass("Cells", 20);
    Ref<CargoClass> steel = makeClass("Steel", 90);
};

TEST_F(CargoFactoryDisplay, ARecipeReadsInputsPlusEachOtherEqualsItsOutputsAndARefreshReplacesThem) {
    CargoFactoryProfileItem recipe;
    // Ore is listed twice on purpose: the two entries stay separate terms, 1,200 and 1, and are
    // not summed to 1,201.
    recipe.Inputs = {{{ore, 1200}}, {{cells, 3}}, {{ore, 1}}};
    recipe.Outputs = {{{steel, 2}}, {{cells, 1}}};
    row->Refresh(recipe);
    // A refresh that only appended would leave eighteen terms here instead of nine.
    row->Refresh(recipe);
    EXPECT_EQ(terms(), (std::vector<std::string>{"1,200", "+", "3", "+", "1", "=", "2", "+", "1"}));
}

TEST_F(CargoFactoryDisplay, AConsumerEarnsItsInputsBasePriceTimesTheConsumerRate) {
    CargoFactoryProfileItem recipe;
    // With Outputs left empty there is no quantity to show after the equals sign, so credits take
    // its place.
    recipe.Inputs = {{{steel, 10}}};
    row->Refresh(recipe);
    // 1.7 times 10 units at 90.
    EXPECT_EQ(terms(), (std::vector<std::string>{"10", "=", "1,530"}));
}

TEST_F(CargoFactoryDisplay, ARunningRecipeTellsItsStateAndMinutesAndSecondsLeftWithoutHours) {
    const Ref<UnitCargoFactory> factory = GameObject::Create("Factory")->AddComponent<UnitCargoFactory>();
    CargoFactoryProfileItem recipe;
    recipe.Inputs = {{{ore, 1}}};
    CargoFactoryItem item(recipe, *factory);
    EXPECT_EQ(CargoFactoryItemStatusUI::GetStatusText(item), "Idle");
    item.SetState(CargoFactoryItemState::ProducedWaitingForFreeSpace);
    EXPECT_EQ(CargoFactoryItemStatusUI::GetStatusText(item), "Insufficient Cargo Space");
    item.SetState(CargoFactoryItemState::Producing);
    EXPECT_EQ(CargoFactoryItemStatusUI::GetStatusText(item), "Producing");
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions of a second are cut off, so 74.9 reads 01:14 and not 01:15. Whole hours are
    // dropped: 3725 seconds are 62 minutes and 5 seconds, which reads 02:05.
    for (const Case& c : {Case{75, "01:15"}, Case{5, "00:05"}, Case{74.9f, "01:14"}, Case{3725, "02:05"}}) {
        // The item was built before this time is set, so the expected texts hold only if it reads
        // the time through the recipe and not from a value stored at construction.
        recipe.SetProductionTime(c.seconds);
        EXPECT_EQ(CargoFactoryItemStatusUI::GetTimeRemainingText(item), std::string("Time Remaining ") + c.text);
    }
}

} // namespace
} // namespace gatewake
