#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace gatewake {

/// A command of a play-through, and where it was written.
struct ScriptLine {
    std::string file;
    int number = 0;
    std::string command;
    /// What follows the command, with its outer spaces trimmed.
    std::string argument;
};

/// A command that failed, or a script that cannot be read.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a play-through: one command a line, `#` starts a comment, and `include FILE` stands for the lines of
/// another script, found beside the one that names it. "-" reads the standard input.
class Script {
public:
    static std::vector<ScriptLine> Read(const std::string& file);

private:
    static void readInto(const std::string& file, std::vector<ScriptLine>& lines, int depth);
};

} // namespace gatewake
