/*
 * Lists the single switch for saved faction statistics, which is off by default.
 */
#include "game/engine/settings/SaveGameSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SaveGameSettings);

void SaveGameSettings::Describe(Fields& fields) {
    fields("SaveStatsForAIFactions", SaveStatsForAIFactions);
}

} // namespace gatewake
