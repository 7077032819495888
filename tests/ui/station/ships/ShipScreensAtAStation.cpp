/*
 * Takes the ship screens of a station from opening to outcome: buying, selling, repairing,
 * inspecting and scanning. The fixture docks the player, sets a known balance and waits for the
 * message display to empty. A test then opens a screen through ScreenNavigatorExtensions, lets
 * simulated time pass, fetches the current screen by type and drives its widgets or methods
 * directly. Results are compared with the state behind the screen, such as credits, units and
 * component condition, as well as with the label texts. Several tests also audit the layout at
 * three display shapes along the way.
 */
#include "ui/hud/HudWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/services/RepairHelper.h"
#include "game/economy/trade/ShipTradeHelper.h"
#include "game/economy/trade/UnitSeries.h"
#include "game/economy/trade/UnitShipTrader.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/content/Resources.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/menus/factions/DiplomacyUI.h"
#include "ui/station/ShipComponentsItemList.h"
#include "ui/station/dock/UnitMainScreen.h"
#include "ui/station/ships/ActiveUnitPreviewerUI.h"
#include "ui/station/ships/RepairUI.h"
#include "ui/station/ships/SellShipScreen.h"
#include "ui/station/ships/ShipBuyScreen.h"
#include "ui/station/ships/ShipScanScreen.h"
#include "ui/station/ships/ShipTradeUI.h"
#include "ui/station/ships/UnitInfoLists.h"
#include "ui/station/ships/UnitInfoScreen.h"
#include "ui/station/trade/CargoInfoScreen.h"
#include "ui/station/trade/CargoUsageSlider.h"
#include "ui/station/trade/ShipCargoItemList.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace gatewake {

namespace {
// The shapes are 16:9, 4:3 and 21:9, so a layout is tried both narrower and wider than the common
// widescreen one.
const Vec2 ScreenShapes[] = {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)};
} // namespace

/// The HUD world's player docked at its trade station, which sells ships and mends them.
class ShipScreensAtAStation : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station.Get())) << "the player could not dock";
        RunSeconds(1);
        // Once docked, the ship's root unit is the station that holds it, so this confirms that
        // the docking has really taken effect after the second that was run.
        ASSERT_EQ(player->GetRootUnit(), station);
        gamePlayer = engine->GetLocalPlayer();
        gamePlayer->SetCredits(1'000'000);
        const Ref<QuickMsgDisplay> messages = ui->GetQuickMsg().As<QuickMsgDisplay>();
        // Messages raised on the way in are left to run out, so that none is showing or queued
        // when a test opens its first screen. The wait is bounded, and set-up fails if the display
        // does not empty in time.
        ASSERT_TRUE(RunUntil(
            [&] { return messages->GetShownMessageCount() == 0 && messages->GetQueuedMessageCount() == 0; }, 10));
    }

    template <class Screen>
    Ref<Screen> current() const {
        // The cast yields an empty reference when a screen of another type is current, so testing
        // the result for truth also tests which screen is open.
        return ui->screenNavigator->GetCurrentScreen().As<Screen>();
    }

    // Audits the current screen at each shape and reports all findings joined in one failure text.
    // It runs half a second per shape, so game time moves on by a second and a half, and the
    // display stays at the last shape, 2520 by 1080, for the rest of the test.
    void expectClean(const char* what) {
        for (const Vec2 size : ScreenShapes) {
            Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
            RunSeconds(0.5);
            // The widgets are brought up to date after the resize, so that the audit measures the
            // layout for this shape and not the one before.
            Widgets::Refresh();
            EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << what << " at " << size.x << "x" << size.y;
        }
    }

    Ref<ShipTradeUI> openDealer() {
        ScreenNavigatorExtensions::ShowShipTradeScreen(*ui->screenNavigator);
        RunSeconds(1);
        const Ref<ShipTradeUI> dealer = current<ShipTradeUI>();
        // This has to be an EXPECT, since a fatal ASSERT cannot be used in a function that returns
        // a value. Callers therefore assert the returned reference themselves before they use it.
        EXPECT_TRUE(dealer) << "the dealer is not current";
        return dealer;
    }

    static Ref<UnitClass> classNamed(const std::string& name) {
        return Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/" + name);
    }

    Ref<GamePlayer> gamePlayer;
};

TEST_F(ShipScreensAtAStation, TheDealerListsItsShipsCheapestFirstAndSellsOneAtTheShownPrice) {
    const Ref<ShipTradeUI> dealer = openDealer();
    ASSERT_TRUE(dealer);
    const std::vector<ShipOffer>& offers = dealer->ItemList->GetActiveItems();
    // With at least six offers the loop below compares several neighbouring pairs; an empty or
    // single-item list would pass it without proving any order. Equal prices are allowed next to
    // each other.
    ASSERT_GT(offers.size(), 5u);
    for (std::size_t i = 1; i < offers.size(); ++i)
        EXPECT_LE(offers[i - 1]->unitClass->SaleCost, offers[i]->unitClass->SaleCost);
    expectClean("the dealer");

    // The first row belongs to the first offer, which the class check on the purchase screen
    // confirms. Its price is kept here because every later step is measured against it: the label,
    // the sentence, the limit of what can be afforded and the final charge.
    const Ref<ShipTradeItemUI> row = dealer->ItemList->GetUIItems().front().As<ShipTradeItemUI>();
    const int price = row->GetCost();
    EXPECT_EQ(row->CostLabel->Text, TextFormattingHelper::FormatCredits(price, true));
    row->OnButtonClick();
    RunSeconds(1);
    const Ref<ShipBuyScreen> purchase = current<ShipBuyScreen>();
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->GetCurrentItem()->unitClass, offers.front()->unitClass);
    EXPECT_NE(purchase->ShipDealerText->Text.find(TextFormattingHelper::FormatCredits(price, false) + " credits."),
              std::string::npos);
    EXPECT_NE(purchase->ShipDealerText->Text.find("Would you like to buy it?"), std::string::npos);
    expectClean("the purchase");

    // The sentence follows the credits as soon as they drop below the price.
    gamePlayer->SetCredits(price - 1);
    // Nothing tells the screen that the balance has changed, so it has to notice by itself within
    // these two frames. One credit short is the tightest case in which the purchase must be
    // refused.
    RunFrames(2);
    EXPECT_NE(purchase->ShipDealerText->Text.find("You cannot afford this ship"), std::string::npos);
    EXPECT_FALSE(purchase->BuyButton->Interactable);
    // The balance is the price plus 100, so exactly 100 credits must remain afterwards. Any
    // surcharge, or a price other than the one shown in the row, would give another remainder.
    gamePlayer->SetCredits(price + 100);
    RunFrames(2);
    ASSERT_TRUE(purchase->TryBuy(false));
    RunSeconds(1);
    EXPECT_EQ(gamePlayer->GetCredits(), 100);
    EXPECT_TRUE(current<UnitMainScreen>()) << "a purchase ends at the dock";
}

// The choice to dock the new ship in the player's own counts only while it is offered: a ship without a hangar hides
// it, and the new ship goes into the station's hangar.
TEST_F(ShipScreensAtAStation, AHiddenChoiceToDockWithTheCurrentShipIsIgnored) {
    const Ref<ShipTradeUI> dealer = openDealer();
    ASSERT_TRUE(dealer);
    dealer->ItemList->GetUIItems().front().As<ShipTradeItemUI>()->OnButtonClick();
    RunSeconds(1);
    const Ref<ShipBuyScreen> purchase = current<ShipBuyScreen>();
    ASSERT_TRUE(purchase && purchase->DockNewShipWithCurrentToggle);
    // The toggle is switched on by code although the player could not reach it, which creates the
    // case under test: a choice that is set but hidden. The check after the next frame makes sure
    // that it really is hidden.
    purchase->DockNewShipWithCurrentToggle->SetOn(true);
    RunFrames(1);
    EXPECT_FALSE(purchase->DockNewShipWithCurrentToggle->GetGameObject().IsActiveSelf());

    // The list is copied before the purchase, so the new ship can be found afterwards as the one
    // unit of the faction that is not in the copy.
    const std::vector<Ref<Unit>> before = player->GetFaction()->GetUnits();
    ASSERT_TRUE(purchase->TryBuy(false));
    Ref<Unit> bought;
    for (const Ref<Unit>& unit : player->GetFaction()->GetUnits())
        if (std::find(before.begin(), before.end(), unit) == before.end())
            bought = unit;
    ASSERT_TRUE(bought) << "no new ship";
    // Had the hidden choice been followed, the dock unit would be the player's ship and not the
    // station.
    EXPECT_EQ(UnitExtensions::GetDockUnit(*bought), station);
    EXPECT_EQ(DockUI::GetInstance()->GetPlayerCurrentUnit(), player) << "the player stays aboard";
}

TEST_F(ShipScreensAtAStation, TheDealerKeepsOneOfEachClassAndShowsBareHullsOnlyWhenAsked) {
    const Ref<UnitShipTrader> trader = station->GetShipTrader();
    // The profile is cleared before the stock is written by hand, so that the expectations depend
    // on the entries below alone.
    trader->Profile = nullptr;
    const Ref<UnitClass> kestrel = classNamed("Kestrel");
    const Ref<UnitClass> wren = classNamed("Wren");
    const Ref<GameObject> extra = GameObject::Create("Extra classes");
    // This class has nothing but a type and a price, which makes it a bare hull to the dealer. Its
    // price of 1 puts it first in the list as soon as such hulls are shown.
    const Ref<UnitClass> bare = extra->AddComponent<UnitClass>();
    bare->unitType = UnitType::Ship;
    bare->SaleCost = 1;
    // A container is set up just as sparsely as the bare hull, yet it is listed without the
    // toggle, so being a container exempts it from that filter.
    const Ref<UnitClass> crate = extra->AddComponent<UnitClass>();
    crate->unitType = UnitType::Ship;
    crate->shipType = ShipType::Container;
    crate->SaleCost = 2;
    const Ref<UnitClass> unusable = extra->AddComponent<UnitClass>();
    unusable->IsUsable = false;
    trader->ShipTradeItems = {{1, kestrel}, {1, wren}, {1, kestrel}, {1, bare}, {1, crate}, {1, unusable}};

    const Ref<ShipTradeUI> dealer = openDealer();
    ASSERT_TRUE(dealer);
    // The list is read afresh on each call, so the same helper serves before and after the toggle
    // is switched.
    const auto shown = [&] {
        std::vector<Ref<UnitClass>> classes;
        for (const ShipOffer& offer : dealer->ItemList->GetActiveItems())
            classes.push_back(offer->unitClass);
        return classes;
    };
    // Six entries went in and five remain: the second Kestrel is dropped. The unusable class is
    // still part of the stock, but it appears in neither of the lists below.
    EXPECT_EQ(trader->ShipTradeItems.size(), 5u);
    EXPECT_EQ(shown(), (std::vector<Ref<UnitClass>>{crate, wren, kestrel}));
    // No frame is run between the switch and the check, so the list has to follow the toggle at
    // once.
    dealer->ShowBarebonesShipsToggle->SetOn(true);
    EXPECT_EQ(shown(), (std::vector<Ref<UnitClass>>{bare, crate, wren, kestrel}));
}

TEST_F(ShipScreensAtAStation, SellingTheShipPaysTheOfferAndLeavesThePlayerOnTheStation) {
    ScreenNavigatorExtensions::ShowSellShipScreen(*ui->screenNavigator);
    RunSeconds(1);
    const Ref<SellShipScreen> sale = current<SellShipScreen>();
    ASSERT_TRUE(sale);
    const int offer = sale->GetSaleCredits();
    EXPECT_GT(offer, 0);
    // Offers come in whole steps of 250 credits, so 1,250 would be possible and 1,300 would not.
    EXPECT_EQ(offer % 250, 0);
    EXPECT_NE(sale->SellShipLabel->Text.find(TextFormattingHelper::FormatCredits(offer, false) + " credits for your " +
                                             player->GetUnitClass()->GetClassAndSeriesName(false)),
              std::string::npos);
    expectClean("the sale");
    const std::int64_t before = gamePlayer->GetCredits();
    // A second reference to the ship is kept past the sale. It cannot be reassigned, so when it
    // tests false at the end the ship itself has been destroyed.
    const Ref<Unit> sold = player;
    sale->ConfirmSale();
    // A second click finds nothing left to sell.
    sale->ConfirmSale();
    RunSeconds(1);
    // The balance rises by one offer although the sale was confirmed twice.
    EXPECT_EQ(gamePlayer->GetCredits(), before + offer);
    EXPECT_FALSE(sold);
    // With the ship gone, the station takes its place as the player's current unit, and the dock's
    // main screen is what remains open.
    EXPECT_EQ(DockUI::GetInstance()->GetPlayerCurrentUnit(), station);
    EXPECT_TRUE(current<UnitMainScreen>());
}

TEST_F(ShipScreensAtAStation, RepairsListTheHullFirstAndChargeEachPartOrAllInOnePayment) {
    const Ref<UnitComponentHolder> holder = player->GetComponents();
    player->GetDestructable()->SetCurrentHealth(player->GetUnitClass()->GetMaxHealth() / 2);
    std::vector<Ref<ComponentBase>> damaged;
    // Empty entries are skipped and the first two fitted components are set to half condition.
    // Their order matters, because the repair list is expected to keep it after the hull.
    for (const Ref<ComponentBase>& component : holder->GetUnitComponents())
        if (component && damaged.size() < 2) {
            component->SetCondition(0.5f);
            damaged.push_back(component);
        }
    ASSERT_EQ(damaged.size(), 2u);
    ScreenNavigatorExtensions::ShowRepairScreen(*ui->screenNavigator);
    RunSeconds(1);
    const Ref<RepairUI> repairs = current<RepairUI>();
    ASSERT_TRUE(repairs);
    // This is a copy, not a reference: the list shrinks as parts are repaired, while the entries
    // taken here are still used for selection and pricing.
    const std::vector<RepairEntry> parts = repairs->ItemList->GetActiveItems();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_TRUE(parts[0]->IsHull());
    EXPECT_EQ(parts[1]->Component, damaged[0]);
    // The hull is selected without any action by the player, so the screen opens with its first
    // entry chosen.
    EXPECT_EQ(repairs->PartNameLabel->Text, "Hull");
    expectClean("the repairs");

    const std::int64_t credits = gamePlayer->GetCredits();
    // The station's faction is read before the first payment, since its share is measured against
    // this balance. That share is an integer division, so a part priced at 259 would bring in 25
    // credits.
    const std::int64_t stationCredits = station->GetFaction()->GetCredits();
    // Repair acts on the selected entry. Without this selection it would mend the hull, which is
    // preselected, and the price compared below would be the wrong one.
    repairs->ItemList->SetSelectedItem(parts[1]);
    const int partPrice = repairs->GetItemRepairCost(*parts[1]);
    EXPECT_GT(partPrice, 0);
    // The station's own price: its facilities' rate, marked up by its faction for the player's.
    EXPECT_EQ(partPrice, RepairHelper::ApplyMarkup(station->GetFaction().Get(), player->GetFaction().Get(),
                                                   static_cast<float>(damaged[0]->GetRepairCost()) *
                                                       station->GetUnitClass()->RepairFacilitiesCostMultiplier));
    repairs->Repair();
    RunFrames(1);
    EXPECT_EQ(gamePlayer->GetCredits(), credits - partPrice);
    // Another faction's station takes the tax on it, a tenth in whole credits.
    EXPECT_EQ(station->GetFaction()->GetCredits(), stationCredits + partPrice / 10);
    EXPECT_FLOAT_EQ(damaged[0]->GetCondition(), 1);
    // The mended part has left the list, and the hull and the second component remain.
    ASSERT_EQ(repairs->ItemList->GetActiveItems().size(), 2u);

    const int total = repairs->CalculateRepairAllCost();
    // A RepairItem without a component stands for the hull, so the total is the hull's price plus
    // that of the one component still damaged. The part already paid for adds nothing.
    EXPECT_EQ(total, repairs->GetItemRepairCost(RepairItem{}) + repairs->GetItemRepairCost(RepairItem{damaged[1]}));
    repairs->RepairAll();
    RunFrames(1);
    // Both payments are taken from the balance noted at the start, so a part charged twice would
    // show up here.
    EXPECT_EQ(gamePlayer->GetCredits(), credits - partPrice - total);
    // With nothing left to mend the selection is empty too, which clears the part's name and
    // disables the button.
    EXPECT_TRUE(repairs->ItemList->GetActiveItems().empty());
    EXPECT_EQ(repairs->PartNameLabel->Text, "");
    EXPECT_FALSE(repairs->RepairAllButton->Interactable);
}

TEST_F(ShipScreensAtAStation, TheShieldRechargeIsPricedOnlyWhenTheShieldsAreDown) {
    ScreenNavigatorExtensions::ShowRepairScreen(*ui->screenNavigator);
    RunSeconds(1);
    const Ref<RepairUI> repairs = current<RepairUI>();
    ASSERT_TRUE(repairs);
    // Full shields show a dash in place of a price and leave the button disabled, so there is
    // nothing to pay for until they are drained.
    EXPECT_EQ(repairs->ShieldRechargeCostText->Text, "-");
    EXPECT_FALSE(repairs->ShieldRechargeButton->Interactable);
    const Ref<ShieldComponent> shield = player->GetComponents()->shieldComponent;
    ASSERT_TRUE(shield);
    shield->DepleteAllShields();
    // The screen is already open when the shields go down, so it needs frames to update its price
    // text.
    RunFrames(2);
    const int price = repairs->GetShieldRechargeCost();
    EXPECT_GT(price, 0);
    EXPECT_EQ(repairs->ShieldRechargeCostText->Text, TextFormattingHelper::FormatCredits(price, false));
    const std::int64_t credits = gamePlayer->GetCredits();
    repairs->RechargeShields();
    // No frame is run after the recharge, so the shields have to be full and the price paid by the
    // time the call returns.
    EXPECT_TRUE(shield->IsFullyCharged());
    EXPECT_EQ(gamePlayer->GetCredits(), credits - price);
}

TEST_F(ShipScreensAtAStation, TheShipsInformationShowsItsClassAsBuiltWithATurningModel) {
    // The ship is damaged first, while the name, class label and camera distance expected below
    // are all taken from its class and not from its present state.
    player->GetDestructable()->SetCurrentHealth(10);
    ScreenNavigatorExtensions::ShowUnitInfoScreen(*ui->screenNavigator, *player);
    RunSeconds(1);
    const Ref<UnitInfoScreen> info = current<UnitInfoScreen>();
    ASSERT_TRUE(info);
    const UnitClass& kestrel = *player->GetUnitClass();
    EXPECT_EQ(info->ShipNameLabel->Text, kestrel.GetClassAndSeriesName(false));
    EXPECT_EQ(info->ClassLabel->Text, "Fighter");

    // The preview: the class's model alone on its layer, at the distance its size asks for, turning on the real clock.
    const Ref<ActiveUnitPreviewerUI> preview = info->Previewer;
    ASSERT_TRUE(preview && preview->GetShipPreviewActiveUnit());
    const Layer layer = *Resources::FindLayer("ShipPreview");
    EXPECT_EQ(preview->GetShipPreviewActiveUnit()->GetLayer(), layer);
    // The mask holds this one layer and no other, so the preview camera draws nothing of the world
    // around the station.
    EXPECT_EQ(preview->GetShipPreviewCamera()->CullingMask, LayerMask::Of(layer));
    // The distance is 3.6 times the shield ring's radius but at least 30. A radius of 5 gives 18
    // and is raised to 30, while a radius of 10 gives 36 and is kept.
    EXPECT_DOUBLE_EQ(preview->GetCameraDistance(), std::max(3.6 * kestrel.GetShieldRingRadius(), 30.0));
    const Vec3 before = preview->ShipRotation;
    // The game is paused before the second is run, so a model turned by game time would stand
    // still and fail the comparison. The pause is lifted again because the steps that follow need
    // the game running.
    engine->SetPaused(true);
    RunSeconds(1);
    EXPECT_GT(preview->ShipRotation.y, before.y);
    engine->SetPaused(false);

    info->SetPanelMode(UnitInfoScreen::PanelMode::Stats);
    RunFrames(1);
    EXPECT_TRUE(info->StatsRoot->IsActiveSelf());
    EXPECT_FALSE(info->DescriptionRoot->IsActiveSelf());
    expectClean("the figures");
    const std::vector<Ref<ComponentBay>> bays = UnitInfoScreen::GetUnitComponentBays(*player);
    // There must be at least one bay, or the audit of the fittings panel would look at an empty
    // list.
    ASSERT_FALSE(bays.empty());
    info->SetPanelMode(UnitInfoScreen::PanelMode::ComponentBays);
    expectClean("the fittings");

    // The reference is taken while the screen is open. After navigating back it tests false only
    // if the model was destroyed along with the screen.
    const Ref<GameObject> model = preview->GetShipPreviewActiveUnit();
    info->NavigateBack();
    RunSeconds(1);
    EXPECT_FALSE(model) << "the model outlived the screen";
}

// A station's figures leave out speed and turn and give its repair discount; a carrier's hangar bays come largest
// first.
TEST_F(ShipScreensAtAStation, TheFiguresOfAStationAndTheBaysOfACarrierFollowTheirClass) {
    const Ref<UnitClass> repairShop = classNamed("RepairShop");
    // The screen is opened on the class's prefab, so no such unit has to be placed in the world.
    ScreenNavigatorExtensions::ShowUnitInfoScreen(*ui->screenNavigator, *repairShop->UnitPrefab);
    RunSeconds(1);
    const Ref<UnitInfoScreen> info = current<UnitInfoScreen>();
    ASSERT_TRUE(info);
    std::vector<std::string> headers;
    std::vector<std::string> values;
    for (const Ref<Label>& label : info->ShipStatsGenerator->HeadersContainer->GetComponentsInChildren<Label>())
        headers.push_back(label->Text);
    for (const Ref<Label>& label : info->ShipStatsGenerator->ValuesContainer->GetComponentsInChildren<Label>())
        values.push_back(label->Text);
    // Headers and values sit in two separate containers and belong together by position alone. The
    // counts must match before a header's index can be used to look up its value.
    ASSERT_EQ(headers.size(), values.size());
    EXPECT_EQ(std::find(headers.begin(), headers.end(), "Max Speed"), headers.end());
    EXPECT_EQ(std::find(headers.begin(), headers.end(), "Turn Rate"), headers.end());
    const auto discount = std::find(headers.begin(), headers.end(), "Repair Facilities Discount");
    ASSERT_NE(discount, headers.end());
    EXPECT_EQ(values[discount - headers.begin()], "20.0%");
    EXPECT_EQ(info->ClassLabel->Text, "Station");

    const std::vector<Ref<UnitHangarBay>> bays = UnitInfoScreen::GetUnitHangarBays(*classNamed("Hive")->UnitPrefab);
    // At least two bays are needed for an order to exist. Neighbouring bays of the same hull size
    // are allowed.
    ASSERT_GT(bays.size(), 1u);
    for (std::size_t i = 1; i < bays.size(); ++i)
        EXPECT_GE(static_cast<int>(bays[i - 1]->MaxHullType), static_cast<int>(bays[i]->MaxHullType));
}

// A cargo pod is its cargo: its information is the cargo's, and a pod that holds no known cargo opens nothing.
TEST_F(ShipScreensAtAStation, APodsInformationIsItsCargos) {
    const Ref<GameObject> object = GameObject::Create("Pod");
    // The pod is put together by hand, and its Cargo component starts without a cargo class, which
    // is the case tried first.
    const Ref<UnitClass> podClass = object->AddComponent<UnitClass>();
    podClass->unitType = UnitType::Cargo;
    const Ref<Unit> pod = object->AddComponent<Unit>();
    pod->SetUnitClass(podClass.Get());
    pod->CargoComponent = object->AddComponent<Cargo>();

    ScreenNavigatorExtensions::ShowUnitInfoScreen(*ui->screenNavigator, *pod);
    RunSeconds(1);
    // The request is ignored without an error, and the dock's main screen stays current.
    EXPECT_TRUE(current<UnitMainScreen>()) << "a pod of no cargo opened a screen";

    const Ref<CargoClass> food = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Food");
    pod->CargoComponent->SetCargoClass(food.Get());
    // The same call on the same pod now leads to the cargo's screen and not the unit's; the cargo
    // class set just before is the only thing that has changed.
    ScreenNavigatorExtensions::ShowUnitInfoScreen(*ui->screenNavigator, *pod);
    RunSeconds(1);
    const Ref<CargoInfoScreen> info = current<CargoInfoScreen>();
    ASSERT_TRUE(info) << "the pod's cargo is not shown";
    EXPECT_EQ(info->cargoClass, food);
}

// The fittings list the bays of the unit's own children, by their type's order and then by name, without the types
// that the information screen hides.
TEST_F(ShipScreensAtAStation, TheFittingsListShownBaysByTheirTypesOrderThenByName) {
    const Ref<GameObject> unit = GameObject::Create("Fitted");
    const Ref<GameObject> types = GameObject::Create("Bay types");
    const auto bayType = [&](int order, bool shown) {
        const Ref<ComponentBayType> type = types->AddComponent<ComponentBayType>();
        type->OrderInTradeUI = order;
        type->ShowInInfoUI = shown;
        return type;
    };
    const Ref<ComponentBayType> weapons = bayType(2, true);
    const Ref<ComponentBayType> engines = bayType(1, true);
    // The hidden type has the lowest order, so its bay would head the list if it were merely
    // sorted and not left out.
    const Ref<ComponentBayType> hidden = bayType(0, false);
    const auto bay = [&](const std::string& name, const Ref<ComponentBayType>& type, const Ref<GameObject>& parent) {
        const Ref<ComponentBay> made = GameObject::Create(name, parent)->AddComponent<ComponentBay>();
        made->bayType = type;
        return made;
    };
    // Turret B is created before Turret A, and both before the engine, so the expected order
    // cannot come from the order of creation.
    const Ref<ComponentBay> turretB = bay("Turret B", weapons, unit);
    const Ref<ComponentBay> turretA = bay("Turret A", weapons, unit);
    const Ref<ComponentBay> engine = bay("Engine", engines, unit);
    bay("Secret", hidden, unit);
    // One level down only: a bay of a docked ship or a sub-assembly is not the unit's.
    bay("Nested", engines, GameObject::Create("Assembly", unit));

    EXPECT_EQ(UnitInfoScreen::GetUnitComponentBays(*unit->AddComponent<Unit>()),
              (std::vector<Ref<ComponentBay>>{engine, turretA, turretB}));
}

TEST_F(ShipScreensAtAStation, ADescriptionJoinsTheSeriesTheModelLineAndTheClassOrSaysThereIsNone) {
    const Ref<GameObject> object = GameObject::Create("Described");
    const Ref<UnitClass> unitClass = object->AddComponent<UnitClass>();
    const Ref<Unit> unit = object->AddComponent<Unit>();
    unit->SetUnitClass(unitClass.Get());
    ScreenNavigatorExtensions::ShowUnitInfoScreen(*ui->screenNavigator, *unit);
    RunSeconds(1);
    const Ref<UnitInfoScreen> info = current<UnitInfoScreen>();
    ASSERT_TRUE(info);
    // Neither a series nor a class text exists yet, so the fallback sentence is all there is.
    EXPECT_EQ(info->GetDescription(false), "No information available");
    unitClass->unitSeries = object->AddComponent<UnitSeries>();
    unitClass->unitSeries->Description = "A line of haulers.";
    // The series text stands alone here, without a line break after it. The screen was not opened
    // again, so the description is put together from the class as it is at the time of the call.
    EXPECT_EQ(info->GetDescription(false), "A line of haulers.");
    unitClass->Description = "The long one.";
    // The class was given no name, so its model line reads Type-Unknown, coloured as a heading
    // with the colour from the game settings.
    const std::string model = VarnRichTextHelper::Color("Type-Unknown", engine->GetGameSettings().TextHeadingColor);
    // The order is the series text, a blank line, the model line, then the class text with a
    // closing line break.
    EXPECT_EQ(info->GetDescription(true), "A line of haulers.\n\n" + model + "\nThe long one.\n");
}

TEST_F(ShipScreensAtAStation, TheScanOfAnEmptyShipAndOfAStationShowWhatEachHas) {
    ScreenNavigatorExtensions::ShowShipScanScreen(*ui->screenNavigator, *hostile);
    RunSeconds(1);
    const Ref<ShipScanScreen> scan = current<ShipScanScreen>();
    ASSERT_TRUE(scan);
    // A ship without a pilot keeps the pilot's row and shows a dash in it, whereas the station
    // scanned further down hides the row altogether.
    EXPECT_EQ(scan->PilotText->Text, "-");
    EXPECT_TRUE(scan->PilotRoot->IsActiveSelf());
    EXPECT_EQ(scan->FactionLabel->Text, hostile->GetFaction()->GetLongNameElseShort());
    EXPECT_FALSE(scan->FactoryToggle->GetGameObject().IsActiveSelf());
    // One panel at a time, the default one first.
    ASSERT_EQ(scan->Panels.size(), 4u);
    EXPECT_TRUE(scan->Panels[0]->IsActiveSelf());
    EXPECT_FALSE(scan->Panels[1]->IsActiveSelf());
    expectClean("the scan of a ship");

    // The scan screen is not fetched again: the second request reuses the open screen for another
    // unit, so the checks through the same reference also show that it was refilled.
    ScreenNavigatorExtensions::ShowShipScanScreen(*ui->screenNavigator, *station);
    RunSeconds(1);
    EXPECT_FALSE(scan->PilotRoot->IsActiveSelf());
    EXPECT_TRUE(scan->DockedShipsToggle->GetGameObject().IsActiveSelf());
    // The new scan has the default panel's toggle on.
    EXPECT_TRUE(scan->DefaultPanelToggle->IsOn());
    expectClean("the scan of a station");

    // The faction button opens the diplomacy screen on the scanned unit's faction.
    scan->FactionInfoButtonClick();
    RunSeconds(1);
    const Ref<DiplomacyUI> diplomacy = current<DiplomacyUI>();
    ASSERT_TRUE(diplomacy) << "the diplomacy screen is not current";
    EXPECT_EQ(diplomacy->GetCurrentItem(), station->GetFaction());
}

// A unit without a hold or fittings, such as an asteroid, scanned after a station with both, keeps none of the
// station's.
TEST_F(ShipScreensAtAStation, AScanOfABareUnitAfterAStationShowsNothingOfTheStations) {
    ScreenNavigatorExtensions::ShowShipScanScreen(*ui->screenNavigator, *station);
    RunSeconds(1);
    const Ref<ShipScanScreen> scan = current<ShipScanScreen>();
    ASSERT_TRUE(scan);
    // The station must have cargo listed, otherwise the empty list after the second scan would
    // prove nothing about leftovers.
    ASSERT_FALSE(scan->CargoItemList->GetActiveItems().empty()) << "the station carries nothing to compare with";

    // The bare unit has a class and nothing else: no cargo, no components and no faction. Each
    // check below therefore looks at something that the previous scan could have left behind on
    // the reused screen.
    const Ref<GameObject> object = GameObject::Create("Bare");
    const Ref<UnitClass> bareClass = object->AddComponent<UnitClass>();
    bareClass->unitType = UnitType::Asteroid;
    const Ref<Unit> bare = object->AddComponent<Unit>();
    bare->SetUnitClass(bareClass.Get());
    ScreenNavigatorExtensions::ShowShipScanScreen(*ui->screenNavigator, *bare);
    RunSeconds(1);
    EXPECT_TRUE(scan->CargoItemList->GetActiveItems().empty());
    EXPECT_FALSE(scan->CargoSlider->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(scan->ComponentsList->GetActiveItems().empty());
    EXPECT_EQ(scan->PassengersLabel->Text, "-");
    // Without a faction the label still shows a text, but the button that would open the diplomacy
    // screen on that faction is hidden.
    EXPECT_EQ(scan->FactionLabel->Text, "[None]");
    EXPECT_FALSE(scan->FactionInfoButton->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(scan->FactoryToggle->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(scan->DockedShipsToggle->GetGameObject().IsActiveSelf());
}

TEST_F(ShipScreensAtAStation, APilotsScanTellsKillsAndBountyOnlyWhereThereAreAny) {
    ScreenNavigatorExtensions::ShowShipScanScreen(*ui->screenNavigator, *hostile);
    RunSeconds(1);
    const Ref<ShipScanScreen> scan = current<ShipScanScreen>();
    ASSERT_TRUE(scan);
    // The player's own person serves as the pilot here. The text is worked out from the person
    // passed in, so it does not matter that someone else's ship is being scanned.
    Person& pilot = *gamePlayer->GetPerson();
    EXPECT_EQ(scan->GetPilotExtraInfoText(pilot), "");
    BountyHelper::AddBounty(*hostile->GetFaction(), pilot, 12'000);
    EXPECT_EQ(scan->GetPilotExtraInfoText(pilot), "Bounty: 12,000");
    // The kills are set on the person directly and the next call already includes them. Kills come
    // before the bounty, and the comma appears only when both parts are present.
    pilot.Kills = 3;
    EXPECT_EQ(scan->GetPilotExtraInfoText(pilot), "Kills: 3, Bounty: 12,000");
}

} // namespace gatewake
