/*
 * Turns a faction's build order into a ship beside or inside the shipyard that sells it, then
 * books the price. ExecuteBuildOrder drives the work: CreateUnitFromBuildOrder unpacks the order,
 * CreateUnit spawns the ship, and ApplyBuildOrderTransaction moves the credits. The isSeeding flag
 * runs through all of them and selects the new-game rules, which allow scattered positions and a
 * plain credit deduction. Within CreateUnit a ship gets its sector and faction first and its place
 * last, either in the dock's hangar or at a computed position in space.
 */
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAIBuildOrder.h"
#include "game/factions/spawning/FactionShipBuilder.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/maths/Geometry.h"
#include "game/worldgen/seeding/ModdedUnitSeeder.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"

namespace gatewake {

namespace {

constexpr int SeedPositionIterations = 4;
/// Share of its free equipment room that a modded ship fills.
constexpr float ModdedEquipmentUsage = 0.5f;

/// The sector becomes the dock's, with the ship below the sector's object.
void putInDockSector(Unit& unit, const Unit& spawnDock) {
    const Ref<Sector> sector = spawnDock.GetSector();
    // A dock without a sector leaves the new ship's parent and sector as they were.
    if (!sector)
        return;
    unit.GetGameObject().SetParent(&sector->GetGameObject());
    unit.SetSector(sector.Get());
}

// False means either that one side lacks the needed components or that the hangar refused the
// ship. Callers treat both alike and place the ship in space instead.
bool tryDockInHangar(Unit& unit, const Unit& spawnDock) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<UnitComponentHolder> dockHolder = spawnDock.GetComponents();
    if (!holder || !dockHolder || !dockHolder->HangarComponent)
        return false;
    return holder->TryDockInHangar(dockHolder->HangarComponent.Get());
}

} // namespace

void FactionShipBuilder::ExecuteBuildOrder(bool isSeeding, const FactionAIBuildOrder* buildOrder) {
    // An order without a class ends here, before the last-built time or the faction's credits are
    // touched.
    if (!buildOrder || !buildOrder->unitClass) {
        Log::Error("Can't create group. Faction does not have build info ({0})",
                   factionAI ? factionAI->ToString() : std::string("no faction AI"));
        return;
    }
    CreateUnitFromBuildOrder(*buildOrder, isSeeding);
    factionAI->SetLastBuiltUnitTimeToCurrent();
    ApplyBuildOrderTransaction(isSeeding, *buildOrder);
}

Ref<Unit> FactionShipBuilder::CreateUnitFromBuildOrder(const FactionAIBuildOrder& buildOrder, bool isSeeding) {
    // Both references are dereferenced in the call below, so an order lacking either one yields no
    // ship.
    if (!buildOrder.unitClass || !buildOrder.ShipyardUnit)
        return nullptr;
    return CreateUnit(*buildOrder.unitClass, *buildOrder.ShipyardUnit, isSeeding);
}

// Spawns the ship, optionally mods it, assigns its sector and faction, then docks or places it.
// Null comes back only from the steps before that assignment; a failed docking still returns a
// ship, because each branch has a fallback position.
Ref<Unit> FactionShipBuilder::CreateUnit(const UnitClass& unitClass, Unit& spawnDock, bool isSeeding) {
    if (!unitClass.UnitPrefab) {
        Log::Error("{0}: Ship class has no template to build from", unitClass.ToString());
        return nullptr;
    }
    // Each link in this chain may be absent. A missing AI, engine or settings object simply leads
    // to an unmodded ship.
    const Ref<EngineWQD> engine = factionAI ? factionAI->GetEngine() : nullptr;
    const Ref<ModdedUnitSettings> modSettings = engine ? engine->GetGameSettings().moddedUnitSettings : nullptr;
    const bool modded = modSettings && ModdedUnitSeeder::ShouldModUnitRandomly(nullptr, *modSettings);
    // The second argument is false for a modded ship, since the seeder fits its equipment just
    // below; a plain ship passes true.
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponents(*unitClass.UnitPrefab, !modded, false);
    if (!unit)
        return nullptr;
    if (modded) {
        ModdedUnitSeeder::ModUnit(*unit, *modSettings);
        ModdedUnitSeeder::AddUnitEquipment(*unit, *modSettings, ModdedEquipmentUsage);
    }
    // Sector and faction are set before any docking or positioning, so the hangar and placement
    // code is handed a ship that already has an owner and a sector.
    putInDockSector(*unit, spawnDock);
    unit->SetFaction(GetFaction().Get());
    if (isSeeding) {
        const bool tryHangar = Random::Shared().Double() < SeedDockInHangarChance;
        // The hangar is tried only when the random roll succeeds. A missed roll and a refused
        // docking both end in a random position near the dock.
        if (!tryHangar || !tryDockInHangar(*unit, spawnDock))
            PositionSeedUnitRandomlyAroundDock(spawnDock, *unit);
        return unit;
    }
    // During play there is no roll: the hangar is always tried first, and the undock position is
    // the fallback.
    if (!tryDockInHangar(*unit, spawnDock))
        OnFailedToSpawnAtHangar(spawnDock, *unit);
    return unit;
}

// Picks a point in the horizontal plane between one and two shield ring radii from the dock, then
// lets the finder settle the final spot. With a dock radius of 200 the first guess lies 200 to 400
// away; without a dock class the guess is the dock's own position.
void FactionShipBuilder::PositionSeedUnitRandomlyAroundDock(Unit& spawnDock, Unit& unit) {
    const Ref<UnitClass> dockClass = spawnDock.GetUnitClass();
    const Ref<UnitClass> shipClass = unit.GetUnitClass();
    const float ring = dockClass ? dockClass->GetShieldRingRadius() : 0;
    const Vec3 dockPosition = spawnDock.GetTransform().GetPosition();
    const Vec3 check = dockPosition + Geometry::RandomXZUnitVector() * Random::Shared().Range(ring, 2 * ring);
    const Ref<GameController> controller = GameController::GetInstance();
    const LayerMask mask = controller ? controller->NonOVerlappingUnitsMask : LayerMask{};
    const float radius = shipClass ? shipClass->GetShieldRingRadius() : 0;
    const Vec3 position = PhysicsNonOverlappingPositionFinder::Find(check, radius, mask, SeedPositionIterations);
    unit.GetTransform().SetPosition(position);
    // The ship faces away from the sector's centre as the dock sees it; from the world's origin every point of a
    // distant sector lies in much the same direction, and the turn would be none at all.
    const Ref<Sector> sector = spawnDock.GetSector();
    // With the centre at (1000, 0, 0), a dock at (1100, 0, 0) and the ship at (1000, 0, 100), the
    // directions are +X and +Z, so the ship is turned a quarter circle.
    const Vec3 centre = sector ? sector->GetTransform().GetPosition() : Vec3();
    unit.GetTransform().SetRotation(Quat::FromTo(dockPosition - centre, position - centre));
}

void FactionShipBuilder::OnFailedToSpawnAtHangar(Unit& spawnDock, Unit& unit) {
    unit.GetTransform().SetPosition(UnitExtensions::GetUndockPosition(spawnDock, unit, 1.0f));
    unit.GetTransform().SetRotation(UnitExtensions::GetUndockRotation(spawnDock, unit));
}

// Charges the buyer by one of three routes: a direct deduction at a new game, a taxed trade when
// another faction owns the shipyard, or a plain transaction otherwise.
void FactionShipBuilder::ApplyBuildOrderTransaction(bool isNewGame, const FactionAIBuildOrder& buildOrder) {
    const Ref<Faction> faction = GetFaction();
    if (!faction)
        return;
    if (isNewGame) {
        // Seeding changes the balance directly, so 20000 credits less a cost of 5000 leaves 15000
        // and no ship purchase is registered.
        faction->SetCredits(faction->GetCredits() - buildOrder.CreditsCost);
        return;
    }
    const Ref<Faction> seller = buildOrder.ShipyardUnit ? buildOrder.ShipyardUnit->GetFaction() : nullptr;
    // A shipyard that is the buyer's own, or that has no faction, falls through to the plain
    // transaction below. Both routes pass the cost as a negative amount because the buyer pays.
    if (seller && seller != faction) {
        faction->RegisterTaxedTradeWithFaction(buildOrder.ShipyardUnit.Get(), seller.Get(),
                                               -static_cast<float>(buildOrder.CreditsCost),
                                               FactionTransactionType::ShipPurchase, nullptr, nullptr);
        return;
    }
    faction->ApplyTransaction(-static_cast<std::int64_t>(buildOrder.CreditsCost), FactionTransactionType::ShipPurchase,
                              nullptr, buildOrder.ShipyardUnit.Get(), nullptr, nullptr);
}

} // namespace gatewake
