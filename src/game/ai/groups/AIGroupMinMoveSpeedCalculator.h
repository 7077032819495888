#pragma once

namespace gatewake {

class AIGroup;

/// The speed a group can hold: that of its slowest ship.
class AIGroupMinMoveSpeedCalculator {
public:
    /// The smallest default top speed among the members' ships; a ship that cannot move counts 0, as does a group
    /// without members.
    static float Calculate(const AIGroup& group);
};

} // namespace gatewake
