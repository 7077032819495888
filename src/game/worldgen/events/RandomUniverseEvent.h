#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class WorldBase;

/// Something small that happens by itself in an open universe now and then. Runs loud from the events controller
/// and silently from the seeder.
class RandomUniverseEvent : public Component {
public:
    /// Fewest silent runs at a new game.
    int MinSeedCount = 0;
    /// Most silent runs at a new game.
    int MaxSeedCount = 0;
    /// When not set in the scene, found among the parents at creation.
    Ref<WorldBase> World;

    void Describe(Fields& fields) override;

    /// One occurrence; silent ones send no message and discover nothing.
    virtual void Generate(bool silent);
    void GenerateSilent() { Generate(true); }
    void GenerateWithNotifications() { Generate(false); }

protected:
    void Awake() override;
};

} // namespace gatewake
