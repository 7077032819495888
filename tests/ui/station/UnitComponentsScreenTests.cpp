/*
 * Builds small ships by hand, shows them on the components screen and checks what its list and its
 * panel for the selected bay display. The free functions and the gun struct make bay types, bays
 * and ammunition; the fixture spawns the screen from its scene and passes it a ship and a
 * selection. A test usually fits out the ship first, then calls show and then select, because the
 * list is filled from the unit when the screen refreshes. After that it changes the component, the
 * cargo or the display and checks that the panel follows.
 */
#include "support/TestSupport.h"

#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "platform/content/Resources.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/station/ShipComponentsHelper.h"
#include "ui/station/ShipComponentsItemList.h"
#include "ui/station/UnitComponentsScreen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gatewake {

namespace {

// The type lives on a game object of its own, so several bays can share one. The order is the
// first sort key of the list, and a hidden type keeps its bays out of the list altogether.
Ref<ComponentBayType> MakeBayType(std::string name, int order, bool hidden = false) {
    const Ref<ComponentBayType> bayType = GameObject::Create(std::move(name))->AddComponent<ComponentBayType>();
    bayType->OrderInTradeUI = order;
    bayType->IgnoreInTradeUI = hidden;
    return bayType;
}

// The bay's object is made as a child of the ship's object, which is what makes it one of the
// unit's own bays. Nothing is installed in it.
Ref<ComponentBay> AddBay(const TestShip& ship, std::string name, Ref<ComponentBayType> bayType) {
    const Ref<ComponentBay> bay = GameObject::Create(std::move(name), ship.object)->AddComponent<ComponentBay>();
    bay->bayType = std::move(bayType);
    return bay;
}

// Names are compared instead of references, so a wrong order or a stray bay can be read straight
// from the failure message.
std::vector<std::string> namesOf(const std::vector<Ref<ComponentBay>>& bays) {
    std::vector<std::string> names;
    names.reserve(bays.size());
    for (const Ref<ComponentBay>& bay : bays)
        names.push_back(bay->GetObjectName());
    return names;
}

/// A turret with three kinds of shells, priced so that they sort as made.
struct Gun {
    Ref<ProjectileTurretClass> turretClass = MakeComponentClass<ProjectileTurretClass>("Cannon");
    std::vector<Ref<CargoClass>> shells;
    std::vector<Ref<ProjectileClass>> projectiles;

    // The same index leads to matching entries in both vectors: projectiles[1] fires shells[1],
    // which is "Shell 2" at a price of 20. The prices run 10, 20, 30, so a sort by price keeps the
    // order in which the kinds were made.
    Gun() {
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Shell " + std::to_string(i + 1);
            const Ref<CargoClass> cargo = GameObject::Create(name)->AddComponent<CargoClass>();
            cargo->ClassName = name;
            cargo->BasePrice = 10 * (i + 1);
            const Ref<ProjectileClass> projectile =
                GameObject::Create(name + " round")->AddComponent<ProjectileClass>();
            projectile->AmmoClass = cargo;
            shells.push_back(cargo);
            projectiles.push_back(projectile);
            turretClass->CompatibleProjectiles.push_back(projectile);
        }
    }
};

} // namespace

// Generator has order 0 and so comes before the turrets with order 1. Turret B is added before
// Turret A, so only the sort by name can swap them. Nested has a visible type but hangs below the
// Pod and not directly below the ship, and must not appear.
TEST(ShipComponentsHelper, ShowsTheUnitsOwnBaysByTheirTypesOrderThenByName) {
    const TestShip ship;
    const Ref<ComponentBayType> turrets = MakeBayType("Turret", 1);
    const Ref<ComponentBayType> power = MakeBayType("Power", 0);
    AddBay(ship, "Turret B", turrets);
    AddBay(ship, "Turret A", turrets);
    AddBay(ship, "Hidden", MakeBayType("Hull", 0, true));
    AddBay(ship, "Generator", power);
    const Ref<GameObject> nested = GameObject::Create("Pod", ship.object);
    GameObject::Create("Nested", nested)->AddComponent<ComponentBay>()->bayType = power;

    EXPECT_EQ(namesOf(ShipComponentsHelper::GetUnitVisibleBays(*ship.unit)),
              (std::vector<std::string>{"Generator", "Turret A", "Turret B"}));
}

class UnitComponentsScreenTest : public testing::Test {
protected:
    void SetUp() override {
        // The content has to be mounted before the scene is spawned, since the scene is named by
        // its content path. If the screen or its list is missing, the fatal assertion keeps the
        // test body from running.
        MountContent();
        screen = SpawnYaml("base: Scenes/ship_components_scene")->GetComponent<UnitComponentsScreen>();
        ASSERT_TRUE(screen && screen->ItemList);
        RunFrames(1);
    }

    // SetUnit comes first, as Refresh then fills the list from that unit. Bays added to the ship
    // later need another call.
    void show(const TestShip& ship) {
        screen->SetUnit(ship.unit.Get());
        screen->Refresh();
    }

    void select(const Ref<ComponentBay>& bay) { screen->ItemList->SetSelectedItem(bay); }

    Ref<UnitComponentsScreen> screen;
};

// The one bay is left out of the list, so there is nothing to select and the whole bay panel goes.
TEST_F(UnitComponentsScreenTest, AUnitWithOnlyHiddenBaysShowsAnEmptyListAndNoPanel) {
    const TestShip ship;
    AddBay(ship, "Hull", MakeBayType("Hull", 0, true));
    show(ship);
    EXPECT_TRUE(screen->ItemList->GetActiveItems().empty());
    EXPECT_FALSE(screen->BayRoot->IsActiveSelf());
}

// The panel stays, since a bay is selected, and says that it holds nothing. Only the group inside
// it that describes a component is hidden, and the power switch with it.
TEST_F(UnitComponentsScreenTest, AnEmptyBayShowsNoneAndHidesTheComponentsGroup) {
    const TestShip ship;
    const Ref<ComponentBay> bay = AddBay(ship, "Spare", MakeBayType("Spare", 0));
    show(ship);
    select(bay);
    EXPECT_TRUE(screen->BayRoot->IsActiveSelf());
    EXPECT_EQ(screen->InstalledComponentLabel->Text, "[None]");
    EXPECT_FALSE(screen->InstalledComponentRoot->IsActiveSelf());
    EXPECT_FALSE(screen->PowerToggle->GetGameObject().IsActiveSelf());
}

TEST_F(UnitComponentsScreenTest, ThePowerSwitchFollowsTheComponentAndIsLockedWhereTheTypeForbidsIt) {
    const TestShip ship;
    const Ref<CapacitorClass> capacitorClass = MakeComponentClass<CapacitorClass>("Capacitor", false);
    const Ref<ComponentBase> capacitor = ship.Install<ComponentBase>(*capacitorClass);
    show(ship);
    select(capacitor->GetBay());
    ASSERT_TRUE(screen->InstalledComponentRoot->IsActiveSelf());
    EXPECT_EQ(screen->SelectedItemLabel->Text, capacitorClass->GetFriendlyName());
    EXPECT_EQ(screen->ConditionLabel->Text, "100.00%");
    EXPECT_TRUE(screen->PowerToggle->Interactable);
    EXPECT_EQ(screen->PowerLabel->Text, "Online");
    // The colour named in the content wins; the screen's constant stands in only when the content
    // has no such name. The test makes the same choice, so it holds in both cases.
    EXPECT_EQ(screen->PowerLabel->color, Resources::FindColor("good").value_or(UnitComponentsScreen::OnlineColor));

    // No refresh and no frame follows, so the change handler of the switch must itself write to
    // the component and update the label.
    screen->PowerToggle->SetOn(false);
    EXPECT_FALSE(capacitor->GetUserPowered());
    EXPECT_EQ(screen->PowerLabel->Text, "Offline");
    EXPECT_EQ(screen->PowerLabel->color, Resources::FindColor("bad").value_or(UnitComponentsScreen::OfflineColor));

    // The type is changed while the screen is already shown, and one frame has to be enough for
    // the switch to lock. The component was turned off just before, so the locked switch still
    // shows off.
    capacitorClass->componentType->CanSetUserPower = false;
    RunFrames(1);
    EXPECT_FALSE(screen->PowerToggle->Interactable);
    EXPECT_FALSE(screen->PowerToggle->IsOn());
}

TEST_F(UnitComponentsScreenTest, TheAmmunitionChangeIsOfferedForWhatTheHoldHoldsButCyclesThroughEveryKind) {
    const Gun gun;
    const TestShip ship;
    ship.holder->CargoCapacity = 100;
    // The gun accepts all three kinds of shells and starts with the first, which is also the only
    // kind put in the hold before the screen is shown.
    const Ref<ProjectileTurretComponent> turret = ship.Install<ProjectileTurretComponent>(*gun.turretClass);
    turret->CurProjectileClass = gun.projectiles[0];
    ship.unit->GetCargoBayComponent()->AddToCargo(*gun.shells[0], 1200, true);
    show(ship);
    select(turret->GetBay());

    EXPECT_TRUE(screen->TurretRoot->IsActiveSelf());
    EXPECT_TRUE(screen->TurretAmmoRoot->IsActiveSelf());
    EXPECT_EQ(screen->TurretAmmoLabel->Text, "1,200x Shell 1");
    // The others are not in the hold: there is nothing to change to.
    EXPECT_FALSE(screen->TurretChangeAmmoButton->GetGameObject().IsActiveSelf());

    // The hold now has a second usable kind, Shell 3, and so the button appears. The change still
    // goes to the next compatible kind, from index 0 to index 1, although the hold has no Shell 2.
    // That is why the label reads 0x.
    ship.unit->GetCargoBayComponent()->AddToCargo(*gun.shells[2], 5, true);
    screen->RefreshSelectedPanel();
    EXPECT_TRUE(screen->TurretChangeAmmoButton->GetGameObject().IsActiveSelf());
    screen->ChangeTurretAmmo();
    EXPECT_EQ(turret->CurProjectileClass, gun.projectiles[1]);
    EXPECT_EQ(screen->TurretAmmoLabel->Text, "0x Shell 2");
    EXPECT_EQ(UnitComponentsScreen::GetTurretAmmoLabel(*turret), "0x Shell 2");

    // A turret with no projectile chosen has to give the same text as an empty bay, not fail on
    // the null.
    turret->CurProjectileClass = nullptr;
    EXPECT_EQ(UnitComponentsScreen::GetTurretAmmoLabel(*turret), "[None]");
}

TEST_F(UnitComponentsScreenTest, ALaserShowsNoAmmunitionAndNoWayToChangeIt) {
    const TestShip ship;
    const Ref<ComponentBase> laser = ship.Install<ComponentBase>(*MakeComponentClass<LaserTurretClass>("Laser"));
    show(ship);
    select(laser->GetBay());
    EXPECT_TRUE(screen->TurretRoot->IsActiveSelf());
    EXPECT_FALSE(screen->TurretAmmoRoot->IsActiveSelf());
    // The button may be hidden by itself or through a hidden parent; the hierarchy check accepts
    // either, since both keep it off the screen.
    EXPECT_FALSE(screen->TurretChangeAmmoButton->GetGameObject().IsActiveInHierarchy());
}

TEST_F(UnitComponentsScreenTest, AFittedShipsBaysAndTheChosenBayFitTheScreenAtEverySize) {
    const Gun gun;
    const TestShip ship;
    ship.holder->CargoCapacity = 100;
    const Ref<ComponentBase> capacitor = ship.Install<ComponentBase>(*MakeComponentClass<CapacitorClass>("Capacitor"));
    const Ref<ProjectileTurretComponent> turret = ship.Install<ProjectileTurretComponent>(*gun.turretClass);
    turret->CurProjectileClass = gun.projectiles[0];
    // Two kinds of shells in the hold make the panel offer the ammunition change, so the audit
    // below also covers the turret panel with its button shown.
    ship.unit->GetCargoBayComponent()->AddToCargo(*gun.shells[0], 40, true);
    ship.unit->GetCargoBayComponent()->AddToCargo(*gun.shells[1], 40, true);
    show(ship);

    // The sizes are 16:9, 4:3 and 21:9, so the layout is tried on a narrow and on a very wide
    // shape as well as a common one.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        for (const Ref<ComponentBay>& bay : {capacitor->GetBay(), turret->GetBay()}) {
            select(bay);
            RunFrames(2);
            Widgets::Refresh();
            EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << size.x << "x" << size.y << " " << bay->GetObjectName();
            const std::vector<ShownWidget> shown = Widgets::ListShown();
            // An audit of an empty panel would find nothing wrong. Looking for these texts proves
            // that the panel was really on show while it was audited.
            EXPECT_TRUE(std::ranges::any_of(shown, [](const ShownWidget& w) { return w.text == "Powered"; }));
            if (bay == turret->GetBay())
                EXPECT_TRUE(std::ranges::any_of(shown, [](const ShownWidget& w) { return w.text == "Change ammo"; }));
        }
    }
}

} // namespace gatewake
