/*
 * Turns what a sector holds, and which waypoints target it, into small pictures that are shown or
 * hidden. The first component works on demand: a newly set sector changes nothing on screen until
 * one of the Refresh methods runs. The second asks again in its Update, after OnEnable has hidden
 * both of its icons. Its icon colours come from the sector's engine and are set along with the
 * sector, not per frame.
 */
#include "ui/menus/maps/SectorIcons.h"

#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/asteroids/AsteroidClass.h"
#include "game/economy/asteroids/AsteroidType.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "ui/framework/widgets/GraphicExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(SectorDisplayIcons);
GATEWAKE_COMPONENT(SectorPathIconsDisplay);

void SectorDisplayIcons::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AsteroidIconImage", AsteroidIconImage, Optional);
    fields("PropertyImage", PropertyImage, Optional);
    fields("PlanetImage", PlanetImage, Optional);
}

void SectorDisplayIcons::SetSector(gatewake::Sector* value) {
    sector = value;
}

void SectorDisplayIcons::Refresh() {
    RefreshAsteroidImage();
    RefreshPropertyImage();
    RefreshPlanetImage();
}

void SectorDisplayIcons::RefreshAsteroidImage() {
    if (!AsteroidIconImage)
        return;
    // Null without a sector, so that a missing sector and an empty list both hide the icon.
    const std::vector<Ref<Unit>>* asteroids = sector ? sector->GetUnitsByType(UnitType::Asteroid) : nullptr;
    const bool hasAsteroids = asteroids && !asteroids->empty();
    VarnObjectHelper::SetShown(AsteroidIconImage, hasAsteroids);
    // A null first entry stops here with the icon already shown, since showing it depends on the
    // list alone.
    if (!hasAsteroids || !asteroids->front())
        return;
    // The kind of the first asteroid stands for the sector; without a kind the picture keeps its last one.
    const Ref<Asteroid> asteroid = asteroids->front()->GetComponent<Asteroid>();
    if (asteroid && asteroid->asteroidClass && asteroid->asteroidClass->asteroidType)
        AsteroidIconImage->texture = asteroid->asteroidClass->asteroidType->AsteroidTypeSprite;
}

void SectorDisplayIcons::RefreshPropertyImage() {
    VarnObjectHelper::SetShown(PropertyImage, sector && SectorExtensions::ContainsPlayerProperty(*sector));
}

void SectorDisplayIcons::RefreshPlanetImage() {
    VarnObjectHelper::SetShown(PlanetImage, sector && SectorExtensions::HasPlanets(*sector));
}

void SectorPathIconsDisplay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MissionPathIcon", MissionPathIcon, Optional);
    fields("CustomPathIcon", CustomPathIcon, Optional);
}

// Both icons start hidden at each enabling, so neither shows a state from before until Update has
// asked about the present sector.
void SectorPathIconsDisplay::OnEnable() {
    VarnObjectHelper::SetShown(MissionPathIcon, false);
    VarnObjectHelper::SetShown(CustomPathIcon, false);
}

void SectorPathIconsDisplay::SetSector(gatewake::Sector* value) {
    sector = value;
    // A sector without an engine is still stored, but the icons then keep the colours they have.
    if (sector && sector->GetEngine())
        UpdatePathIconColors();
}

// Must be called again when the engine's path colours change, because Update does not read them.
void SectorPathIconsDisplay::UpdatePathIconColors() {
    const Ref<EngineWQD> engine = sector ? sector->GetEngine() : nullptr;
    if (!engine)
        return;
    if (CustomPathIcon)
        GraphicExtensions::SetColor(*CustomPathIcon, engine->CustomPathColor);
    if (MissionPathIcon)
        GraphicExtensions::SetColor(*MissionPathIcon, engine->MissionPathColor);
}

// Needs a sector: the pointer is dereferenced unchecked here and in UpdateCustomPathIcon, and
// Update calls both only after its own test.
void SectorPathIconsDisplay::UpdateMissionPathIcon() {
    VarnObjectHelper::SetShown(MissionPathIcon, SectorExtensions::ContainsPlayerMissionWaypointTarget(*sector));
}

void SectorPathIconsDisplay::UpdateCustomPathIcon() {
    VarnObjectHelper::SetShown(CustomPathIcon, SectorExtensions::ContainsPlayerCustomWaypointTarget(*sector));
}

void SectorPathIconsDisplay::Update() {
    if (!sector || !sector->IsValid())
        return;
    UpdateMissionPathIcon();
    UpdateCustomPathIcon();
}

} // namespace gatewake
