#pragma once

namespace gatewake {

/// Something that a weighted random pick chooses among, in proportion to its weight. Weights need not sum to
/// anything, and must not change during a pick.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual float GetWeight() const = 0;
};

} // namespace gatewake
