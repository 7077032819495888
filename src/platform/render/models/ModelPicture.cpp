#include "platform/render/models/ModelPicture.h"

#include "platform/content/Resources.h"
#include "platform/core/Quat.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/models/ModelMeasure.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace gatewake {

namespace {

/// Stages stand in a row this far out, beyond the far clip of any sector's camera and far from each other.
constexpr double StageDistance = 400000;
constexpr double StageSpacing = 5000;
constexpr double HalfFieldOfView = 20;
/// A thumbnail is seen from straight above, where a sector's sun falls only at a slant and its ambient is dark: a
/// light at the camera shows the hull in its own colours, bright enough for a small picture in a list row.
constexpr float ThumbnailLightIntensity = 2.2f;
/// A render is seen from the side, often against the sun of a station's sector: a softer light at the camera keeps
/// the hull's near side from reading as a silhouette.
constexpr float RenderLightIntensity = 1.2f;
constexpr double CameraLightReach = 3;

/// A still is taken once its model has been drawn this many frames, so that a mesh built on waking is in it. Frames
/// that run undrawn do not count, or the camera would stop before it ever drew.
constexpr std::uint64_t StillFrames = 2;

int stagesMade = 0;

const StaticReset reset{[] { stagesMade = 0; }};

/// How far back the camera stands to fit the model: its outline from above, or its sphere from the side.
double fitDistance(const ModelMeasure& measure, ModelPicture::View view, double aspect) {
    return view == ModelPicture::View::Thumbnail ? measure.FitFromAbove(HalfFieldOfView, aspect)
                                                 : measure.FitSphere(HalfFieldOfView, aspect);
}

/// The layers of the object and all below it.
LayerMask layersOf(const GameObject& object) {
    LayerMask mask = LayerMask::Of(object.GetLayer());
    for (const Ref<GameObject>& child : object.GetChildren())
        mask = mask | layersOf(*child);
    return mask;
}

/// Switches the stage's camera and model off once the picture is taken; the texture keeps what was drawn last.
class StillPicture : public Component {
public:
    Ref<Camera> camera;
    Ref<Light> light;
    Ref<GameObject> model;
    std::uint64_t framesDrawnBefore = Renderer::GetFramesDrawn();

private:
    void Update() override {
        if (Renderer::GetFramesDrawn() - framesDrawnBefore < StillFrames)
            return;
        if (camera)
            camera->SetEnabled(false);
        if (light)
            light->SetEnabled(false);
        if (model)
            model->SetActive(false);
        SetEnabled(false);
    }
};

GATEWAKE_COMPONENT(StillPicture);

} // namespace

Ref<Texture> ModelPicture::MakeStill(const Ref<GameObject>& model, View view, int width, int height) {
    const Ref<Texture> texture = Make(model, view, width, height);
    if (!texture)
        return nullptr;
    GameObject& stage = texture->GetGameObject();
    const Ref<StillPicture> still = stage.AddComponent<StillPicture>();
    still->camera = stage.GetComponentInChildren<Camera>();
    still->light = stage.GetComponentInChildren<Light>();
    still->model = stage.GetChild(0);
    return texture;
}

Ref<Texture> ModelPicture::Make(std::string_view modelPath, View view, int width, int height) {
    return Make(Resources::Load(modelPath), view, width, height);
}

Ref<Texture> ModelPicture::Make(const Ref<GameObject>& model, View view, int width, int height) {
    if (!model || width <= 0 || height <= 0)
        return nullptr;
    const ModelMeasure measure = ModelMeasure::Of(*model);

    const Ref<GameObject> stage = GameObject::Create("Picture of " + model->GetName());
    Scenes::KeepAcrossLoads(*stage);
    const Vec3 place(StageDistance + StageSpacing * stagesMade++, 0, StageDistance);
    stage->GetTransform().SetPosition(place);
    const Ref<GameObject> copy = Instantiate(model, stage);

    const Ref<Texture> texture = stage->AddComponent<Texture>();
    texture->Resize(width, height);
    const Ref<GameObject> eye = GameObject::Create("Eye", stage);
    const Quat turn = view == View::Thumbnail ? Quat::Euler(90, 0, 0) : Quat::Euler(28, -145, 0);
    const double distance = fitDistance(measure, view, static_cast<double>(width) / height);
    eye->GetTransform().SetPosition(place + measure.bounds.centre - turn * Vec3::Forward * distance);
    eye->GetTransform().SetRotation(turn);
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->TargetTexture = texture;
    camera->clearFlags = ClearFlags::Color;
    camera->Background = Color::Clear;
    // The model alone: the far clip leaves out what stands in the sectors, but planets and flares are drawn at any
    // distance.
    camera->CullingMask = layersOf(*copy);
    camera->FieldOfView = static_cast<float>(HalfFieldOfView * 2);
    camera->NearClip = static_cast<float>(std::max(0.1, distance - measure.bounds.radius * 2));
    camera->FarClip = static_cast<float>(distance + measure.bounds.radius * 3);
    const Ref<Light> light = eye->AddComponent<Light>();
    light->Kind = LightKind::Point;
    light->Intensity = view == View::Thumbnail ? ThumbnailLightIntensity : RenderLightIntensity;
    light->Range = static_cast<float>(distance * CameraLightReach);
    return texture;
}

} // namespace gatewake
