#include "BattleRecorder.h"

#include "BattleArena.h"
#include "SimCommand.h"

#include "game/combat/active/ActiveUnitComponents.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"

#include <cstdio>

namespace gatewake {

namespace {

/// The kinds of unit that may carry turrets; shots, cargo and the like carry none.
constexpr UnitType TurretCarryingTypes[] = {UnitType::Ship, UnitType::Station, UnitType::Misc};

std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string describeShip(const Ref<Unit>& unit) {
    if (!unit || unit->IsDestroyed())
        return "dead;";
    const Vec3 position = unit->GetTransform().GetPosition();
    const Ref<DestructableUnit> hull = unit->GetDestructable();
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    const Ref<ShieldComponent> shield = holder ? holder->shieldComponent : nullptr;
    return std::to_string(unit->UniqueId) + ":" + fixed(position.x) + "," + fixed(position.y) + "," +
           fixed(position.z) + "," + fixed(hull ? hull->GetCurrentHealth() : 0) + "," +
           fixed(shield ? shield->GetCurrentTotalShieldPoints() : 0) + ";";
}

} // namespace

void BattleRecorder::Attach(const BattleArena& arena) {
    engine = &arena.GetEngine();
    listener = GameObject::Create("BattleRecorder");
    for (const BattleTeam& team : arena.GetTeams())
        for (const Ref<Unit>& ship : team.ships)
            if (ship)
                ships.emplace(ship.Get(), ship);
    // Missiles, mines and decoys are units too, and die by the hundred: only the teams' ships count as kills.
    arena.GetEngine().UnitKilled.Subscribe(*listener, std::function<void(EngineWQD&, Unit&, Ref<Unit>, Ref<Faction>)>(
                                                          [this](EngineWQD&, Unit& unit, Ref<Unit>, Ref<Faction>) {
                                                              if (isTeamShip(unit))
                                                                  ++kills;
                                                          }));
    for (const BattleTeam& team : arena.GetTeams())
        for (const Ref<Unit>& ship : team.ships)
            if (const Ref<DestructableUnit> hull = ship ? ship->GetDestructable() : nullptr)
                hull->Damaged.Subscribe(*listener,
                                        std::function<void(DestructableUnit&, Ref<Unit>, Ref<Faction>, float)>(
                                            [this](DestructableUnit&, Ref<Unit>, Ref<Faction>, float damage) {
                                                if (damage > 0)
                                                    ++hits;
                                            }));
}

bool BattleRecorder::isTeamShip(const Unit& unit) const {
    // A shot may be made where a dead ship's memory was: the reference tells them apart, as it reads none once its
    // ship is gone.
    const auto found = ships.find(&unit);
    return found != ships.end() && found->second.Get() == &unit;
}

void BattleRecorder::ListenToNewTurrets() {
    // Forget turrets that are gone, so that a new one made at the same address is heard.
    std::erase_if(turrets, [](const Ref<ActiveTurret>& turret) { return !turret; });
    heard.clear();
    for (const Ref<ActiveTurret>& turret : turrets)
        heard.insert(turret.Get());
    // Every turret in the battle is listed by the in-sector form of the unit it belongs to, so those lists are read
    // rather than every component of the scene searched.
    const Ref<Sector> sector = engine ? engine->GetActiveSector() : nullptr;
    if (!sector)
        return;
    for (const UnitType type : TurretCarryingTypes) {
        const std::vector<Ref<Unit>>* units = sector->GetUnitsByType(type);
        if (!units)
            continue;
        for (const Ref<Unit>& unit : *units) {
            const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
            if (const Ref<ActiveUnitComponents> active = holder ? holder->activeUnitComponents : nullptr)
                for (const Ref<ActiveTurret>& turret : active->GetActiveTurrets())
                    listenTo(turret);
        }
    }
}

void BattleRecorder::listenTo(const Ref<ActiveTurret>& turret) {
    if (!turret || !turret->GetGameObject().IsActiveInHierarchy() || !heard.insert(turret.Get()).second)
        return;
    turrets.push_back(turret);
    turret->Fired.Subscribe(*listener, std::function<void(ActiveTurret&)>([this](ActiveTurret&) { ++shots; }));
}

std::string BattleRecorder::MakeChecksum(const BattleArena& arena) {
    std::string state;
    for (const BattleTeam& team : arena.GetTeams())
        for (const Ref<Unit>& ship : team.ships)
            state += describeShip(ship);
    return ChecksumOf(state);
}

} // namespace gatewake
