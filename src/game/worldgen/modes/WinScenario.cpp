/*
 * Keeps a scene running in which nothing is played: the start aims the spectator camera at one
 * unit, begins the engine's cinematic and opens a screen over it. Each update then compares the
 * engine clock with the moment of the last camera restart, which ChangeUnit records.
 */
#include "game/worldgen/modes/WinScenario.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/EngineScreen.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WinScenario);

void WinScenario::Describe(Fields& fields) {
    WorldBase::Describe(fields);
    fields("ChangeUnitTime", ChangeUnitTime);
    fields("spectateUnit", spectateUnit, Optional);
    fields("WinUI", WinUI, Optional);
}

void WinScenario::OnNewGame() {
    WorldBase::OnNewGame();
    ChangeUnit();
    const Ref<EngineWQD> engine = GetEngine();
    engine->StartCinematic();
    // Follows StartCinematic, so messages which that call may have queued are dropped too.
    if (const Ref<IntroCinematic> cinematic = engine->GetIntroCinematicPlayer())
        cinematic->ClearMsgQueue();
    if (engine->IntroFaderPrefab)
        engine->CreateIntroFader();
    const Ref<UIController> ui = UIController::GetInstance();
    const Ref<ScreenNavigator> navigator = ui ? ui->GetScreenNavigator() : nullptr;
    if (navigator && WinUI)
        navigator->NavigateToScreen(*WinUI, true);
}

void WinScenario::ChangeUnit() {
    // Each restart lets the spectator camera choose its view of the unit anew.
    GetEngine()->CameraStartSpectateUnit(spectateUnit.Get(), true, false, true);
    lastChangeUnitTime = static_cast<float>(Time::Now());
}

void WinScenario::update() {
    WorldBase::update();
    // With an interval of 8, a restart at 100 is followed by one in the first update past 108.
    if (Time::Now() > lastChangeUnitTime + ChangeUnitTime)
        ChangeUnit();
}

} // namespace gatewake
