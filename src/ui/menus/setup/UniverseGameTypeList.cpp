/*
 * Draws the rows of the start-type list and holds the small component that puts a start type on
 * offer. A row takes its texts from the start type and its picture from the engine's resources,
 * using the unit class that GetShownUnitClass picks. The start-type screen calls that same
 * function, so the row and the large picture show the same class.
 */
#include "ui/menus/setup/UniverseGameTypeList.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(UniverseGameTypeList);
GATEWAKE_COMPONENT(UniverseGameTypeListItem);
GATEWAKE_COMPONENT(UniverseGameTypeOption);

void UniverseGameTypeListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("IconImage", IconImage, Optional);
    fields("NameLabel", NameLabel, Optional);
    fields("DescriptionLabel", DescriptionLabel, Optional);
}

void UniverseGameTypeListItem::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    const UniverseGameTypeInfo& gameType = *Item;
    // The start type's object carries its name, so that content names each one once.
    if (NameLabel)
        NameLabel->Text = gameType.GetGameObject().GetName();
    if (DescriptionLabel)
        DescriptionLabel->Text = gameType.Description;
    // The picture comes last, so leaving here skips nothing else.
    if (!IconImage)
        return;
    // Seen from above and lit, so that a dark hull reads at the row's size.
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // While the engine or its resources are absent, the image keeps the texture it had.
    if (engine && engine->GetEngineResources())
        IconImage->texture =
            engine->GetEngineResources()->GetUnitClassThumbnailSpriteOrDefault(GetShownUnitClass(gameType));
}

// The override wins even when a spawn unit is set. The result can be null, also when the spawn
// unit has no class, so callers must allow for that.
const UnitClass* UniverseGameTypeListItem::GetShownUnitClass(const UniverseGameTypeInfo& gameType) {
    if (gameType.DisplayIconOverrideUnitClass)
        return gameType.DisplayIconOverrideUnitClass.Get();
    return gameType.PlayerSpawnUnit ? gameType.PlayerSpawnUnit->unitClass.Get() : nullptr;
}

void UniverseGameTypeOption::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("GameTypeInfo", GameTypeInfo, Optional);
}

} // namespace gatewake
