#include "UniverseRecorder.h"

#include "SimCommand.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/AIObjectiveTarget.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/EngineStats.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransaction.h"
#include "game/factions/FactionType.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace gatewake {

namespace {

bool sameTransaction(const FactionTransaction& a, const FactionTransaction& b) {
    return a.TransactionType == b.TransactionType && a.Value == b.Value && a.CurrentBalance == b.CurrentBalance &&
           a.Location == b.Location && a.OtherFaction == b.OtherFaction && a.RelatedCargoClass == b.RelatedCargoClass &&
           a.RelatedUnitClass == b.RelatedUnitClass;
}

/// How many entries at the front of `now` are new since `before` was read. The lists hold the newest first and drop
/// their oldest past the history's length, and equal entries may follow each other (the same sale by a faction whose
/// balance stays at its floor), so the new ones are found where the old list lines up again behind them.
std::size_t countNew(const std::vector<FactionTransaction>& before, const std::vector<FactionTransaction>& now) {
    for (std::size_t fresh = 1; fresh < now.size(); ++fresh) {
        const std::size_t overlap = now.size() - fresh;
        if (overlap > before.size())
            continue;
        bool linesUp = true;
        for (std::size_t i = 0; i < overlap && linesUp; ++i)
            linesUp = sameTransaction(now[fresh + i], before[i]);
        if (linesUp)
            return fresh;
    }
    return now.size();
}

/// How near its target a group holds a post: a guard keeps to within this of the spot it was sent to.
constexpr float HoldingDistance = 200;

/// A group in its moving state that is already where it was sent, as a guard at its post is: it has got there.
bool isHoldingAtTarget(const AIGroup& group, const Unit& leader) {
    const AIObjectiveTarget& target = group.GetTarget();
    if (group.GetCurState() != AIGroupState::MoveToTarget || !target.IsActive || !target.GetIsValid() ||
        target.GetTargetScene() != leader.GetSector())
        return false;
    return Distance(target.GetTargetPosition(), leader.GetTransform().GetPosition()) <=
           std::max(target.ArrivalThreshold, HoldingDistance);
}

/// What the leader carries: a miner that fills its hold at an asteroid is at work, not stuck.
float loadOf(const Unit& leader) {
    const Ref<CargoBayComponent> bay = leader.GetCargoBayComponent();
    return bay ? bay->GetUsage() : 0;
}

bool isMoving(AIGroupState state) {
    return state == AIGroupState::MoveToTarget || state == AIGroupState::Regrouping ||
           state == AIGroupState::EnteringGate || state == AIGroupState::Docking;
}

std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::round(value * 10) / 10);
    return text;
}

} // namespace

UniverseRecorder::UniverseRecorder() = default;
UniverseRecorder::~UniverseRecorder() = default;

void UniverseRecorder::Attach(EngineWQD& running) {
    engine = &running;
    worldHasRun = false;
    listener = GameObject::Create("UniverseRecorder");
    running.UnitKilled.Subscribe(*listener, std::function<void(EngineWQD&, Unit&, Ref<Unit>, Ref<Faction>)>(
                                                [this](EngineWQD&, Unit& unit, Ref<Unit>, Ref<Faction>) {
                                                    const UnitType type = unit.GetUnitType();
                                                    if (type == UnitType::Ship || type == UnitType::Station)
                                                        ++kills;
                                                }));
    running.UnitInitialised.Subscribe(
        *listener, std::function<void(EngineWQD&, Unit&)>([this](EngineWQD&, Unit& unit) { watchCargo(unit); }));
    for (const Ref<Unit>& unit : running.GetUnits())
        if (unit)
            watchCargo(*unit);
    running.UnitConstructed.Subscribe(*listener, std::function<void(EngineWQD&, Unit&)>([this](EngineWQD&, Unit& unit) {
        if (unit.GetUnitType() == UnitType::Station)
            ++stationsBuilt;
    }));
    for (const Ref<Faction>& faction : running.Factions)
        if (faction)
            transactions[faction->UniqueId] = {faction, faction->GetRecentTransactions(),
                                               faction->GetLastTransactionTime()};
    hostilities = readHostilities();
    if (running.Stats)
        minedAtStart = running.Stats->GetAllCargoStats().Mined;
}

void UniverseRecorder::Detach() {
    minedBefore = GetOreMined();
    minedAtStart = 0;
    if (listener)
        Destroy(listener);
    listener = nullptr;
    engine = nullptr;
}

int UniverseRecorder::GetOreMined() const {
    const int mined = engine && engine->Stats ? engine->Stats->GetAllCargoStats().Mined - minedAtStart : 0;
    return minedBefore + mined;
}

void UniverseRecorder::count(const FactionTransaction& transaction) {
    // Each payment has its payer and its payee: the payer's side counts trades, repairs and ships, the carrier's
    // side the fares.
    switch (transaction.TransactionType) {
    case FactionTransactionType::Trade:
        trades += transaction.Value < 0;
        break;
    case FactionTransactionType::ShipRepairs:
        repairs += transaction.Value < 0;
        break;
    case FactionTransactionType::ShipPurchase:
        shipsBuilt += transaction.Value < 0;
        break;
    case FactionTransactionType::PassengerFare:
        fares += transaction.Value > 0;
        break;
    default:
        break;
    }
}

void UniverseRecorder::watchCargo(Unit& unit) {
    const Ref<CargoBayComponent> bay = unit.GetCargoBayComponent();
    if (!bay)
        return;
    Ref<CargoBayComponent>& watched = watchedHolds[bay.Get()];
    if (watched)
        return;
    watched = bay;
    bay->CargoAddRemove.Subscribe(*listener,
                                  std::function<void(CargoBayComponent&, CargoClass&, int)>(
                                      [this](CargoBayComponent& changed, CargoClass& cargoClass, int quantity) {
                                          countCargoMove(changed, cargoClass, quantity);
                                          countCollected(changed, quantity);
                                      }));
}

namespace {

/// The station at which the ship of this hold is docked, when it trades; else null.
Unit* tradingDockOf(const CargoBayComponent& bay) {
    const Ref<UnitComponentHolder> holder = bay.UnitComponents;
    const Ref<Unit> dock = holder ? holder->GetDockUnit() : Ref<Unit>();
    const Ref<UnitComponentHolder> dockHolder = dock ? dock->GetComponents() : Ref<UnitComponentHolder>();
    return dockHolder && dockHolder->GetUnitTrader() ? dock.Get() : nullptr;
}

/// Whether the paying side of this trade books its payment, so that the trade is counted from the payment: the
/// station buying from a ship of another faction, except equipment and kits, or the ship's faction buying from a
/// station of another. Where the world lets AI factions trade for nothing, only the player's side books.
bool paysPayer(const EngineWQD& engine, const Faction* shipFaction, const Faction* stationFaction,
               const CargoClass& cargoClass, bool sale) {
    if (!shipFaction || shipFaction == stationFaction)
        return false;
    const Faction* payer = sale ? stationFaction : shipFaction;
    if (!payer || (sale && (cargoClass.IsEquipment || cargoClass.IsDeployable)))
        return false;
    const bool freeTrade = engine.world && !engine.world->AITradePurchaseRequiresCredits;
    return !freeTrade || payer->IsPlayerFaction();
}

} // namespace

void UniverseRecorder::countCargoMove(CargoBayComponent& bay, const CargoClass& cargoClass, int quantity) {
    // A trade takes the cargo out of one hold and puts it into the other at once, the ship's and its dock's, in
    // either order. A sale to a station of the seller's own faction books no payment, so only the cargo shows it,
    // and so do the few others whose payer books nothing; every other sale is counted from its payment.
    const CargoMove before = lastMove;
    lastMove = {bay, &cargoClass, quantity};
    if (!before.bay || before.cargoClass != &cargoClass || before.quantity != -quantity || quantity == 0)
        return;
    const Ref<UnitComponentHolder> holder = bay.UnitComponents;
    const Ref<UnitComponentHolder> otherHolder = before.bay->UnitComponents;
    Unit* unit = holder ? holder->GetUnit().Get() : nullptr;
    Unit* other = otherHolder ? otherHolder->GetUnit().Get() : nullptr;
    if (!unit || !other)
        return;
    Unit* ship = tradingDockOf(bay) == other ? unit : tradingDockOf(*before.bay) == unit ? other : nullptr;
    if (!ship)
        return;
    Unit* station = ship == unit ? other : unit;
    const bool sale = (ship == unit ? quantity : before.quantity) < 0;
    if (!paysPayer(*engine, ship->GetFaction().Get(), station->GetFaction().Get(), cargoClass, sale))
        ++trades;
    lastMove = {};
}

void UniverseRecorder::countCollected(const CargoBayComponent& bay, int quantity) {
    const Ref<UnitComponentHolder> holder = bay.UnitComponents;
    const Ref<Unit> unit = holder ? holder->GetUnit() : Ref<Unit>();
    if (!worldHasRun || quantity <= 0 || !unit || unit->GetUnitType() != UnitType::Ship || holder->IsDocked())
        return;
    cargoCollected += quantity;
    const Ref<Faction> owner = unit->GetFaction();
    if (owner && owner->factionType == FactionType::Scavenger)
        scavenged += quantity;
}

void UniverseRecorder::ReadTransactions() {
    worldHasRun = true;
    for (const Ref<Faction>& faction : engine->Factions) {
        if (!faction)
            continue;
        SeenTransactions& seen = transactions[faction->UniqueId];
        if (seen.faction != faction) {
            // A faction spawned during the run: everything it holds is new.
            seen = {faction, {}, -1};
        }
        // The time of the last transaction tells whether any came, even one equal to the one before it.
        if (faction->GetLastTransactionTime() == seen.lastTime)
            continue;
        const std::vector<FactionTransaction>& now = faction->GetRecentTransactions();
        const std::size_t fresh = countNew(seen.last, now);
        for (std::size_t i = 0; i < fresh; ++i)
            count(now[i]);
        seen.last = now;
        seen.lastTime = faction->GetLastTransactionTime();
    }
}

std::map<std::pair<int, int>, bool> UniverseRecorder::readHostilities() const {
    std::map<std::pair<int, int>, bool> hostile;
    for (const Ref<Faction>& faction : engine->Factions) {
        if (!faction)
            continue;
        for (const Ref<FactionAttitude>& attitude : faction->GetAttitudes()) {
            if (!attitude || !attitude->TargetFaction || attitude->TargetFaction == faction)
                continue;
            const int a = faction->UniqueId;
            const int b = attitude->TargetFaction->UniqueId;
            bool& pair = hostile[{std::min(a, b), std::max(a, b)}];
            pair = pair || attitude->IsHostile();
        }
    }
    return hostile;
}

void UniverseRecorder::Sample(double scenarioSeconds) {
    const std::map<std::pair<int, int>, bool> now = readHostilities();
    for (const auto& [pair, hostile] : now) {
        const auto before = hostilities.find(pair);
        if (before == hostilities.end()) {
            wars += hostile;
            continue;
        }
        wars += hostile && !before->second;
        peaces += !hostile && before->second;
    }
    hostilities = now;

    // A group is stuck when it spends ten minutes on the way somewhere without getting anywhere. Only the time in a
    // moving state counts, so that a pause to fight or to trade neither ends nor fills the ten minutes; reaching
    // another sector or a place 50 away does end them, and so do being where it was sent and a change in the
    // leader's hold.
    std::map<int, GroupProgress> seen;
    for (const Ref<AIGroup>& group : engine->AIGroups) {
        const Ref<Unit> leader = group ? group->GetLeaderUnit() : nullptr;
        if (!leader || !group->GetActiveObjective())
            continue;
        const Vec3 position = leader->GetTransform().GetPosition();
        GroupProgress progress{leader->GetSector(), position, scenarioSeconds, 0, loadOf(*leader)};
        const auto before = groups.find(group->UniqueId);
        if (before != groups.end() && before->second.sector == progress.sector &&
            Distance(before->second.position, position) < ProgressDistance && before->second.load == progress.load &&
            !isHoldingAtTarget(*group, *leader)) {
            progress = before->second;
            if (isMoving(group->GetCurState()))
                progress.movingSeconds += scenarioSeconds - progress.since;
            progress.since = scenarioSeconds;
            if (progress.movingSeconds >= StuckSeconds)
                stuckGroups[group->UniqueId] = true;
        }
        seen[group->UniqueId] = progress;
    }
    groups = std::move(seen);
}

int UniverseRecorder::CountShips(const EngineWQD& engine) {
    int ships = 0;
    for (const Ref<Unit>& unit : engine.GetUnits())
        ships += unit && !unit->IsDestroyed() && unit->GetUnitType() == UnitType::Ship;
    return ships;
}

int UniverseRecorder::CountStations(const EngineWQD& engine) {
    int stations = 0;
    for (const Ref<Unit>& unit : engine.GetUnits())
        stations += unit && !unit->IsDestroyed() && unit->GetUnitType() == UnitType::Station;
    return stations;
}

std::string UniverseRecorder::MakeChecksum(const EngineWQD& engine) {
    std::string state;
    for (const Ref<Unit>& unit : engine.GetUnits()) {
        if (!unit || unit->IsDestroyed())
            continue;
        const Vec3 position = unit->GetTransform().GetPosition();
        const Ref<DestructableUnit> hull = unit->GetDestructable();
        state += std::to_string(unit->UniqueId) + ":" + std::to_string(static_cast<int>(unit->GetUnitType())) + ":" +
                 fixed(position.x) + "," + fixed(position.y) + "," + fixed(position.z) + "," +
                 fixed(hull ? hull->GetCurrentHealth() : 0) + ";";
    }
    for (const Ref<Faction>& faction : engine.Factions)
        if (faction)
            state += "f" + std::to_string(faction->UniqueId) + ":" + std::to_string(faction->GetCredits()) + ";";
    return ChecksumOf(state);
}

} // namespace gatewake
