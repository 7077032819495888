// gatewake-sim gallery DIR: contact sheets of every model, sky, planet and moon in content, drawn by the game's own
// renderer, so that ships can be told apart by eye and sizes compared side by side.

#include "GalleryIcons.h"
#include "GallerySkies.h"
#include "SimCommand.h"

#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/core/Quat.h"
#include "platform/host/Host.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/models/FramePicture.h"
#include "platform/render/models/ModelMeasure.h"
#include "platform/render/models/ModelPicture.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace gatewake {

namespace {

/// Models stand this far apart, so that each cell's camera sees its own model alone.
constexpr double CellSpacing = 5000;
constexpr double HalfFieldOfView = 20;
/// Canvas pixels kept under each cell for its caption.
constexpr double CaptionHeight = 40;
/// A sheet of many small outlines keeps its captions to a name in small type.
constexpr double ShortCaptionHeight = 22;

enum class View {
    ThreeQuarter,
    /// Black outlines from above, to tell ships apart by their shapes alone.
    TopDown,
    /// The interface's own pictures of each model, drawn into textures and shown in images.
    Thumbnails,
};

struct Sheet {
    std::string file;
    std::vector<std::string> folders;
    int columns = 4;
    int rows = 3;
    View view = View::ThreeQuarter;
    /// How far back the cameras stand, against a fit of each model's sphere: long ships fill little of theirs.
    double distance = 1;
};

struct Model {
    std::string path;
    std::string name;
    ModelMeasure measure;
};

std::vector<Model> collectModels(const std::vector<std::string>& folders) {
    std::vector<Model> models;
    for (const std::string& folder : folders) {
        std::vector<Model> found;
        for (const Ref<GameObject>& object : Resources::LoadAll(folder)) {
            const std::string name = object->GetName();
            std::string path = folder;
            path += '/';
            path += name;
            found.push_back({std::move(path), name, ModelMeasure::Of(*object)});
        }
        // Smallest first, so that each sheet reads as a ladder of sizes.
        std::ranges::stable_sort(found, {}, [](const Model& model) { return model.measure.bounds.radius; });
        std::ranges::copy(found, std::back_inserter(models));
    }
    return models;
}

/// The camera's distance that fits a model's sphere into a cell of that shape.
double fitDistance(const Model& model, View view, double aspect, double share) {
    if (view == View::TopDown)
        return model.measure.FitFromAbove(HalfFieldOfView, aspect);
    return model.measure.FitSphere(HalfFieldOfView, aspect) * share;
}

double captionHeight(const Sheet& sheet) {
    return sheet.view == View::ThreeQuarter ? CaptionHeight : ShortCaptionHeight;
}

std::string cellText(const Sheet& sheet, const Model& model, int cell, double canvasWidth, double canvasHeight) {
    const double cellWidth = 1.0 / sheet.columns;
    const double cellHeight = 1.0 / sheet.rows;
    const int column = cell % sheet.columns;
    const int row = cell / sheet.columns;
    // Viewports count from the bottom, rows from the top.
    const double left = column * cellWidth;
    const double bottom = 1 - (row + 1) * cellHeight;
    const double captionShare = captionHeight(sheet) / canvasHeight;
    const double aspect = cellWidth * canvasWidth / ((cellHeight - captionShare) * canvasHeight);
    const Vec3 angles = sheet.view == View::TopDown ? Vec3(90, 0, 0) : Vec3(32, -145, 0);
    const Quat turn = Quat::Euler(angles);
    const Vec3 place(cell * CellSpacing, 0, 0);
    const double distance = fitDistance(model, sheet.view, aspect, sheet.distance);
    const Vec3 eye = place + model.measure.bounds.centre - turn * Vec3::Forward * distance;
    const double radius = std::max(model.measure.bounds.radius, 0.5);
    return Format("  - {{name: Model{0}, base: {1}, at: [{2}, 0, 0]}}\n"
                  "  - name: Camera{0}\n"
                  "    at: [{3}, {4}, {5}]\n"
                  "    turn: [{6}, {7}, 0]\n"
                  "    Camera: {{Depth: {0}, ClearFlags: Color, Background: \"{8}\", FieldOfView: {9}, "
                  "NearClip: {10}, FarClip: {11}, Viewport: [{12}, {13}, {14}, {15}]}}\n",
                  cell, model.path, place.x, eye.x, eye.y, eye.z, angles.x, angles.y,
                  sheet.view == View::TopDown ? "#C9D2DE" : "#0B1220", HalfFieldOfView * 2,
                  std::max(0.1, distance - radius * 2), distance + radius * 3, left, bottom + captionShare, cellWidth,
                  cellHeight - captionShare);
}

std::string captionText(const Sheet& sheet, const Model& model, int cell, double canvasWidth, double canvasHeight) {
    const double cellWidth = canvasWidth / sheet.columns;
    const double cellHeight = canvasHeight / sheet.rows;
    const int column = cell % sheet.columns;
    const int row = cell / sheet.columns;
    const std::string caption = sheet.view == View::TopDown
                                    ? model.name
                                    : Format("{0}   {1} tris, r {2}", model.name, model.measure.triangles,
                                             static_cast<int>(std::lround(model.measure.bounds.radius)));
    return Format("      - name: Caption{0}\n"
                  "        at: [{1}, {2}, 0]\n"
                  "        Widget: {{Anchors: TopLeft, Pivot: [0, 1], Size: [{3}, {4}]}}\n"
                  "        Label: {{Text: \"{5}\", Size: {6}, Wrap: false, Align: Centre, Color: \"#E6EDF7\"}}\n",
                  cell, column * cellWidth, -((row + 1) * cellHeight - captionHeight(sheet)), cellWidth,
                  captionHeight(sheet), caption, sheet.view == View::ThreeQuarter ? 16 : 13);
}

/// An image for a model's picture, square in the middle of its cell above the caption.
std::string pictureText(const Sheet& sheet, int cell, double canvasWidth, double canvasHeight) {
    const double cellWidth = canvasWidth / sheet.columns;
    const double cellHeight = canvasHeight / sheet.rows;
    const double side = std::min(cellWidth, cellHeight - captionHeight(sheet)) - 8;
    const int column = cell % sheet.columns;
    const int row = cell / sheet.columns;
    return Format("      - name: Picture{0}\n"
                  "        at: [{1}, {2}, 0]\n"
                  "        Widget: {{Anchors: TopLeft, Pivot: [0, 1], Size: [{3}, {3}]}}\n"
                  "        Image: {{Color: \"#FFFFFF\"}}\n",
                  cell, column * cellWidth + (cellWidth - side) / 2, -(row * cellHeight + 4), side);
}

/// A scene of the sheet's models, each with a camera on its cell of the screen, and a canvas of captions.
std::string sheetScene(const Sheet& sheet, std::span<const Model> models) {
    const Display& display = Host::GetDisplay();
    const double canvasHeight = 720;
    const double canvasWidth = canvasHeight * display.width / std::max(display.height, 1);
    std::string text = "children:\n"
                       "  - name: Environment\n"
                       "    Environment: {Ambient: \"#33405C\"}\n"
                       "  - name: Sun\n"
                       "    turn: [38, -55, 0]\n"
                       "    Light: {Kind: Directional, Color: \"#FFF1DC\", Intensity: 1.0}\n";
    std::string captions = "  - name: Captions\n"
                           "    base: Widgets/Canvas\n"
                           "    children:\n";
    for (std::size_t cell = 0; cell < models.size(); ++cell) {
        if (sheet.view == View::Thumbnails)
            captions += pictureText(sheet, static_cast<int>(cell), canvasWidth, canvasHeight);
        else
            text += cellText(sheet, models[cell], static_cast<int>(cell), canvasWidth, canvasHeight);
        captions += captionText(sheet, models[cell], static_cast<int>(cell), canvasWidth, canvasHeight);
    }
    return text + captions;
}

void darken() {
    // The top-down sheet shows outlines: a black shape on a pale ground shows the silhouette and nothing else.
    for (const Ref<MeshRenderer>& renderer : Scenes::FindComponents<MeshRenderer>())
        renderer->Tint = Color::Black;
}

/// Gives each image of the sheet its model's thumbnail; the pictures' stages are returned, to be taken down after.
std::vector<Ref<GameObject>> showPictures(GameObject& root, std::span<const Model> models) {
    std::vector<Ref<GameObject>> stages;
    const std::vector<Ref<Image>> images = root.GetComponentsInChildren<Image>();
    for (std::size_t i = 0; i < std::min(images.size(), models.size()); ++i) {
        const Ref<Texture> picture = ModelPicture::Make(models[i].path, ModelPicture::View::Thumbnail, 160, 160);
        if (!picture)
            continue;
        images[i]->texture = picture;
        stages.push_back(Ref<GameObject>(&picture->GetGameObject()));
    }
    return stages;
}

bool drawSheet(const Sheet& sheet, std::span<const Model> models, const std::filesystem::path& file) {
    const std::string sceneName = "Scenes/Gallery/" + file.stem().string();
    Resources::MountText(sceneName + ".yaml", sheetScene(sheet, models));
    const std::shared_ptr<const SceneLoad> loading = Scenes::Load(sceneName);
    for (int frame = 0; frame < 60 && !loading->isDone; ++frame)
        FrameLoop::RunFrame(1.0 / 30);
    if (!loading->root)
        return false;
    if (sheet.view == View::TopDown)
        darken();
    const std::vector<Ref<GameObject>> stages =
        sheet.view == View::Thumbnails ? showPictures(*loading->root, models) : std::vector<Ref<GameObject>>{};
    // A few frames let the layout of the captions settle.
    for (int frame = 0; frame < 3; ++frame)
        FrameLoop::RunFrame(1.0 / 30);
    const bool isSaved = FramePicture::Save(file);
    for (const Ref<GameObject>& stage : stages)
        Destroy(stage);
    return isSaved;
}

const std::vector<Sheet> Sheets{
    {"ships", {"Models/Ships"}, 4, 3, View::ThreeQuarter, 0.95},
    {"silhouettes", {"Models/Ships"}, 6, 5, View::TopDown},
    {"thumbnails", {"Models/Ships"}, 6, 5, View::Thumbnails},
    {"stations", {"Models/Stations"}, 4, 3, View::ThreeQuarter, 1.1},
    {"places", {"Models/Gates", "Models/Asteroids", "Models/Props"}, 5, 3},
};

int RunGallery(std::span<const std::string> arguments, SimResult& result) {
    if (arguments.size() != 1) {
        std::fprintf(stderr, "gatewake-sim gallery: name the folder for the sheets, and nothing else.\n");
        return 1;
    }
    if (!Renderer::IsOpen()) {
        std::fprintf(stderr, "gatewake-sim gallery: there is no renderer to draw with.\n");
        return 1;
    }
    const std::filesystem::path folder = arguments.front();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "gatewake-sim gallery: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // The skies first: their sheets draw into a bare scene, and the models' scenes that follow replace whatever is
    // left.
    const SkySheetReport skies = WriteSkySheet(folder.string());
    std::printf("%s\n%s\n", (folder / "skies.png").c_str(), (folder / "planets.png").c_str());
    int written = 2;
    int models = 0;
    for (const Sheet& sheet : Sheets) {
        const std::vector<Model> all = collectModels(sheet.folders);
        const std::size_t perSheet = static_cast<std::size_t>(sheet.columns) * static_cast<std::size_t>(sheet.rows);
        for (std::size_t first = 0, page = 1; first < all.size(); first += perSheet, ++page) {
            const std::size_t count = std::min(perSheet, all.size() - first);
            const std::string name = all.size() > perSheet ? Format("{0}-{1}", sheet.file, page) : sheet.file;
            const std::filesystem::path file = folder / (name + ".png");
            if (!drawSheet(sheet, std::span(all).subspan(first, count), file)) {
                std::fprintf(stderr, "gatewake-sim gallery: %s was not written.\n", file.c_str());
                return 1;
            }
            std::printf("%s\n", file.c_str());
            ++written;
        }
        if (sheet.view == View::ThreeQuarter)
            models += static_cast<int>(all.size());
    }
    const IconSheetReport icons = WriteIconSheets(folder);
    if (!icons.isWritten) {
        std::fprintf(stderr, "gatewake-sim gallery: an icon sheet was not written.\n");
        return 1;
    }
    written += icons.sheets;
    result.Set("sheets", written);
    result.Set("models", models);
    result.Set("skies", skies.skies);
    result.Set("planets", skies.bodies);
    result.Set("bake_ms_median", skies.bakeMilliseconds);
    result.Set("icons", icons.icons);
    return written > 0 ? 0 : 1;
}

const SimCommand command{
    "gallery", "writes contact sheets of every model, sky and planet as PNG into a folder", {}, &RunGallery, true};

} // namespace

} // namespace gatewake
