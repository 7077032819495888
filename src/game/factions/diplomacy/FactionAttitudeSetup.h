#pragma once

#include "game/factions/diplomacy/Neutrality.h"
#include "platform/core/Ref.h"

namespace gatewake {

class EngineWQD;
class Faction;
class Fields;

/// One stance that a prepared scenario sets between two factions at its start, without the effects of a declaration
/// of war.
class FactionAttitudeSetup {
public:
    /// Seconds of scenario time a hostile entry lasts.
    float HostilityDuration = 0;
    Neutrality neutrality = Neutrality::Neutral;
    float Opinion = 0.5f;
    bool PermanentPeace = false;
    /// Stored as the attitude's `RestrictHostilityTimeout`.
    bool PermanentWar = false;

    virtual ~FactionAttitudeSetup() = default;

    void Describe(Fields& fields);

    void Apply(EngineWQD& engine, Faction* sourceFaction, bool forceTwoWay);
    void ApplyToFaction(EngineWQD& engine, Faction& sourceFaction, Faction& targetFaction);
    /// Also in the other direction unless the entry is neutral and `forceTwoWay` is off.
    void ApplyToFaction(EngineWQD& engine, Faction& sourceFaction, Faction& targetFaction, bool forceTwoWay);

protected:
    virtual void apply(EngineWQD& engine, Faction* sourceFaction, bool forceTwoWay) = 0;

private:
    /// Contradictory entries are applied all the same.
    void warnIfContradictory(const Faction& source, const Faction& target) const;
    /// Sets the stance directly, without the effects of a declaration of war.
    void applyOneWay(EngineWQD& engine, Faction& from, Faction& to) const;
};

/// An entry toward one named faction.
class FactionAttitudeSetupSpecific : public FactionAttitudeSetup {
public:
    Ref<Faction> TargetFaction;

    void Describe(Fields& fields);

protected:
    void apply(EngineWQD& engine, Faction* sourceFaction, bool forceTwoWay) override;
};

/// An entry toward every other registered faction.
class FactionAttitudeSetupGlobal : public FactionAttitudeSetup {
protected:
    void apply(EngineWQD& engine, Faction* sourceFaction, bool forceTwoWay) override;
};

} // namespace gatewake
