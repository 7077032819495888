/*
 * Lists the tuning values for background work: scan delays and rates of AI pilots, trade searches
 * per frame, update intervals for units, groups and factions, and the limits on impact and shield
 * effects. Only the two inactive scan delays depend on one another.
 */
#include "game/engine/settings/PerformanceSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PerformanceSettings);

void PerformanceSettings::Describe(Fields& fields) {
    fields("AIScanActiveFrequency", AIScanActiveFrequency);
    fields("AIScanInactiveMinFrequency", AIScanInactiveMinFrequency);
    fields("AIScanInactiveMaxFrequency", AIScanInactiveMaxFrequency);
    // Ties the two delays together as a range, minimum first, since a delay is drawn between them;
    // the defaults are 8 and 16.
    fields.Ordered("AIScanInactiveMinFrequency", "AIScanInactiveMaxFrequency");
    fields("AIScanProcessedUnitsPerSecond", AIScanProcessedUnitsPerSecond);
    fields("PassengerManagerTimeBetweenReplenish", PassengerManagerTimeBetweenReplenish);
    fields("AITradeSearchSearchesPerFrame", AITradeSearchSearchesPerFrame);
    fields("AITradeSearchSearchesPerFramePlayer", AITradeSearchSearchesPerFramePlayer);
    fields("PreferredTimeBetweenUnitUpdates", PreferredTimeBetweenUnitUpdates);
    fields("PreferredTimeBetweenGroupUpdates", PreferredTimeBetweenGroupUpdates);
    fields("CreateImpactParticles", CreateImpactParticles);
    fields("ShowShieldHitEffects", ShowShieldHitEffects);
    fields("AIActivePilotMineCalcInterval", AIActivePilotMineCalcInterval);
    fields("MaxShieldHitDist", MaxShieldHitDist);
    fields("TimeBetweenFactionUpdates", TimeBetweenFactionUpdates);
}

} // namespace gatewake
