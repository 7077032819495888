#pragma once

#include <string>
#include <vector>

namespace gatewake {

/// Looks over what the screen shows, as the last layout placed it, for the faults of a screen that a player would
/// see: text that is cut off or runs over other text, a control off the screen or out of its scroll view's reach,
/// and a control too low to tap. Play-throughs run it on every screen they visit, at every display shape.
class ScreenAudit {
public:
    /// One line for each fault, naming the object's path; empty when the screen is sound. Only canvases on the
    /// screen are looked at, and only what is visible: a widget faded out entirely is passed over.
    static std::vector<std::string> Run();
};

} // namespace gatewake
