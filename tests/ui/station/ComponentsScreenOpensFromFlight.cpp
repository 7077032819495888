/*
 * Opens the components screen from flight through the navigator, selects the visible bays one
 * after another at three display sizes with a layout audit for each, then goes back and expects
 * the HUD to be current.
 */
#include "ui/hud/HudWorld.h"

#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/station/ShipComponentsHelper.h"
#include "ui/station/ShipComponentsItemList.h"
#include "ui/station/UnitComponentsScreen.h"

namespace gatewake {

class ComponentsScreenInFlight : public HudWorld {};

TEST_F(ComponentsScreenInFlight, ShowsThePlayersShipOverTheFlightAndGoesBackToTheHud) {
    ScreenNavigatorExtensions::ShowUnitComponentsScreen(*ui->screenNavigator, *player);
    RunFrames(3);
    const Ref<UnitComponentsScreen> screen = ui->screenNavigator->GetCurrentScreen().As<UnitComponentsScreen>();
    ASSERT_TRUE(screen) << "the components screen is not current";
    EXPECT_EQ(screen->GetUnit(), player);

    const std::vector<Ref<ComponentBay>> bays = ShipComponentsHelper::GetUnitVisibleBays(*player);
    // With no bays the loops below would check nothing and still pass.
    ASSERT_FALSE(bays.empty());
    EXPECT_EQ(screen->ItemList->GetActiveItems(), bays);
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        for (const Ref<ComponentBay>& bay : bays) {
            screen->ItemList->SetSelectedItem(bay);
            // The selection changes what the panel shows, so frames run and the widgets are
            // refreshed before the audit reads them. Its findings are joined, so a failure prints
            // them all together with the size and the bay.
            RunSeconds(0.5);
            Widgets::Refresh();
            EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << size.x << "x" << size.y << " " << bay->GetObjectName();
        }
    }

    screen->NavigateBack();
    RunSeconds(1);
    EXPECT_TRUE(hud->IsCurrentScreen());
}

} // namespace gatewake
