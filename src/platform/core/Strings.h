#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

// All text is UTF-8, and a "character" is a code point.

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first character off `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CountCharacters(std::string_view text);
/// The first `count` characters.
std::string_view FirstCharacters(std::string_view text, int count);

/// Case is changed for the Latin-1 letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The order of every list sorted by name: ignores case and accents, which then break ties. Negative, 0 or positive.
int CompareNames(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// As `Split`, with pieces that look into `text`, which must outlive them.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// What follows the last '/' of a path: the whole path when it has none.
std::string LastPathSegment(std::string_view path);

/// The fewest insertions, removals and replacements of characters that turn one text into the other.
int EditDistance(std::string_view a, std::string_view b);
/// " Did you mean 'X'?" with the nearest of the names, or nothing when there is none.
std::string SuggestName(std::string_view wrong, std::span<const std::string> names);

} // namespace gatewake
