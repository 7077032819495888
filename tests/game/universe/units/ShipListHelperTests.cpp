/*
 * Checks the name that ShipListHelper gives a ship, with and without a fleet, against the friendly
 * name from UnitExtensions.
 */
#include "support/TestSupport.h"

#include "game/ai/support/SpawningWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/units/ShipListHelper.h"
#include "game/universe/units/UnitExtensions.h"

namespace gatewake {

using ShipListHelperTest = SpawningWorld;

TEST_F(ShipListHelperTest, AShipInOneOfThePlayersFleetsCarriesItsFleetNumberCountedFromOne) {
    settings().MaxPlayerFleets = 3;
    engine->FleetController->CreateAIGroupsAsNeeded();
    const Ref<UnitClass> shipClass = MakeShipClass("Frigate");
    const Ref<Unit> inFleet = AddShip(*shipClass, guild.Get());
    const Ref<Unit> onItsOwn = AddShip(*shipClass, guild.Get(), {100, 0, 0});
    // Groups are indexed from 0 but shown from 1, so group 1 reads as "[2]".
    OrdersHelper::FindOrCreateController(*inFleet, true)->SetAIGroup(engine->FleetController->GetGroup(1).Get());
    // This ship gets a controller too, but no group, which shows that the suffix depends on the
    // group and not on having a controller.
    OrdersHelper::FindOrCreateController(*onItsOwn, true);

    EXPECT_EQ(ShipListHelper::GetShipNameClassAndFleet(*inFleet),
              UnitExtensions::GetFriendlyName(*inFleet, false) + " [2]");
    EXPECT_EQ(ShipListHelper::GetShipNameClassAndFleet(*onItsOwn), UnitExtensions::GetFriendlyName(*onItsOwn, false));
}

} // namespace gatewake
