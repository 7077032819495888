#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class Sector;

/// A node of a patrol route: a place in a sector.
class IPatrolPathNode {
public:
    virtual ~IPatrolPathNode() = default;

    virtual Vec3 GetPosition() const = 0;
    virtual void SetPosition(const Vec3& value) = 0;
    virtual Ref<Sector> GetSector() const = 0;
};

} // namespace gatewake
