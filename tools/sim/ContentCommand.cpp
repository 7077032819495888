/*
 * Runs the content check as a command: it validates the files, and only if that finds no errors
 * does it count the catalogues and check the loaded content. Faults from both stages go into one
 * list, which is printed to standard output and decides the exit code together with the number of
 * files. Usage trouble and an empty folder are reported on standard error.
 */
#include "SimCommand.h"

#include "game/economy/GoodsCheck.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/ContentCheck.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/content/Resources.h"

#include <algorithm>
#include <cstdio>

namespace gatewake {

namespace {

// Counts by type alone, so ships that are unarmed or not usable are included.
int countUnitClasses(UnitType type) {
    const auto classes = Resources::LoadAll<UnitClass>("Prefabs/WorldData/UnitClasses");
    return static_cast<int>(
        std::ranges::count_if(classes, [type](const auto& unitClass) { return unitClass->unitType == type; }));
}

/// Goods are what traders buy and sell: not the equipment, kits and ammunition that are also cargo.
int countGoods() {
    const auto classes = Resources::LoadAll<CargoClass>("Prefabs/WorldData/CargoClasses");
    return static_cast<int>(std::ranges::count_if(classes, [](const auto& cargo) { return IsTradedGood(*cargo); }));
}

// Call this only after a validation without errors: the counting helpers dereference each loaded
// class with no null check.
void setCounts(SimResult& result) {
    result.Set("ships", countUnitClasses(UnitType::Ship));
    result.Set("stations", countUnitClasses(UnitType::Station));
    result.Set("components",
               static_cast<int>(Resources::LoadAll<ComponentClass>("Prefabs/WorldData/ComponentClasses").size()));
    result.Set("goods", countGoods());
    result.Set("skies", static_cast<int>(Resources::LoadAll("Materials/Skys").size()));
}

int RunContent(std::span<const std::string> arguments, SimResult& result) {
    if (!arguments.empty()) {
        std::fprintf(stderr, "gatewake-sim content: it takes no arguments, not \"%s\".\n", arguments.front().c_str());
        return 1;
    }
    const Resources::Report report = Resources::Validate();
    std::vector<std::string> errors = report.errors;
    // A folder without a single file is a broken install, not content without faults.
    if (report.files == 0)
        std::fprintf(stderr, "gatewake-sim content: the content folder holds no files.\n");
    // Set before the test below, so a failed run still reports its files, while the catalogue
    // counts are missing from its result.
    result.Set("files", report.files);
    // Counting and spawning read the classes, which only loads once every file does.
    if (errors.empty() && report.files > 0) {
        setCounts(result);
        const std::vector<std::string> faults = CheckLoadedContent();
        // These faults join the list after the counts are set, so a run can report full counts and
        // still fail.
        errors.insert(errors.end(), faults.begin(), faults.end());
    }
    for (const std::string& error : errors)
        std::printf("%s\n", error.c_str());
    result.Set("errors", static_cast<int>(errors.size()));
    // An empty folder yields no errors, so without the test on files it would pass with exit code
    // 0.
    return errors.empty() && report.files > 0 ? 0 : 1;
}

const SimCommand command{
    "content",
    "loads and checks every content file and the ids of each catalogue, spawns every ship with its fit and looks for "
    "missing art and sound",
    {},
    &RunContent};

} // namespace

} // namespace gatewake
