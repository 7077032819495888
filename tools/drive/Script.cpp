/*
 * Flattens a play-through into one list of commands. The reader appends to a vector shared by all
 * levels and calls itself at an `include`, so the included commands land exactly where that line
 * stood. Failures travel as DriveError, and each including level puts its own file and line in
 * front of the message.
 */
#include "Script.h"

#include "platform/core/Format.h"
#include "platform/core/Strings.h"

#include <fstream>
#include <iostream>

namespace gatewake {

namespace {

/// Deeper than this, an include is taken to include itself.
constexpr int MaxIncludeDepth = 16;

} // namespace

std::vector<ScriptLine> Script::Read(const std::string& file) {
    std::vector<ScriptLine> lines;
    readInto(file, lines, 0);
    return lines;
}

void Script::readInto(const std::string& file, std::vector<ScriptLine>& lines, int depth) {
    // The first script has depth 0, so a chain of 17 nested files still reads and the 18th throws.
    if (depth > MaxIncludeDepth)
        throw DriveError(Format("{0}: includes nest too deep", file));
    std::ifstream opened;
    if (file != "-") {
        opened.open(file);
        if (!opened)
            throw DriveError(Format("{0}: cannot be read", file));
    }
    std::istream& in = file == "-" ? std::cin : opened;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string_view line = Trim(text);
        if (line.empty() || line.front() == '#')
            continue;
        // "press  A " gives the command "press" and the argument "A". Without a blank, `space` is
        // npos: the whole line is the command and the argument stays empty.
        const std::size_t space = line.find_first_of(" \t");
        ScriptLine parsed{file, number, std::string(line.substr(0, space)),
                          space == std::string_view::npos ? std::string() : std::string(Trim(line.substr(space)))};
        if (parsed.command != "include") {
            lines.push_back(std::move(parsed));
            continue;
        }
        const std::filesystem::path folder = file == "-" ? "." : std::filesystem::path(file).parent_path();
        try {
            readInto((folder / parsed.argument).string(), lines, depth + 1);
        } catch (const DriveError& failure) {
            // The fault lies in the line that names the script, so that line is what the report points at.
            throw DriveError(Format("{0}:{1}: include {2}: {3}", file, number, parsed.argument, failure.what()));
        }
    }
}

} // namespace gatewake
