#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gatewake {

/// One step of a wealth table: the words for a sum up to its limit.
class WealthLevel : public Component {
public:
    int CreditLimit = 0;
    std::string Description;

    void Describe(Fields& fields) override;
};

/// Words for how rich or powerful a faction is, by the first level whose limit its sum does not pass.
class WealthLevels : public Component {
public:
    /// Ascending by `CreditLimit`.
    std::vector<Ref<WealthLevel>> Levels;

    void Describe(Fields& fields) override;

    /// The first level whose limit is at least `credits`, or the last one when none is; none without levels.
    Ref<WealthLevel> GetLevel(std::int64_t credits) const;
    /// The description of that level; empty without one.
    std::string GetDescription(std::int64_t credits) const;
};

} // namespace gatewake
