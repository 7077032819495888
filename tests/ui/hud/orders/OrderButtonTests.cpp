#include "ui/hud/orders/OrdersWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"
#include "game/ai/objectives/economy/AIActiveRepairGroupObjective.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "platform/core/Log.h"
#include "ui/hud/orders/DockAtOrderButton.h"
#include "ui/hud/orders/OrderButton.h"

#include <algorithm>

#include <string>
#include <vector>

namespace gatewake {

namespace {

/// Order buttons of their own, for the wingman, each lit or dark by its target rule.
class OrderButtons_ : public OrdersWorld {
protected:
    /// A button of the named class on an object of its own.
    Ref<OrderButton> make(const std::string& component) {
        const Ref<OrderButton> button = SpawnYaml(component + ": {}")->GetComponent<OrderButton>();
        button->SetOrderedUnit(wingman.Get());
        return button;
    }

    Ref<GamePlayer> localPlayer() const { return engine->GetLocalPlayer(); }
};

TEST_F(OrderButtons_, TargetButtonsFollowTheirTargets) {
    const Ref<OrderButton> attack = make("AttackMyTargetOrderButton");
    const Ref<OrderButton> follow = make("FollowMyTargetOrderButton");
    const Ref<OrderButton> protect = make("ProtectMyTargetOrderButton");
    const Ref<OrderButton> bareAttack = make("AttackOrderButton");

    EXPECT_FALSE(attack->ShouldBeInteractable()) << "no target";
    EXPECT_FALSE(follow->ShouldBeInteractable()) << "no target";

    hud->SetCurrentTarget(player.Get());
    EXPECT_FALSE(attack->ShouldBeInteractable()) << "the ship's own faction";
    EXPECT_TRUE(follow->ShouldBeInteractable());
    EXPECT_TRUE(protect->ShouldBeInteractable());

    hud->SetCurrentTarget(station.Get());
    EXPECT_TRUE(attack->ShouldBeInteractable());
    EXPECT_FALSE(follow->ShouldBeInteractable()) << "a station does not move";
    EXPECT_FALSE(bareAttack->ShouldBeInteractable()) << "a button without a target rule";

    hud->SetCurrentTarget(wingman.Get());
    EXPECT_FALSE(follow->ShouldBeInteractable()) << "the ship itself";
    EXPECT_FALSE(protect->ShouldBeInteractable()) << "the ship itself";
}

TEST_F(OrderButtons_, WaypointButtonsTellAPlaceFromAUnit) {
    const Ref<OrderButton> move = make("MoveToMyWaypointOrderButton");
    const Ref<OrderButton> dock = make("DockAtMyWaypointOrderButton");
    const Ref<OrderButton> dockAtStation = make("DockAtMyStationOrderButton");
    EXPECT_FALSE(move->ShouldBeInteractable()) << "no waypoint";
    EXPECT_FALSE(dockAtStation->ShouldBeInteractable()) << "the player is not docked";

    localPlayer()->SetCustomWaypoint(*player->GetSector(), Vec3(500, 0, 500), false);
    EXPECT_TRUE(move->ShouldBeInteractable());
    EXPECT_FALSE(dock->ShouldBeInteractable()) << "a place has nothing to dock at";

    localPlayer()->SetCustomWaypoint(*station, false, false);
    EXPECT_TRUE(move->ShouldBeInteractable());
    EXPECT_TRUE(dock->ShouldBeInteractable());
}

TEST_F(OrderButtons_, ThePlayersOwnShipIsSentToDockOnlyWhereThePlayerMayDock) {
    hud->SetCurrentTarget(station.Get());
    const Ref<OrderButton> own = make("DockAtMyTargetOrderButton");
    own->SetOrderedUnit(player.Get());
    const Ref<OrderButton> wingmans = make("DockAtMyTargetOrderButton");
    GameSettings& settings = engine->GetGameSettings();
    const bool wasAllowed = settings.AllowPlayerDock;

    settings.AllowPlayerDock = true;
    engine->AllowPlayerDock = true;
    EXPECT_TRUE(own->ShouldBeInteractable());
    engine->AllowPlayerDock = false;
    EXPECT_FALSE(own->ShouldBeInteractable()) << "the world holds the player's docking";
    engine->AllowPlayerDock = true;
    settings.AllowPlayerDock = false;
    EXPECT_FALSE(own->ShouldBeInteractable()) << "the game holds the player's docking";
    EXPECT_TRUE(wingmans->ShouldBeInteractable()) << "other ships still dock";
    settings.AllowPlayerDock = wasAllowed;
}

// The orders screen stays loaded and keeps its ship, so its dock list outlives a jump: the stations that the scanner
// discovers on arrival must still be offered, or the picker lists only the sector left behind.
TEST_F(OrderButtons_, TheDockListTakesInStationsDiscoveredAfterItWasMade) {
    // The player's faction as it stands on arriving in a sector whose station it has not met yet.
    const Ref<Faction> faction = engine->GetLocalFaction();
    const Ref<FactionDiscovery> known = faction->GetDiscovery();
    const Ref<FactionDiscovery> discovery = SpawnYaml("FactionDiscovery: {}")->GetComponent<FactionDiscovery>();
    discovery->SetFaction(faction.Get());
    faction->SetDiscovery(discovery.Get());
    const Ref<DockAtOrderButton> dockAt = make("DockAtOrderButton").As<DockAtOrderButton>();
    ASSERT_TRUE(dockAt);
    const auto offered = [&] {
        const std::vector<Ref<Unit>> targets = dockAt->GetLiveDockAtTargets();
        return std::find(targets.begin(), targets.end(), station) != targets.end();
    };
    EXPECT_FALSE(offered());

    discovery->DiscoverUnit(station.Get(), true);
    EXPECT_TRUE(offered());
    faction->SetDiscovery(known.Get());
}

// A station being built has a hangar but takes no ship: a dock order at it would end before it began, so picking it
// would leave the ship idle without a word. It is offered once it is finished.
TEST_F(OrderButtons_, AStationIsOfferedToDockAtOnlyOnceItIsBuilt) {
    engine->GetLocalFaction()->GetDiscovery()->DiscoverUnit(station.Get(), true);
    const Ref<DockAtOrderButton> dockAt = make("DockAtOrderButton").As<DockAtOrderButton>();
    ASSERT_TRUE(dockAt);
    const auto offered = [&] {
        const std::vector<Ref<Unit>> targets = dockAt->GetLiveDockAtTargets();
        return std::find(targets.begin(), targets.end(), station) != targets.end();
    };
    ASSERT_TRUE(offered());

    station->GetComponents()->StartConstruction();
    EXPECT_FALSE(offered());
    EXPECT_FALSE(dockAt->ShouldBeInteractable()) << "the station was the only dock";
    station->GetComponents()->CompleteConstruction();
    EXPECT_TRUE(offered());
}

// Each economy order gives the ship the running objective that carries it out, without an error on the way.
TEST_F(OrderButtons_, EconomyOrdersStartTheirRunningObjectives) {
    hud->SetCurrentTarget(station.Get());
    std::vector<std::string> errors;
    const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error)
            errors.push_back(message);
    });
    struct Order {
        const char* button;
        bool (*runs)(const AIActiveObjective&);
    };
    const Order orders[] = {
        {"AutonomousTradeOrderButton",
         [](const AIActiveObjective& o) {
             return dynamic_cast<const AIActiveAutonomousTradeObjective*>(&o) != nullptr;
         }},
        {"RepairAtNearestOrderButton",
         [](const AIActiveObjective& o) { return dynamic_cast<const AIActiveRepairAtNearestStation*>(&o) != nullptr; }},
    };
    for (const Order& order : orders) {
        const Ref<OrderButton> button = make(order.button);
        ASSERT_TRUE(button->ShouldBeInteractable()) << order.button;
        button->ButtonClick();
        const Ref<AIGroup> group = OrdersHelper::FindGroupFromController(*wingman);
        ASSERT_TRUE(group && group->GetActiveObjective()) << order.button;
        EXPECT_TRUE(order.runs(*group->GetActiveObjective())) << order.button;
        EXPECT_FALSE(group->GetActiveObjective()->GetObjectiveData()->AllowTimeout) << order.button;
    }
    // The Raider has neither mining gear nor cabins: those two orders stay dark and give nothing.
    for (const char* name : {"MineAsteroidsOrderButton", "TransportPassengersOrderButton"}) {
        const Ref<OrderButton> button = make(name);
        EXPECT_FALSE(button->ShouldBeInteractable()) << name;
        const Ref<AIActiveObjective> before = OrdersHelper::FindGroupFromController(*wingman)->GetActiveObjective();
        button->ButtonClick();
        EXPECT_EQ(OrdersHelper::FindGroupFromController(*wingman)->GetActiveObjective(), before) << name;
    }
    RunSeconds(0.5);
    Log::SetSink(outer);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

} // namespace

} // namespace gatewake
