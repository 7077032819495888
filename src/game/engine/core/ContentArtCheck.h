#pragma once

#include <string>
#include <vector>

namespace gatewake {

/// Reports, one line each, what the catalogue would show or play as a blank: a unit class whose in-sector template is
/// missing or has no model, a component class, bay type, or traded or ammunition cargo class without its icon, an icon
/// or thumbnail named by a definition that no picture answers to, a weapon without its firing sound, and a ship without
/// its hull-hit sound or its engine's hum. The content must be mounted and free of load errors, which already catch a
/// reference to a sound or model that does not resolve.
std::vector<std::string> CheckContentArt();

} // namespace gatewake
