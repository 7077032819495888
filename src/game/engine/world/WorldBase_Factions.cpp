/*
 * Pays factions their daily income, fills the trade caches of factions and traders, names factions
 * and kills the player's enemies. Nearly all of it walks the engine's faction or trader list, and
 * does so over a copy, so that a call made for one entry may change the list without upsetting the
 * loop. Null entries are skipped. The cache and price methods do nothing until the engine is set.
 */
#include "game/engine/world/WorldBase.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/CargoTraderPriceValidator.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/diplomacy/FactionValidTradeTargetsController.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

void WorldBase::grantFactionIncome() {
    for (const Ref<Faction>& faction : std::vector(engine->Factions)) {
        // A faction without AI settings or without an AI earns nothing, whatever its credits.
        const FactionAISettings* settings = faction ? faction->AISettings.Get() : nullptr;
        if (!settings || !faction->GetFactionAI())
            continue;
        const int income = settings->DailyIncome;
        // The limit decides who is paid, not how much: a faction holding exactly 4999999 credits
        // still receives its full income, and one holding 5000000 receives none.
        if (income <= 0 || faction->GetCredits() > MaxCreditsForDailyIncome)
            continue;
        faction->ApplyTransaction(income, FactionTransactionType::Gift, nullptr, nullptr, nullptr, nullptr);
    }
}

void WorldBase::CacheAllFactionValidTraders() {
    if (!engine)
        return;
    for (const Ref<Faction>& faction : std::vector(engine->Factions))
        if (faction)
            FactionValidTradeTargetsController::Populate(*faction);
}

void WorldBase::CacheAllTraderBoughtCargoTypes() {
    if (!engine)
        return;
    // A copy: a trader's pricing never adds traders, but the walk must not depend on that.
    const std::vector<Ref<CargoTrader>> traders = engine->Traders;
    for (const Ref<CargoTrader>& trader : traders)
        if (trader)
            trader->CacheCargoTypesIfNeeded();
}

void WorldBase::ValidateTraderPrices() {
    if (!engine)
        return;
    const CargoTraderPriceValidator validator;
    const std::vector<Ref<CargoTrader>> traders = engine->Traders;
    for (const Ref<CargoTrader>& trader : traders)
        if (trader)
            validator.Validate(*trader);
}

void WorldBase::NameFactions(const std::vector<Ref<Faction>>& factions) {
    for (const Ref<Faction>& faction : factions)
        if (faction)
            NameFactionIfNeeded(*faction);
}

void WorldBase::NameFactionIfNeeded(Faction& faction) {
    // A name already present is never replaced, so a list that mixes named and unnamed factions
    // can be passed to NameFactions. The player's faction is left alone even when its name is
    // empty.
    if (faction.IsPlayerFaction() || !faction.Name.empty())
        return;
    FactionSpawner::AssignFactionName(faction);
}

void WorldBase::DestroyPlayerEnemies() {
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    const Ref<Faction> playerFaction = player ? player->GetFaction() : nullptr;
    if (!playerFaction)
        return;
    for (const Ref<Faction>& faction : std::vector(engine->Factions)) {
        // Hostility is asked of the other faction towards the player's, not the other way round.
        if (!faction || !faction->IsHostileTo(playerFaction.Get()))
            continue;
        // The units are copied as well, because a kill may take a unit out of its faction's list
        // during the walk. Inactive units and those without a destructible part are passed over.
        for (const Ref<Unit>& unit : std::vector(faction->GetUnits()))
            if (unit && unit->GetGameObject().IsActiveInHierarchy() && unit->GetDestructable())
                unit->GetDestructable()->Kill();
    }
}

} // namespace gatewake
