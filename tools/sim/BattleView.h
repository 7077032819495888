#pragma once

#include "platform/core/Ref.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace gatewake {

class BattleArena;
class Unit;

/// Watches the battle through the game's own camera, which follows the ship in the thick of the fight, draws every
/// frame and times the drawing. With a picture file it keeps the frame with the most shots and blasts in view.
class BattleView {
public:
    explicit BattleView(std::optional<std::filesystem::path> shotFile);

    /// Points the camera at the fight; after the ships have spawned.
    void Start(const BattleArena& arena);
    /// After each frame of the simulation: follows the fight, draws it and weighs the picture.
    void Draw(const BattleArena& arena);
    /// Writes the kept picture; false when there is none or it cannot be written.
    bool SaveShot() const;

    double GetDrawMedian() const;
    /// How many shots and blasts the kept picture shows.
    int GetShotScore() const { return bestScore; }

private:
    void follow(const BattleArena& arena);
    int countActionInView(const BattleArena& arena) const;

    std::optional<std::filesystem::path> shotFile;
    Ref<Unit> watched;
    int frame = 0;
    int framesWatched = 0;
    std::vector<double> drawTimes;
    int bestScore = -1;
    std::vector<std::uint8_t> bestPixels;
};

} // namespace gatewake
