#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gatewake {

class EngineWQD;
class Sector;

/// How every screen writes numbers, credits, cargo, distances and sector names.
class TextFormattingHelper {
public:
    /// The quantity shown for cargo that a trader holds without limit.
    static constexpr std::string_view UnlimitedCargoText = "999";

    /// Digits grouped in threes.
    static std::string FormatNumber(int num);
    static std::string FormatCargoAmount(int amount);
    /// Always one decimal.
    static std::string FormatCargoVolume(float volume);
    static std::string FormatHullValue(float value);
    static std::string FormatCredits(std::int64_t money, bool includeSuffix);
    static std::string FormatCreditsWithDashForZero(std::int64_t money, bool includeSuffix);
    /// Thousands as "1.2k", truncated rather than rounded; smaller values as whole numbers.
    static std::string FormatNumberThousands(float value);
    static std::string FormatDistance(float dist);
    static void FormatDistance(float dist, std::string& stringBuilder);
    /// One decimal, truncated.
    static void AppendRounded1(std::string& stringBuilder, float val);
    /// The name, and the jumps in brackets when there are any.
    static std::string GetSectorNameAndDistance(const Sector& sector, int gateDist);
    /// The bare name without a current sector.
    static std::string GetSectorNameAndDistance(const Sector& sector, const Sector* currentSector);
    static std::string GetColouredSceneNameAndDistance(const Sector& scene, const Sector* currentScene);
    static std::string GetColouredSceneName(const Sector& scene);
    static std::string WarningColor(std::string_view text, const EngineWQD& engine);

private:
    /// Scratch text of the operations that build piece by piece; emptied by each, so results never share it.
    static std::string str;
};

} // namespace gatewake
