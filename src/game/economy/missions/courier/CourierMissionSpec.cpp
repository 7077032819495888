/*
 * Prices and describes a courier offer and turns it into a running mission. The reward grows with
 * the cargo's load and with the distance between the stations; without a known distance there is
 * no reward at all, which the pricing test reports and the credit methods turn into 0. The brief
 * is put together in parts and ends with warnings about the player's cargo space and standing with
 * the destination's faction. Accepting the offer passes its stations and cargo to a new instance
 * of the mission template.
 */
#include "game/economy/missions/courier/CourierMissionSpec.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionSettings.h"
#include "game/economy/missions/MissionText.h"
#include "game/economy/missions/courier/CourierMission.h"
#include "game/economy/missions/courier/CourierMissionSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(CourierMissionSpec);

namespace {

/// Below this opinion of the player the brief warns of poor relations.
constexpr float PoorRelationsOpinion = -0.4f;

} // namespace

void CourierMissionSpec::Describe(Fields& fields) {
    MissionSpec::Describe(fields);
    fields("CargoItem", CargoItem);
    fields("DestinationUnit", DestinationUnit, Optional);
    fields("PickupUnit", PickupUnit, Optional);
}

bool CourierMissionSpec::IsValid() const {
    if (!MissionSpec::IsValid() || !DestinationUnit || !DestinationUnit->IsDockable())
        return false;
    const Ref<Faction> faction = DestinationUnit->GetFaction();
    return faction && faction->IsValidInGame();
}

std::optional<int> CourierMissionSpec::CalculateCourierReward(float profitability) const {
    // An offer that has no engine of its own falls back to the global one, so it can still be
    // priced.
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    if (!engine || !engine->DistanceCalculator || !PickupUnit || !DestinationUnit)
        return std::nullopt;
    const std::optional<float> distance =
        engine->DistanceCalculator->GetDistance(PickupUnit.Get(), DestinationUnit.Get());
    // An unknown distance is not the same as a distance of 0, which would still pay the minimum
    // and the load; hence an empty result instead of a number.
    if (!distance)
        return std::nullopt;
    // Its initial values stand in when the game settings hold no courier tuning. It must live as
    // long as the settings pointer below, which may point to it.
    const CourierMissionSettings defaults;
    const MissionSettings* missionSettings = engine->GetGameSettings().missionSettings.Get();
    const CourierMissionSettings* settings = missionSettings && missionSettings->courierMissionSettings
                                                 ? missionSettings->courierMissionSettings.Get()
                                                 : &defaults;
    // Profitability 0 gives a factor of 1, and 1 gives the full configured maximum; with a maximum
    // of 1.5, a profitability of 0.5 gives 1.25.
    const float randomFactor = Lerp(1.0f, engine->GetGameSettings().MissionsMaxRewardRandomness, profitability);
    // With the default tuning, a load of 10 makes 300 + 10 * 50 = 800. A distance of 2000
    // multiplies that by 2000 * 0.00035 + 1 = 1.7, so a factor of 1 pays about 1360 credits.
    // Fractions are rounded up at the end, not at each step.
    const double reward = (settings->MinReward + CargoItem.GetLoad() * settings->RewardLoadMultiplier) *
                          (*distance * settings->RewardMultiplierPerMetreTravelled + 1) * randomFactor;
    return static_cast<int>(std::ceil(reward));
}

bool CourierMissionSpec::CanPriceReward() const {
    // Profitability only scales the result and never decides whether there is one, so 0 serves for
    // the test.
    return CalculateCourierReward(0).has_value();
}

int CourierMissionSpec::CalculateRewardCredits(float profitability) const {
    // A 0 from here can stand for an unknown distance; only the pricing test tells the two apart.
    return CalculateCourierReward(profitability).value_or(0);
}

int CourierMissionSpec::CalculateProfitCredits(float profitability) const {
    return CalculateRewardCredits(profitability);
}

std::string CourierMissionSpec::CalculateMissionSpecTitle() const {
    return "Courier Needed";
}

std::string CourierMissionSpec::CalculateBrief() const {
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    // Without an engine, a destination or a cargo class there is nothing to describe, and the
    // brief is empty. The cargo class is dereferenced further down, so this test must stay ahead
    // of it.
    if (!engine || !DestinationUnit || !CargoItem.cargoClass)
        return {};
    const Unit& destination = *DestinationUnit;
    const Ref<Faction> destinationFaction = destination.GetFaction();
    const Ref<Sector> sector = destination.GetSector();
    std::string brief =
        Format("The following goods need to be delivered to the {0} {1} in the {2} sector:",
               destinationFaction ? destinationFaction->GetLongNameElseShort() : std::string(),
               MissionText::Colored(UnitExtensions::GetFriendlyName(destination, false), MissionText::Kind::UnitName),
               sector ? MissionText::Colored(
                            TextFormattingHelper::GetSectorNameAndDistance(*sector, engine->GetActiveSector().Get()),
                            MissionText::Kind::Scene)
                      : std::string());
    brief += "\n\n";
    brief += Format("{0} x {1}", CargoItem.Quantity,
                    MissionText::Colored(CargoItem.cargoClass->ClassName, MissionText::Kind::Cargo));
    brief += "\n\n";
    const float load = CargoItem.GetLoad();
    brief +=
        Format("A ship with {0} units of free cargo space is required.", TextFormattingHelper::FormatCargoVolume(load));
    brief += "\n\n";
    const Ref<Unit> current = engine->GetPlayerUnit();
    const Ref<CargoBayComponent> bay = current ? current->GetCargoBayComponent() : nullptr;
    // The line about free space appears only when the player is in a ship of their own that has a
    // cargo bay; in a station or in someone else's ship it is left out.
    if (current && current->IsOwnedByPlayer() && current->GetUnitType() == UnitType::Ship && bay) {
        const float free = bay->GetFreeSpace();
        // The capacity is named only when something is already aboard: a bay with 12 of 40 units
        // free shows both numbers, an empty one just its free space.
        std::string line = bay->HasCargo() ? Format("Your current ship has {0:N1} out of {1:N1} units of free space",
                                                    free, bay->GetCapacity())
                                           : Format("Your current ship has {0:N1} units of free space", free);
        // A load that exactly fills the free space still fits, so only a greater one is shown as a
        // warning.
        brief += load > free ? TextFormattingHelper::WarningColor(line, *engine) : line;
        brief += "\n";
    }
    const Ref<Faction> player = engine->GetLocalFaction();
    if (!destinationFaction || !player)
        return brief;
    // War is tested first, so at most one of the two warnings appears. An opinion of exactly -0.4
    // does not yet count as poor.
    if (destinationFaction->IsHostileTo(player.Get()))
        brief += "\n" + VarnRichTextHelper::Color("Warning: You are currently at war with the destination faction",
                                                  engine->TextWarningColor);
    else if (destinationFaction->GetOpinion(*player) < PoorRelationsOpinion)
        brief +=
            "\n" + VarnRichTextHelper::Color("Warning: You currently have poor relations with the destination faction",
                                             engine->TextWarningColor);
    return brief;
}

void CourierMissionSpec::OnDisplayedToPlayer() {
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    const Ref<Faction> destinationFaction = DestinationUnit ? DestinationUnit->GetFaction() : nullptr;
    const Ref<Faction> player = engine ? engine->GetLocalFaction() : nullptr;
    if (destinationFaction && player)
        destinationFaction->CreateAttitudeIfNone(*player);
}

int CourierMissionSpec::CalculateJumpDist() const {
    if (!PickupUnit || !DestinationUnit)
        return -1;
    return PickupUnit->GetJumpDistTo(*DestinationUnit);
}

Ref<Mission> CourierMissionSpec::createMission() {
    if (!MissionDataPrefab || !MissionDataPrefab->MissionPrefab)
        return nullptr;
    // The template is known only as a mission, so its kind can be tested only on the finished
    // instance. One of another kind is destroyed again with its whole game object, or it would
    // stay behind in the scene.
    const Ref<Mission> made = Instantiate(MissionDataPrefab->MissionPrefab);
    const Ref<CourierMission> mission = made ? made.As<CourierMission>() : nullptr;
    if (!mission) {
        if (made)
            Destroy(Ref<GameObject>(&made->GetGameObject()));
        return nullptr;
    }
    // The mission's initialisation makes its owner discover both stations, so they have to be set
    // before that runs; an empty one would be passed over without notice.
    mission->PickupUnit = PickupUnit;
    mission->DestinationUnit = DestinationUnit;
    mission->CargoItem = CargoItem.Clone();
    return mission;
}

} // namespace gatewake
