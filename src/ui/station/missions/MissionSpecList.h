#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <string>
#include <vector>

namespace gatewake {

class EngineWQD;
class Label;
class MissionSpec;
class Unit;

/// The job board's list: the valid offers of the station the player is docked at, the least profitable first.
class MissionSpecList : public ItemListUI<Ref<MissionSpec>> {
public:
    /// The offers registered at the unit that are switched on and valid, by profit, ties in the engine's order.
    static std::vector<Ref<MissionSpec>> GetShownSpecs(const EngineWQD& engine, const Unit& offeringUnit);

protected:
    void OnRefreshing() override;
};

/// One offer on the job board: its title and the profit it promises.
class MissionSpecListItem : public ItemListItemU<Ref<MissionSpec>> {
public:
    Ref<Label> TitleLabel;
    Ref<Label> CreditsRewardLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;

    /// "-" below 1 credit, else "{0} cr".
    static std::string GetProfitText(int profitCredits);
};

} // namespace gatewake
