#include "BattleView.h"

#include "BattleArena.h"

#include "game/combat/effects/AutoRecycleParticleSystem.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace gatewake {

namespace {

/// The camera stays on one ship this long, in frames, unless it dies first: long enough for the spectator's own
/// orbits and fly-bys to play out, short enough to keep up with where the fight has moved.
constexpr int FramesPerWatch = 60 * 12;
/// Ships this near count as taking part in the watched ship's fight.
constexpr double FightRadius = 450;
/// The picture is weighed every few frames: finding every shot in the scene costs more than the frame saves.
constexpr int FramesPerWeighing = 6;
/// Shots and blasts further away are specks that make no picture.
constexpr double PictureDepth = 900;
/// A picture shows at least this many ships, so that it is of a fight and not of a stream of tracers.
constexpr int MinShipsInPicture = 2;
/// A blast is worth more than a shot: it is what a player looks for. Each ship in view counts too, so that of two
/// frames as busy the one with more of the fight in it wins.
constexpr int BlastWeight = 3;
constexpr int ShipWeight = 2;

/// A blast right at the camera, or a beam through it, turns the picture white: such a frame shows the most action and
/// nothing of it.
constexpr double MaxWashedOutShare = 0.12;
constexpr int WashedOutLevel = 235;

bool isWashedOut(const std::vector<std::uint8_t>& pixels) {
    std::size_t bright = 0;
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 4)
        if (pixels[i] > WashedOutLevel && pixels[i + 1] > WashedOutLevel && pixels[i + 2] > WashedOutLevel)
            ++bright;
    return static_cast<double>(bright) > MaxWashedOutShare * static_cast<double>(pixels.size()) / 4;
}

bool isAlive(const Ref<Unit>& unit) {
    return unit && !unit->IsDestroyed();
}

bool isInView(const Camera& camera, const Vec3& position) {
    const Vec3 point = camera.WorldToViewportPoint(position);
    return point.z > 0 && point.z < PictureDepth && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

std::vector<Ref<Unit>> liveShips(const BattleArena& arena) {
    std::vector<Ref<Unit>> ships;
    for (const BattleTeam& team : arena.GetTeams())
        std::ranges::copy_if(team.ships, std::back_inserter(ships), isAlive);
    return ships;
}

/// The live ship with the most others near it: where the fight is thickest.
Ref<Unit> findThickOfFight(const BattleArena& arena) {
    const std::vector<Ref<Unit>> ships = liveShips(arena);
    Ref<Unit> best;
    int bestCount = -1;
    for (const Ref<Unit>& ship : ships) {
        const Vec3 from = ship->GetTransform().GetPosition();
        const auto count = static_cast<int>(std::ranges::count_if(ships, [&](const Ref<Unit>& other) {
            return (other->GetTransform().GetPosition() - from).Length() < FightRadius;
        }));
        if (count > bestCount) {
            best = ship;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

BattleView::BattleView(std::optional<std::filesystem::path> shotFile) : shotFile(std::move(shotFile)) {}

void BattleView::Start(const BattleArena& arena) {
    follow(arena);
}

void BattleView::Draw(const BattleArena& arena) {
    ++frame;
    if (!isAlive(watched) || ++framesWatched >= FramesPerWatch)
        follow(arena);
    const Display& display = Host::GetDisplay();
    const double start = Host::ReadStopwatch();
    Renderer::Render(display.width, display.height);
    Renderer::Finish();
    drawTimes.push_back((Host::ReadStopwatch() - start) * 1000);
    if (!shotFile || frame % FramesPerWeighing != 0)
        return;
    const int score = countActionInView(arena);
    if (score <= bestScore)
        return;
    std::vector<std::uint8_t> pixels = Renderer::ReadPixels(display.width, display.height);
    if (isWashedOut(pixels))
        return;
    bestScore = score;
    bestPixels = std::move(pixels);
}

bool BattleView::SaveShot() const {
    if (!shotFile || bestPixels.empty())
        return false;
    const Display& display = Host::GetDisplay();
    return WritePng(*shotFile, display.width, display.height, bestPixels);
}

double BattleView::GetDrawMedian() const {
    if (drawTimes.empty())
        return 0;
    std::vector<double> sorted = drawTimes;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::ranges::nth_element(sorted, middle);
    return *middle;
}

void BattleView::follow(const BattleArena& arena) {
    framesWatched = 0;
    watched = findThickOfFight(arena);
    if (watched)
        arena.GetEngine().CameraStartSpectateUnit(watched.Get(), true, false, true);
}

int BattleView::countActionInView(const BattleArena& arena) const {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera)
        return 0;
    const std::vector<Ref<Unit>> ships = liveShips(arena);
    const auto shipsInView = std::ranges::count_if(
        ships, [&](const Ref<Unit>& ship) { return isInView(*camera, ship->GetTransform().GetPosition()); });
    if (shipsInView < MinShipsInPicture)
        return 0;
    const auto inView = [&](const auto& component) {
        return component && isInView(*camera, component->GetTransform().GetPosition());
    };
    const auto shots = std::ranges::count_if(Scenes::FindComponents<Projectile>(), inView);
    const auto blasts = std::ranges::count_if(Scenes::FindComponents<AutoRecycleParticleSystem>(), inView);
    return static_cast<int>(shots + BlastWeight * blasts + ShipWeight * shipsInView);
}

} // namespace gatewake
