#include "GallerySkies.h"

#include "SheetText.h"

#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/host/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Planet.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Font.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace gatewake {

namespace {

constexpr int TileWidth = 480;
constexpr int TileHeight = 270;
constexpr int Columns = 3;
constexpr int Gap = 4;
constexpr int LabelSize = 18;
constexpr int LabelMargin = 10;
constexpr double FrameSeconds = 1.0 / 60;
/// Wide, so that a tile shows the nebula round the sun as a player turning about would see it.
constexpr float SkyFieldOfView = 95;
/// How far from the sun the sky tiles look, in degrees: the sun stands in the tile without filling it.
constexpr double SkyLookAway = 38;
constexpr float PlanetFieldOfView = 40;
/// The share of the tile's height that a planet and its ring fill.
constexpr double PlanetFill = 0.78;
constexpr const char* SkiesFolder = "Materials/Skys";

/// An RGBA picture from the top row down.
struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Sheet(int tiles) {
        const int rows = (tiles + Columns - 1) / Columns;
        width = Columns * TileWidth + (Columns + 1) * Gap;
        height = std::max(rows, 1) * TileHeight + (std::max(rows, 1) + 1) * Gap;
        pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
    }

    void Place(int index, const std::vector<std::uint8_t>& tile) {
        const int left = Gap + (index % Columns) * (TileWidth + Gap);
        const int top = Gap + (index / Columns) * (TileHeight + Gap);
        for (int y = 0; y < TileHeight; ++y)
            std::copy_n(&tile[static_cast<std::size_t>(y) * TileWidth * 4], TileWidth * 4,
                        &pixels[(static_cast<std::size_t>(top + y) * width + left) * 4]);
    }

    /// White text with a dark shadow, its baseline at (x, y) from the top left.
    void Write(const std::string& text, int x, int y) {
        ForEachTextPixel(text, FontStyle::Bold, LabelSize, x, y, [this](int px, int py, float coverage) {
            blend(px + 1, py + 1, coverage * 0.8f, 0);
            blend(px, py, coverage, 255);
        });
    }

private:
    void blend(int x, int y, float alpha, std::uint8_t value) {
        if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0)
            return;
        std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::lround(pixel[channel] * (1 - alpha) + value * alpha));
    }
};

/// Each frame of the loop, so that new objects have their transforms and hooks before they are drawn.
std::vector<std::uint8_t> drawTile() {
    FrameLoop::RunFrame(FrameSeconds);
    Renderer::Render(TileWidth, TileHeight);
    return Renderer::ReadPixels(TileWidth, TileHeight);
}

Ref<Camera> makeCamera(float fieldOfView, const Vec3& forward) {
    const Ref<Camera> camera = GameObject::Create("SheetCamera")->AddComponent<Camera>();
    camera->FieldOfView = fieldOfView;
    camera->clearFlags = ClearFlags::Sky;
    camera->NearClip = 1;
    camera->FarClip = 100000;
    camera->GetTransform().SetRotation(Quat::LookRotation(forward));
    return camera;
}

/// Lays the sky's own object out in the scene with its sun, and makes it the sky with its ambient, as a sector scene
/// does.
Ref<GameObject> placeSky(const Ref<GameObject>& sky) {
    const Ref<GameObject> placed = Instantiate(sky);
    Environment::SetSky(placed->GetComponent<Sky>());
    if (const Ref<Environment> environment = placed->GetComponent<Environment>())
        Environment::SetAmbient(environment->Ambient);
    return placed;
}

/// A direction `degrees` away from `from`, turned about the vertical, so that the sun stands to one side.
Vec3 awayFrom(const Vec3& from, double degrees) {
    return Quat::AngleAxis(degrees, Vec3::Up) * from;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The first drawing of a sky bakes it; the second only draws it, so the difference is the bake.
std::vector<std::uint8_t> drawSky(const Ref<GameObject>& skyTemplate, std::vector<double>& bakeTimes) {
    const Ref<GameObject> sky = placeSky(skyTemplate);
    const Ref<Sky> backdrop = skyTemplate->GetComponent<Sky>();
    const Vec3 sun = backdrop ? backdrop->SunDirection.Normalized() : Vec3::Forward;
    const Ref<Camera> camera = makeCamera(SkyFieldOfView, awayFrom(sun, SkyLookAway));
    auto start = std::chrono::steady_clock::now();
    drawTile();
    const double first = millisecondsSince(start);
    start = std::chrono::steady_clock::now();
    std::vector<std::uint8_t> tile = drawTile();
    bakeTimes.push_back(first - millisecondsSince(start));
    DestroyImmediate(&camera->GetGameObject());
    DestroyImmediate(sky);
    return tile;
}

/// The planet seen from the side, a little over half lit, so that the terminator and the air's rim both show.
std::vector<std::uint8_t> drawPlanet(const Ref<GameObject>& planetTemplate, const Ref<GameObject>& skyTemplate) {
    const Ref<GameObject> sky = placeSky(skyTemplate);
    const Ref<Sky> backdrop = skyTemplate->GetComponent<Sky>();
    const Vec3 sun = backdrop ? backdrop->SunDirection.Normalized() : Vec3::Forward;
    const Vec3 side = Cross(sun, Vec3::Up).SqrLength() > 0 ? Cross(sun, Vec3::Up).Normalized() : Vec3::Right;
    const Vec3 view = (side * 0.9 - sun * 0.3).Normalized();
    const Ref<Planet> shape = planetTemplate->GetComponent<Planet>();
    const double extent = shape ? shape->GetExtent() : 1;
    const double distance = extent / std::tan(PlanetFieldOfView * DegreesToRadians / 2 * PlanetFill);
    const Ref<GameObject> planet = Instantiate(planetTemplate);
    planet->GetTransform().SetPosition(view * distance);
    const Ref<Camera> camera = makeCamera(PlanetFieldOfView, view);
    std::vector<std::uint8_t> tile = drawTile();
    DestroyImmediate(&camera->GetGameObject());
    DestroyImmediate(planet);
    DestroyImmediate(sky);
    return tile;
}

void writeSheet(const std::filesystem::path& file, const std::vector<std::string>& labels,
                const std::function<std::vector<std::uint8_t>(std::size_t)>& drawOne) {
    Sheet sheet(static_cast<int>(labels.size()));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        sheet.Place(static_cast<int>(i), drawOne(i));
        const int left = Gap + static_cast<int>(i % Columns) * (TileWidth + Gap);
        const int top = Gap + static_cast<int>(i / Columns) * (TileHeight + Gap);
        sheet.Write(labels[i], left + LabelMargin, top + TileHeight - LabelMargin);
    }
    if (!WritePng(file, sheet.width, sheet.height, sheet.pixels))
        throw HostError(Format("The sheet {0} cannot be written.", file.string()));
}

std::vector<Ref<GameObject>> loadWith(std::string_view folder, bool (*has)(const GameObject&)) {
    std::vector<Ref<GameObject>> found;
    for (const Ref<GameObject>& object : Resources::LoadAll(folder))
        if (has(*object))
            found.push_back(object);
    return found;
}

std::vector<std::string> labelsOf(const std::vector<Ref<GameObject>>& objects) {
    std::vector<std::string> labels;
    labels.reserve(objects.size());
    for (const Ref<GameObject>& object : objects)
        labels.push_back(object->GetName());
    return labels;
}

} // namespace

SkySheetReport WriteSkySheet(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        throw HostError(Format("The folder {0} cannot be made: {1}.", dir, error.message()));
    const std::vector<Ref<GameObject>> skies =
        loadWith(SkiesFolder, [](const GameObject& object) { return static_cast<bool>(object.GetComponent<Sky>()); });
    if (skies.empty())
        throw HostError("The content holds no sky.");
    std::vector<Ref<GameObject>> bodies;
    for (const std::string_view folder : {"Planets", "Moons"})
        for (const Ref<GameObject>& body : loadWith(
                 folder, [](const GameObject& object) { return static_cast<bool>(object.GetComponent<Planet>()); }))
            bodies.push_back(body);

    if (!Renderer::IsOpen())
        throw HostError("There is no renderer to draw the skies with.");
    std::vector<double> bakeTimes;
    writeSheet(std::filesystem::path(dir) / "skies.png", labelsOf(skies),
               [&](std::size_t i) { return drawSky(skies[i], bakeTimes); });
    std::vector<std::string> labels = labelsOf(bodies);
    for (std::size_t i = 0; i < bodies.size(); ++i)
        labels[i] += " under " + skies[i % skies.size()]->GetName();
    writeSheet(std::filesystem::path(dir) / "planets.png", labels,
               [&](std::size_t i) { return drawPlanet(bodies[i], skies[i % skies.size()]); });
    // The sheets after these bring their own light and backdrop.
    Environment::SetSky(nullptr);
    std::ranges::sort(bakeTimes);
    return {static_cast<int>(skies.size()), static_cast<int>(bodies.size()), bakeTimes[bakeTimes.size() / 2]};
}

} // namespace gatewake
