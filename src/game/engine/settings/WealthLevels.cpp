/*
 * Turns a sum into words by walking the table in order and taking the first level that fits, so
 * the result depends on the levels' order.
 */
#include "game/engine/settings/WealthLevels.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WealthLevel);
GATEWAKE_COMPONENT(WealthLevels);

void WealthLevel::Describe(Fields& fields) {
    fields("CreditLimit", CreditLimit);
    fields("Description", Description);
}

void WealthLevels::Describe(Fields& fields) {
    fields("Levels", Levels);
}

Ref<WealthLevel> WealthLevels::GetLevel(std::int64_t credits) const {
    // With limits 100 and 1000, a sum of 100 gets the first level and 101 the second, while 5000
    // falls through to the last.
    for (const Ref<WealthLevel>& level : Levels)
        if (level && level->CreditLimit >= credits)
            return level;
    return Levels.empty() ? Ref<WealthLevel>() : Levels.back();
}

std::string WealthLevels::GetDescription(std::int64_t credits) const {
    const Ref<WealthLevel> level = GetLevel(credits);
    return level ? level->Description : std::string();
}

} // namespace gatewake
