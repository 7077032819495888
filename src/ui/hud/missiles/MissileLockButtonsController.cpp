/*
 * Hands the sorted missile locks on the player out to a fixed set of buttons and hides those left
 * over. Each Update rebuilds the cache first and then assigns by position, so a button may show a
 * different missile from one frame to the next as the order changes.
 */
#include "ui/hud/missiles/MissileLockButtonsController.h"

#include "game/combat/projectiles/Missile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/missiles/MissileLockButton.h"
#include "ui/hud/missiles/MissileLockOrder.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissileLockButtonsController);

void MissileLockButtonsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Buttons", Buttons);
    fields("MainMissileLockButton", MainMissileLockButton, Optional);
}

void MissileLockButtonsController::RefreshMissileLocks(Unit* playerUnit) {
    PopulateMissileLockCache(playerUnit);
    const std::size_t count = locksCache.size();
    // The number of buttons limits what is shown: with five buttons and three locks the last two
    // are hidden, and with seven locks the last two get no button.
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        MissileLockButton* button = Buttons[i].Get();
        if (!button)
            continue;
        if (i < count)
            button->SetMissile(locksCache[i].Get());
        // A button past the count is only hidden; it keeps the missile it was last given.
        button->GetGameObject().SetActive(i < count);
    }
    if (!MainMissileLockButton)
        return;
    // Shows the same missile as the first button of the row, and is cleared as well as hidden when
    // there are no locks.
    MainMissileLockButton->SetMissile(count > 0 ? locksCache.front().Get() : nullptr);
    MainMissileLockButton->GetGameObject().SetActive(count > 0);
}

void MissileLockButtonsController::PopulateMissileLockCache(Unit* playerUnit) {
    // Emptied before the checks, so that losing the player or its active unit clears the row
    // instead of leaving old locks on it.
    locksCache.clear();
    if (!playerUnit || !playerUnit->GetActiveUnit())
        return;
    MissileLockOrder::GetSortedLocks(EngineWQD::GetInstance().Get(), *playerUnit, locksCache);
}

void MissileLockButtonsController::Awake() {
    for (const Ref<MissileLockButton>& button : Buttons)
        if (button)
            button->GetGameObject().SetActive(false);
}

void MissileLockButtonsController::Update() {
    if (!EngineWQD::LoadedAndReady)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // The player may be null here; the refresh must still run, because that is what hides the
    // buttons.
    if (engine)
        RefreshMissileLocks(engine->GetPlayerUnit().Get());
}

} // namespace gatewake
