#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace gatewake {

class EngineWQD;
class Faction;
class Label;
class SectorDisplayIcons;
class Unit;
class UnitConstructionControllerUI;
class UnitPathIconsDisplay;

/// The HUD's panel of the target: name with faction and fleet, class and ship name, bounty and path marks,
/// construction progress, distance and speed.
class UnitInfoUI : public Component {
public:
    /// The icons of a jump gate's destination sector, once the local faction has discovered it.
    Ref<gatewake::SectorDisplayIcons> SectorDisplayIcons;
    Ref<GameObject> BountyIcon;
    Ref<UnitConstructionControllerUI> UnitConstructionController;
    Ref<gatewake::UnitPathIconsDisplay> UnitPathIconsDisplay;
    Ref<Label> ClassLabel;
    Ref<Label> DistanceLabel;
    Ref<GameObject> InfoRoot;
    /// The observer, normally the player's unit; set by the user of the panel.
    Ref<Unit> LocalUnit;
    Ref<Label> NameLabel;
    Ref<Label> JumpGateNameLabel;
    Ref<Label> SpeedLabel;
    Ref<GameObject> SpeedRoot;
    /// A second, of the speed's smoothing.
    float speedValueLerpFaction = 10;

    void Describe(Fields& fields) override;

    Ref<Unit> GetForeignUnit() const { return foreignUnit; }
    void SetForeignUnit(Unit* value);
    void Refresh();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ensureAwake();
    void refreshVisibility();
    void drawStatic();
    void drawName();
    void drawChanging();
    Ref<Label> nameLabelForKind() const;

    int cargoLastCount = 0;
    Ref<EngineWQD> engine;
    Ref<Unit> foreignUnit;
    bool isAwake = false;
    Ref<Faction> lastTargetFaction;
    std::optional<int> lastTargetFleetIndex;
    float lastUnitSpeedValue = 0;
    bool showingShipNameInLabel = false;
};

} // namespace gatewake
