#pragma once

#include "platform/core/Color.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <span>
#include <string>
#include <vector>

namespace gatewake {

class GameObject;
class Label;
class Mission;
class MissionsScreen;

/// The player's missions: those under way first, each group newest first, and the finished ones only when asked.
/// It refreshes itself whenever the world's count of running missions moves.
class MissionsScreenItemList : public ItemListUI<Ref<Mission>> {
public:
    Color CompletedTextColor{0, 1, 0, 1};
    Color DefaultTextColor{1, 1, 1, 1};
    Color FailedTextColor{0.5f, 0.5f, 0.5f, 1};
    bool ShowCompletedMissions = false;
    Ref<MissionsScreen> MissionsUI;

    void Describe(Fields& fields) override;

    /// Unfinished first, then newest first; both stable.
    static std::vector<Ref<Mission>> OrderMissions(std::span<const Ref<Mission>> missions);
    /// The colour of a mission's title by its state.
    Color GetTitleColor(const Mission& mission) const;

protected:
    bool DetermineIsStale() override;
    void OnRefreshing() override;

private:
    int lastActiveMissionCount = -1;
};

/// One mission of the list: its title with its outcome, its reward while it runs, whether it is guided, and who gave
/// it. A click opens the mission.
class MissionsScreenItemListItem : public ItemListItemU<Ref<Mission>> {
public:
    static constexpr std::string_view AbortedMessage = "The mission has been aborted";

    Ref<Label> TitleLabel;
    Ref<Label> RewardLabel;
    Ref<GameObject> GuidanceActiveLabel;
    Ref<Label> FactionLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;
    void OnButtonClick() override;

    /// "[Completed] {0}" or "[Failed] {0}" once finished, the title alone before.
    static std::string GetTitleText(const Mission& mission);
};

} // namespace gatewake
