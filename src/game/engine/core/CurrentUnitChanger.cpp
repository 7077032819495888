/*
 * Switches the player to another unit, at once if it is in the active sector and otherwise by a
 * routine that spans a frame. Both paths end in `changeNow`, which sets the pilot or the current
 * unit and then refreshes the interface and the spectator. The routine first saves the time
 * settings, stops time and clears the active sector, and it puts the time settings back as its
 * last step.
 */
#include "game/engine/core/CurrentUnitChanger.h"

#include "game/combat/effects/UnitSpectator.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"

namespace gatewake {

GATEWAKE_COMPONENT(CurrentUnitChanger);

namespace {

void clearQuickMessages() {
    if (const Ref<UIController> ui = UIController::GetInstance())
        if (const Ref<HudQuickMsg> quickMsg = ui->GetQuickMsg())
            quickMsg->ClearMessages();
}

} // namespace

void CurrentUnitChanger::ChangeUnit(Person& player, Unit& unit) {
    // The changer stands on the engine's own object.
    Ref<EngineWQD> engine = GetComponentInParent<EngineWQD>();
    if (!engine)
        engine = EngineWQD::GetInstance();
    if (!engine)
        return;
    if (unit.GetSector() == engine->GetActiveSector()) {
        changeNow(*engine, player, unit);
        return;
    }
    StartRoutine(changeUnitInOtherSector(engine, player, unit));
}

Routine CurrentUnitChanger::changeUnitInOtherSector(Ref<EngineWQD> engine, Ref<Person> player, Ref<Unit> unit) {
    // Both settings are read before time is stopped; read afterwards, the scale handed back at the
    // end would be 0.
    const float timeScale = Time::GetScale();
    const bool timeCompression = engine->PlayerTimeCompression();
    Time::SetScale(0);
    engine->SetActiveSector(nullptr);
    if (const Ref<UIController> ui = UIController::GetInstance())
        if (const Ref<ScreenNavigator> navigator = ui->GetScreenNavigator())
            navigator->RemoveAllInStack(nullptr);
    // The objects of the sector left behind, and whatever only they used, are freed at the end of this frame.
    clearQuickMessages();
    co_await NextFrame();
    // Any of the three may have gone during the frame waited for, so they are tested again. The
    // time scale is restored outside this test, or the game would stay stopped when the change
    // falls through.
    if (engine && player && unit) {
        changeNow(*engine, *player, *unit);
        if (const Ref<Sector> sector = engine->GetActiveSector())
            sector->SeparateOverlappingUnits();
    }
    EngineWQD::RestoreTimeScaleOnEngine(timeScale, timeCompression);
}

void CurrentUnitChanger::changeNow(EngineWQD& engine, Person& player, Unit& unit) {
    clearQuickMessages();
    engine.CreateIntroFader();
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const bool isPilotable = holder && unitClass && unitClass->IsPilottable;
    // True only when someone other than the player is the pilot; an empty seat or the player's own
    // does not count.
    const bool onAutoPilot = holder && holder->GetPilot() && holder->GetPilot() != &player;
    // In a unit that can't be flown, or that another person flies, the player just becomes an
    // occupant and the pilot keeps the seat. Otherwise the player takes the controls.
    if (!isPilotable || onAutoPilot)
        player.SetCurrentUnit(&unit);
    else
        holder->SetPilot(&player);
    engine.SetUIFromPlayerStatus();
    if (engine.unitSpectator && engine.unitSpectator->IsActiveAndEnabled())
        engine.SnapUnitSpectatorToTarget();
}

} // namespace gatewake
