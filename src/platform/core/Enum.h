#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gatewake {

struct EnumEntry {
    std::string_view name;
    int value = 0;
};

namespace detail {

inline constexpr int SmallEnumValues = 257;
inline constexpr int ProbedEnumValues = SmallEnumValues + 2 * 22;

/// -1 to 255, then each higher power of two and the mask that includes it.
constexpr int ProbedEnumValue(int index) {
    if (index < SmallEnumValues)
        return index - 1;
    const int bit = 8 + (index - SmallEnumValues) / 2;
    return (index - SmallEnumValues) % 2 == 0 ? 1 << bit : (2 << bit) - 1;
}

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling);
std::string EnumName(std::span<const EnumEntry> entries, int value, bool isFlags);

} // namespace detail

/// The enumerators of an `enum class` of ints, in order of value, found by having the compiler spell them.
/// It sees the values -1 to 255, powers of two, and powers of two less one.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>);
    static const auto entries = []<int... Index>(std::integer_sequence<int, Index...>) {
        return detail::ParseEnumSpelling(detail::SpellValues<static_cast<E>(detail::ProbedEnumValue(Index))...>());
    }(std::make_integer_sequence<int, detail::ProbedEnumValues>());
    return entries;
}

template <class E>
concept FlagsEnum = requires(E value) { MarkAsFlags(value); };

/// Gives an enumeration the bit operators, and lets content list several of its values.
#define GATEWAKE_FLAGS(Enum) [[maybe_unused]] void MarkAsFlags(Enum)

/// The enumerator's name; "A, B" for a combination of flags; the number when there is no name.
template <class E>
std::string EnumName(E value) {
    return detail::EnumName(EnumEntries<E>(), static_cast<int>(value), FlagsEnum<E>);
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.name == name)
            return static_cast<E>(entry.value);
    return std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <FlagsEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

template <FlagsEnum E>
constexpr E operator~(E value) {
    return static_cast<E>(~static_cast<int>(value));
}

template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

template <FlagsEnum E>
constexpr bool HasAny(E value, E flags) {
    return (value & flags) != E{};
}

template <FlagsEnum E>
constexpr bool HasAll(E value, E flags) {
    return (value & flags) == flags;
}

} // namespace gatewake
