/*
 * Checks the cargo transfer screen inside a running HUD world: a transfer pending between ship and
 * station, and the screen closing itself when the station is lost or too far away. The fixture
 * waits for the quick messages to drain, loads the ship and then opens the screen through the
 * navigator, so a test body starts with the screen current and four units aboard. The two closing
 * tests share a helper that looks for the message first and for the HUD after it.
 */
#include "ui/hud/HudWorld.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/station/trade/CargoTransferScreen.h"
#include "ui/station/trade/ShipCargoItemList.h"

#include <algorithm>
#include <string>

namespace gatewake {
namespace {

// Aspect ratios of 16:9, 4:3 and 21:9, so the layout is judged on a usual, a narrow and a very
// wide display.
const Vec2 ScreenShapes[] = {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)};

/// The HUD world's Kestrel in flight 300 from its trade station, with a cargo transfer open between the two holds.
class CargoTransferAtAStation : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        const Ref<QuickMsgDisplay> messages = ui->GetQuickMsg().As<QuickMsgDisplay>();
        ASSERT_TRUE(RunUntil(
            [&] { return messages->GetShownMessageCount() == 0 && messages->GetQueuedMessageCount() == 0; }, 10));
        // The first class is a fallback. The loop has no break, so the last class that is plain,
        // unreserved and has a volume wins.
        goods = engine->GetCargoClasses().front();
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            if (cargoClass && !cargoClass->IsEquipment && !cargoClass->IsReserved && cargoClass->Volume > 0)
                goods = cargoClass;
        player->GetCargoBayComponent()->SetCount(*goods, 4);
        ScreenNavigatorExtensions::ShowCargoTransferScreen(*ui->screenNavigator, *player, *station);
        RunSeconds(1);
        transfer = ui->screenNavigator->GetCurrentScreen().As<CargoTransferScreen>();
        ASSERT_TRUE(transfer) << "the cargo transfer is not current";
    }

    static bool showsText(std::string_view text) {
        const std::vector<ShownWidget> shown = Widgets::ListShown();
        return std::any_of(shown.begin(), shown.end(), [&](const ShownWidget& widget) { return widget.text == text; });
    }

    /// The transfer gave way to the flight with the message.
    void expectClosedWith(std::string_view message) {
        // The message is polled for before the extra second runs, since it may be gone by the time
        // the HUD is current again.
        ASSERT_TRUE(RunUntil([&] { return showsText(message); }, 3)) << "no '" << message << "'";
        RunSeconds(1);
        EXPECT_TRUE(ui->screenNavigator->GetCurrentScreen().As<HudScreenUI>()) << "the HUD is not current";
    }

    Ref<CargoClass> goods;
    Ref<CargoTransferScreen> transfer;
};

TEST_F(CargoTransferAtAStation, ThePendingTransferShowsOnBothSidesAndFitsEveryScreen) {
    const Ref<ShipCargoItemList> left = transfer->LeftTransferController->ItemList;
    ASSERT_FALSE(left->GetActiveItems().empty());
    left->SetSelectedItem(left->GetActiveItems().front());
    transfer->AddToTransfer(3);
    RunFrames(1);
    EXPECT_TRUE(transfer->TransferButton->Interactable);
    for (const Vec2 size : ScreenShapes) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        // The new size needs time to reach the layout, and the widgets are refreshed so that the
        // audit reads the current shape.
        RunSeconds(0.5);
        Widgets::Refresh();
        EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << "the cargo transfer at " << size.x << "x" << size.y;
    }
    // Changed elsewhere while the screen is open, the holds are shown afresh and the pending transfer goes.
    station->GetCargoBayComponent()->AddToCargo(*goods, 1);
    RunFrames(2);
    EXPECT_FALSE(transfer->GetCurrentItem());
    const auto& held = transfer->RightTransferController->ItemList->GetActiveItems();
    EXPECT_TRUE(std::any_of(held.begin(), held.end(), [&](const auto& entry) { return entry->cargoClass == goods; }));
}

TEST_F(CargoTransferAtAStation, TheScreenClosesWhenTheOtherUnitIsLost) {
    // Switching the object off is enough to count as lost; it need not be destroyed. The four
    // units loaded in SetUp must still be aboard, so closing moves no cargo.
    station->GetGameObject().SetActive(false);
    expectClosedWith(CargoTransferScreen::TargetLostMessage);
    EXPECT_EQ(player->GetCargoBayComponent()->GetCountOf(*goods), 4);
}

TEST_F(CargoTransferAtAStation, TheScreenClosesWhenTheUnitsDriftApart) {
    // Twice the limit, measured from where the ship is now, leaves a wide margin should the ship
    // move a little before the screen checks the distance.
    const Vec3 far =
        player->GetTransform().GetPosition() + Vec3(0, 0, engine->GetGameSettings().MaxTransferCargoDistance * 2);
    station->GetTransform().SetPosition(far);
    expectClosedWith(CargoTransferScreen::TooFarMessage);
}

} // namespace
} // namespace gatewake
