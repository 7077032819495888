#include "game/worldgen/StationPostscriptGenerator.h"

namespace gatewake {

namespace {

constexpr int letterCount = 26;
constexpr int postscriptCount = letterCount * letterCount;

} // namespace

std::string StationPostscriptGenerator::GetName(int stationTypeIndex) {
    // Counted in base 26 with A for nought, so that the 27th station of a class is BA and no postscript repeats.
    const int n = stationTypeIndex % postscriptCount;
    std::string postscript;
    if (n >= letterCount)
        postscript += alphaBet[n / letterCount];
    postscript += alphaBet[n % letterCount];
    return postscript;
}

} // namespace gatewake
