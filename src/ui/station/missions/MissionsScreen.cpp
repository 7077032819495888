/*
 * Keeps the mission log in step with the engine's mission list. While enabled it listens to
 * MissionsChanged and refreshes at once, unless a refresh is already running; then it sets a flag
 * that update acts on later. This stops the list from being rebuilt from inside its own rebuild.
 */
#include "ui/station/missions/MissionsScreen.h"

#include "game/engine/core/EngineWQD.h"
#include "platform/scene/Fields.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/missions/MissionsScreenItemList.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissionsScreen);

void ScreenNavigatorExtensions::ShowMissionsScreen(UIScreenNavigator& uiController) {
    uiController.Open<MissionsScreen>();
}

void MissionsScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("MissionList", MissionList);
}

void MissionsScreen::onEnable() {
    EngineScreenUI::onEnable();
    // The engine is remembered so that onDisable unsubscribes from this same one, even if GetEng
    // returns another by then.
    subscribedEngine = GetEng();
    if (subscribedEngine)
        subscribedEngine->MissionsChanged.Subscribe(*this, &MissionsScreen::onMissionsChanged);
}

void MissionsScreen::onDisable() {
    if (subscribedEngine)
        subscribedEngine->MissionsChanged.Unsubscribe(*this, &MissionsScreen::onMissionsChanged);
    subscribedEngine = nullptr;
    EngineScreenUI::onDisable();
}

void MissionsScreen::onMissionsChanged(EngineWQD& /*engine*/) {
    if (refreshing)
        refreshPending = true;
    else
        Refresh();
}

void MissionsScreen::update() {
    if (!refreshPending)
        return;
    // Cleared first, so that a change announced during this refresh can set it again.
    refreshPending = false;
    Refresh();
}

void MissionsScreen::refresh() {
    if (!MissionList)
        return;
    refreshing = true;
    try {
        MissionList->Refresh();
    } catch (...) {
        // Left true after an exception, the flag would make later changes wait for update although
        // no refresh is running.
        refreshing = false;
        throw;
    }
    refreshing = false;
}

} // namespace gatewake
