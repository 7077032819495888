/*
 * Damages a random share of the ships flown by the AI factions' groups. `Seed` picks the factions
 * that have an AI and are not the player's, and `FactionSeedDamageToShips` walks from group to
 * pilot to ship, so a unit that no group pilot flies is not reached. Both use the shared random
 * source.
 */
#include "game/worldgen/seeding/RandomUnitDamageSeeder.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/core/Random.h"

#include <cmath>

namespace gatewake {

void RandomUnitDamageSeeder::Seed(WorldBase& world, const OrderedSet<int>&, const WorldSeedSettings& settings) {
    const std::vector<Ref<Faction>> factions = EngineWQD::GetInstance()->Factions;
    for (const Ref<Faction>& faction : factions)
        if (faction && faction->GetFactionAI() && !faction->IsPlayerFaction())
            FactionSeedDamageToShips(world, *faction, settings);
}

void RandomUnitDamageSeeder::FactionSeedDamageToShips(WorldBase&, Faction& faction, const WorldSeedSettings& settings) {
    Random& random = Random::Shared();
    for (const Ref<AIGroup>& group : faction.GetGroups().ToVector()) {
        if (!group)
            continue;
        for (const Ref<AIUnitController>& pilot : group->GetControllers()) {
            const Ref<Unit> unit = pilot ? pilot->GetPilottedUnit() : nullptr;
            if (!unit)
                continue;
            if (!(random.Value() <= settings.SpawnedShipProbabilityOfDamage))
                continue;
            // The power bends the draw towards the minimum. With the default settings a draw of
            // 0.5 gives a `t` of about 0.004 and damage of about 0.051, while a draw of 0.9 gives
            // about 0.43 and 0.158.
            const float t = std::pow(random.Value(), settings.SpawnedShipDamagePower);
            const float damage = settings.SpawnedShipDamageMinDamage +
                                 (settings.SpawnedShipDamageMaxDamage - settings.SpawnedShipDamageMinDamage) * t;
            if (const Ref<DestructableUnit> destructable = unit->GetDestructable())
                destructable->SetNormalizedDamage(damage);
        }
    }
}

} // namespace gatewake
