#include "SimCommand.h"

#include "platform/content/Resources.h"

#include <cstdio>

namespace gatewake {

namespace {

int RunContent(std::span<const std::string> arguments, SimResult& result) {
    if (!arguments.empty()) {
        std::fprintf(stderr, "gatewake-sim content: it takes no arguments, not \"%s\".\n", arguments.front().c_str());
        return 1;
    }
    const Resources::Report report = Resources::Validate();
    for (const std::string& error : report.errors)
        std::printf("%s\n", error.c_str());
    // A folder without a single file is a broken install, not content without faults.
    if (report.files == 0)
        std::fprintf(stderr, "gatewake-sim content: the content folder holds no files.\n");
    result.Set("files", report.files);
    result.Set("errors", static_cast<int>(report.errors.size()));
    return report.errors.empty() && report.files > 0 ? 0 : 1;
}

const SimCommand command{"content", "loads and checks every content file", {}, &RunContent};

} // namespace

} // namespace gatewake
