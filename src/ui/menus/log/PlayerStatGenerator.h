#pragma once

#include "game/universe/player/GamePlayer.h"
#include "platform/scene/Routine.h"
#include "ui/framework/widgets/StatGeneratorUI.h"

#include <string>

namespace gatewake {

class Faction;

/// The player's statistics on the log screen: the date, the credits and net worth, what the player's faction owns
/// and has discovered, the bounty on the player, and what the faction has claimed, lost and destroyed. It refreshes
/// itself every game second while it is shown.
class PlayerStatGenerator : public StatGeneratorUI<Ref<GamePlayer>> {
public:
    /// A second of game time, so that a paused game does not refresh.
    static constexpr double RefreshIntervalSeconds = 1;

    std::string DateFormat = "yyyy-MM-dd HH:mm";

    void Describe(Fields& fields) override;

    /// Whether the periodic refresh routine is still running.
    bool IsRefreshRoutineRunning() const { return refreshRoutineRunning; }

protected:
    void refresh() override;

private:
    void Start() override;
    Routine refreshPeriodically();
    void addFactionStats(const Faction& faction);

    bool refreshRoutineRunning = false;
};

} // namespace gatewake
