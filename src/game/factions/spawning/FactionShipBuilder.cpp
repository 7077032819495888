/*
 * Chooses and buys ships for one faction AI. BuildShips drives the work: it searches the dealers
 * in reach for the highest-scoring ship, turns that into a pending order, and carries out orders
 * for as long as they are valid and affordable. An order that cannot be paid for yet stays pending
 * between calls, until it is carried out, becomes invalid or times out. The search result and the
 * pending order are the state that the steps share, so a new search has to come before a new order
 * is made from it.
 */
#include "game/factions/spawning/FactionShipBuilder.h"

#include "game/economy/trade/UnitShipTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAIBuildOrder.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/factions/spawning/FactionShipBuildSettings.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/SectorFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"

namespace gatewake {

// Constructors and destructor are defined here because the header only forward-declares
// FactionAIBuildOrder, and unique_ptr needs the complete type to delete it.
FactionShipBuilder::FactionShipBuilder() = default;

FactionShipBuilder::FactionShipBuilder(FactionAIBase* factionAI) : factionAI(factionAI) {}

FactionShipBuilder::~FactionShipBuilder() = default;

void FactionShipBuilder::SetFactionAI(FactionAIBase* value) {
    factionAI = value;
}

// Without an AI this gives null, so a non-null faction also proves that factionAI is set. Several
// methods below rely on that and test only the faction.
Ref<Faction> FactionShipBuilder::GetFaction() const {
    return factionAI ? factionAI->GetFaction() : nullptr;
}

// Takes ownership and destroys the former order, so a pointer obtained earlier from NextBuildOrder
// must not be used afterwards. Passing null clears the order.
void FactionShipBuilder::SetNextBuildOrder(std::unique_ptr<FactionAIBuildOrder> value) {
    nextBuildOrder = std::move(value);
}

bool FactionShipBuilder::IsBuilding() const {
    return nextBuildOrder && nextBuildOrder->unitClass;
}

// ---- A build call ----

bool FactionShipBuilder::BuildShips(bool isSeeding, float rpMultiplier, std::optional<int> buildCap) {
    const Ref<Faction> faction = GetFaction();
    if (!factionAI || !faction)
        return false;
    // Has to come before CanBuildShips, which refuses an AI that has no HomeSector.
    factionAI->SetHomeSceneIfNull();
    if (!CanBuildShips())
        return false;
    int availableRp = factionAI->CalculateAvailableRp(rpMultiplier);
    // An order at a shipyard that was lost or turned hostile would otherwise block building until it timed out.
    if (nextBuildOrder && !nextBuildOrder->IsValid(*faction))
        nextBuildOrder.reset();
    // A pending order that is still valid is kept, and no search is made, so a better offer that
    // turns up meanwhile does not replace it.
    if (!nextBuildOrder) {
        bestBuildItem = FindBestBuildItem(availableRp);
        UpdateNextBuildOrder();
    }
    int count = 0;
    while (CanBuildNextBuildOrder(availableRp)) {
        // Tested before each purchase, so a cap of 0 buys nothing yet may still leave an order
        // pending. Without a cap, only validity and cost end the loop.
        if (buildCap && count >= *buildCap)
            break;
        ExecuteBuildOrder(isSeeding, nextBuildOrder.get());
        // The cost must be read before the order is reset. With 10 points and an order of 4, the
        // next search and the next affordability test work with 6.
        availableRp -= nextBuildOrder->RpCost;
        nextBuildOrder.reset();
        bestBuildItem = FindBestBuildItem(availableRp);
        UpdateNextBuildOrder();
        ++count;
    }
    // Comes after the loop, so an overdue order that has just become affordable is still carried
    // out. Once it is dropped, the next call searches afresh.
    if (nextBuildOrder && IsBuildOrderTimedOut())
        nextBuildOrder.reset();
    return count > 0;
}

bool FactionShipBuilder::CanBuildShips() const {
    return factionAI && factionAI->HomeSector && ShipCountWithinCapacity();
}

// The count covers all factions of this type together, not this faction alone. With a cap of 20, a
// count of 19 allows building and 20 does not. A missing engine, faction or type info counts as
// full.
bool FactionShipBuilder::ShipCountWithinCapacity() const {
    const Ref<EngineWQD> engine = factionAI ? factionAI->GetEngine() : nullptr;
    const Ref<Faction> faction = GetFaction();
    const Ref<FactionTypeInfo> typeInfo = factionAI ? factionAI->GetFactionTypeInfo() : nullptr;
    if (!engine || !faction || !typeInfo)
        return false;
    return engine->GetShipCountByFactionType(faction->factionType) < engine->GetFactionTypeShipCap(*typeInfo);
}

// ---- The pending order ----

void FactionShipBuilder::UpdateNextBuildOrder() {
    if (IsBuilding())
        return;
    const Ref<Faction> faction = GetFaction();
    const Ref<FactionAISettings> settings = factionAI ? factionAI->GetAISettings() : nullptr;
    // A faction that prefers a single ship gets no further order once it owns one. In BuildShips
    // the old order has been reset by then, so this also ends the loop there.
    if (faction && settings && settings->PreferSingleShip && faction->GetCountOfUnitType(UnitType::Ship) > 0)
        return;
    nextBuildOrder = GetNextBuildOrder();
}

std::unique_ptr<FactionAIBuildOrder> FactionShipBuilder::GetNextBuildOrder() const {
    const Ref<Faction> faction = GetFaction();
    const Ref<EngineWQD> engine = factionAI ? factionAI->GetEngine() : nullptr;
    if (!bestBuildItem || !faction || !engine || !bestBuildItem->unitClass || !bestBuildItem->BuildLocation)
        return nullptr;
    auto order = std::make_unique<FactionAIBuildOrder>(FactionAIBuildOrder::Create(*engine));
    order->ShipTrader = bestBuildItem->ShipTrader;
    order->ShipyardUnit = bestBuildItem->BuildLocation;
    order->unitClass = bestBuildItem->unitClass;
    order->RpCost = bestBuildItem->unitClass->RpCost;
    const Ref<Faction> seller = bestBuildItem->BuildLocation->GetFaction();
    // The faction's own station charges the plain sale cost; a foreign one charges its marked-up
    // price. The amount is fixed in the order here and is not worked out again while the order
    // waits.
    order->CreditsCost = seller == faction ? bestBuildItem->unitClass->SaleCost
                                           : GetCreditsCostOfUnit(seller.Get(), *bestBuildItem->unitClass);
    return order;
}

bool FactionShipBuilder::CanBuildNextBuildOrder(int availableRp) const {
    return nextBuildOrder && IsBuildOrderValid(nextBuildOrder.get(), availableRp) &&
           IsBuildOrderAffordable(*nextBuildOrder, availableRp);
}

// A faction that owns a ship or station may hold an order it cannot pay for yet. One that owns
// nothing may not, which is why FindBestBuildItem offers such a faction only what it can afford at
// once.
bool FactionShipBuilder::IsBuildOrderValid(const FactionAIBuildOrder* buildOrder, int availableRp) const {
    const Ref<Faction> faction = GetFaction();
    if (!buildOrder || !faction || !buildOrder->IsValid(*faction))
        return false;
    return IsBuildOrderAffordable(*buildOrder, availableRp) ||
           faction->GetCountOfUnitType(UnitType::Ship) + faction->GetCountOfUnitType(UnitType::Station) > 0;
}

// An order created at second 1000 times out once the scenario clock has passed 6000; at exactly
// 6000 it still stands.
bool FactionShipBuilder::IsBuildOrderTimedOut() const {
    const Ref<EngineWQD> engine = factionAI ? factionAI->GetEngine() : nullptr;
    return nextBuildOrder && engine && engine->ScenarioElapsedTime > nextBuildOrder->CreationTime + TimeoutBuildSeconds;
}

// Tests only the cost; whether the order is still valid for the faction is left to
// CanBuildNextBuildOrder.
bool FactionShipBuilder::CanBuild(int availableRp) const {
    return nextBuildOrder && IsBuildOrderAffordable(*nextBuildOrder, availableRp);
}

bool FactionShipBuilder::IsBuildOrderAffordable(const FactionAIBuildOrder& buildOrder, int availableRp) const {
    return IsAffordable(buildOrder.CreditsCost, buildOrder.RpCost, availableRp);
}

bool FactionShipBuilder::IsAffordable(int creditsCost, int rpCost, int availableRp) const {
    const Ref<Faction> faction = GetFaction();
    if (!faction || availableRp < rpCost)
        return false;
    const Ref<FactionAISettings> settings = factionAI->GetAISettings();
    // The reserve is held back unless the AI settings say to ignore it. With 1,000,000 credits and
    // a reserve of 300,000, a ship of 700,000 is just affordable.
    const std::int64_t reserve =
        settings && settings->IgnoreStationCreditsReserve ? 0 : faction->GetCachedCreditsReserve();
    return faction->GetCredits() - reserve >= creditsCost;
}

// ---- Prices and scores ----

int FactionShipBuilder::GetCreditsCostOfUnit(const Faction* sellingFaction, const UnitClass& unitClass) const {
    if (!sellingFaction)
        return unitClass.SaleCost;
    const float price = sellingFaction->GetMarkedUpPriceAfterOpinionChange(
        TradeType::Sell, static_cast<float>(unitClass.SaleCost), GetFaction().Get());
    // The cast drops the fraction, so a price of 45,000.75 becomes 45,000.
    return static_cast<int>(price);
}

float FactionShipBuilder::GetApproximateUnitSize(const UnitShipTraderItem& item) {
    if (!item.unitClass)
        return 0;
    // A sale cost of 230,000 gives (230,000 - 30,000) / 400,000 = 0.5.
    return Clamp01((static_cast<float>(item.unitClass->SaleCost) - ApproximateSizeMinCost) / ApproximateSizeCostRange);
}

float FactionShipBuilder::GetShipPreference(const Sector& scene, const Faction* dockFaction,
                                            const UnitShipTraderItem& item,
                                            const FactionShipBuildSettings& shipBuildSettings) const {
    const Ref<FactionAISettings> settings = factionAI->GetAISettings();
    // Without AI settings the size of a ship has no influence on the score.
    const float largeShipPreference = settings ? settings->LargeShipPreference : 0;
    float score = Random::Shared().Value() * shipBuildSettings.RandomScore;
    score += GetApproximateUnitSize(item) * largeShipPreference * shipBuildSettings.SizeScore;
    if (item.unitClass && item.unitClass->PurposeStealth)
        score += factionAI->GetPreferenceToBuildCloakedShips() * shipBuildSettings.CloakShipScore;
    if (factionAI->HomeSector == &scene)
        score += shipBuildSettings.HomeSceneScore;
    if (dockFaction && dockFaction == GetFaction())
        score += shipBuildSettings.SameFactionShipyardScore;
    return score;
}

// ---- Which ships ----

bool FactionShipBuilder::ShipTraderSellsValidShip(const UnitShipTrader& shipTrader) const {
    for (const UnitShipTraderItem& item : shipTrader.GetShipItems())
        if (IsShipItemValid(item))
            return true;
    return false;
}

bool FactionShipBuilder::IsShipItemValid(const UnitShipTraderItem& item) const {
    // The class is tested first because the checks after it read it without a null test of their
    // own.
    return item.unitClass && !item.unitClass->IsBarebonesShip() && ItemHasValidPurpose(item) &&
           ItemIsValidCombatRating(item) && ItemHasCorrectStealthPurpose(item) && ItemCanDoTheFactionsWork(item);
}

bool FactionShipBuilder::ItemHasValidPurpose(const UnitShipTraderItem& item) const {
    const std::optional<UnitPurpose> purpose = factionAI->GetSpecificUnitPurpose();
    // One shared purpose flag is enough, and an AI without a specific purpose accepts every class.
    return !purpose || HasAny(item.unitClass->GetPurposes(), *purpose);
}

bool FactionShipBuilder::ItemIsValidCombatRating(const UnitShipTraderItem& item) const {
    const Ref<FactionTypeInfo> typeInfo = factionAI->GetFactionTypeInfo();
    if (!typeInfo)
        return true;
    const float rating = item.unitClass->CombatRating;
    // Both limits are included: with a range of 2 to 5, ratings of 2 and 5 pass.
    return rating >= typeInfo->MinShipCombatRating && rating <= typeInfo->MaxShipCombatRating;
}

bool FactionShipBuilder::ItemHasCorrectStealthPurpose(const UnitShipTraderItem& item) const {
    // Restricts stealth classes only; a faction that builds stealth ships may still buy the
    // others.
    return !item.unitClass->PurposeStealth || factionAI->BuildStealthShips();
}

bool FactionShipBuilder::ItemCanDoTheFactionsWork(const UnitShipTraderItem& item) const {
    const Ref<Faction> faction = GetFaction();
    return !faction || faction->factionType != FactionType::Scavenger || CarriesTractorBeam(*item.unitClass);
}

// Goes by the type of the bays in the class's template. A class without a template counts as
// having none, so a scavenger does not buy it.
bool FactionShipBuilder::CarriesTractorBeam(const UnitClass& unitClass) {
    if (!unitClass.UnitPrefab)
        return false;
    // A template is never active, so its bays are looked for among inactive objects too.
    for (const Ref<ComponentBay>& bay :
         unitClass.UnitPrefab->GetGameObject().GetComponentsInChildren<ComponentBay>(Inactive::Include))
        if (bay && bay->bayType && bay->bayType->bayType == BayType::TractorBeam)
            return true;
    return false;
}

// ---- Where ----

std::vector<Ref<Sector>> FactionShipBuilder::GetBuildSectors() const {
    if (!factionAI)
        return {};
    // Fixed sectors replace the search around the home sector entirely: an empty list means
    // nowhere to buy, not a return to the home sector.
    if (factionAI->SpawnMode == FactionSpawnMode::SpecificSectors)
        return factionAI->SpawnScenes;
    if (!factionAI->HomeSector)
        return {};
    return SectorFinder::FindSectorsWithinJumpDistanceOf(*factionAI->HomeSector, MaxBuildDistFromHomeScene);
}

bool FactionShipBuilder::CanBuildAtDockOwnedBy(const Faction* dockFaction) const {
    if (!dockFaction)
        return false;
    if (dockFaction == GetFaction())
        return true;
    return CanBuildAtForeignDock(*dockFaction);
}

bool FactionShipBuilder::CanBuildAtForeignDock(const Faction& dockFaction) const {
    const Ref<Faction> faction = GetFaction();
    if (!faction)
        return false;
    // Hostility in either direction closes the dock, since the two factions may hold different
    // views of each other.
    if (faction->GetNeutralityWith(&dockFaction) == Neutrality::Hostile ||
        dockFaction.GetNeutralityWith(faction.Get()) == Neutrality::Hostile)
        return false;
    // A dock owner without AI settings lets others in; the settings are needed to forbid it.
    return !dockFaction.AISettings || dockFaction.AISettings->AllowForeignFactionToUseDocks;
}

// Walks sectors, their stations and each station's ship list, with the cheap rejections first, and
// keeps the single highest weight. The budget filters items only for a faction that owns nothing;
// for others the result may cost more than they have, and its order then waits.
std::optional<FactionAIShipBuilderLocation> FactionShipBuilder::FindBestBuildItem(int availableRp) {
    const Ref<Faction> faction = GetFaction();
    if (!faction || !factionAI)
        return std::nullopt;
    const bool ownsNothing =
        faction->GetCountOfUnitType(UnitType::Ship) == 0 && faction->GetCountOfUnitType(UnitType::Station) == 0;
    const FactionShipBuildSettings defaults;
    const Ref<FactionShipBuildSettings> configured = Faction::GetFactionSettings().ShipBuildSettings;
    const FactionShipBuildSettings& settings = configured ? *configured : defaults;
    const bool ownDocksOnly = factionAI->SpawnOnlyAtOwnedDocks;
    std::optional<FactionAIShipBuilderLocation> best;
    for (const Ref<Sector>& sector : GetBuildSectors()) {
        const std::vector<Ref<Unit>>* stations = sector ? sector->GetUnitsByType(UnitType::Station) : nullptr;
        if (!stations)
            continue;
        // Iterates over a copy, so a change to the sector's own list during the loop body cannot
        // invalidate the iteration.
        for (const Ref<Unit>& station : std::vector(*stations)) {
            const Ref<UnitComponentHolder> holder = station ? station->GetComponents() : nullptr;
            if (!holder || !holder->IsDockable())
                continue;
            const Ref<UnitShipTrader> trader = station->GetShipTrader();
            if (!trader)
                continue;
            const Ref<Faction> dockFaction = station->GetFaction();
            if (ownDocksOnly && dockFaction != faction)
                continue;
            // Before the test, so that the faction comes to know every dock owner in its build sectors.
            if (dockFaction && dockFaction != faction)
                faction->CreateAttitudeIfNone(*dockFaction);
            if (!CanBuildAtDockOwnedBy(dockFaction.Get()))
                continue;
            for (const UnitShipTraderItem& item : trader->GetShipItems()) {
                if (!IsShipItemValid(item))
                    continue;
                if (ownsNothing && !IsAffordable(GetCreditsCostOfUnit(dockFaction.Get(), *item.unitClass),
                                                 item.unitClass->RpCost, availableRp))
                    continue;
                // The class's multiplier scales the whole score, bonuses included: a score of 140
                // with a multiplier of 0.5 weighs 70 and loses to a plain 90.
                const float weight = GetShipPreference(*sector, dockFaction.Get(), item, settings) *
                                     item.unitClass->AIBuildPreferenceMultiplierFudge;
                // On equal weights the item found first stays. The first candidate is taken
                // whatever its weight, even 0.
                if (best && best->Weight >= weight)
                    continue;
                best = FactionAIShipBuilderLocation{};
                best->ShipTrader = trader;
                best->BuildLocation = station;
                best->unitClass = item.unitClass;
                best->Weight = weight;
            }
        }
    }
    return best;
}

} // namespace gatewake
