/*
 * Splits a text into lines and reports errors at a line of its file.
 */
#include "platform/content/TextAsset.h"

#include "platform/core/DataNode.h"
#include "platform/core/Format.h"

namespace gatewake {

// The lines are views into `Text` and end with it. "a\r\nb\n" gives "a" and "b", without an empty
// line after the last break; an empty text gives none.
std::vector<std::string_view> TextAsset::GetLines() const {
    std::vector<std::string_view> lines;
    std::string_view rest = Text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

void TextAsset::Fail(int line, std::string_view message) const {
    throw ContentError(Format("{0}:{1}: {2}", FileName.empty() ? std::string("(no file)") : FileName, line, message));
}

} // namespace gatewake
