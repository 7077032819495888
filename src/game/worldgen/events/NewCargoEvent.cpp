/*
 * Places a pod of cargo in a sector the player is not in. Generate settles the cargo class first,
 * then a credit value that it turns into a quantity, then the sector and position, and creates the
 * pod last, so a run that finds no class or sector leaves nothing behind. The pod gets its expiry
 * before a loud run reports it through the base class's SendMessage.
 */
#include "game/worldgen/events/NewCargoEvent.h"

#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(NewCargoEvent);

namespace {

/// Every sector but the one the player is in: finds turn up out of sight.
std::vector<Ref<Sector>> sectorsOutOfSight(const EngineWQD& engine) {
    std::vector<Ref<Sector>> sectors;
    // This may be null, in which case every existing sector qualifies. If the active sector is the
    // only one, the list comes back empty and Generate stops.
    const Ref<Sector> active = engine.GetActiveSector();
    for (const Ref<Sector>& sector : engine.GetSectors())
        if (sector && sector != active)
            sectors.push_back(sector);
    return sectors;
}

} // namespace

void NewCargoEvent::Describe(Fields& fields) {
    // The base call comes first and adds the seed counts and World, which would otherwise be
    // missing from this event's fields.
    RandomUniverseEvent::Describe(fields);
    fields("MinCreditsValue", MinCreditsValue);
    fields("MaxCreditsValue", MaxCreditsValue);
    fields.Ordered("MinCreditsValue", "MaxCreditsValue");
    fields("PossibleCargoClasses", PossibleCargoClasses);
    fields("MessageText", MessageText);
    fields("SubjectText", SubjectText);
    fields("UseEngineClasses", UseEngineClasses);
    fields("IncludeEquipment", IncludeEquipment);
    fields("IncludeTraded", IncludeTraded);
}

void NewCargoEvent::Generate(bool silent) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!World || !engine || !engine->CargoContainerPrefab)
        return;
    const Ref<Cargo> podTemplate = engine->CargoContainerPrefab->GetComponent<Cargo>();
    if (!podTemplate)
        return;
    const Ref<CargoClass> cargoClass = GetRandomCargoClass(*World);
    if (!cargoClass)
        return;
    const int value = Random::Shared().Range(MinCreditsValue, MaxCreditsValue + 1);
    // Rounding up gives at least one item for a positive value: 1000 credits at a base price of
    // 300 is 3.33, so 4 items. The pod can thus be worth somewhat more than the drawn value.
    // Prices below 1 skip the division, which also keeps a price of 0 out of the divisor.
    const int quantity =
        cargoClass->BasePrice < 1 ? 1 : static_cast<int>(std::ceil(static_cast<double>(value) / cargoClass->BasePrice));
    const Ref<Sector> sector = CollectionExtensions::GetRandom(sectorsOutOfSight(*engine));
    if (!sector)
        return;
    const Vec3 position = SectorExtensions::GetRandomSafeDeploymentPosition(
        *sector, MinGateDistanceFactor, MaxGateDistanceFactor, ClearRadius,
        GameController::GetInstance()->NonOVerlappingUnitsMask);
    const Ref<Cargo> pod = Unit::CreateCargoItem(cargoClass.Get(), *podTemplate, quantity, *sector, position);
    if (!pod)
        return;
    pod->Expires = true;
    // Expiry is a point on the scenario clock, not a duration: a pod made at 600 seconds gets
    // 2400.
    pod->SetExpiryTime(engine->ScenarioElapsedTime + PodLifetime);
    if (!silent && pod->GetUnit())
        GenerateMessage(*World, *pod->GetUnit());
}

Ref<CargoClass> NewCargoEvent::GetRandomCargoClass(const WorldBase& world) const {
    // The hand-set list is used as it is: the reserved and deployable checks and the two Include
    // flags apply only to the engine's classes.
    if (!UseEngineClasses)
        return CollectionExtensions::GetRandom(PossibleCargoClasses);
    const Ref<EngineWQD> engine = world.GetEngine() ? world.GetEngine() : EngineWQD::GetInstance();
    if (!engine)
        return nullptr;
    std::vector<Ref<CargoClass>> candidates;
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses()) {
        if (!cargoClass || cargoClass->IsReserved || cargoClass->IsDeployable)
            continue;
        // A class that is both traded and equipment is added once, so it gets no double chance.
        // One that is neither stays out, and with both flags off nothing qualifies.
        if ((IncludeTraded && cargoClass->IsTraded) || (IncludeEquipment && cargoClass->IsEquipment))
            candidates.push_back(cargoClass);
    }
    return CollectionExtensions::GetRandom(candidates);
}

void NewCargoEvent::GenerateMessage(const WorldBase& world, Unit& unit) const {
    SendMessage(world, unit, MessageText, SubjectText);
}

} // namespace gatewake
