/*
 * Fills one row of the bounty list from the bounty it holds. Refresh runs one step per label, and
 * a step whose label is not set does nothing, so a layout may leave columns out. The text and
 * colour helpers are static and keep no state: they read the bounty passed in and ask the current
 * EngineWQD instance for the active sector and the player's faction. Distances and colours are
 * therefore those of the last Refresh.
 */
#include "ui/station/services/BountyScreenItemList.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(BountyScreenItemList);
GATEWAKE_COMPONENT(BountyScreenItem);

void BountyScreenItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("LastKnownLocationText", LastKnownLocationText, Optional);
    fields("RewardCreditsText", RewardCreditsText, Optional);
    fields("WantedByText", WantedByText, Optional);
    fields("PilotNameText", PilotNameText, Optional);
    fields("FactionText", FactionText, Optional);
}

void BountyScreenItem::Refresh() {
    // The pilot steps below use item.person without a check of their own, so they rely on this
    // test coming first. A row that fails it keeps the texts it had.
    if (!Item || !Item->IsValid())
        return;
    refreshLastKnownLocation(*Item);
    refreshReward(*Item);
    refreshWantedBy(*Item);
    refreshPilotName(*Item);
    refreshPilotFaction(*Item);
}

// ---- Texts ----

std::string BountyScreenItem::GetSceneName(const FactionBountyItem& item) {
    if (!item.LastKnownScene)
        return UnknownLocationText;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Without a game there is no active sector, and the formatter is given null as the place to
    // measure from.
    const Ref<Sector> active = engine ? engine->GetActiveSector() : nullptr;
    return TextFormattingHelper::GetSectorNameAndDistance(*item.LastKnownScene, active.Get());
}

std::string BountyScreenItem::GetLastKnownLocationText(const FactionBountyItem& item) {
    std::string text = GetSceneName(item);
    // The ship is named only along with a place. A bounty with a known ship but no scene reads
    // just "Unknown", not "Unknown in" and the ship.
    if (item.LastKnownScene && item.LastKnownPilottedShip)
        text += " in " + UnitExtensions::GetFriendlyName(*item.LastKnownPilottedShip, false);
    return text;
}

std::string BountyScreenItem::GetWantedByText(const FactionBountyItem& item) {
    return item.Source ? item.Source->GetShortNameElseLong() : std::string();
}

Color BountyScreenItem::GetFactionColor(const Faction* faction) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return Color::White;
    const Ref<Faction> local = engine->GetLocalFaction();
    // This must precede the hostility lookup, which then compares only against a player's faction
    // that is valid in the game. The faction being judged may still be null.
    if (!local || !local->IsValidInGame())
        return engine->GetAttitudeNeutralColor();
    return engine->GetFactionHostilityColor(faction, local.Get());
}

// ---- Steps of the refresh ----

void BountyScreenItem::refreshLastKnownLocation(const FactionBountyItem& item) {
    if (LastKnownLocationText)
        LastKnownLocationText->Text = GetLastKnownLocationText(item);
}

void BountyScreenItem::refreshReward(const FactionBountyItem& item) {
    if (RewardCreditsText)
        RewardCreditsText->Text = TextFormattingHelper::FormatCreditsWithDashForZero(item.Bounty, false);
}

void BountyScreenItem::refreshWantedBy(const FactionBountyItem& item) {
    if (!WantedByText)
        return;
    WantedByText->Text = GetWantedByText(item);
    // The colour is set even when the bounty has no source and the text is empty, so no colour
    // from an earlier bounty stays on the label.
    WantedByText->color = GetFactionColor(item.Source.Get());
}

void BountyScreenItem::refreshPilotName(const FactionBountyItem& item) {
    if (PilotNameText)
        PilotNameText->Text = item.person->Name;
}

void BountyScreenItem::refreshPilotFaction(const FactionBountyItem& item) {
    if (!FactionText)
        return;
    // The pilot's faction may be gone though the pilot is not: then the cell stays empty.
    const Ref<Faction> faction = item.person->GetFaction();
    FactionText->Text = faction ? faction->GetLongNameElseShort() : std::string();
    FactionText->color = GetFactionColor(faction.Get());
}

} // namespace gatewake
