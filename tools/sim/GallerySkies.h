#pragma once

#include <string>

namespace gatewake {

struct SkySheetReport {
    int skies = 0;
    /// Planets and moons.
    int bodies = 0;
    /// The median time to bake one sky, in real milliseconds.
    double bakeMilliseconds = 0;
};

/// Renders every sky in the content, and every planet and moon under one of them, into labelled contact sheets:
/// "skies.png" and "planets.png" in `dir`, which is made when missing. Draws with the open renderer, in the scene as it
/// is, and takes down what it placed. Throws a `HostError` when there is no renderer or a sheet cannot be written.
SkySheetReport WriteSkySheet(const std::string& dir);

} // namespace gatewake
