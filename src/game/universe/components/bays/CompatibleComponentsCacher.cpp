/*
 * Works out in advance which buyable component classes fit each bay of a ship class. A full build
 * walks the loaded unit classes, reads the bays from each one's prefab, gathers the matches for a
 * bay in a shared scratch list and copies them into that bay's entry. Look-ups then go by unit
 * class id and bay id and build nothing, so a class or bay that was not cached gives null. The
 * scratch list is static, so one build must finish with a bay before another uses it.
 */
#include "game/universe/components/bays/CompatibleComponentsCacher.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/StaticReset.h"

namespace gatewake {

GATEWAKE_COMPONENT(CompatibleComponentsCacher);

namespace {

// Room reserved up front, not a limit: the list grows past it when more classes fit.
constexpr std::size_t BayClassCapacity = 10;

} // namespace

std::vector<Ref<ComponentClass>> CompatibleComponentsCacher::bayClassScratch;
const StaticReset CompatibleComponentsCacher::staticReset{[] { bayClassScratch.clear(); }};

std::shared_ptr<const BayCompatibleComponents> UnitClassCompatibleComponents::GetBayComponents(int bayId) const {
    return bayComponents.GetOr(bayId, nullptr);
}

void UnitClassCompatibleComponents::SetBayComponents(
    int bayId, std::shared_ptr<const BayCompatibleComponents> bayCompatibleComponents) {
    bayComponents[bayId] = std::move(bayCompatibleComponents);
}

void CompatibleComponentsCacher::Cache() {
    // Cleared before the controller is looked up, so without a controller the cache ends up empty
    // instead of keeping old entries.
    unitClassComponents.Clear();
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller)
        return;
    for (const Ref<UnitClass>& unitClass : controller->GetLoadedUnitClasses())
        if (unitClass && NeedToCacheFor(*unitClass))
            Cache(*unitClass);
}

void CompatibleComponentsCacher::Cache(UnitClass& unitClass) {
    unitClassComponents[unitClass.UniqueID] = CreateUnitMods(unitClass);
}

std::shared_ptr<UnitClassCompatibleComponents> CompatibleComponentsCacher::CreateUnitMods(UnitClass& unitClass) {
    auto unitMods = std::make_shared<UnitClassCompatibleComponents>();
    // A class without a prefab still gets an entry, with no bays in it: `GetUnitMods` finds it,
    // while `GetUnitBayComponents` gives null for any bay.
    if (!unitClass.UnitPrefab)
        return unitMods;
    const GameObject& unitObject = unitClass.UnitPrefab->GetGameObject();
    for (int i = 0; i < unitObject.GetChildCount(); ++i) {
        const Ref<ComponentBay> bay = unitObject.GetChild(i)->GetComponent<ComponentBay>();
        if (!bay)
            continue;
        PopulateCompatibleComponentCache(unitClass, *bay);
        if (bayClassScratch.empty())
            continue;
        auto bayComponents = std::make_shared<BayCompatibleComponents>();
        // A copy, because the scratch list is refilled for the next bay.
        bayComponents->ComponentClasses = bayClassScratch;
        unitMods->SetBayComponents(bay->Id, std::move(bayComponents));
    }
    // Lets go of the last bay's references, which the static list would otherwise hold on to after
    // the build.
    bayClassScratch.clear();
    return unitMods;
}

void CompatibleComponentsCacher::PopulateCompatibleComponentCache(UnitClass& unitClass, ComponentBay& componentBay) {
    // Emptied before the engine test, so that without an engine the bay is seen as taking nothing
    // and not as taking the previous bay's classes.
    bayClassScratch.clear();
    bayClassScratch.reserve(BayClassCapacity);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return;
    for (const Ref<ComponentClass>& componentClass : engine->ComponentClasses)
        if (componentClass && componentClass->AllowBuy &&
            componentBay.IsComponentClassCompatible(*componentClass, unitClass.HullType))
            bayClassScratch.push_back(componentClass);
}

bool CompatibleComponentsCacher::NeedToCacheFor(const UnitClass& unitClass) {
    return unitClass.unitType == UnitType::Ship && unitClass.IsUsable && unitClass.shipType == ShipType::Normal;
}

std::shared_ptr<const UnitClassCompatibleComponents>
CompatibleComponentsCacher::GetUnitMods(const UnitClass& unitClass) const {
    return unitClassComponents.GetOr(unitClass.UniqueID, nullptr);
}

std::shared_ptr<const BayCompatibleComponents>
CompatibleComponentsCacher::GetUnitBayComponents(const UnitClass& unitClass, int bayId) const {
    const std::shared_ptr<const UnitClassCompatibleComponents> unitMods = GetUnitMods(unitClass);
    return unitMods ? unitMods->GetBayComponents(bayId) : nullptr;
}

} // namespace gatewake
