/*
 * Runs a scratchcard from purchase to payout. Play draws the prize, lays out the slots, takes the
 * stake and uncovers the overlay for rubbing; update then watches the overlay's progress and
 * settles the card, and once the delay has passed puts it away through Reset. currentPrizeResult
 * is the state that drives this: set, a card is in play; empty, the screen is either showing a
 * settled card or waiting for a purchase. The prize is fixed at purchase, so rubbing only reveals
 * it.
 */
#include "ui/station/services/ScratchcardScreen.h"

#include "game/combat/effects/decoration/SineRotator.h"
#include "game/economy/services/ScratchcardDrawer.h"
#include "game/economy/services/ScratchcardSetup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionStats.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/services/ScratchcardWidgets.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ScratchcardScreen);

void ScratchcardScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ScratchcardSetup", scratchcardSetup);
    fields("SlotCount", SlotCount, Positive);
    fields("MatchingSlotsToWin", MatchingSlotsToWin, Positive);
    fields("RequiredScratchAmount", RequiredScratchAmount, Fraction);
    fields("DelayBeforeRestartAfterGame", DelayBeforeRestartAfterGame, NotNegative);
    fields("PrizeItemsRoot", PrizeItemsRoot);
    fields("PrizeItemPrefab", PrizeItemPrefab);
    fields("Overlay", Overlay);
    fields("ResultLabel", ResultLabel, Optional);
    fields("BuyTicketButton", BuyTicketButton, Optional);
    fields("ScratchcardRotator", ScratchcardRotator, Optional);
}

void ScratchcardScreen::awake() {
    EngineScreenUI::awake();
    // The table is checked against this screen's own slot and match counts, so one table may serve
    // one layout and not another. A missing table counts as a fault too, which lets later code use
    // scratchcardSetup without a null check once tableIsSound holds.
    const std::string fault = scratchcardSetup ? scratchcardSetup->FindTableFault(SlotCount, MatchingSlotsToWin)
                                               : std::string("there is no prize table");
    tableIsSound = fault.empty();
    // A table that cannot fill a card would lay one out for ever: no card is sold from it.
    if (!tableIsSound)
        Log::Error("{0}: no scratchcards are sold: {1}", ToString(), fault);
    Reset();
}

bool ScratchcardScreen::CanBuy() const {
    // The order matters: tableIsSound is true only if there is a setup, so CostPerCard is read
    // only after that is known. Credits equal to the cost are enough.
    return tableIsSound && faction && faction->GetCredits() >= scratchcardSetup->CostPerCard;
}

std::optional<ScratchcardPrize> ScratchcardScreen::GetCurrentPrizeResult() const {
    if (!currentPrizeResult)
        return std::nullopt;
    // The stored value is an index into the prize table and not a prize, so the table must keep
    // its order while a card is in play.
    return scratchcardSetup->Prizes[*currentPrizeResult];
}

// ---- A card ----

void ScratchcardScreen::Play() {
    if (!CanBuy())
        return;
    Random random(nextSeed());
    const std::vector<ScratchcardPrize>& prizes = scratchcardSetup->Prizes;
    // Draw gives the index of the prize and Generate gives one index per slot, so with the default
    // SlotCount of 9 there are nine indices into the same table. Both take the same generator, so
    // the card's seed decides the prize and the layout together.
    const int winningPrize = ScratchcardDrawer::Draw(prizes, random);
    const std::vector<int> slots =
        ScratchcardGenerator::Generate(random, winningPrize, prizes, SlotCount, MatchingSlotsToWin);
    currentPrizeResult = winningPrize;

    buildPrizeItems(slots);
    // Clears what the last card left: the rubbed layer, the result text and the shown amounts. It
    // has to run before the lines below, since it also disables the overlay and hides the root
    // that they switch on. It leaves currentPrizeResult alone, so the prize just drawn survives.
    Reset();
    takeStake();

    if (Overlay)
        Overlay->SetEnabled(true);
    VarnObjectHelper::SetShown(BuyTicketButton, false);
    VarnObjectHelper::SetShown(PrizeItemsRoot, true);
    if (ScratchcardRotator) {
        // Reset has just enabled the rotator again. It is brought back to its start and stopped,
        // so that the card holds still while it is rubbed.
        ScratchcardRotator->Reset();
        ScratchcardRotator->SetEnabled(false);
    }
}

void ScratchcardScreen::Reset() {
    VarnObjectHelper::SetShown(PrizeItemsRoot, false);
    if (Overlay) {
        // The object is made active first, so that the layer is present again for the next card;
        // the component is then disabled, so the layer covers the card without being in play.
        Overlay->GetGameObject().SetActive(true);
        Overlay->Reset();
        Overlay->SetEnabled(false);
    }
    if (ScratchcardRotator)
        ScratchcardRotator->SetEnabled(true);
    VarnObjectHelper::SetShown(ResultLabel, false);
}

std::uint64_t ScratchcardScreen::nextSeed() const {
    if (SeedSource)
        return SeedSource();
    // 64 bits of the game's own source: one seed and one script still give one game, and no two cards repeat.
    Random& shared = Random::Shared();
    return (static_cast<std::uint64_t>(shared.Bits()) << 32) | shared.Bits();
}

void ScratchcardScreen::buildPrizeItems(const std::vector<int>& slots) {
    // Emptied even when nothing can be built, so settle cannot highlight amounts of an earlier
    // card.
    prizeItems.clear();
    if (!PrizeItemsRoot || !PrizeItemPrefab)
        return;
    VarnObjectHelper::DestroyChildren(*PrizeItemsRoot, true);
    // Made under a shown root, each amount wakes before it is refreshed; `Play` hides the card again at once.
    PrizeItemsRoot->SetActive(true);
    for (const int slot : slots) {
        const Ref<GameObject> copy = Instantiate(Ref<GameObject>(&PrizeItemPrefab->GetGameObject()), PrizeItemsRoot);
        copy->SetActive(true);
        copy->GetTransform().SetLocalScale(Vec3(1, 1, 1));
        // Scale and rotation are set relative to the parent, so each amount lies square on the
        // card even if the card was turned by the rotator at the moment of purchase.
        copy->GetTransform().SetLocalRotation(Quat::Identity);
        const Ref<ScratchcardPrizeItem> item = copy->GetComponent<ScratchcardPrizeItem>();
        // The index is kept beside the prize because settle finds the winning amounts by index;
        // two table entries of equal value therefore stay distinct.
        item->PrizeIndex = slot;
        item->Prize = scratchcardSetup->Prizes[slot];
        item->Refresh();
        prizeItems.push_back(item);
    }
}

void ScratchcardScreen::takeStake() {
    // The stake goes to nobody: the card's seller takes no share of it.
    if (const Ref<EngineWQD> engine = GetEng())
        engine->AddCreditsToPlayerFactionWithMsg(-scratchcardSetup->CostPerCard, FactionTransactionType::Scratchcard,
                                                 nullptr, engine->GetPlayerRootUnit().Get(), nullptr);
}

// ---- Settling ----

void ScratchcardScreen::update() {
    // While a card is in play the put-away test below is not reached, however long the player
    // takes.
    if (currentPrizeResult) {
        if (Overlay && Overlay->GetProgress() > RequiredScratchAmount)
            settle();
        return;
    }
    // A shown root with no prize pending means a settled card still on display. Settled at 100.0
    // with the default delay of 4, it stays through 104.0 and is put away at the first update
    // after that. Hidden, there is nothing to put away, so Reset does not run at every update.
    if (PrizeItemsRoot && PrizeItemsRoot->IsActiveSelf() &&
        Time::RealNow() - timeOfGameEnd > DelayBeforeRestartAfterGame)
        Reset();
}

void ScratchcardScreen::settle() {
    // Copied before the state is cleared below, because the highlighting still needs the index.
    const int winningPrize = *currentPrizeResult;
    const int prizeValue = scratchcardSetup->Prizes[winningPrize].PrizeValue;
    timeOfGameEnd = Time::RealNow();
    if (const Ref<FactionStats> stats = faction ? faction->Stats : nullptr) {
        // A losing card counts as scratched but cannot lower the record: with a best of 500, a win
        // of 200 leaves 500.
        stats->SetHighestScratchcardWin(std::max(stats->GetHighestScratchcardWin(), prizeValue));
        stats->SetScratchcardsScratched(stats->GetScratchcardsScratched() + 1);
    }
    payWinnings(prizeValue);
    if (ResultLabel) {
        ResultLabel->Text =
            prizeValue < 1 ? std::string(LosingText) : Format("Congratulations, you won {0:N0} credits!", prizeValue);
        ResultLabel->GetGameObject().SetActive(true);
    }
    // Without this test a losing card whose drawn entry is among its slots would pulse as if it
    // had won.
    if (prizeValue >= 1)
        for (const Ref<ScratchcardPrizeItem>& item : prizeItems)
            if (item && item->PrizeIndex == winningPrize)
                item->HighlightWin();
    // Ends the game: from the next update on, the delay counted from timeOfGameEnd runs instead of
    // the settling test, so one card is paid only once.
    currentPrizeResult.reset();
    VarnObjectHelper::SetShown(BuyTicketButton, true);
}

void ScratchcardScreen::payWinnings(int prizeValue) {
    // Prizes below 1 are losing entries, the same limit that settle uses for the losing text, so
    // no empty transaction is booked for them.
    if (prizeValue < 1)
        return;
    if (const Ref<EngineWQD> engine = GetEng())
        engine->AddCreditsToPlayerFactionWithMsg(prizeValue, FactionTransactionType::Scratchcard, nullptr,
                                                 engine->GetPlayerRootUnit().Get(), nullptr);
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowScratchcardScreen(UIScreenNavigator& uiController, gatewake::Faction& faction) {
    // The faction is handed over at each opening. It pays the stake check in CanBuy and holds the
    // statistics, while the credits themselves move through the engine's player faction.
    uiController.Open<ScratchcardScreen>(
        [payer = Ref<gatewake::Faction>(faction)](ScratchcardScreen& screen) { screen.faction = payer; });
}

} // namespace gatewake
