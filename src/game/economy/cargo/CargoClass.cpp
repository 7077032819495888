/*
 * Lists the fields that content sets on a kind of cargo and picks the name to show where room is
 * short. The two prefab references may be left out, since a class need not have a pod or a related
 * template.
 */
#include "game/economy/cargo/CargoClass.h"

#include "game/economy/cargo/Cargo.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CargoClass);

void CargoClass::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("IsOre", IsOre);
    fields("IsReserved", IsReserved);
    fields("BasePrice", BasePrice);
    fields("ClassName", ClassName);
    fields("ShortName", ShortName);
    fields("Description", Description);
    fields("IsEquipment", IsEquipment);
    fields("IsDeployable", IsDeployable);
    fields("IsTraded", IsTraded);
    fields("Legal", Legal);
    fields("NonContainerPrefab", NonContainerPrefab, Optional);
    fields("RelatedPrefab", RelatedPrefab, Optional);
    fields("UniqueId", UniqueId);
    fields("Volume", Volume);
}

// Returns a reference to one of the two member strings, so the result lives no longer than the
// class and changes with it.
const std::string& CargoClass::GetShortNameIfAssigned() const {
    return ShortName.empty() ? ClassName : ShortName;
}

const std::string& CargoClass::GetShortNameElseLong() const {
    return GetShortNameIfAssigned();
}

} // namespace gatewake
