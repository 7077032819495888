#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class Fields;
class UnitClass;

/// The ships of one skirmish team. Entries may be empty.
struct SkirmishTeamParams {
    std::vector<Ref<UnitClass>> Ships;

    void Describe(Fields& fields);
};

} // namespace gatewake
