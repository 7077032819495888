// Cuts a real save short at positions spread over its length, and flips single bytes at as many others, loading each
// into a small world: every cut must be refused, but one where the trailer starts, which leaves a file of the format
// without a trailer; in a file that carries a check, every flip must be refused too; and nothing may crash.
// usage: save-reader-sweep FILE COUNT

#include "SmallWorldLoad.h"

#include "game/savegame/SaveGameTrailer.h"
#include "platform/core/BinaryReader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

using namespace gatewake;

namespace {

struct Tally {
    int refused = 0;
    int loaded = 0;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int count, char** arguments) {
    const int cases = count == 3 ? std::atoi(arguments[2]) : 0;
    std::ifstream file(count == 3 ? arguments[1] : "", std::ios::binary);
    if (!file || cases < 1) {
        std::fprintf(stderr, "usage: %s FILE COUNT\n", arguments[0]);
        return 2;
    }
    const std::vector<std::uint8_t> save{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    BinaryReader whole(save);
    const std::size_t trailerStart = SaveGameTrailer::Find(whole);
    const bool checked = SaveGameTrailer::Check(whole, trailerStart, save.size());
    std::string refusal;
    if (save.empty() || LoadInSmallWorld(save, &refusal) != LoadOutcome::Loaded) {
        std::fprintf(stderr, "%s is no save that loads: %s\n", arguments[1], refusal.c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    Tally cuts;
    int failures = 0;
    for (int i = 0; i < cases; ++i) {
        const std::size_t length = save.size() * static_cast<std::size_t>(i) / static_cast<std::size_t>(cases);
        const LoadOutcome outcome = LoadInSmallWorld(std::span(save).first(length));
        (outcome == LoadOutcome::Refused ? cuts.refused : cuts.loaded)++;
        if (outcome == LoadOutcome::Loaded && length != trailerStart) {
            std::fprintf(stderr, "cut at %zu of %zu bytes, away from the trailer's start, loaded\n", length,
                         save.size());
            ++failures;
        }
    }
    Tally flips;
    std::vector<std::uint8_t> flipped = save;
    for (int i = 0; i < cases; ++i) {
        // Halfway between two cuts, so that no byte is both cut at and flipped.
        const std::size_t position =
            (save.size() * (2 * static_cast<std::size_t>(i) + 1)) / (2 * static_cast<std::size_t>(cases));
        flipped[position] ^= 0xFF;
        const LoadOutcome outcome = LoadInSmallWorld(flipped);
        (outcome == LoadOutcome::Refused ? flips.refused : flips.loaded)++;
        if (outcome == LoadOutcome::Loaded && checked) {
            std::fprintf(stderr, "a flip at %zu of a file with a check loaded\n", position);
            ++failures;
        }
        flipped[position] = save[position];
    }
    std::printf(
        "%zu bytes, %s, trailer at %zu: %d cuts, %d refused, %d loaded; %d flips, %d refused, %d loaded; %.1f s\n",
        save.size(), checked ? "checked" : "no check", trailerStart, cases, cuts.refused, cuts.loaded, cases,
        flips.refused, flips.loaded, secondsSince(start));
    return failures == 0 ? 0 : 1;
}
