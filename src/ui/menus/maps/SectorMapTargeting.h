#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

#include <span>

namespace gatewake {

class Button;
class Graphic;
class HudScreen;
class Label;
class SectorMap;
class SectorMapItem;
class SectorMapUnitItem;
class Selectable;
class Unit;

/// Makes a tap on the sector map target the nearest selectable unit within reach of the finger. It listens to the
/// control on its object: a button over the map, or the map's scroll view, which reports a tap that did not drag.
class SectorMapUnitSelector : public Component {
public:
    Ref<gatewake::SectorMap> SectorMap;
    /// Display pixels.
    float MaxSelectDistance = 100;

    void Describe(Fields& fields) override;

    /// The nearest selectable unit item to the point, in display pixels, closer than `maxDistance`; the earlier item
    /// on a tie. Items whose unit is gone or destroyed are skipped.
    static Ref<SectorMapUnitItem> FindNearestItem(std::span<const Ref<SectorMapItem>> items, Vec2 point,
                                                  float maxDistance);
    void SelectAt(Vec2 point);

private:
    void Awake() override;

    Ref<Selectable> button;
};

/// Targets the unit of its own item when its picture is tapped.
class SectorMapSelectableUnit : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick();

private:
    void Awake() override;

    Ref<Button> button;
    Ref<SectorMapUnitItem> unitItem;
};

/// The marker that follows the HUD's target on the sector map, and the panel that names it and its faction.
class SectorMapCurrentTargetController : public Component {
public:
    Ref<Label> CurrentTargetLabel;
    Ref<GameObject> CurrentTargetFactionRoot;
    Ref<Label> CurrentTargetFactionLabel;
    /// In the map area's coordinates.
    Ref<Graphic> CurrentTargetSprite;
    Ref<gatewake::SectorMap> SectorMap;
    /// Map units.
    float MinTargetSpriteSize = 35;
    Ref<Unit> CurrentTarget;

    void Describe(Fields& fields) override;

    void RefreshLabel();

private:
    void Start() override;
    void OnDestroy() override;
    /// The marker is placed after every zoom and pan of the frame, so that it is drawn where the map is.
    void LateUpdate() override;
    void onCurrentTargetChanged(HudScreen& hud);

    Ref<HudScreen> subscribedHud;
};

} // namespace gatewake
