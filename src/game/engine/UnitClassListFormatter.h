#pragma once

#include "platform/core/Ref.h"

#include <span>
#include <string>

namespace gatewake {

class UnitClass;

/// Lists unit classes one line each, with their counts, as the battle list and mission briefs show them.
class UnitClassListFormatter {
public:
    /// Single ships without a count, names without colour.
    static void FormatList(std::string& text, std::span<const Ref<UnitClass>> unitClasses, int startIndex);
    /// From `startIndex` on, each distinct class once, toughest first; "-" when there is none.
    static void FormatList(std::string& text, std::span<const Ref<UnitClass>> unitClasses, int startIndex,
                           bool excludeCountForSingleItems, bool colorEncoding);
};

} // namespace gatewake
