/*
 * Feeds the player's sorted missile locks, at most maxVisibleCount of them, to the base list about
 * once a second, while the base update still runs on every call.
 */
#include "ui/hud/missiles/MissileLockItemList.h"

#include "game/combat/projectiles/Missile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "ui/hud/missiles/MissileLockOrder.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissileLockItemList);

void MissileLockItemList::update() {
    ItemListUI::update();
    if (Time::Now() <= nextUpdate)
        return;
    missileLocks.clear();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr)
        MissileLockOrder::GetSortedLocks(engine.Get(), *player, missileLocks, maxVisibleCount);
    // Runs without a player too: the list is empty then, and the old entries go.
    SetItems(missileLocks);
    nextUpdate = Time::Now() + 1;
}

} // namespace gatewake
