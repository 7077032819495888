/*
 * Prices a journey as a base fare plus a share for distance, times the passenger count and a
 * random multiplier. Each call draws again, so the same journey can cost a different amount the
 * next time; PassengerGroup can cache the result.
 */
#include "game/economy/passengers/PassengerFareCalculator.h"

#include "game/economy/passengers/PassengerFareSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"

#include <cmath>
#include <optional>

namespace gatewake {

int PassengerFareCalculator::CalculateFare(const Unit& source, const Unit& destination, int passengerCount,
                                           const PassengerFareSettings& settings) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    std::optional<float> distance;
    if (engine && engine->DistanceCalculator)
        distance = engine->DistanceCalculator->GetDistance(&source, &destination);
    float base = static_cast<float>(settings.BaseCredits);
    if (distance)
        base += *distance * settings.CreditsPerDistUnit;
    else
        Log::Error("Could not determine passenger fare. Could not determine distance from unit {0} to unit {1}", source,
                   destination);
    // With the default power of 8 a draw of 0.5 becomes about 0.004 and one of 0.9 about 0.43, so
    // the multiplier is about 1.004 or 1.43.
    const auto draw = static_cast<float>(std::pow(Random::Shared().Value(), settings.RandomMultiplierPower));
    const float multiplier = Lerp(1.0f, settings.MaxRandomMultiplier, draw);
    // With the defaults, 4 passengers over a distance of 1000 pay 4 * 1.75 * (150 + 250) = 2800 at
    // multiplier 1.
    const float fare = static_cast<float>(passengerCount) * settings.RewardPerPersonMultiplier * base * multiplier;
    return Maths::RoundToInt(fare, settings.Rounding);
}

} // namespace gatewake
