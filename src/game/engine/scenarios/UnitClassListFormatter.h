#pragma once

#include "platform/core/Ref.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace gatewake {

class UnitClass;

/// Lists unit classes one line each, with their counts, as the battle list and mission briefs show them.
class UnitClassListFormatter {
public:
    /// Single ships without a count, names without colour.
    static void FormatList(std::string& text, std::span<const Ref<UnitClass>> unitClasses, int startIndex);
    /// From `startIndex` on, each distinct class once, toughest first; "-" when there is none. Empty entries are
    /// passed over.
    static void FormatList(std::string& text, std::span<const Ref<UnitClass>> unitClasses, int startIndex,
                           bool excludeCountForSingleItems, bool colorEncoding);

    /// The work of `FormatList` for any class that `nameOf` names and `maxHealthOf` rates.
    template <class Class, class NameOf, class MaxHealthOf>
    static void FormatCounted(std::string& text, std::span<const Ref<Class>> classes, int startIndex,
                              bool excludeCountForSingleItems, bool colorEncoding, NameOf nameOf,
                              MaxHealthOf maxHealthOf);

private:
    struct Counted {
        /// Identity only.
        const void* type;
        std::string name;
        float maxHealth;
        int count;
    };

    static void appendLines(std::string& text, std::vector<Counted> counted, bool excludeCountForSingleItems,
                            bool colorEncoding);
};

template <class Class, class NameOf, class MaxHealthOf>
void UnitClassListFormatter::FormatCounted(std::string& text, std::span<const Ref<Class>> classes, int startIndex,
                                           bool excludeCountForSingleItems, bool colorEncoding, NameOf nameOf,
                                           MaxHealthOf maxHealthOf) {
    // In order of first appearance, so that equal healths keep the order of the list.
    std::vector<Counted> counted;
    for (std::size_t i = std::max(startIndex, 0); i < classes.size(); ++i) {
        const Class* type = classes[i].Get();
        if (!type)
            continue;
        const auto found =
            std::find_if(counted.begin(), counted.end(), [&](const Counted& entry) { return entry.type == type; });
        if (found != counted.end())
            ++found->count;
        else
            counted.push_back({type, nameOf(*type), maxHealthOf(*type), 1});
    }
    appendLines(text, std::move(counted), excludeCountForSingleItems, colorEncoding);
}

} // namespace gatewake
