#pragma once

#include "platform/core/Color.h"

#include <string>
#include <string_view>

namespace gatewake {

/// The colour and bold tags that the interface's text controls understand.
class VarnRichTextHelper {
public:
    static std::string Color(std::string_view text, const gatewake::Color& color);
    /// "RRGGBB" with each channel × 255 truncated; alpha is ignored.
    static std::string ColorToHex(const gatewake::Color& color);
    static std::string Bold(std::string_view text);
};

} // namespace gatewake
