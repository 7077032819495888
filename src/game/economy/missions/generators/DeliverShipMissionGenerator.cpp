/*
 * Builds an offer to bring a ship of a certain class to one of the faction's stations. The
 * destination is drawn first, because whether a class qualifies depends on it: its hangar must
 * take the hull and it must not sell the class. The classes that pass isCandidate are then drawn
 * from at random. If none passes for that destination, there is no offer, and no second
 * destination is tried in the same call.
 */
#include "game/economy/missions/generators/DeliverShipMissionGenerator.h"

#include "game/economy/missions/delivery/DeliverShipMissionSpec.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(DeliverShipMissionGenerator);

void DeliverShipMissionGenerator::Describe(Fields& fields) {
    MissionGenerator::Describe(fields);
    fields("MissionSpecPrefab", MissionSpecPrefab);
}

bool DeliverShipMissionGenerator::isCandidate(const UnitClass& unitClass, Unit& station, Unit& destination,
                                              EngineWQD& engine) const {
    if (unitClass.unitType != UnitType::Ship || !unitClass.IsUsable || unitClass.IsBarebonesShip() ||
        unitClass.ExcludeFromDeliverShipMission)
        return false;
    const Ref<Faction> player = engine.GetLocalFaction();
    // Compares the price with the player's net worth, not with cash in hand. A class that costs
    // exactly the whole net worth is refused.
    if (!player || unitClass.SaleCost >= player->GetCachedNetWorth())
        return false;
    // A class on sale at either end is left out, so the player has to get the ship somewhere else.
    if (UnitExtensions::IsSellerOfUnitClass(station, unitClass) ||
        UnitExtensions::IsSellerOfUnitClass(destination, unitClass))
        return false;
    // A ship that no bay of the destination takes could never be handed over there.
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(&destination);
    // The hull types are compared as numbers, so this relies on the enum running from the smallest
    // hull to the largest. A destination without a hangar rules out every class.
    if (!hangar || static_cast<int>(unitClass.HullType) > static_cast<int>(hangar->GetLargestDockableHullType()))
        return false;
    // Only an offer with both the same class and the same destination counts as a duplicate. The
    // same class wanted at another station is still allowed, and offers of other kinds fail the
    // cast and are passed over.
    if (const std::vector<Ref<MissionSpec>>* offers = engine.GetMissionSpecsAtUnit(&station))
        for (const Ref<MissionSpec>& offer : *offers)
            if (const auto* delivery = dynamic_cast<const DeliverShipMissionSpec*>(offer.Get());
                delivery && delivery->unitClass.Get() == &unitClass && delivery->DestinationUnit.Get() == &destination)
                return false;
    return true;
}

Ref<MissionSpec> DeliverShipMissionGenerator::generateMission(Unit& missionLocationUnit, Faction& faction,
                                                              EngineWQD& engine) {
    std::vector<Ref<Unit>> destinations;
    // The faction's station list may be missing, in which case the candidates stay empty.
    if (const std::vector<Ref<Unit>>* stations = faction.GetUnitsByType(UnitType::Station))
        for (const Ref<Unit>& station : *stations)
            if (station && station->IsValidAndNotDestroyed() && station->IsDockable())
                destinations.push_back(station);
    const Ref<Unit> destination = CollectionExtensions::GetRandom(destinations);
    if (!destination)
        return nullptr;
    std::vector<Ref<UnitClass>> candidates;
    for (const Ref<UnitClass>& unitClass : engine.GetUnitClasses())
        if (unitClass && isCandidate(*unitClass, missionLocationUnit, *destination, engine))
            candidates.push_back(unitClass);
    const Ref<UnitClass> picked = CollectionExtensions::GetRandom(candidates);
    // Tested before copying the prefab, so a call that finds no class creates nothing.
    if (!picked || !MissionSpecPrefab)
        return nullptr;
    const Ref<DeliverShipMissionSpec> spec = Instantiate(MissionSpecPrefab);
    spec->DestinationUnit = destination;
    spec->unitClass = picked;
    return spec;
}

} // namespace gatewake
