#pragma once

#include "ui/framework/EngineScreenUI.h"

namespace gatewake {

class Button;
class GameObject;
class Label;
class Sector;
class SectorMap;
class SectorMapSceneDrawer;
class SectorMapZoomer;

/// The map of one sector: pan, zoom, centre on the player's ship and tap a unit to target it.
class SectorMapScreen : public EngineScreenUI<> {
public:
    Ref<gatewake::SectorMap> SectorMap;
    Ref<SectorMapSceneDrawer> SceneDrawer;
    Ref<SectorMapZoomer> Zoomer;
    /// May be absent.
    Ref<Label> SceneNameLabel;
    Ref<Button> CenterOnPlayerButton;
    /// Says why the map of a sector other than the one being played shows nothing but its grid; shown only then.
    /// May be absent.
    Ref<GameObject> InactiveSectorNote;

    void Describe(Fields& fields) override;

    Ref<gatewake::Sector> GetSector() const { return sector; }
    void SetSector(gatewake::Sector* value);
    /// The player's unit exists and is in the shown sector.
    bool CanCenterOnLocalUnit() const;
    void RefreshSceneNameLabel();

protected:
    void awake() override;
    void update() override;
    void refresh() override;

private:
    Ref<gatewake::Sector> sector;
};

} // namespace gatewake
