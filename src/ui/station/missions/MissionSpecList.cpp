/*
 * Fills the job board's list and its rows. On each refresh the list looks up the engine and the
 * player's root unit, lets GetShownSpecs filter and sort the offers there, and passes the result
 * on as its items. Each row then writes its own Item into its labels.
 */
#include "ui/station/missions/MissionSpecList.h"

#include "game/economy/missions/MissionSpec.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(MissionSpecList);
GATEWAKE_COMPONENT(MissionSpecListItem);

std::vector<Ref<MissionSpec>> MissionSpecList::GetShownSpecs(const EngineWQD& engine, const Unit& offeringUnit) {
    std::vector<Ref<MissionSpec>> shown;
    // A null result means there is nothing registered for this unit and gives an empty list.
    const std::vector<Ref<MissionSpec>>* offers = engine.GetMissionSpecsAtUnit(&offeringUnit);
    if (!offers)
        return shown;
    for (const Ref<MissionSpec>& spec : *offers)
        if (spec && spec->GetGameObject().IsActiveSelf() && spec->IsValid())
            shown.push_back(spec);
    // Lowest profit first: offers of 500, 200 and 200 come out as 200, 200, 500, with the two
    // equal ones in their original order. Null entries were dropped above, so the comparison may
    // dereference both sides.
    std::stable_sort(shown.begin(), shown.end(), [](const Ref<MissionSpec>& a, const Ref<MissionSpec>& b) {
        return a->GetProfitCredits() < b->GetProfitCredits();
    });
    return shown;
}

void MissionSpecList::OnRefreshing() {
    std::vector<Ref<MissionSpec>> shown;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (const Ref<Unit> root = engine ? engine->GetPlayerRootUnit() : nullptr)
        shown = GetShownSpecs(*engine, *root);
    // Without an engine or a root unit this sets an empty list, which removes the offers of an
    // earlier station.
    SetItems(shown);
    ItemListUI::OnRefreshing();
}

void MissionSpecListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("TitleLabel", TitleLabel, Optional);
    fields("CreditsRewardLabel", CreditsRewardLabel, Optional);
}

std::string MissionSpecListItem::GetProfitText(int profitCredits) {
    // 0 and losses such as -50 both show as "-".
    if (profitCredits < 1)
        return "-";
    return Format("{0} cr", TextFormattingHelper::FormatCredits(profitCredits, false));
}

void MissionSpecListItem::Refresh() {
    if (!Item)
        return;
    if (TitleLabel)
        TitleLabel->Text = Item->CalculateMissionSpecTitle();
    // The profit, not the reward: what taking the job is worth to the player.
    if (CreditsRewardLabel)
        CreditsRewardLabel->Text = GetProfitText(Item->GetProfitCredits());
}

} // namespace gatewake
