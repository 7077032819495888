#include "platform/core/Enum.h"

#include <algorithm>

namespace gatewake::detail {

// The compiler spells the probed values as "[Values = <(Ns::E)-1, Ns::E::Name, ...>]": a value with a name gives
// its qualified name, any other its cast.
std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling) {
    const std::size_t open = spelling.find('<', spelling.find("Values = "));
    const std::size_t close = spelling.rfind('>');
    std::string_view list = spelling.substr(open + 1, close - open - 1);
    std::vector<EnumEntry> entries;
    for (int index = 0; !list.empty(); ++index) {
        const std::size_t comma = std::min(list.find(", "), list.size());
        const std::string_view value = list.substr(0, comma);
        list.remove_prefix(std::min(comma + 2, list.size()));
        if (value.starts_with('('))
            continue;
        const std::size_t scope = value.rfind("::");
        entries.push_back({value.substr(scope == std::string_view::npos ? 0 : scope + 2), ProbedEnumValue(index)});
    }
    return entries;
}

std::string EnumName(std::span<const EnumEntry> entries, int value, bool isFlags) {
    for (const EnumEntry& entry : entries)
        if (entry.value == value)
            return std::string(entry.name);
    if (!isFlags || value == 0)
        return std::to_string(value);
    // The widest flags first, so that a named mask stands for the bits it covers.
    std::vector<const EnumEntry*> parts;
    int rest = value;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (entry->value > 0 && (rest & entry->value) == entry->value) {
            parts.push_back(&*entry);
            rest &= ~entry->value;
        }
    if (rest != 0)
        return std::to_string(value);
    std::string name;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        name += (name.empty() ? "" : ", ") + std::string((*part)->name);
    return name;
}

} // namespace gatewake::detail
