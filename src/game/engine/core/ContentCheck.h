#pragma once

#include <string>
#include <vector>

namespace gatewake {

/// Reports, one line each at the file and line of the second holder, an id that two definitions of one catalogue
/// share: unit, cargo and component classes, mission data, scenarios and dialog profiles. Saves and the engine's
/// tables know each by its id, and the engine keeps only the first holder. The content must be mounted and free of load
/// errors.
std::vector<std::string> CheckContentIds();

/// Every check that needs the whole catalogue loaded: the ids, the fits, the art and sound, the goods and the scripts.
/// Each fault begins with the file and line where it was written. Run it once `Resources::Validate` finds no fault.
std::vector<std::string> CheckLoadedContent();

} // namespace gatewake
