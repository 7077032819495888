#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class Image;
class Label;
class Sector;
class SectorDisplayIcons;
class SectorPathIconsDisplay;
class Unit;

/// The sectors a taxi can go to.
class RequestTaxiSceneList : public ItemListUI<Ref<Sector>> {};

/// A sector with its jump distance and its icons.
class RequestTaxiSceneListItem : public ItemListItemU<Ref<Sector>> {
public:
    Ref<Label> SceneNameLabel;
    Ref<gatewake::SectorDisplayIcons> SectorDisplayIcons;
    Ref<gatewake::SectorPathIconsDisplay> SectorPathIconsDisplay;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// The stations of the chosen sector that a taxi can go to.
class RequestTaxiStationList : public ItemListUI<Ref<Unit>> {};

/// A station with its owner, in the colour of its standing, and its picture.
class RequestTaxiStationListItem : public ItemListItemU<Ref<Unit>> {
public:
    Ref<Label> StationNameLabel;
    Ref<Label> FactionLabel;
    Ref<Image> IconImage;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

} // namespace gatewake
