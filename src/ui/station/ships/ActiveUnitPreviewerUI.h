#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class Camera;
class GameObject;
class Image;
class Light;
class Texture;
class UnitClass;

/// The slowly turning, lit model of a unit class inside a screen: the class's in-sector model on a layer of its own,
/// seen by a camera of its own that draws into the picture the screen shows. The turn runs on the real clock, so it
/// goes on while the game is paused.
class ActiveUnitPreviewerUI : public Component {
public:
    /// Distances in world units, angles in degrees.
    Vec3 CamPositionOffset;
    Vec3 DefaultCamAngle{20, 0, 0};
    Vec3 DefaultShipRotation{0, 135, 0};
    float MinUnitDist = 30;
    /// The preview camera's angle of view across the picture's narrower side, in degrees.
    float FieldOfView = 60;
    /// Shows what the camera draws.
    Ref<Image> PreviewImage;
    std::string ShipPreviewLayerName;
    /// Degrees a real second about each axis.
    Vec3 ShipPreviewRotationSpeed{0, 10, 0};
    Vec3 ShipRotation;
    float UnitRadiusMultiplier = 3.6f;

    void Describe(Fields& fields) override;

    /// None removes the preview.
    void ChangeUnitClass(const UnitClass* unitClass);
    void DestroyPreviewUnit();
    void SetCamPosition();

    Ref<GameObject> GetShipPreviewActiveUnit() const { return shipPreviewActiveUnit; }
    Ref<Camera> GetShipPreviewCamera() const { return shipPreviewCamera; }
    /// The camera's distance from the model.
    double GetCameraDistance() const;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void ensureStage();
    /// The picture as large as the image is on the display.
    void fitTextureToImage();

    double lastTime = 0;
    float unitRadius = 0;
    Ref<GameObject> stage;
    Ref<GameObject> shipPreviewActiveUnit;
    Ref<Camera> shipPreviewCamera;
    Ref<Light> light;
    Ref<Texture> texture;
};

} // namespace gatewake
