#pragma once

#include <string>

namespace gatewake {

/// Renders every sky in the content, and every planet and moon under one of them, into labelled contact sheets:
/// "skies.png" and "planets.png" in `dir`, which is made when missing. Opens a hidden window for the drawing, so it
/// needs no display server. Throws a `HostError` when it cannot draw or write.
void WriteSkySheet(const std::string& dir);

} // namespace gatewake
