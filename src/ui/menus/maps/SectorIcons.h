#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Graphic;
class Image;
class Sector;

/// Three pictures that tell whether a sector holds asteroids (of which kind), the player's property, and planets.
/// Its owner sets the sector and refreshes it.
class SectorDisplayIcons : public Component {
public:
    Ref<Image> AsteroidIconImage;
    Ref<Image> PropertyImage;
    Ref<Image> PlanetImage;

    void Describe(Fields& fields) override;

    Ref<gatewake::Sector> GetSector() const { return sector; }
    void SetSector(gatewake::Sector* value);

    void Refresh();
    void RefreshAsteroidImage();
    void RefreshPropertyImage();
    void RefreshPlanetImage();

private:
    Ref<gatewake::Sector> sector;
};

/// Two markers that tell whether a mission waypoint or the player's own waypoint targets a sector; they follow the
/// waypoints every frame.
class SectorPathIconsDisplay : public Component {
public:
    Ref<Graphic> MissionPathIcon;
    Ref<Graphic> CustomPathIcon;

    void Describe(Fields& fields) override;

    Ref<gatewake::Sector> GetSector() const { return sector; }
    void SetSector(gatewake::Sector* value);

    void UpdatePathIconColors();
    void UpdateMissionPathIcon();
    void UpdateCustomPathIcon();

private:
    void OnEnable() override;
    void Update() override;

    Ref<gatewake::Sector> sector;
};

} // namespace gatewake
