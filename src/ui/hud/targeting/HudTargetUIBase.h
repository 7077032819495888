#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gatewake {

class EngineWQD;
class Graphic;
class HudTargetController;
class Unit;
class UnitConstructionControllerUI;

/// What both kinds of target bracket share: the unit, the comms, mission-path and custom-path marks, the construction
/// progress and the colour of the unit's faction as the player sees it, faded with distance.
class HudTargetUIBase : public Component {
public:
    Ref<Graphic> CommsWidget;
    Ref<Graphic> MissionPathGraphic;
    Ref<Graphic> CustomPathGraphic;
    Ref<HudTargetController> TargetController;
    Ref<UnitConstructionControllerUI> UnitConstructionController;

    void Describe(Fields& fields) override;

    Ref<Unit> GetUnit() const { return unit; }
    /// The same unit again changes nothing.
    void SetUnit(Unit* value);

    /// Only for a living unit.
    void RefreshIconVisibility();
    /// The faction's colour seen from the player's, with the bracket's alpha; white without an engine.
    Color CalculateBracketsColor(const Unit& unit) const;

    virtual bool ShouldShowUnderConstructionInfo() const;
    virtual void Refresh();
    /// 1 at the camera, falling to the controller's least alpha at its fade distance.
    virtual float GetDrawAlpha(const Unit& unit) const;

protected:
    virtual void awake() {}
    /// Paints a picture drawn from shapes that the graphic shows, which the interface does not do by itself.
    static void PreparePicture(const Ref<Graphic>& graphic);
    virtual void OnNewUnitSet() {}

    Ref<EngineWQD> engine;
    /// The comms mark shows the active colour.
    bool commsActive = false;
    Ref<Unit> unit;

private:
    void Awake() override;
    void refreshCommsWidget();
};

} // namespace gatewake
