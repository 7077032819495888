/*
 * Draws the rows of the diplomacy list and keeps them current. Refresh fills the whole row for its
 * faction; Update then follows changes, rewriting colour and standing each time but the bar only
 * when the opinion or the background's width differs from the stored pair. Both read the opinion
 * that the row's faction holds of the player's faction. The least bar width comes from the
 * diplomacy screen, found through the parent list or the hierarchy.
 */
#include "ui/menus/factions/DiplomacyItemList.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "ui/menus/factions/DiplomacyUI.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(DiplomacyItemListUI);
GATEWAKE_COMPONENT(DiplomacyItemUI);

namespace {

// Uses the faction's own engine and gives null when there is no engine or no local faction;
// callers must then skip the opinion.
Ref<Faction> playerFactionOf(const Faction& faction) {
    const Ref<EngineWQD> engine = faction.GetEngine();
    return engine ? engine->GetLocalFaction() : nullptr;
}

} // namespace

void DiplomacyItemListUI::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("DiplomacyUI", DiplomacyUI, Optional);
}

void DiplomacyItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel, Optional);
    fields("NeutralityLabel", NeutralityLabel, Optional);
    fields("OpinionBarRoot", OpinionBarRoot, Optional);
    fields("OpinionBarBackgroundImage", OpinionBarBackgroundImage, Optional);
    fields("OpinionBarForegroundImage", OpinionBarForegroundImage, Optional);
}

Ref<DiplomacyUI> DiplomacyItemUI::GetParentUI() const {
    // The list's explicit reference wins; the search up the hierarchy serves rows whose list is
    // missing, of another type or without a screen set.
    const Ref<DiplomacyItemListUI> list = ParentList ? ParentList.As<DiplomacyItemListUI>() : nullptr;
    if (list && list->DiplomacyUI)
        return list->DiplomacyUI;
    return GetComponentInParent<DiplomacyUI>();
}

void DiplomacyItemUI::Refresh() {
    if (!Item)
        return;
    const Ref<Faction> player = playerFactionOf(*Item);
    refreshNameLabel(*Item, player.Get());
    refreshNeutralityLabel(*Item, player.Get());
    // A pooled row may have shown the player's faction before: every other faction shows its bar again.
    const bool ownFaction = Item->IsPlayerFaction();
    VarnObjectHelper::SetShown(OpinionBarRoot, !ownFaction);
    // The player's faction has no opinion of itself to draw, and without a player's faction there
    // is nobody to hold one of.
    if (ownFaction || !player)
        return;
    refreshOpinionBar(Item->GetOpinion(*player));
    refreshOpinionBarColor(*Item, player.Get());
}

void DiplomacyItemUI::Update() {
    if (!Item || Item->IsPlayerFaction())
        return;
    const Ref<Faction> player = playerFactionOf(*Item);
    if (!player)
        return;
    refreshOpinionBarColor(*Item, player.Get());
    refreshNeutralityLabel(*Item, player.Get());
    const float opinion = Item->GetOpinion(*player);
    // The width is part of the test because a bar drawn before layout has the wrong length even if
    // the opinion never changes.
    if (opinion != oldOpinion || getBackgroundWidth() != oldBackgroundWidth)
        refreshOpinionBar(opinion);
}

void DiplomacyItemUI::refreshNameLabel(const Faction& faction, const Faction* /*playerFaction*/) {
    if (!NameLabel)
        return;
    // Only Refresh sets the name, so a rename shows at the next refresh and not in Update.
    NameLabel->Text = faction.GetLongNameElseShort();
    if (const Ref<EngineWQD> engine = faction.GetEngine())
        NameLabel->color = faction.IsPlayerFaction() ? engine->OwnedColor : engine->GetAttitudeNeutralColor();
}

void DiplomacyItemUI::refreshNeutralityLabel(const Faction& faction, const Faction* playerFaction) {
    if (!NeutralityLabel)
        return;
    const Neutrality neutrality = faction.GetNeutralityWith(playerFaction);
    // A neutral row hides the label and leaves its old text, which is rewritten when the label
    // next shows.
    VarnObjectHelper::SetShown(NeutralityLabel, neutrality != Neutrality::Neutral);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (neutrality == Neutrality::Allied) {
        NeutralityLabel->Text = "Allied";
        if (engine)
            NeutralityLabel->color = engine->AlliedColor;
    } else if (neutrality == Neutrality::Hostile) {
        NeutralityLabel->Text = "Hostile";
        if (engine)
            NeutralityLabel->color = engine->HostilityColor;
    }
}

float DiplomacyItemUI::GetOpinionBarWidth(float opinion, float backgroundWidth, float minWidth) {
    // A background 200 wide gives each side 100, so -0.5 yields 50; 0.01 would yield 1, which a
    // least width of 2 raises to 2. The sign only picks the side, in refreshOpinionBar.
    return std::max(minWidth, backgroundWidth / 2 * std::abs(opinion));
}

double DiplomacyItemUI::getBackgroundWidth() const {
    const Ref<Widget> background =
        OpinionBarBackgroundImage ? OpinionBarBackgroundImage->GetComponent<Widget>() : nullptr;
    return background ? background->GetRect().width : 0;
}

void DiplomacyItemUI::refreshOpinionBar(float opinion) {
    // Stored before the bar is tested, so a row without a bar does not come back here on each
    // update.
    oldOpinion = opinion;
    oldBackgroundWidth = getBackgroundWidth();
    const Ref<Widget> bar = OpinionBarForegroundImage ? OpinionBarForegroundImage->GetComponent<Widget>() : nullptr;
    if (!bar)
        return;
    const Ref<DiplomacyUI> screen = GetParentUI();
    const float minWidth = screen ? screen->MinOpinionBarScale : DiplomacyUI::DefaultMinOpinionBarScale;
    bar->Size.x = GetOpinionBarWidth(opinion, static_cast<float>(oldBackgroundWidth), minWidth);
    // Right of the middle for a good opinion, left of it for a bad one.
    bar->Pivot = Vec2{opinion >= 0 ? 0.0 : 1.0, bar->GetPivot().y};
}

void DiplomacyItemUI::refreshOpinionBarColor(const Faction& faction, const Faction* playerFaction) {
    const Ref<EngineWQD> engine = faction.GetEngine();
    if (OpinionBarForegroundImage && engine)
        OpinionBarForegroundImage->color = engine->GetFactionHostilityColor(&faction, playerFaction);
}

} // namespace gatewake
