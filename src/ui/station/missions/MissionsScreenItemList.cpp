/*
 * Chooses, orders and draws the missions of the log, and opens one when its row is clicked. A
 * refresh has the engine abort invalid missions, then sorts the rest, filters them and sets them
 * as items. Each row takes its text from its own mission but asks the parent list for the title
 * colour, since the colours are set there. Between refreshes, DetermineIsStale compares the
 * world's count of active missions with the last one seen.
 */
#include "ui/station/missions/MissionsScreenItemList.h"

#include "game/economy/missions/Mission.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/missions/MissionsScreen.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(MissionsScreenItemList);
GATEWAKE_COMPONENT(MissionsScreenItemListItem);

void MissionsScreenItemList::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("CompletedTextColor", CompletedTextColor);
    fields("DefaultTextColor", DefaultTextColor);
    fields("FailedTextColor", FailedTextColor);
    fields("ShowCompletedMissions", ShowCompletedMissions);
    fields("MissionsUI", MissionsUI, Optional);
}

std::vector<Ref<Mission>> MissionsScreenItemList::OrderMissions(std::span<const Ref<Mission>> missions) {
    std::vector<Ref<Mission>> ordered;
    // Null entries are dropped here, so the comparisons below may dereference both sides.
    for (const Ref<Mission>& mission : missions)
        if (mission)
            ordered.push_back(mission);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ref<Mission>& a, const Ref<Mission>& b) {
        return a->GetStartTime() > b->GetStartTime();
    });
    // The second sort decides the groups and, being stable, keeps the order by time inside each.
    // Running missions started at 10 and 20 and a finished one at 30 are first ordered 30, 20, 10,
    // and end as 20, 10, 30. Swapping the two sorts would mix the groups.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Ref<Mission>& a, const Ref<Mission>& b) { return !a->IsFinished() && b->IsFinished(); });
    return ordered;
}

Color MissionsScreenItemList::GetTitleColor(const Mission& mission) const {
    if (!mission.IsFinished())
        return DefaultTextColor;
    // Success means something only once the mission is finished, which is why that is tested
    // first.
    return mission.GetCompletionSuccess() ? CompletedTextColor : FailedTextColor;
}

bool MissionsScreenItemList::DetermineIsStale() {
    const Ref<EngineWQD> engine = GetEngine();
    const Ref<WorldBase> world = engine ? engine->world : nullptr;
    // Without a world there is nothing to compare, and the remembered count stays as it is.
    if (!world)
        return false;
    const int count = world->GetActiveMissionCount();
    if (count == lastActiveMissionCount)
        return false;
    // Asking also records the count, so each move is reported once: going from 2 to 3 gives true,
    // and the next call gives false. The starting value of -1 makes the first check with a world
    // report a change even when no mission is active.
    lastActiveMissionCount = count;
    return true;
}

void MissionsScreenItemList::OnRefreshing() {
    ItemListUI::OnRefreshing();
    std::vector<Ref<Mission>> shown;
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance()) {
        // Done before the missions are read, so that those aborted now are already counted as
        // finished or gone when the list is built.
        engine->AbortInvalidMissions();
        // OrderMissions returns its own vector, so the loop does not depend on the engine's
        // container. Sorting comes before filtering, and the filter keeps the order.
        for (const Ref<Mission>& mission : OrderMissions(engine->GetMissions()))
            if ((ShowCompletedMissions || !mission->IsFinished()) && IsItemFiltered(mission) && mission->ShowInJournal)
                shown.push_back(mission);
    }
    SetItems(shown);
}

void MissionsScreenItemListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("TitleLabel", TitleLabel, Optional);
    fields("RewardLabel", RewardLabel, Optional);
    fields("GuidanceActiveLabel", GuidanceActiveLabel, Optional);
    fields("FactionLabel", FactionLabel, Optional);
}

std::string MissionsScreenItemListItem::GetTitleText(const Mission& mission) {
    std::string title = mission.CalculateTitle();
    if (!mission.IsFinished())
        return title;
    // The outcome goes in front of the title, so a mission titled "Ore run" becomes "[Failed] Ore
    // run" when it ends without success.
    return Format(mission.GetCompletionSuccess() ? "[Completed] {0}" : "[Failed] {0}", title);
}

void MissionsScreenItemListItem::Refresh() {
    if (!Item)
        return;
    const Mission& mission = *Item;
    if (TitleLabel) {
        TitleLabel->Text = GetTitleText(mission);
        // In a list of another type the title keeps the colour it already has.
        if (const Ref<MissionsScreenItemList> list = ParentList.As<MissionsScreenItemList>())
            TitleLabel->color = list->GetTitleColor(mission);
    }
    // A finished mission shows no reward, nor does one worth 0 or less; the label is emptied so
    // that no earlier amount stays in the row.
    if (RewardLabel)
        RewardLabel->Text = mission.IsFinished() || mission.MissionRewardCredits <= 0
                                ? std::string()
                                : TextFormattingHelper::FormatCredits(mission.MissionRewardCredits, true);
    VarnObjectHelper::SetShown(GuidanceActiveLabel, mission.IsGuidanceActive());
    if (FactionLabel)
        FactionLabel->Text = mission.MissionGiverFaction ? mission.MissionGiverFaction->ShortName : std::string();
}

void MissionsScreenItemListItem::OnButtonClick() {
    ItemListItemU::OnButtonClick();
    // The base class has already handled the click; a row in another kind of list only logs the
    // mismatch and opens nothing.
    if (!ParentList.As<MissionsScreenItemList>()) {
        Log::Error("Expecting parent list to be of type MissionListUI. Actual: {0}",
                   ParentList ? ParentList->GetObjectName() : std::string("(none)"));
        return;
    }
    // The row can outlast its mission until the next refresh, so the mission is checked at the
    // click. If it has gone or become invalid, the player gets a message instead of a screen
    // without a mission.
    const Ref<Mission> mission = Item;
    if (!mission || !mission->IsValid()) {
        if (const Ref<UIController> ui = UIController::GetInstance())
            ui->ShowMessageBox(std::string(AbortedMessage), MessageBoxButtons::Ok, nullptr, MessageBoxIcon::Warning,
                               "");
        return;
    }
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowActiveMissionScreen(*navigator, *mission);
}

} // namespace gatewake
