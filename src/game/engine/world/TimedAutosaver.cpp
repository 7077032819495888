/*
 * Checks each frame whether enough scenario time has passed since the engine's last autosave, and
 * asks for another.
 */
#include "game/engine/world/TimedAutosaver.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/AutoSaveSettings.h"

namespace gatewake {

GATEWAKE_COMPONENT(TimedAutosaver);

namespace {

constexpr double SecondsPerMinute = 60;

} // namespace

void TimedAutosaver::Update() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GameController> controller = GameController::GetInstance();
    if (!EngineWQD::LoadedAndReady || !engine || !controller)
        return;
    const Ref<AutoSaveSettings> settings = controller->GetAutoSaveSettings();
    if (!settings || !settings->AutoSaveAfterDuration)
        return;
    // Before the first autosave the time counts from zero: with 10 minutes set, the first request
    // comes once more than 600 seconds have elapsed.
    const double lastAutoSave = engine->TimeOfLastAutoSave.value_or(0);
    if (engine->ScenarioElapsedTime - lastAutoSave > settings->AutoSaveAfterDurationMinutes * SecondsPerMinute)
        engine->AutoSaveIfPossible();
}

} // namespace gatewake
