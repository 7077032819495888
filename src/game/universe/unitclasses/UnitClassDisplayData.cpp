/*
 * Lists the display settings of a unit class for `Fields`, each under the name of its member and,
 * unlike some fields elsewhere, none marked optional.
 */
#include "game/universe/unitclasses/UnitClassDisplayData.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitClassDisplayData);

void UnitClassDisplayData::Describe(Fields& fields) {
    fields("Radius", Radius);
    fields("ActiveUnitClassName", ActiveUnitClassName);
    fields("UnderConstructionActiveUnitClassName", UnderConstructionActiveUnitClassName);
    fields("ThumbnailSpriteName", ThumbnailSpriteName);
    fields("ApplyThumbnailHullColor", ApplyThumbnailHullColor);
}

} // namespace gatewake
