#pragma once

#include "game/ai/objectives/AIObjective.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class IPatrolPathNode;
class Sector;

/// A patrol along a list of nodes; the subclasses say where the nodes come from.
class PatrolObjectiveBase : public AIObjective {
public:
    /// Keep patrolling after the last node, unlike `IsPathALoop`, which leads the last node back to the first.
    bool IsLooping = true;
    /// 1 forward along the nodes, -1 backward.
    int PathDirection = 1;

    void Describe(Fields& fields) override;

    std::string GetDescription() const override { return "Patrol"; }
    bool IsOffensive() const override { return true; }

    virtual bool IsPathALoop() const = 0;
    virtual int GetNodeCount() const = 0;
    /// None outside the nodes.
    virtual const IPatrolPathNode* GetNodeAtIndex(int index) const = 0;

    /// The node nearest in jumps, then in distance; a node that cannot be reached ranks last. -1 without nodes.
    int FindNearestNodeIndex(const Sector& sector, const Vec3& position) const;
    bool IsValidIndex(int index) const;

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
