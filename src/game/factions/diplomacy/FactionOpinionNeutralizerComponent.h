#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Faction;
class FactionAttitude;

/// How fast neutral opinions of factions with dynamic attitudes drift back to 0.
class FactionOpinionNeutralizerSettings : public Component {
public:
    /// Seconds of the engine's scaled clock an opinion must be left alone before it drifts.
    float TimeBeforeOpinionNeutralization = 60;
    float OpinionChangePerHour = 0.01f;
    /// Attitudes looked at per second of scaled time.
    int ProcessedAttitudesPerSecond = 240;

    void Describe(Fields& fields) override;
};

/// Lets neutral opinions drift back to 0, a bounded number of attitudes a frame, faction after faction. The player's
/// faction, which carries a syncer, and factions without dynamic attitudes are passed over.
class FactionOpinionNeutralizerComponent : public Component {
public:
    /// Without it the component does nothing.
    Ref<FactionOpinionNeutralizerSettings> Settings;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// One step of the round; false when the frame's work is done.
    bool step(const Faction* frameStartFaction);
    bool qualifies(const Faction& faction) const;
    void neutralize(FactionAttitude& attitude) const;

    int currentFactionIndex = 0;
    Ref<Faction> currentFaction;
    int currentFactionAttitudeIndex = -1;
    /// Whether the faction of the round carries a syncer; looked up once, when the round reaches it.
    bool currentFactionSynced = false;
};

} // namespace gatewake
