#pragma once

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace gatewake {

class EngineWQD;
class HudCurrentTargetUI;
class HudScreen;
class HudScreenUI;
class HudTargetUI;
class Unit;

/// Places the target brackets over the flight view: small ones on the scanned units that are near or important and
/// on screen, rebuilt a few times a second, and the growing bracket on the HUD's current target every frame.
class HudTargetController : public Component {
public:
    /// Alpha that the current-target bracket reports for its colour.
    float CurrentTargetAlpha = 1;
    Ref<HudCurrentTargetUI> CurrentTargetUI;
    /// Pixels: the current-target bracket's size is kept between these.
    float MaxTargetBracketsDist = 256;
    float MinTargetBracketsDist = 64;
    /// World units from the camera within which minor units and hostile projectiles get a small bracket.
    float SmallBracketsUnimportantDrawDist = 1000;
    /// World units from the camera within which cargo pods get a small bracket.
    float CargoSmallBracketstDrawDist = 200;
    /// A real second.
    float TargetBracketSizeLerpRate = 10;
    float TargetSpriteMaxAlpha = 1;
    float TargetSpriteMinAlpha = 0.65f;
    /// World units from the camera at which a small bracket's alpha reaches its least.
    float TargetSpriteMinAlphaDist = 1000;
    Ref<HudTargetUI> TargetUITemplate;
    /// Game seconds between rebuilds of the small brackets.
    float RepopulateSmallWidgetsFrequency = 0.2f;

    /// Room reserved in the pool at creation.
    static constexpr int InitialPoolCapacity = 20;

    void Describe(Fields& fields) override;

    Ref<HudScreenUI> GetHud() const { return hud; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// The position in pixels with z 0, when it is on screen and in front of the main camera as this frame draws it.
    static std::optional<Vec3> GetWidgetPos(const Vec3& worldPos);
    /// Living, in the active sector with its in-sector form, and not docked.
    static bool ShouldShowForUnit(const Unit* unit);
    /// Whether the unit is near or important enough for a small bracket.
    bool ShowSmallTargetSprite(const Unit& unit) const;
    Ref<HudTargetUI> AddToPool();
    Ref<HudTargetUI> GetOrAddToPool();
    /// Hides the small brackets in use.
    void ClearActiveTargets();

    int GetActiveTargetsCount() const { return activeTargetsCount; }
    const std::vector<Ref<HudTargetUI>>& GetPool() const { return pool; }
    /// Pixels, as the current-target bracket is drawn now.
    float GetDrawSize() const { return drawSize; }

private:
    void Awake() override;
    void Start() override;
    /// After every `Update`, so that the brackets stand where the camera and the units are drawn this frame.
    void LateUpdate() override;
    void OnDisable() override;

    void onCurrentTargetChanged(HudScreen& screen, Ref<Unit> oldTarget);
    void repopulateSmallWidgets();
    void hidePoolFrom(int first, int end);
    void followSmallWidgets();
    void updateCurrentTarget();
    float wantedTargetSize(const Unit& target, const Vec3& screenPos) const;
    void placeAt(Component& bracket, const Vec3& screenPos) const;
    /// From display pixels to the controller's own space.
    Vec2 toLocal(const Vec3& screenPos) const;

    int activeTargetsCount = 0;
    float drawSize = 0;
    Ref<EngineWQD> engine;
    Ref<HudScreenUI> hud;
    Ref<Unit> lastTarget;
    /// Every small bracket made so far; it only grows.
    std::vector<Ref<HudTargetUI>> pool;
    /// Game clock.
    double nextRepopulateSmallWidgetsTime = 0;
};

} // namespace gatewake
