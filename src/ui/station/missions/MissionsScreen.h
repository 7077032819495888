#pragma once

#include "ui/framework/EngineScreenUI.h"

namespace gatewake {

class EngineWQD;
class MissionsScreenItemList;

/// The player's missions, opened from the log; a row opens the mission's own screen.
class MissionsScreen : public EngineScreenUI<> {
public:
    Ref<MissionsScreenItemList> MissionList;

    void Describe(Fields& fields) override;

protected:
    void onDisable() override;
    void onEnable() override;
    void update() override;
    void refresh() override;

private:
    /// A change announced while the list rebuilds itself (it aborts invalid missions) waits for the next frame.
    void onMissionsChanged(EngineWQD& engine);

    /// The engine listened to while enabled.
    Ref<EngineWQD> subscribedEngine;
    bool refreshing = false;
    bool refreshPending = false;
};

} // namespace gatewake
