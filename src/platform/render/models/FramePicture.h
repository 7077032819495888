#pragma once

#include <filesystem>

namespace gatewake {

/// Pictures of what the cameras see, for tools that write sheets of models.
class FramePicture {
public:
    /// Draws the present frame at the display's size and writes it as a PNG. False without a renderer, or when the
    /// file cannot be written.
    static bool Save(const std::filesystem::path& file);
};

} // namespace gatewake
