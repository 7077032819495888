#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class EngineWQD;
class Faction;
class PlayerActiveMessage;
class Sector;
class Unit;

/// Keeps a player who owns ships and stations informed while away: construction finished, property under attack
/// where the player cannot see it, property destroyed. One attack notice covers a place for a while.
class UniverseEventsNotifierController : public Component {
public:
    /// Seconds of the engine's scaled clock during which one attack notice covers further attacks near its place.
    static constexpr float AttackEventTimeout = 240;
    /// An attack within this distance of the player's own unit, in its sector, is seen by the player.
    static constexpr double WatchDistance = 1000;
    /// A notice covers attacks closer than this to where it was given.
    static constexpr double CoverDistance = 1000;

    /// One attack notice given.
    struct AttackInfo {
        Ref<Unit> unit;
        /// The engine's scaled clock when the notice was given.
        float Time = 0;
        Ref<Sector> sector;
        Vec3 Position;
    };

    void Describe(Fields& fields) override;

    /// True when a notice of the last `AttackEventTimeout` seconds covers the unit's place; prunes older ones.
    bool HasRecentlyNotifiedAboutUnit(const Unit& unit);
    std::shared_ptr<PlayerActiveMessage> CreatePropertyConstructedMessaged(Unit& unit) const;
    std::shared_ptr<PlayerActiveMessage> CreatePropertyUnderAttackMessage(Unit& unit, Unit* attackingUnit,
                                                                          Faction* attackingFaction) const;
    std::shared_ptr<PlayerActiveMessage> CreatePropertyDestroyedMessage(Unit& unit, Unit* attackingUnit,
                                                                        Faction* attackingFaction) const;
    std::shared_ptr<PlayerActiveMessage> CreatePropertyAttackEventMessage(Unit& unit, Unit* attackingUnit,
                                                                          Faction* attackingFaction,
                                                                          const std::string& subject,
                                                                          const std::string& eventText) const;
    static std::string CalculatPropertyEventMessageText(Unit& unit, Unit* attackingUnit, Faction* attackingFaction,
                                                        const std::string& eventText);
    /// "Your ship Name", "Your station Name" or "Your property Name".
    static std::string GetContextString(const Unit& unit);
    /// " by" the attacker, and the attacker faction's short name in brackets; empty without either.
    static std::string GetSourceString(Unit* attackingUnit, Faction* attackingFaction);

    const std::vector<AttackInfo>& GetRecentlyAttackedPlayerUnits() const { return recentlyAttackedPlayerUnits; }

private:
    void Update() override;
    void OnDestroy() override;

    void onUnitConstructed(EngineWQD& engine, Unit& unit);
    void onUnitAttacked(EngineWQD& engine, Unit& unit, Ref<Unit> attackingUnit, Ref<Faction> attackerFaction);
    void onUnitKilled(EngineWQD& engine, Unit& unit, Ref<Unit> attackingUnit, Ref<Faction> attackerFaction);
    /// Conditions 1, 2, 3 and 5 of a notice about an attack or a loss.
    bool isPlayerPropertyHitByOther(const Unit& unit, const Faction* attackerFaction) const;
    static void send(const std::shared_ptr<PlayerActiveMessage>& message);

    /// Set once subscribed.
    Ref<EngineWQD> engine;
    /// Oldest first; not saved.
    std::vector<AttackInfo> recentlyAttackedPlayerUnits;
};

} // namespace gatewake
