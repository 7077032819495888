/*
 * Shows a turning model of a unit class by building a small stage far from the sectors, with its
 * own camera, light and texture. ChangeUnitClass removes the old model, makes the stage on first
 * use, copies the new model onto it and places the camera by the unit's radius. LateUpdate then
 * turns the model and keeps the texture matched to the image on the display. The stage is kept
 * from one model to the next and goes only when the component is destroyed.
 */
#include "ui/station/ships/ActiveUnitPreviewerUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(ActiveUnitPreviewerUI);

namespace {

/// The stage stands beyond the far clip of every sector's camera, where nothing else is drawn.
const Vec3 StagePosition(-400000, 0, 400000);
// The near clip is the camera's distance divided by this, the far clip the distance times this: at
// distance 72 with no offset, 18 and 288.
constexpr double ClipMargin = 4;
/// Pixels: the picture's largest side, and its size before the image is laid out.
constexpr int MaxPictureSide = 1024;
constexpr int MinPictureSide = 16;
/// A key light from above the camera's left shoulder, so that the hull's facets read.
const Vec3 KeyLightAngles(40, -30, 0);
constexpr float KeyLightIntensity = 1.3f;

} // namespace

void ActiveUnitPreviewerUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CamPositionOffset", CamPositionOffset);
    fields("DefaultCamAngle", DefaultCamAngle);
    fields("DefaultShipRotation", DefaultShipRotation);
    fields("MinUnitDist", MinUnitDist, NotNegative);
    fields("FieldOfView", FieldOfView, Between(1, 179));
    fields("PreviewImage", PreviewImage, Optional);
    fields("ShipPreviewLayerName", ShipPreviewLayerName);
    fields("ShipPreviewRotationSpeed", ShipPreviewRotationSpeed);
    fields("ShipRotation", ShipRotation);
    fields("UnitRadiusMultiplier", UnitRadiusMultiplier, NotNegative);
}

void ActiveUnitPreviewerUI::OnEnable() {
    ShipRotation = DefaultShipRotation;
    // Starts the clock anew, so that time spent disabled adds nothing to the turn.
    lastTime = Time::RealNow();
}

void ActiveUnitPreviewerUI::OnDestroy() {
    DestroyPreviewUnit();
    // The stage is created without this object as its parent, so it has to be destroyed here by
    // hand. Camera, light and texture stand on it or below it.
    if (stage)
        DestroyImmediate(stage);
}

void ActiveUnitPreviewerUI::ChangeUnitClass(const UnitClass* unitClass) {
    // Runs before any check, so a null class, or one without a loadable form or mesh, leaves no
    // preview instead of the previous one.
    DestroyPreviewUnit();
    if (!unitClass)
        return;
    const std::string formName = unitClass->GetActiveUnitClassName();
    const Ref<GameObject> form = formName.empty() ? nullptr : EngineWQD::LoadActiveUnit(formName);
    // The model alone, without the in-sector unit's behaviour: the first mesh of the form and what is below it.
    const Ref<MeshRenderer> model = form ? form->GetComponentInChildren<MeshRenderer>(Inactive::Include) : nullptr;
    if (!model)
        return;
    // Has to come before the copy, which needs the stage as its parent, and before the camera and
    // light are used below.
    ensureStage();
    shipPreviewActiveUnit = Instantiate(Ref<GameObject>(&model->GetGameObject()), stage);
    // Drops whatever offset the mesh had inside its form, so that the model turns about the
    // stage's origin, which the camera is placed around.
    shipPreviewActiveUnit->GetTransform().SetLocalPosition(Vec3());
    shipPreviewActiveUnit->GetTransform().SetLocalRotation(Quat::Euler(DefaultShipRotation));
    // The search above also takes inactive objects, so the copy may come from a model that is
    // switched off.
    shipPreviewActiveUnit->SetActive(true);
    // SetCamPosition reads this radius through GetCameraDistance, so the two lines must keep their
    // order.
    unitRadius = unitClass->GetShieldRingRadius();
    SetCamPosition();
    // The camera and the light are masked to this layer, so the model and all its children have to
    // be moved onto it to be drawn and lit.
    if (const std::optional<Layer> layer = Resources::FindLayer(ShipPreviewLayerName))
        VarnObjectHelper::ChangeLayerAndChildren(*shipPreviewActiveUnit, *layer);
    else
        Log::Error("{0}: no layer named \"{1}\" for the preview", ToString(), ShipPreviewLayerName);
    shipPreviewCamera->SetEnabled(true);
    light->SetEnabled(true);
}

void ActiveUnitPreviewerUI::DestroyPreviewUnit() {
    if (shipPreviewActiveUnit)
        DestroyImmediate(shipPreviewActiveUnit);
    shipPreviewActiveUnit = nullptr;
    // The stage may not exist yet, as on the first call from ChangeUnitClass, so camera and light
    // are checked before they are switched off.
    if (shipPreviewCamera)
        shipPreviewCamera->SetEnabled(false);
    if (light)
        light->SetEnabled(false);
}

// With the default values a radius of 20 gives 20 * 3.6 = 72, while a radius of 5 gives 18 and is
// raised to the minimum of 30.
double ActiveUnitPreviewerUI::GetCameraDistance() const {
    return std::max(static_cast<double>(unitRadius) * UnitRadiusMultiplier, static_cast<double>(MinUnitDist));
}

void ActiveUnitPreviewerUI::SetCamPosition() {
    if (!shipPreviewCamera)
        return;
    const Quat turn = Quat::Euler(DefaultCamAngle);
    const double distance = GetCameraDistance();
    Transform& eye = shipPreviewCamera->GetTransform();
    eye.SetLocalRotation(turn);
    // Steps back from the origin along the turned view axis, so the camera faces the model from
    // any angle. CamPositionOffset is added after the turn and therefore runs along the stage's
    // axes, not the camera's.
    eye.SetLocalPosition(turn * Vec3(0, 0, -distance) + CamPositionOffset);
    shipPreviewCamera->NearClip = static_cast<float>(std::max(0.1, distance / ClipMargin));
    shipPreviewCamera->FarClip = static_cast<float>(distance * ClipMargin + CamPositionOffset.Length());
}

void ActiveUnitPreviewerUI::LateUpdate() {
    if (!shipPreviewActiveUnit)
        return;
    const double now = Time::RealNow();
    // Scaled by the real time since the last frame, so the speed does not depend on the frame
    // rate: 10 degrees a second over 0.02 seconds adds 0.2 degrees.
    ShipRotation = ShipRotation + ShipPreviewRotationSpeed * (now - lastTime);
    lastTime = now;
    shipPreviewActiveUnit->GetTransform().SetLocalRotation(Quat::Euler(ShipRotation));
    fitTextureToImage();
}

void ActiveUnitPreviewerUI::ensureStage() {
    if (stage)
        return;
    stage = GameObject::Create("Preview of " + GetGameObject().GetName());
    stage->GetTransform().SetPosition(StagePosition);
    texture = stage->AddComponent<Texture>();
    texture->Resize(MinPictureSide, MinPictureSide);
    const Ref<GameObject> eye = GameObject::Create("Eye", stage);
    shipPreviewCamera = eye->AddComponent<Camera>();
    shipPreviewCamera->TargetTexture = texture;
    shipPreviewCamera->clearFlags = ClearFlags::Color;
    shipPreviewCamera->Background = Color::Clear;
    // The layer's name is read once here for the masks but on every ChangeUnitClass for the model,
    // so it must not change after the stage exists.
    const std::optional<Layer> layer = Resources::FindLayer(ShipPreviewLayerName);
    shipPreviewCamera->CullingMask = layer ? LayerMask::Of(*layer) : LayerMask{};
    const Ref<GameObject> key = GameObject::Create("Key light", stage);
    key->GetTransform().SetLocalRotation(Quat::Euler(KeyLightAngles));
    light = key->AddComponent<Light>();
    light->Kind = LightKind::Directional;
    light->Intensity = KeyLightIntensity;
    light->CullingMask = shipPreviewCamera->CullingMask;
    if (PreviewImage)
        PreviewImage->texture = texture;
    fitTextureToImage();
}

void ActiveUnitPreviewerUI::fitTextureToImage() {
    const Ref<Widget> widget = PreviewImage ? PreviewImage->GetComponent<Widget>() : nullptr;
    if (!texture || !widget)
        return;
    const Rect shown = widget->GetScreenRect();
    const double largest = std::max(shown.width, shown.height);
    // Before layout the image has no useful size, so the texture keeps the one it has until a
    // later frame.
    if (largest < MinPictureSide)
        return;
    // Shrinks but never enlarges: 2048 by 1024 is scaled by 0.5 to 1024 by 512, and 300 by 200
    // stays as it is.
    const double scale = std::min(1.0, MaxPictureSide / largest);
    const int width = std::max(MinPictureSide, static_cast<int>(std::lround(shown.width * scale)));
    const int height = std::max(MinPictureSide, static_cast<int>(std::lround(shown.height * scale)));
    // This runs every frame, so the texture is resized only when its size really changes.
    if (width != texture->GetWidth() || height != texture->GetHeight())
        texture->Resize(width, height);
    // The angle of view holds across the narrower side, so that a tall picture still shows the whole hull.
    const double aspect = static_cast<double>(width) / height;
    // For a 300 by 600 picture the aspect is 0.5: the tangent of 30 degrees, 0.577, becomes 1.155,
    // and the camera gets about 98 degrees so that 60 remain across the width.
    const double halfAcross = std::tan(FieldOfView * DegreesToRadians / 2);
    if (shipPreviewCamera)
        shipPreviewCamera->FieldOfView =
            aspect >= 1 ? FieldOfView : static_cast<float>(2 * std::atan(halfAcross / aspect) / DegreesToRadians);
}

} // namespace gatewake
