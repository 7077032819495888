#pragma once

#include <string>
#include <vector>

namespace gatewake {

/// Reports, one line each at the file and line of the fault, what in the scripts of a world scene would misfire in
/// play: an id that two trigger groups, dialogs, dialog stages, message templates or scripted messages of one scene
/// share (the world keeps only the first, and a save refers to each by its id), a condition waiting for the opening
/// of a message that no action of its scene sends, and one waiting for an AI group state that no group enters. A name
/// of an object, stage or dialog that the scene lacks is a load error already. The content must be mounted and free of
/// load errors.
std::vector<std::string> CheckScripts();

} // namespace gatewake
