/*
 * Checks what the cargo information shows for a class handed to it directly. The fixture spawns
 * the screen's scene from the content, and each test assigns a class through show, which redraws
 * at once, then reads labels and buttons back. No trade screen lies beneath, so the button that
 * steps to the next class is expected to be hidden.
 */
#include "support/TestSupport.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/station/trade/CargoInfoScreen.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

/// The cargo information of its scene, on the game's content, with no market open beneath it.
class CargoInfoTest : public testing::Test {
protected:
    void SetUp() override {
        // The scene here and the classes the tests load come out of the content, so it is mounted
        // first.
        MountContent();
        info = SpawnYaml("base: Scenes/cargo_info_scene")->GetComponent<CargoInfoScreen>();
        ASSERT_TRUE(info && info->StatGenerator);
        RunFrames(1);
    }

    void show(CargoClass& shown) {
        info->cargoClass = shown;
        info->Refresh();
    }

    // Joins the headers in the order the container yields them, so a comparison checks their order
    // too and fails on a header left over from the class shown before.
    std::string headers() const {
        std::vector<std::string> shown;
        for (const Ref<Label>& label : info->StatGenerator->HeadersContainer->GetComponentsInChildren<Label>())
            shown.push_back(label->Text);
        return Join(shown, ", ");
    }

    static Ref<CargoClass> cargo(const std::string& name) {
        return Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/" + name);
    }

    Ref<CargoInfoScreen> info;
};

TEST_F(CargoInfoTest, AmmunitionAndDecoysShowTheirCombatFigures) {
    const struct {
        const char* name;
        const char* headers;
    } cases[] = {
        {"Steel", "Avg Price, Volume"},
        {"DecoyAmmoS", "Avg Price, Volume, Effectiveness, Range"},
        {"MissileAmmoS", "Avg Price, Volume, Fuel Range, Speed, Explosive yield, Guidance, Turn Rate"},
    };
    for (const auto& [name, expected] : cases) {
        const Ref<CargoClass> shown = cargo(name);
        ASSERT_TRUE(shown) << name;
        show(*shown);
        EXPECT_EQ(headers(), expected) << name;
    }
    // Opened with no trade screens beneath, it cannot step to another class.
    EXPECT_FALSE(info->NextCargoButton->GetGameObject().IsActiveSelf());
}

TEST_F(CargoInfoTest, APackedStationWithoutADescriptionSaysWhatItBuilds) {
    const Ref<CargoClass> kit = GameObject::Create("Kit")->AddComponent<CargoClass>();
    kit->ClassName = "Kit";
    kit->IsDeployable = true;
    // Only the prefab is set and no description, so the text has to be put together from the class
    // of the unit in that prefab.
    kit->RelatedPrefab = Resources::Load("Prefabs/WorldData/Units/TradeStation");
    ASSERT_TRUE(kit->RelatedPrefab);
    show(*kit);
    const Ref<UnitClass> builds = kit->RelatedPrefab->GetComponent<Unit>()->GetUnitClass();
    EXPECT_EQ(info->ItemDescriptionLabel->Text,
              Format(std::string(CargoInfoScreen::DeployableDescription), builds->GetClassAndSeriesName(false)));
    EXPECT_TRUE(info->StationInfoButton->Interactable);
    // The same screen goes on to a class that builds nothing, so the button has to be switched off
    // again.
    show(*cargo("Steel"));
    EXPECT_FALSE(info->StationInfoButton->Interactable);
}

} // namespace
} // namespace gatewake
