#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class AIPatrolPathNodeBehaviour;
class EngineWQD;
class Sector;
class StaticReset;

/// A patrol route placed in a scenario's scene: its child nodes in order, in one sector.
class AIPatrolPath : public Component {
public:
    /// After the last node the route leads back to the first.
    bool IsLoop = false;
    /// -1 until assigned; setting it does not register.
    int UniqueId = -1;

    void Describe(Fields& fields) override;

    /// Registers the path and collects its nodes.
    void Init();
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Registers with the new engine.
    void SetEngine(EngineWQD* value);
    /// Assigns a fresh id.
    void GetUniqueId();
    void FindNodes();
    int GetNodeCount() const { return static_cast<int>(nodes.size()); }
    /// The index must be valid.
    Ref<AIPatrolPathNodeBehaviour> GetNodeAtIndex(int index) const;
    const std::vector<Ref<AIPatrolPathNodeBehaviour>>& GetNodes() const { return nodes; }
    Ref<Sector> GetSector() const { return sector; }
    void SetSector(Sector* value);

private:
    /// Shared by all paths. Reset between games.
    static int IdCounter;
    static const StaticReset staticReset;

    Ref<EngineWQD> engine;
    /// In route order.
    std::vector<Ref<AIPatrolPathNodeBehaviour>> nodes;
    Ref<Sector> sector;
};

} // namespace gatewake
