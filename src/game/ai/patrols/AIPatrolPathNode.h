#pragma once

#include "game/ai/patrols/IPatrolPathNode.h"

namespace gatewake {

class Fields;

/// A patrol node held by value, as patrol objectives list them.
class AIPatrolPathNode : public IPatrolPathNode {
public:
    Vec3 GetPosition() const override { return position; }
    void SetPosition(const Vec3& value) override { position = value; }
    Ref<Sector> GetSector() const override { return sector; }
    void SetSector(Sector* value);

    void Describe(Fields& fields);

private:
    Vec3 position;
    Ref<Sector> sector;
};

} // namespace gatewake
