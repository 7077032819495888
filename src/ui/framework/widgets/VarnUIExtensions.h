#pragma once

namespace gatewake {

class Scrollbar;

/// Puts a scroll bar at its start: the left end of a horizontal bar, the top of a vertical one.
class VarnUIExtensions {
public:
    static void ResetScrollValue(Scrollbar& scrollbar);
};

} // namespace gatewake
