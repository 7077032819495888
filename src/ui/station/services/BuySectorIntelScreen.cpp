/*
 * Prices and sells the undiscovered units of one sector. A refresh works out the units and their
 * cost and caches both; the prompt, the button and the purchase all work from that cache, so the
 * player pays the price that was shown. TryBuy checks the offer and the credits, then buy empties
 * the cache, books the trade, marks the units as discovered and opens the report. CurrentLocation
 * and BuyingPlayer must be set before a refresh can price anything.
 */
#include "ui/station/services/BuySectorIntelScreen.h"

#include "game/economy/services/IntelHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/dock/DockWidgets.h"

#include <algorithm>
#include <utility>

namespace gatewake {

GATEWAKE_COMPONENT(BuySectorIntelScreen);

namespace {

Ref<Faction> factionOf(const Ref<GamePlayer>& player) {
    // Spares the callers a null check on the player: no player gives no faction, which the pricing
    // treats as nothing on offer and the affordability test as unable to pay.
    return player ? player->GetFaction() : nullptr;
}

} // namespace

void BuySectorIntelScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("BuyButton", BuyButton, Optional);
    fields("PromptText", PromptText, Optional);
}

void BuySectorIntelScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, BuyButton, [this] { TryBuy(); });
}

void BuySectorIntelScreen::refresh() {
    // Called for its effect, not its result: it refills the cached units and cost and rewrites the
    // prompt. Until both the place and the player are known, the cache keeps its previous
    // contents.
    if (CurrentLocation && BuyingPlayer)
        GetTotalCost();
}

void BuySectorIntelScreen::update() {
    // The price stands from the last refresh; only the credits are read afresh.
    WidgetExtensions::SetInteractable(BuyButton, BuyingPlayer && CanAffordPurchase());
}

// ---- The offer ----

int BuySectorIntelScreen::GetTotalCost() {
    const Ref<Faction> buyer = factionOf(BuyingPlayer);
    const Ref<Sector> sector = CurrentLocation ? CurrentLocation->GetSector() : nullptr;
    const Ref<FactionDiscovery> discovery = buyer ? buyer->GetDiscovery() : nullptr;
    // If the buyer, its discovery record or the sector is missing, the list is emptied, so units
    // from an earlier offer cannot stay on sale.
    undiscoveredUnits =
        discovery && sector ? discovery->GetUndiscoveredUnitsInScene(*sector) : std::vector<Ref<Unit>>();
    // The cost must be stored before the prompt is rewritten, because GetPromptText reads
    // cachedCost and not a parameter.
    cachedCost = IntelHelper::GetCostToDiscoverUnits(undiscoveredUnits, buyer.Get());
    RefreshPrompt();
    return cachedCost;
}

bool BuySectorIntelScreen::CanAffordPurchase() const {
    const Ref<Faction> buyer = factionOf(BuyingPlayer);
    // Exact credits are enough: 500 credits buy an offer of 500. A cost of 0 also passes for any
    // faction that is not in debt, so this alone does not tell whether something is on offer;
    // CanPurchase and the first test in TryBuy do.
    return buyer && buyer->GetCredits() >= cachedCost;
}

void BuySectorIntelScreen::RefreshPrompt() {
    if (PromptText)
        PromptText->Text = GetPromptText();
}

std::string BuySectorIntelScreen::GetPromptText() const {
    // Also the state right after a purchase, when buy has set the cost to 0 and calls
    // RefreshPrompt.
    if (cachedCost < 1)
        return NoIntelText;
    // Taken once, so that the price's colour and the closing sentence agree. Both date from the
    // last rewrite of the prompt, while the button follows the credits at each update.
    const bool affordable = CanAffordPurchase();
    std::string price = TextFormattingHelper::FormatCredits(cachedCost, false);
    // The price in the colour of whether the player can pay it, as prices are on every station screen.
    if (const Ref<EngineWQD> engine = GetEng()) {
        const GameSettings& settings = engine->GetGameSettings();
        price = VarnRichTextHelper::Color(price, affordable ? settings.AffordableColor : settings.UnaffordableColor);
    }
    std::string text = Format("A traveller is offering to add the locations of stations in this sector to your "
                              "database for {0} credits",
                              price);
    text += affordable ? "\n\nWould you like to buy this?" : "\n\nYou cannot afford this";
    return text;
}

// ---- Buying ----

void BuySectorIntelScreen::TryBuy() {
    // Comes before the credits test, so that an empty offer does nothing and does not raise the
    // message about insufficient credits.
    if (cachedCost <= 0)
        return;
    if (!CanAffordPurchase()) {
        if (const Ref<UIRoot> root = UIRoot::GetInstance())
            root->ShowInsufficientCreditsMessageBox();
        return;
    }
    buy();
}

void BuySectorIntelScreen::buy() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Unit> seller = CurrentLocation ? CurrentLocation->GetRootUnit() : nullptr;
    const Ref<Faction> buyer = factionOf(BuyingPlayer);
    // These checks stand before the cache is emptied: if one fails, the offer stays as it was and
    // no credits move.
    if (!engine || !seller || !buyer)
        return;
    // The offer is taken out of the screen before anything else, so that a second click, or one while the next screen
    // comes up, finds nothing left to pay for.
    const int cost = std::exchange(cachedCost, 0);
    std::vector<Ref<Unit>> purchased = std::exchange(undiscoveredUnits, {});
    // The loop below and the report screen then get only units that are set. The price is not
    // affected, as it was fixed at the last refresh.
    std::erase_if(purchased, [](const Ref<Unit>& unit) { return !unit; });

    // The amount is negative because the player pays: a cost of 500 is booked as -500, with the
    // location's root unit as the other side of the trade.
    engine->RegisterTaxedPlayerTrade(*seller, static_cast<float>(-cost), FactionTransactionType::MiscPurchase, nullptr,
                                     nullptr);
    if (const Ref<FactionDiscovery> discovery = buyer->GetDiscovery())
        for (const Ref<Unit>& unit : purchased)
            discovery->DiscoverUnit(unit.Get(), false);
    IntelHelper::AddIntelPurchasedQuickMessage();
    RefreshPrompt();
    // The list is moved away here, so this has to stay after the discovery loop that still reads
    // it.
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowBuySectorIntelConfirmScreen(*navigator, std::move(purchased));
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowBuySectorIntelScreen(UIScreenNavigator& uiController, Unit& currentLocation,
                                                         GamePlayer& player) {
    // The captured place and buyer are what refresh needs to price the offer. Both are overwritten
    // at each opening, so a screen used before does not keep its former station or player.
    uiController.Open<BuySectorIntelScreen>(
        [location = Ref<Unit>(currentLocation), buyer = Ref<GamePlayer>(player)](BuySectorIntelScreen& screen) {
            screen.CurrentLocation = location;
            screen.BuyingPlayer = buyer;
        });
}

} // namespace gatewake
