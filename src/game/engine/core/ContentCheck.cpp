/*
 * Looks for clashing ids in the loaded catalogues and joins the result with that of the other
 * content checks. `CheckContentIds` runs the template `checkCatalogue` over six folders, giving it
 * the definition type, the name of the id field and a way to read the id. `CheckLoadedContent`
 * starts from that list and appends what the other four checks return. An empty list means that
 * none of them found a fault.
 */
#include "game/engine/core/ContentCheck.h"

#include "game/economy/GoodsCheck.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/MissionData.h"
#include "game/engine/core/ContentArtCheck.h"
#include "game/engine/core/ContentFault.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/scripting/ScriptCheck.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/persons/DialogProfile.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitFitCheck.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"

#include <map>

namespace gatewake {

namespace {

/// The definitions of one folder, each known by the id that `idOf` gives and written in the field `idField`.
template <class T, class IdOf>
void checkCatalogue(std::string_view folder, std::string_view idField, const IdOf& idOf,
                    std::vector<std::string>& faults) {
    // Made anew on each call, so ids need to be unique within one catalogue only: a unit and a
    // cargo class may both have id 7.
    std::map<int, const T*> holders;
    for (const Ref<T>& definition : Resources::LoadAll<T>(folder)) {
        // `emplace` leaves an existing entry alone, so the first holder stays the one compared
        // against. If three definitions have id 7, the second and the third are each reported,
        // both against the first.
        const auto [first, isNew] = holders.emplace(idOf(*definition), definition.Get());
        if (!isNew)
            faults.push_back(Format("{0}: {1} {2} is also the id of {3}", ContentFaultAt(*definition, idField), idField,
                                    first->first, first->second->GetObjectName()));
    }
}

} // namespace

std::vector<std::string> CheckContentIds() {
    std::vector<std::string> faults;
    // The field name serves both the fault's text and the search for its place, so it follows each
    // class's own spelling: `UniqueID` for units, `UniqueId` for the rest.
    checkCatalogue<UnitClass>(
        "Prefabs/WorldData/UnitClasses", "UniqueID", [](const UnitClass& unitClass) { return unitClass.UniqueID; },
        faults);
    checkCatalogue<CargoClass>(
        "Prefabs/WorldData/CargoClasses", "UniqueId", [](const CargoClass& cargoClass) { return cargoClass.UniqueId; },
        faults);
    checkCatalogue<ComponentClass>(
        "Prefabs/WorldData/ComponentClasses", "UniqueId",
        [](const ComponentClass& componentClass) { return componentClass.UniqueId; }, faults);
    checkCatalogue<MissionData>(
        "Prefabs/WorldData/MissionData", "UniqueId", [](const MissionData& data) { return data.UniqueId; }, faults);
    checkCatalogue<ScenarioInfo>(
        "Prefabs/WorldData/ScenarioInfos", "UniqueId", [](const ScenarioInfo& info) { return info.UniqueId; }, faults);
    checkCatalogue<DialogProfile>(
        "Prefabs/WorldData/DialogProfiles", "UniqueId",
        [](const DialogProfile& profile) { return profile.GetUniqueId(); }, faults);
    return faults;
}

std::vector<std::string> CheckLoadedContent() {
    std::vector<std::string> faults = CheckContentIds();
    // The braces run the four checks from left to right, so the faults come out in that order
    // after the ids.
    for (const std::vector<std::string>& found : {CheckUnitFits(), CheckContentArt(), CheckGoods(), CheckScripts()})
        faults.insert(faults.end(), found.begin(), found.end());
    return faults;
}

} // namespace gatewake
