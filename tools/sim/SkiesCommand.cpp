/*
 * Registers the `skies` subcommand, which takes exactly one argument, the output folder, hands it
 * to WriteSkySheet and copies the counts and the median bake time from the returned report into
 * the result.
 */
#include "GallerySkies.h"
#include "SimCommand.h"

#include <cstdio>

namespace gatewake {

namespace {

int RunSkies(std::span<const std::string> arguments, SimResult& result) {
    if (arguments.size() != 1) {
        std::fprintf(stderr, "gatewake-sim skies: name the folder for the sheets, and nothing else.\n");
        return 1;
    }
    const SkySheetReport report = WriteSkySheet(arguments.front());
    result.Set("sheets", arguments.front());
    result.Set("skies", report.skies);
    result.Set("planets", report.bodies);
    result.Set("bake_ms_median", report.bakeMilliseconds);
    return 0;
}

const SimCommand command{"skies", "draws the contact sheets of the skies and planets into DIR", {}, &RunSkies};

} // namespace

} // namespace gatewake
