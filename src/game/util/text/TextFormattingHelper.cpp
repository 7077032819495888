/*
 * Turns game values into display text. Grouped numbers go through Format, while distances and
 * sector labels are appended piece by piece to one shared scratch string and returned as copies.
 * The coloured variants build the plain text first and then wrap it in a tag whose colour comes
 * from the game settings or the engine.
 */
#include "game/util/text/TextFormattingHelper.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/util/text/StringBuilderExtensions.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/core/Format.h"

namespace gatewake {

namespace {

constexpr float Thousand = 1000;
constexpr float TenthsInOne = 10;

/// The game controller's tuning record, which is also the running game's.
const GameSettings& gameSettings() {
    // Looked up on each call, so the coloured sector names can be made only while the settings
    // exist; otherwise this throws.
    const GameSettings* settings = GameController::FindGameSettings().Get();
    if (!settings)
        throw std::logic_error("The game controller and its settings must exist");
    return *settings;
}

} // namespace

// One buffer serves all callers, so the methods that use it must not run on two threads at once.
std::string TextFormattingHelper::str;

std::string TextFormattingHelper::FormatNumber(int num) {
    return Format("{0:N0}", num);
}

std::string TextFormattingHelper::FormatCargoAmount(int amount) {
    return FormatNumber(amount);
}

std::string TextFormattingHelper::FormatCargoVolume(float volume) {
    return Format("{0:N1}", volume);
}

std::string TextFormattingHelper::FormatHullValue(float value) {
    return Format("{0:N0}", value);
}

std::string TextFormattingHelper::FormatCredits(std::int64_t money, bool includeSuffix) {
    std::string text = Format("{0:N0}", money);
    if (includeSuffix)
        text += " Cr";
    return text;
}

std::string TextFormattingHelper::FormatCreditsWithDashForZero(std::int64_t money, bool includeSuffix) {
    // Only exactly zero becomes a dash; negative amounts are written as numbers.
    if (money != 0)
        return FormatCredits(money, includeSuffix);
    return includeSuffix ? "- Cr" : "-";
}

std::string TextFormattingHelper::FormatNumberThousands(float value) {
    // FormatDistance only appends, so text left from an earlier call would otherwise lead the
    // result.
    str.clear();
    FormatDistance(value, str);
    return str;
}

std::string TextFormattingHelper::FormatDistance(float dist) {
    return FormatNumberThousands(dist);
}

void TextFormattingHelper::FormatDistance(float dist, std::string& stringBuilder) {
    // 1250 becomes 1.25 and shows as "1.2k"; 999.9 stays below the limit and shows as "999".
    // Negative values never reach the "k" form.
    if (dist >= Thousand) {
        AppendRounded1(stringBuilder, dist / Thousand);
        stringBuilder += 'k';
        return;
    }
    StringBuilderExtensions::Concat(stringBuilder, ToInt(dist));
}

void TextFormattingHelper::AppendRounded1(std::string& stringBuilder, float val) {
    // In floats, so that 1.3, held as 1.29999995, shows as 1.2 like everywhere else in the game.
    const int whole = ToInt(val);
    // The first decimal is moved in front of the point and the rest is cut off: 1.25 leaves 0.25,
    // then 2.5, then the digit 2.
    const float fraction = (val - static_cast<float>(whole)) * TenthsInOne;
    StringBuilderExtensions::Concat(stringBuilder, whole);
    stringBuilder += '.';
    StringBuilderExtensions::Concat(stringBuilder, ToInt(fraction));
}

std::string TextFormattingHelper::GetSectorNameAndDistance(const Sector& sector, int gateDist) {
    str.clear();
    str += sector.Name;
    // A distance of zero, as for the current sector itself, or a negative one leaves the bare
    // name.
    if (gateDist > 0) {
        str += " (";
        StringBuilderExtensions::Concat(str, gateDist);
        str += ')';
    }
    return str;
}

std::string TextFormattingHelper::GetSectorNameAndDistance(const Sector& sector, const Sector* currentSector) {
    if (!currentSector)
        return sector.Name;
    // The jumps are counted from the current sector to the named one.
    return GetSectorNameAndDistance(sector, currentSector->GetJumpDistanceTo(sector));
}

std::string TextFormattingHelper::GetColouredSceneNameAndDistance(const Sector& scene, const Sector* currentScene) {
    // The tag encloses the brackets too, so name and distance share one colour.
    return VarnRichTextHelper::Color(GetSectorNameAndDistance(scene, currentScene), gameSettings().TextSceneColor);
}

std::string TextFormattingHelper::GetColouredSceneName(const Sector& scene) {
    return VarnRichTextHelper::Color(scene.Name, gameSettings().TextSceneColor);
}

std::string TextFormattingHelper::WarningColor(std::string_view text, const EngineWQD& engine) {
    return VarnRichTextHelper::Color(text, engine.TextWarningColor);
}

} // namespace gatewake
