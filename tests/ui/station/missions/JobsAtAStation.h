#pragma once

// The HUD world's player docked at its Union station, with a second Union station, the depot, in the far sector that
// the player's faction knows of: the two ends of a courier job, of a passenger's trip and of a taxi ride, on the real
// interface. Offers and groups are made here as the game's managers make them.

#include "../../hud/HudWorld.h"

#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/courier/CourierMissionSpec.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionTransaction.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/content/Resources.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace gatewake {

class JobsAtAStation : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        world->SetObjectiveState(ScenarioState::Playing);
        controller->gameSettings->ShowMissionMsgs = false;
        local = engine->GetLocalFaction();
        ASSERT_TRUE(local);
        union_ = station->GetFaction();
        union_->CreateAttitudeIfNone(*local);
        depot = makeStation(*sectorNamed("Far"), Vec3(500, 0, 500));
        local->FindOrCreateDiscoveryIfNull();
        local->GetDiscovery()->DiscoverUnit(station.Get(), false);
        local->GetDiscovery()->DiscoverUnit(depot.Get(), false);
        ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station.Get())) << "the player could not dock";
        RunSeconds(1);
        ASSERT_EQ(player->GetRootUnit(), station);
    }

    Ref<Sector> sectorNamed(std::string_view name) const {
        for (const Ref<Sector>& sector : engine->GetSectors())
            if (sector && sector->GetGameObject().GetName() == name)
                return sector;
        ADD_FAILURE() << "no sector " << name;
        return nullptr;
    }

    /// Another station of the Union's class and faction.
    Ref<Unit> makeStation(Sector& sector, const Vec3& position) const {
        const Ref<Unit> made =
            Unit::InstantiateInSector(station->GetUnitClass()->UnitPrefab->GetGameObject(), sector, position);
        made->Init();
        made->SetFaction(union_.Get());
        return made;
    }

    /// A courier job offered at the station, to collect food there and deliver it to the destination.
    Ref<CourierMissionSpec> offerCourier(Unit& destination, int reward, int profit, int quantity = 2) const {
        const Ref<CourierMissionSpec> spec =
            Instantiate(Resources::Load<CourierMissionSpec>("Prefabs/WorldData/Missions/CourierOffer"));
        spec->Init();
        spec->SetUnit(station.Get());
        spec->SetFaction(union_.Get());
        spec->PickupUnit = station;
        spec->DestinationUnit = destination;
        spec->CargoItem = CargoBayItem(Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Food"), quantity);
        spec->SetRewardCredits(reward);
        spec->SetProfitCredits(profit);
        return spec;
    }

    /// Passengers waiting at their source for a ride to the destination.
    Ref<PassengerGroup> waitingGroup(Unit& source, Unit& destination, int count, int fare) const {
        const Ref<GameObject> object = GameObject::Create("Group");
        object->SetParent(Ref<GameObject>(&source.GetGameObject()));
        const Ref<PassengerGroup> group = object->AddComponent<PassengerGroup>();
        group->Init();
        group->SetSource(&source);
        group->SetDestination(&destination);
        group->SetPassengerCount(count);
        group->SetCachedRevenue(fare);
        return group;
    }

    int transactionsOf(FactionTransactionType type) const {
        const std::vector<FactionTransaction>& all = local->GetRecentTransactions();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [type](const FactionTransaction& transaction) {
            return transaction.TransactionType == type;
        }));
    }

    template <class Screen>
    Ref<Screen> current() const {
        return ui->screenNavigator->GetCurrentScreen().As<Screen>();
    }

    /// Whether a text comes on screen within a few seconds, as a quick message or a message box does.
    static bool comesUp(const std::string& text) {
        return RunUntil(
            [&text] {
                Widgets::Refresh();
                const std::vector<ShownWidget> shown = Widgets::ListShown();
                return std::any_of(shown.begin(), shown.end(),
                                   [&text](const ShownWidget& widget) { return widget.text == text; });
            },
            5);
    }

    /// The current screen passes the screen audit at each display shape that the play-throughs use.
    static void expectClean(const char* what) {
        for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
            Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
            RunSeconds(0.5);
            Widgets::Refresh();
            EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << what << " at " << size.x << "x" << size.y;
        }
        Host::SetDisplay({1280, 720, 0});
    }

    Ref<Faction> local;
    Ref<Faction> union_;
    Ref<Unit> depot;
};

} // namespace gatewake
