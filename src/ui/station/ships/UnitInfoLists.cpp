/*
 * Shows a unit class through its bays, its hangar bays and a table of figures. The bay rows
 * display the standard component of each bay and open its information on a click. The figures come
 * partly from the class itself and partly from its template, whose bays are searched for the first
 * standard component of a wanted kind. Rows without an item, and a table without a class, are left
 * unfilled.
 */
#include "ui/station/ships/UnitInfoLists.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/PassengerModuleClass.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"

namespace gatewake {

GATEWAKE_COMPONENT(ShipInfoBaysListUI);
GATEWAKE_COMPONENT(ShipInfoBaysItemUI);
GATEWAKE_COMPONENT(HangarBayList);
GATEWAKE_COMPONENT(HangarBayItem);
GATEWAKE_COMPONENT(ShipStatsGenerator);

// ---- Component bays ----

void ShipInfoBaysItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("IconImage", IconImage, Optional);
    fields("BayNameLabel", BayNameLabel, Optional);
    fields("InstalledLabel", InstalledLabel, Optional);
}

void ShipInfoBaysItemUI::Refresh() {
    ItemListItemU::Refresh();
    // An empty row keeps the content it has; every step below reads from the bay.
    if (!Item)
        return;
    if (BayNameLabel)
        BayNameLabel->Text = Item->GetFriendlyName();
    // A bay may be without a standard component, and then reads "[None]".
    if (InstalledLabel)
        InstalledLabel->Text =
            Item->InitialComponentClass ? Item->InitialComponentClass->GetFriendlyName() : std::string("[None]");
    RefreshIconImageSprite();
}

void ShipInfoBaysItemUI::OnButtonClick() {
    ItemListItemU::OnButtonClick();
    // Only a bay with a standard component has information to open, so a click on an empty bay
    // ends after the base's handling.
    if (Item && Item->InitialComponentClass)
        ShowInfo();
}

void ShipInfoBaysItemUI::RefreshIconImageSprite() {
    if (IconImage)
        IconImage->texture = GetIconImageSprite();
}

// Tries the icon of the standard component first and falls back to the sprite for the type of the
// bay, which also covers an empty bay when no component icon is found. Gives none without
// resources or a bay, and the caller assigns that as well.
Ref<Texture> ShipInfoBaysItemUI::GetIconImageSprite() const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    if (!resources || !Item)
        return nullptr;
    if (const Ref<Texture> icon = resources->GetComponentClassSprite(Item->InitialComponentClass.Get()))
        return icon;
    return resources->GetComponentBayTypeSpriteOrDefault(Item->bayType.Get());
}

void ShipInfoBaysItemUI::ShowInfo() {
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    // Repeats the component test of OnButtonClick because this method is public and dereferences
    // the component.
    if (navigator && Item && Item->InitialComponentClass)
        ScreenNavigatorExtensions::ShowComponentInfoScreen(*navigator, *Item->InitialComponentClass);
}

// ---- Hangar bays ----

void HangarBayItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("TitleLabel", TitleLabel, Optional);
}

void HangarBayItem::Refresh() {
    ItemListItemU::Refresh();
    // The text ends with the enum's own name for the hull type, so renaming an enumerator changes
    // what the player reads.
    if (Item && TitleLabel)
        TitleLabel->Text = "Hangar Bay - " + EnumName(Item->MaxHullType);
}

// ---- Statistics ----

namespace {

constexpr std::string_view Percent = "{0:P1}";

/// The first bay of the template, inactive ones included, whose standard component is of the class kind.
template <class Kind>
Ref<Kind> firstStandard(const Unit& unitTemplate) {
    // Reads InitialComponentClass, the standard fitting, so what is currently installed plays no
    // part. A bay with another kind of component fails the cast and is passed over; with two
    // shields fitted, the first one found supplies the figure.
    for (const Ref<ComponentBay>& bay :
         unitTemplate.GetGameObject().GetComponentsInChildren<ComponentBay>(Inactive::Include))
        if (const Ref<Kind> kind = bay->InitialComponentClass.As<Kind>())
            return kind;
    return nullptr;
}

// A class without a manufacturer still gets its row, with a dash.
std::string manufacturerName(const UnitClass& unitClass) {
    return unitClass.Manufacturer ? unitClass.Manufacturer->ShortName : std::string("-");
}

} // namespace

// Adds the rows in a fixed order. Shields, cargo space, capacitor and power rate appear only when
// their source is found, while passengers and hangar bays appear for every class, with 0 if there
// are none.
void ShipStatsGenerator::refresh() {
    StatGeneratorUI::refresh();
    if (!Item)
        return;
    const UnitClass& unitClass = *Item;
    AddStat("Manufacturer", manufacturerName(unitClass));
    AddStat("Avg. Price", static_cast<float>(unitClass.SaleCost));
    AddStat("Hull Strength", unitClass.GetMaxHealth());
    // The prefab may be missing, which is why each lookup below tests this pointer first; the
    // figures held by the class itself are still listed.
    const Unit* unitTemplate = unitClass.UnitPrefab.Get();
    const Ref<ShieldClass> shield = unitTemplate ? firstStandard<ShieldClass>(*unitTemplate) : nullptr;
    // Shows the first entry of the capacities and relies on a fitted shield class having at least
    // one.
    if (shield)
        AddStat("Shields", shield->Capacities[0]);
    AddStat("Cost to Repair", Format(Percent, unitClass.RepairCostMultiplier));
    // Speed and turn rate are left out for units that are not ships. A ship without a standard
    // engine keeps its speed row, at 0.
    if (unitClass.unitType == UnitType::Ship) {
        const Ref<UnitEngineClass> engine = unitTemplate ? firstStandard<UnitEngineClass>(*unitTemplate) : nullptr;
        // The engine alone does not fix the speed: drag and mass come from the class, so the same
        // engine may give two classes different figures.
        AddStat("Max Speed", engine ? engine->CalculateMaxSpeed(unitClass.Drag, unitClass.Mass) : 0, 1);
        AddStat("Turn Rate", unitClass.GetTurnRate(), 1);
    }
    // Taken from the template's own holder component, so the row states the capacity of the class
    // and not the load of a unit.
    const Ref<UnitComponentHolder> holder = unitTemplate ? unitTemplate->GetComponent<UnitComponentHolder>() : nullptr;
    if (holder)
        AddStat("Cargo Space", holder->CargoCapacity);
    if (const Ref<CapacitorClass> capacitor = unitTemplate ? firstStandard<CapacitorClass>(*unitTemplate) : nullptr)
        AddStat("Capacitor", capacitor->Capacity);
    if (const Ref<PwrGeneratorClass> generator =
            unitTemplate ? firstStandard<PwrGeneratorClass>(*unitTemplate) : nullptr)
        AddStat("Pwr Gen Rate", generator->PowerGenRate);
    const Ref<PassengerModuleClass> passengers =
        unitTemplate ? firstStandard<PassengerModuleClass>(*unitTemplate) : nullptr;
    AddStat("Passenger Capacity", static_cast<float>(passengers ? passengers->PassengerCapacity : 0));
    AddStat("Repair Facilities", unitClass.HasRepairFacilities ? "Yes" : "No");
    // The class stores the share of the cost that is paid, and the row shows the share that is
    // saved: a multiplier of 0.8 gives 1 - 0.8 = 0.2. Without facilities the discount has no
    // meaning and is omitted.
    if (unitClass.HasRepairFacilities)
        AddStat("Repair Facilities Discount", Format(Percent, 1 - unitClass.RepairFacilitiesCostMultiplier));
    // Counts the hangar bays found in the template, inactive ones included, just as firstStandard
    // searches the component bays. A class without a template counts 0.
    const int hangarBays =
        unitTemplate
            ? static_cast<int>(
                  unitTemplate->GetGameObject().GetComponentsInChildren<UnitHangarBay>(Inactive::Include).size())
            : 0;
    AddStat("Hangar Bays", static_cast<float>(hangarBays));
}

} // namespace gatewake
