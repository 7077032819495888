#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class Unit;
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
    /// Tells the local player, from nobody known, of what happened at the unit: the subject is followed by " in the
    /// {sector} sector".
    static void SendMessage(const WorldBase& world, Unit& unit, const std::string& messageText,
                            const std::string& subjectText);
};

} // namespace gatewake
