#include "game/worldgen/ShipNames.h"

#include "game/util/LogWrapper.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ShipNames);

namespace {

constexpr std::string_view lineSeparator = "\n";
constexpr std::string_view fieldSeparator = ",";
constexpr int fieldCount = 3;
constexpr std::size_t reservedNameCount = 2000;

/// A flag field that is no number gives 1, which means neutral owners or any ship.
int parseFlags(std::string_view field) {
    return ParseInt(field).value_or(1);
}

} // namespace

void ShipNames::Describe(Fields& fields) {
    fields("NamesFile", NamesFile, Optional);
}

void ShipNames::Awake() {
    LoadNamesFromFile();
}

void ShipNames::LoadNamesFromFile() {
    if (!NamesFile)
        return;
    std::vector<ShipName> loaded;
    loaded.reserve(reservedNameCount);
    // Every line counts, the empty one after a last line feed too, so that its warning shows up.
    for (const std::string_view line : SplitViews(NamesFile->Text, lineSeparator)) {
        const std::vector<std::string_view> fields = SplitViews(line, fieldSeparator);
        if (static_cast<int>(fields.size()) != fieldCount) {
            Log::Warning("Skipping ship name: {0}", line);
            continue;
        }
        loaded.push_back({std::string(fields[0]), false, static_cast<ShipNameNeutraility>(parseFlags(fields[1])),
                          static_cast<ShipNameUsage>(parseFlags(fields[2]))});
    }
    names = std::move(loaded);
    usedNamesCount = 0;
    if (LogWrapper::LogMsgs())
        Log::Info("Loaded {0} ship names", static_cast<int>(names.size()));
}

std::optional<ShipNames::Found> ShipNames::GetUniqueShipName(ShipNameNeutraility neutralityFlags,
                                                             ShipNameUsage usageFlags) const {
    const int count = static_cast<int>(names.size());
    if (count == 0 || usedNamesCount >= count)
        return std::nullopt;
    const int start = Random::Shared().Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        const ShipName& entry = names[index];
        if (entry.IsAssigned)
            continue;
        if ((static_cast<int>(entry.Neutraility) & static_cast<int>(neutralityFlags)) == 0)
            continue;
        if ((static_cast<int>(entry.Usage) & static_cast<int>(usageFlags)) == 0)
            continue;
        return Found{entry.Name, index};
    }
    return std::nullopt;
}

void ShipNames::RegisterShipName(int index) {
    // A saved index may come from a longer list than the one now loaded.
    if (index < 0 || index >= GetCount() || names[index].IsAssigned)
        return;
    names[index].IsAssigned = true;
    ++usedNamesCount;
}

void ShipNames::DeregisterShipName(int index) {
    if (index < 0 || index >= GetCount() || !names[index].IsAssigned)
        return;
    names[index].IsAssigned = false;
    --usedNamesCount;
}

const std::string& ShipNames::GetShipName(int index) const {
    // A saved index may lie outside the list now loaded: it names nothing.
    static const std::string noName;
    if (index < 0 || index >= GetCount())
        return noName;
    return names[index].Name;
}

} // namespace gatewake
