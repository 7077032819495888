#include "game/worldgen/SectorNamer.h"

#include "game/util/text/LevenshteinDistance.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SectorNamer);

namespace {

/// The numbers behind a name always have three digits.
constexpr int lowestNumber = 100;
constexpr int numberEnd = 972;

/// An empty list gives an empty part, so that a name is made of the other list alone.
std::string randomPart(const std::vector<std::string>& parts) {
    if (parts.empty())
        return {};
    return parts[Random::Shared().Range(0, static_cast<int>(parts.size()))];
}

std::vector<std::string> readOptional(const Ref<TextAsset>& file) {
    if (!file)
        return {};
    return SectorNamer::ReadNames(*file);
}

} // namespace

void SectorNamer::Describe(Fields& fields) {
    fields("prefixProbability", prefixProbability, Fraction);
    fields("numberPosfixProbability", numberPosfixProbability, Fraction);
    fields("FirstPartsFile", FirstPartsFile, Optional);
    fields("LastPartsFile", LastPartsFile, Optional);
    fields("PrefixesFile", PrefixesFile, Optional);
}

void SectorNamer::Awake() {
    LoadNames();
}

void SectorNamer::LoadNames() {
    if (hasInit)
        return;
    firstParts = readOptional(FirstPartsFile);
    lastParts = readOptional(LastPartsFile);
    prefixes = readOptional(PrefixesFile);
    hasInit = true;
}

std::vector<std::string> SectorNamer::ReadNames(const TextAsset& t) {
    // Parts are kept exactly as written, inner and outer spaces alike.
    std::vector<std::string> parts;
    for (const std::string_view part : t.GetLines())
        if (!part.empty())
            parts.emplace_back(part);
    return parts;
}

std::string SectorNamer::GenerateShortName() const {
    // Two statements, so that the first part is always drawn before the last and a seed gives the same names.
    std::string name = randomPart(firstParts);
    return name + randomPart(lastParts);
}

std::string SectorNamer::GenerateLongName() const {
    std::string shortName = GenerateShortName();
    Random& random = Random::Shared();
    if (prefixProbability > random.Value())
        return randomPart(prefixes) + " " + shortName;
    if (numberPosfixProbability > random.Value())
        return Format("{0} {1:000}", shortName, random.Range(lowestNumber, numberEnd));
    return shortName;
}

std::optional<std::string> SectorNamer::TryGenerateName(const std::vector<std::string>& existingNames,
                                                        int similarityTolerance, int maxAttempts) const {
    // At least one attempt, so that a caller that falls back still has a name to start from.
    std::string name;
    for (int attempt = 0; attempt < std::max(1, maxAttempts); ++attempt) {
        name = GenerateLongName();
        if (!MatchesExisting(name, existingNames, similarityTolerance))
            return name;
    }
    return std::nullopt;
}

bool SectorNamer::MatchesExisting(const std::string& str, const std::vector<std::string>& existingNames,
                                  int similarityTolerance) {
    for (const std::string& existing : existingNames)
        if (LevenshteinDistance::Dist(str, existing) <= similarityTolerance)
            return true;
    return false;
}

} // namespace gatewake
