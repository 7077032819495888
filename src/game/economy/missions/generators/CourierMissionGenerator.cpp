/*
 * Builds an offer to carry goods from the given station to another one. It gathers the stations
 * that are dockable, on acceptable terms with the pickup's faction and within jump range, and
 * draws one of them. It then draws a cargo class and sizes the load by the local player's net
 * worth, so that richer players tend to get bigger loads. The prefab is copied only once both the
 * destination and a positive quantity are known.
 */
#include "game/economy/missions/generators/CourierMissionGenerator.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/courier/CourierMissionSpec.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(CourierMissionGenerator);

void CourierMissionGenerator::Describe(Fields& fields) {
    MissionGenerator::Describe(fields);
    fields("CargoAmountMinPower", CargoAmountMinPower);
    fields("CargoAmountMaxPower", CargoAmountMaxPower);
    fields.Ordered("CargoAmountMinPower", "CargoAmountMaxPower");
    fields("CargoClasses", CargoClasses);
    fields("MaxCargoLoad", MaxCargoLoad);
    fields("MaxJumpDistance", MaxJumpDistance);
    fields("MinCargoLoad", MinCargoLoad);
    fields.Ordered("MinCargoLoad", "MaxCargoLoad");
    fields("MissionSpecPrefab", MissionSpecPrefab);
}

Ref<Unit> CourierMissionGenerator::findDestination(Unit& pickup, EngineWQD& engine) const {
    const Ref<Faction> pickupFaction = pickup.GetFaction();
    std::vector<Ref<Unit>> candidates;
    for (const Ref<Unit>& station : engine.GetStations()) {
        if (!station || station.Get() == &pickup || !station->IsDockable() ||
            station->GetUnitType() != UnitType::Station)
            continue;
        const Ref<Faction> faction = station->GetFaction();
        // Both ends need a faction. The station's faction must hold an attitude towards the
        // pickup's faction and must not be hostile to the pickup unit itself.
        if (!faction || !pickupFaction || !faction->HasAttitudeToFaction(*pickupFaction) ||
            faction->IsHostileTo(pickup))
            continue;
        // A station with no route (-1) does not qualify.
        const int jumps = pickup.GetJumpDistTo(*station);
        if (jumps < 0 || jumps > MaxJumpDistance)
            continue;
        candidates.push_back(station);
    }
    return CollectionExtensions::GetRandom(candidates);
}

int CourierMissionGenerator::DetermineCargoQuantity(const CargoClass& cargoClass) const {
    // Written as a negated test so that NaN is refused along with zero and negative volumes. The
    // division at the end depends on it.
    if (!(cargoClass.Volume > 0)) {
        Log::Error("Cannot determine cargo quantity. Cargo volume is not greater than zero");
        return 0;
    }
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> player = engine ? engine->GetLocalFaction() : nullptr;
    const auto worth = static_cast<float>(player ? player->GetCachedNetWorth() : 0);
    // Net worth picks the exponent. With the defaults, a worth of 0 gives 3, 1250000 gives 1.75,
    // and 2500000 or more gives 0.5.
    const float power = Lerp(CargoAmountMinPower, CargoAmountMaxPower, 1 - Clamp01(worth / RichPlayerNetWorth));
    // Raising a draw between 0 and 1 to a power above 1 pulls it down, and a power below 1 lifts
    // it. With the defaults, a draw of 0.5 gives a poor player 5 + 115 * 0.125 = 19.375 and a rich
    // one about 86.3.
    const float load = Lerp(MinCargoLoad, MaxCargoLoad, std::pow(Random::Shared().Value(), power));
    // Rounding up keeps a small load of bulky goods from becoming zero items, but the total may
    // slightly exceed the drawn load: 19.375 at volume 2 gives 10 items, which take 20.
    return static_cast<int>(std::ceil(load / cargoClass.Volume));
}

Ref<MissionSpec> CourierMissionGenerator::generateMission(Unit& missionLocationUnit, Faction& faction,
                                                          EngineWQD& engine) {
    const Ref<Unit> destination = findDestination(missionLocationUnit, engine);
    if (!destination) {
        Log::Warning("Cannot generate courier mission for faction: {0}. No destination unit found.", faction);
        return nullptr;
    }
    const Ref<CargoClass> cargoClass = CollectionExtensions::GetRandom(CargoClasses);
    // A missing class is turned into a quantity of 0, so the one test below handles both that and
    // a class without volume.
    const int quantity = cargoClass ? DetermineCargoQuantity(*cargoClass) : 0;
    if (quantity <= 0) {
        Log::Warning("Cannot generate courier mission for faction: {0}. No delivered cargo types found.", faction);
        return nullptr;
    }
    if (!MissionSpecPrefab)
        return nullptr;
    const Ref<CourierMissionSpec> spec = Instantiate(MissionSpecPrefab);
    spec->CargoItem = CargoBayItem(cargoClass, quantity);
    spec->DestinationUnit = destination;
    spec->PickupUnit = &missionLocationUnit;
    return spec;
}

} // namespace gatewake
