/*
 * Ties the parts of the sector map together around one sector. Opening the screen hands the sector
 * to SetSector, which passes it to the drawer and the map; refresh then zooms out, has the items
 * built and places the view. After that, update feeds the map the HUD's target and keeps its size,
 * its pictures and the screen's button and note in step with the game in every frame.
 */
#include "ui/menus/maps/SectorMapScreen.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/menus/MenuNavigation.h"
#include "ui/menus/maps/SectorMap.h"
#include "ui/menus/maps/SectorMapSceneDrawer.h"
#include "ui/menus/maps/SectorMapZoomer.h"

namespace gatewake {

GATEWAKE_COMPONENT(SectorMapScreen);

void ScreenNavigatorExtensions::ShowSectorMapScreen(UIScreenNavigator& /*uiController*/, Sector& scene) {
    MenuNavigation::Open<SectorMapScreen>(
        [sector = Ref<Sector>(scene)](SectorMapScreen& screen) { screen.SetSector(sector.Get()); });
}

void SectorMapScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("SectorMap", SectorMap);
    fields("SceneDrawer", SceneDrawer, Optional);
    fields("Zoomer", Zoomer);
    fields("SceneNameLabel", SceneNameLabel, Optional);
    fields("CenterOnPlayerButton", CenterOnPlayerButton, Optional);
    fields("InactiveSectorNote", InactiveSectorNote, Optional);
}

// The drawer and the map keep their own references to the sector, so a change must go through here
// for the three to agree. Nothing is rebuilt at this point; that is left to refresh.
void SectorMapScreen::SetSector(gatewake::Sector* value) {
    if (sector == value)
        return;
    sector = value;
    if (SceneDrawer)
        SceneDrawer->sector = sector;
    if (SectorMap)
        SectorMap->sector = sector;
    if (sector)
        RefreshSceneNameLabel();
}

void SectorMapScreen::RefreshSceneNameLabel() {
    if (SceneNameLabel && sector)
        SceneNameLabel->Text = Format("Sector Map - {0}", sector->Name);
}

bool SectorMapScreen::CanCenterOnLocalUnit() const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Unit> unit = engine ? engine->GetLocalUnit() : nullptr;
    return unit && sector && unit->GetSector() == sector;
}

void SectorMapScreen::awake() {
    EngineScreenUI::awake();
    if (CenterOnPlayerButton)
        CenterOnPlayerButton->Clicked.Subscribe(*this, [this](MouseButton) {
            if (SectorMap)
                SectorMap->CenterOnLocalUnit();
        });
}

void SectorMapScreen::refresh() {
    EngineScreenUI::refresh();
    if (!GetEng() || !sector)
        return;
    // The zoom comes first: it sets the conversion and the map's size, which the drawer's sprite
    // and label tests and the centring below depend on.
    if (Zoomer)
        Zoomer->SetMinZoom();
    if (SceneDrawer)
        SceneDrawer->Refresh();
    if (CanCenterOnLocalUnit() && SectorMap)
        SectorMap->CenterOnLocalUnit();
    else if (SectorMap)
        // Without the player's ship in it, a sector is seen from its middle, where its grid lines cross.
        SectorMap->SetMapAreaPosition({});
}

void SectorMapScreen::update() {
    EngineScreenUI::update();
    const Ref<EngineWQD> engine = GetEng();
    if (engine && engine->GetHud() && SectorMap)
        SectorMap->CurrentTarget = engine->GetHud()->GetCurrentTarget();
    if (SectorMap) {
        // The area takes its new size before the pictures are placed on it, the same order as in
        // the zoomer's SetZoomLevel.
        SectorMap->UpdateMapSize();
        SectorMap->RepositionWidgets();
    }
    if (CenterOnPlayerButton)
        CenterOnPlayerButton->Interactable = CanCenterOnLocalUnit();
    if (InactiveSectorNote)
        InactiveSectorNote->SetActive(engine && sector && sector != engine->GetActiveSector());
}

} // namespace gatewake
