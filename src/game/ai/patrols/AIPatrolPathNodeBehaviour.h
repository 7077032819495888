#pragma once

#include "game/ai/patrols/IPatrolPathNode.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AIPatrolPath;

/// A node of a patrol path placed in a scene, as a child object of the path; its position is its object's.
class AIPatrolPathNodeBehaviour : public Component, public IPatrolPathNode {
public:
    /// Nodes are sorted ascending by it.
    int Order = 0;

    void Describe(Fields& fields) override;

    Vec3 GetPosition() const override;
    /// Moves the object.
    void SetPosition(const Vec3& value) override;
    /// The path's sector; none without a path.
    Ref<Sector> GetSector() const override;
    Ref<AIPatrolPath> GetPath() const { return patrolPath; }
    void SetPath(AIPatrolPath* value);
    /// The first path on this object or above it.
    void FindParents();

private:
    void Awake() override;

    Ref<AIPatrolPath> patrolPath;
};

} // namespace gatewake
