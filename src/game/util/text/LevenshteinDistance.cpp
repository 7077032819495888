/*
 * Hands both texts unchanged to the platform's edit distance.
 */
#include "game/util/text/LevenshteinDistance.h"

#include "platform/core/Strings.h"

namespace gatewake {

int LevenshteinDistance::Dist(std::string_view s, std::string_view t) {
    return EditDistance(s, t);
}

} // namespace gatewake
