/*
 * Wraps text in rich text tags; the colour tag gets its value from ColorToHex, and the text goes
 * in unchanged.
 */
#include "game/util/text/VarnRichTextHelper.h"

#include "platform/core/Format.h"

namespace gatewake {

namespace {

constexpr float ChannelSteps = 255;

} // namespace

std::string VarnRichTextHelper::Color(std::string_view text, const gatewake::Color& color) {
    return Format("<color=#{0}>{1}</color>", ColorToHex(color), text);
}

// Two digits per channel keep the length at six: (1, 0.25, 0) gives 255, 63 and 0, so "FF3F00".
std::string VarnRichTextHelper::ColorToHex(const gatewake::Color& color) {
    // Truncated, not rounded as `Color::ToHex` does: 0.5 is 7F here.
    return Format("{0:X2}{1:X2}{2:X2}", ToInt(color.r * ChannelSteps), ToInt(color.g * ChannelSteps),
                  ToInt(color.b * ChannelSteps));
}

std::string VarnRichTextHelper::Bold(std::string_view text) {
    return Format("<b>{0}</b>", text);
}

} // namespace gatewake
