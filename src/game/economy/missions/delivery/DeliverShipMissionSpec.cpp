/*
 * Prices and describes an offer to deliver a ship of a given class, and makes the running mission
 * from it. The reward is a share of the class's sale cost plus a fixed base income. The value of
 * the delivered ship is not part of it: the running mission pays that at the hand-over, which is
 * why the brief promises the full value plus a percentage.
 */
#include "game/economy/missions/delivery/DeliverShipMissionSpec.h"

#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionText.h"
#include "game/economy/missions/delivery/DeliverShipMission.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(DeliverShipMissionSpec);

void DeliverShipMissionSpec::Describe(Fields& fields) {
    MissionSpec::Describe(fields);
    fields("DestinationUnit", DestinationUnit, Optional);
    fields("UnitClass", unitClass, Optional);
}

bool DeliverShipMissionSpec::IsValid() const {
    // The class is required because the reward and the brief rest on it: without one the reward is
    // 0 and the brief is empty.
    return MissionSpec::IsValid() && unitClass && DestinationUnit && DestinationUnit->IsDockable();
}

int DeliverShipMissionSpec::CalculateRewardCredits(float profitability) const {
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    if (!engine || !unitClass)
        return 0;
    const GameSettings& settings = engine->GetGameSettings();
    // With a sale cost of 100000, a percentage setting of 0.25 and a random factor of 1.25 the
    // share is 31250; a base income of 500 makes the reward 31750. The factor scales only the
    // share, so the base income is paid in full at any profitability.
    const float share = Lerp(1.0f, settings.MissionsMaxRewardRandomness, profitability) *
                        (static_cast<float>(unitClass->SaleCost) * settings.MissionsDeliverShipPercentage);
    // Halves to even, as the game rounds money elsewhere.
    return static_cast<int>(std::nearbyint(share)) + settings.MissionsDeliverShipBaseIncome;
}

int DeliverShipMissionSpec::CalculateProfitCredits(float profitability) const {
    return CalculateRewardCredits(profitability);
}

std::string DeliverShipMissionSpec::CalculateMissionSpecTitle() const {
    if (!unitClass)
        return "Deliver a ship";
    return Format("Deliver a {0}",
                  MissionText::Colored(unitClass->GetClassAndSeriesName(false), MissionText::Kind::UnitClass));
}

std::string DeliverShipMissionSpec::CalculateBrief() const {
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    if (!engine || !unitClass || !DestinationUnit)
        return {};
    // A destination without a sector leaves the sector's place in the sentence empty instead of
    // dropping the whole brief.
    const Ref<Sector> sector = DestinationUnit->GetSector();
    return Format(
        "We urgently need a {0} class ship delivered to {1} in the {2} sector. We will pay the full value of the ship "
        "plus a percentage for your trouble.",
        MissionText::Colored(unitClass->GetClassAndSeriesName(false), MissionText::Kind::UnitClass),
        MissionText::Colored(UnitExtensions::GetFriendlyName(*DestinationUnit, false), MissionText::Kind::UnitName),
        sector ? MissionText::Colored(
                     TextFormattingHelper::GetSectorNameAndDistance(*sector, engine->GetActiveSector().Get()),
                     MissionText::Kind::Scene)
               : std::string());
}

Ref<Mission> DeliverShipMissionSpec::createMission() {
    // Without mission data or a template no mission can be made, and null tells the caller so.
    if (!MissionDataPrefab || !MissionDataPrefab->MissionPrefab)
        return nullptr;
    const Ref<Mission> made = Instantiate(MissionDataPrefab->MissionPrefab);
    const Ref<DeliverShipMission> mission = made ? made.As<DeliverShipMission>() : nullptr;
    // An instance of another kind of mission cannot take the class and the destination, so its
    // game object is destroyed instead of staying in the scene.
    if (!mission) {
        if (made)
            Destroy(Ref<GameObject>(&made->GetGameObject()));
        return nullptr;
    }
    mission->unitClass = unitClass;
    // The mission's initialisation makes its owner discover this station, so it must be set before
    // that runs.
    mission->Destination = DestinationUnit;
    return mission;
}

} // namespace gatewake
