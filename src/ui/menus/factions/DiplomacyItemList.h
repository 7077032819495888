#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class DiplomacyUI;
class Faction;
class GameObject;
class Image;
class Label;

/// The factions of the diplomacy screen.
class DiplomacyItemListUI : public ItemListUI<Ref<Faction>> {
public:
    Ref<gatewake::DiplomacyUI> DiplomacyUI;

    void Describe(Fields& fields) override;
};

/// One faction: its name, whether it is allied or hostile to the player's faction, and a bar of its opinion of the
/// player's faction, growing right from the middle when good and left when bad.
class DiplomacyItemUI : public ItemListItemU<Ref<Faction>> {
public:
    Ref<Label> NameLabel;
    Ref<Label> NeutralityLabel;
    Ref<GameObject> OpinionBarRoot;
    Ref<Image> OpinionBarBackgroundImage;
    Ref<Image> OpinionBarForegroundImage;

    void Describe(Fields& fields) override;
    void Refresh() override;

    Ref<DiplomacyUI> GetParentUI() const;
    /// The bar's width for an opinion, given the background's width: half of it at full opinion, never below the least.
    static float GetOpinionBarWidth(float opinion, float backgroundWidth, float minWidth);

private:
    void Update() override;
    void refreshNameLabel(const Faction& faction, const Faction* playerFaction);
    void refreshNeutralityLabel(const Faction& faction, const Faction* playerFaction);
    void refreshOpinionBar(float opinion);
    double getBackgroundWidth() const;
    void refreshOpinionBarColor(const Faction& faction, const Faction* playerFaction);

    /// The opinion the bar was last drawn for.
    float oldOpinion = -1;
    /// The background's width when the bar was last drawn: the first draw may come before the row is laid out.
    double oldBackgroundWidth = -1;
};

} // namespace gatewake
