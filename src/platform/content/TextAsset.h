#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

/// The contents of a ".txt" file of the content folder, byte for byte.
class TextAsset : public Component {
public:
    std::string Text;
    /// The file as errors name it; empty for a text made by code.
    std::string FileName;

    /// The lines without their ends. A line feed ends a line, with or without a carriage return before it, so that a
    /// file saved on any system reads the same, and a last line feed ends the last line rather than begins another.
    std::vector<std::string_view> GetLines() const;
    /// Throws a `ContentError` that names the file and the line, counted from 1.
    [[noreturn]] void Fail(int line, std::string_view message) const;
};

} // namespace gatewake
