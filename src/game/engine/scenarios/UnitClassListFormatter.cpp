/*
 * Turns a list of unit classes into lines of text. `FormatList` hands the name and health getters
 * to `FormatCounted`, which merges repeated classes into counted entries, and `appendLines` sorts
 * and writes these. Text is appended, so whatever the caller's string already holds stays in
 * front.
 */
#include "game/engine/scenarios/UnitClassListFormatter.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/core/Format.h"

namespace gatewake {

namespace {

constexpr std::string_view NoClassLine = "-";
constexpr std::string_view CountedNamePattern = "{0}x {1}";

} // namespace

void UnitClassListFormatter::FormatList(std::string& text, std::span<const Ref<UnitClass>> unitClasses,
                                        int startIndex) {
    FormatList(text, unitClasses, startIndex, true, false);
}

void UnitClassListFormatter::FormatList(std::string& text, std::span<const Ref<UnitClass>> unitClasses, int startIndex,
                                        bool excludeCountForSingleItems, bool colorEncoding) {
    FormatCounted(
        text, unitClasses, startIndex, excludeCountForSingleItems, colorEncoding,
        [](const UnitClass& unitClass) { return unitClass.GetClassAndSeriesName(false); },
        [](const UnitClass& unitClass) { return unitClass.GetMaxHealth(); });
}

void UnitClassListFormatter::appendLines(std::string& text, std::vector<Counted> counted,
                                         bool excludeCountForSingleItems, bool colorEncoding) {
    if (counted.empty()) {
        text.append(NoClassLine).push_back('\n');
        return;
    }
    // Healths 50, 80, 50 come out as 80 and then the two 50s in the order they arrived, which
    // `std::sort` would not guarantee.
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Counted& a, const Counted& b) { return a.maxHealth > b.maxHealth; });
    for (const Counted& entry : counted) {
        std::string name = entry.name;
        // Colour goes on before the count, so only the name is coloured; without game settings it
        // stays plain.
        if (colorEncoding)
            if (const GameSettings* settings = GameController::FindGameSettings().Get())
                name = VarnRichTextHelper::Color(name, settings->TextUnitClassColor);
        // Three of a class named Hawk give "3x Hawk"; a single one gives "Hawk", or "1x Hawk" when
        // the exclusion is off.
        if (!excludeCountForSingleItems || entry.count != 1)
            name = Format(CountedNamePattern, entry.count, name);
        text.append(name).push_back('\n');
    }
}

} // namespace gatewake
