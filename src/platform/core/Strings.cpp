/*
 * Decodes, encodes, compares and cuts up UTF-8 text, keeping no state between calls. TakeCharacter
 * removes one code point from the front of a view; decoding, counting, prefixes and name keys all
 * loop over it, so they agree on how malformed bytes are read. Case changes work on the bytes
 * instead and cover ASCII and Latin-1 letters. Functions that return string views point into the
 * caller's text, which must outlive them.
 */
#include "platform/core/Strings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gatewake {

namespace {

constexpr char32_t MaxCodePoint = 0x10FFFF;
// Surrogates belong to UTF-16 and have no valid UTF-8 form.
constexpr char32_t FirstSurrogate = 0xD800;
constexpr char32_t LastSurrogate = 0xDFFF;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// How a lead byte starts a sequence: its length, the bits it carries, and the range allowed for the second byte,
/// which rules out overlong forms, surrogates and code points past U+10FFFF.
struct LeadByte {
    // Stays 0 for a byte that cannot begin a sequence.
    int length = 0;
    char32_t bits = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
};

LeadByte readLead(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, byte & 0x1Fu};
    // U+0800, the first code point to need three bytes, is 0xE0 0xA0 0x80; a lower second byte
    // would be overlong.
    if (byte == 0xE0)
        return {3, byte & 0x0Fu, 0xA0, 0xBF};
    // Must come before the 0xE1 to 0xEF test, which includes 0xED. A second byte of 0xA0 or more
    // would spell a surrogate.
    if (byte == 0xED)
        return {3, byte & 0x0Fu, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3, byte & 0x0Fu};
    if (byte == 0xF0)
        return {4, byte & 0x07u, 0x90, 0xBF};
    // U+10FFFF is 0xF4 0x8F 0xBF 0xBF, hence the upper limit.
    if (byte == 0xF4)
        return {4, byte & 0x07u, 0x80, 0x8F};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4, byte & 0x07u};
    // Reached by stray continuation bytes, by 0xC0 and 0xC1, which could only start overlong
    // forms, and by 0xF5 and above.
    return {};
}

// ASCII only and independent of the locale, so Trim keeps a no-break space.
bool isSpace(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\v' || letter == '\f';
}

// Latin-1 letters from U+00C0 to U+00FF are all encoded as 0xC3 and a byte from 0x80 to 0xBF, with the capital 0x20
// below its small letter; 0x97 and 0xB7 are the multiplication and division signs.
constexpr unsigned char Latin1Lead = 0xC3;
constexpr unsigned char Latin1CaseOffset = 0x20;

// Stops at 0x9E because 0x9F is the sharp s, which has no partner 0x20 above it: that place holds
// ÿ.
bool isLatin1Capital(unsigned char second) {
    return second >= 0x80 && second <= 0x9E && second != 0x97;
}

// Leaves out 0xBF, ÿ, whose capital lies outside Latin-1.
bool isLatin1Small(unsigned char second) {
    return second >= 0xA0 && second <= 0xBE && second != 0xB7;
}

/// Changes case byte by byte, leaving malformed text as it is.
template <class ChangeAscii, class IsFrom>
std::string changeCase(std::string_view text, ChangeAscii changeAscii, IsFrom isFrom, int offset) {
    std::string result(text);
    // The length never changes. A changed second byte is visited again, but stays within 0x80 to
    // 0xBF and so matches neither test. For é, 0xC3 0xA9 becomes 0xC3 0x89.
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto byte = static_cast<unsigned char>(result[i]);
        if (byte < 0x80)
            result[i] = changeAscii(result[i]);
        else if (byte == Latin1Lead && i + 1 < result.size() && isFrom(static_cast<unsigned char>(result[i + 1])))
            result[i + 1] = static_cast<char>(static_cast<unsigned char>(result[i + 1]) + offset);
    }
    return result;
}

/// A letter of U+00C0 to U+00FF without its accent, small; some become two letters.
std::u32string_view foldLatin1(char32_t small) {
    // Indexed by the small letter less 0xE0.
    static constexpr std::array<std::u32string_view, 32> folded = {
        U"a", U"a", U"a", U"a", U"a", U"a", U"ae", U"c", U"e", U"e", U"e", U"e", U"i", U"i", U"i",  U"i",
        U"d", U"n", U"o", U"o", U"o", U"o", U"o",  U"",  U"o", U"u", U"u", U"u", U"u", U"y", U"th", U"y"};
    // Valid only for 0xE0 to 0xFF, which makeNameKeys checks first. It also keeps out 0xF7, the
    // division sign, whose entry is empty.
    return folded[small - 0xE0];
}

char32_t toSmall(char32_t character) {
    if ((character >= 'A' && character <= 'Z') || (character >= 0xC0 && character <= 0xDE && character != 0xD7))
        return character + 0x20;
    return character;
}

bool isCapital(char32_t character) {
    return toSmall(character) != character;
}

/// The three levels of a name's order: letters without case or accents, then accents, then case.
struct NameKeys {
    // For "Émile" the three keys are "emile", "émile" and "10000".
    std::u32string letters;
    std::u32string accented;
    std::u32string capitals;
};

NameKeys makeNameKeys(std::string_view text) {
    NameKeys keys;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        const char32_t small = toSmall(character);
        keys.accented += small;
        // '0' sorts below '1', so "anna" comes before "Anna" when nothing else differs.
        keys.capitals += isCapital(character) ? U'1' : U'0';
        // The sharp s lies just below the range of the folding table, so it is spelled out here.
        if (small == 0xDF)
            keys.letters += U"ss";
        else if (small >= 0xE0 && small <= 0xFF && small != 0xF7)
            keys.letters += foldLatin1(small);
        else
            keys.letters += small;
    }
    return keys;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

// The text must not be empty. At least one byte is removed on each call, which is what ends the
// callers' loops.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    }
    const LeadByte form = readLead(lead);
    char32_t character = form.bits;
    std::size_t taken = 1;
    // Stops before the first byte that does not fit, so that byte is read afresh next time: 0xE2
    // 0x82 'A' gives one replacement and leaves 'A'. An invalid lead has length 0, skips the loop
    // and costs one byte.
    for (; taken < static_cast<std::size_t>(form.length); ++taken) {
        if (taken >= text.size())
            break;
        const auto next = static_cast<unsigned char>(text[taken]);
        const bool fits = taken == 1 ? next >= form.secondMin && next <= form.secondMax : isContinuation(next);
        if (!fits)
            break;
        // Each continuation byte adds six bits: 0xC3 0xA9 starts with 3 and ends as 0xE9.
        character = character << 6 | (next & 0x3Fu);
    }
    // A broken sequence reads as one replacement for the bytes that could have begun it.
    text.remove_prefix(taken);
    return form.length != 0 && taken == static_cast<std::size_t>(form.length) ? character : ReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // Enough for any input, since a character uses at least one byte.
    characters.reserve(text.size());
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (char32_t character : characters) {
        // Checked before any byte is written, because the branches below would encode surrogates
        // and oversized values without complaint.
        if (character > MaxCodePoint || (character >= FirstSurrogate && character <= LastSurrogate))
            character = ReplacementCharacter;
        if (character < 0x80) {
            text += static_cast<char>(character);
        } else if (character < 0x800) {
            text += static_cast<char>(0xC0 | character >> 6);
            text += static_cast<char>(0x80 | (character & 0x3F));
        } else if (character < 0x10000) {
            // U+20AC takes this branch and becomes 0xE2 0x82 0xAC.
            text += static_cast<char>(0xE0 | character >> 12);
            text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (character & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | character >> 18);
            text += static_cast<char>(0x80 | (character >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    return text;
}

// Counts code points, so a letter followed by a combining accent is two, and a broken sequence
// counts as TakeCharacter divides it.
int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i)
        TakeCharacter(rest);
    // What was not consumed gives the cut, so it never falls inside a character. Two characters of
    // "été" leave 2 of 5 bytes, and the first 3 are returned. A count of zero or less gives an
    // empty view.
    return text.substr(0, text.size() - rest.size());
}

// ß and ÿ stay as they are, since neither has a capital within Latin-1.
std::string ToUpper(std::string_view text) {
    return changeCase(
        text, [](char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 0x20) : letter; },
        isLatin1Small, -Latin1CaseOffset);
}

std::string ToLower(std::string_view text) {
    return changeCase(
        text, [](char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter + 0x20) : letter; },
        isLatin1Capital, Latin1CaseOffset);
}

// Gives -1, 0 or 1, and 0 only for identical bytes, so distinct names never tie in a sort.
int CompareNames(std::string_view a, std::string_view b) {
    if (a == b)
        return 0;
    const NameKeys first = makeNameKeys(a);
    const NameKeys second = makeNameKeys(b);
    // Letters are compared over the whole name before any accent counts: "éa" comes before "eb".
    if (const int order = first.letters.compare(second.letters))
        return sign(order);
    if (const int order = first.accented.compare(second.accented))
        return sign(order);
    if (const int order = first.capitals.compare(second.capitals))
        return sign(order);
    // Only malformed bytes that read alike are left; their bytes still give a total order.
    return sign(a.compare(b));
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Copies the pieces, so unlike those of SplitViews they do not depend on the text's lifetime.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    const std::vector<std::string_view> views = SplitViews(text, separator);
    return {views.begin(), views.end()};
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator) {
    // An empty separator would be found at `start` again and again without advancing.
    if (separator.empty())
        return {text};
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The remainder is kept even when empty, so there is always at least one piece: "a,,b"
            // gives "a", "" and "b", and "a," ends with an empty piece.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += separator;
        text += pieces[i];
    }
    return text;
}

std::string LastPathSegment(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path. A
    // trailing slash gives an empty string.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere and would never move `start` on.
    if (from.empty())
        return std::string(text);
    std::string result;
    for (std::size_t start = 0;;) {
        const std::size_t found = text.find(from, start);
        if (found == std::string_view::npos) {
            result += text.substr(start);
            return result;
        }
        result += text.substr(start, found - start);
        result += to;
        // The search goes on in the source after the match, so inserted text is not searched:
        // replacing "aa" by "a" in "aaa" gives "aa".
        start = found + from.size();
    }
}

int EditDistance(std::string_view a, std::string_view b) {
    const std::u32string first = DecodeUtf8(a);
    const std::u32string second = DecodeUtf8(b);
    // One row of the table at a time: row[j] is the distance from the first i characters to the first j.
    std::vector<int> row(second.size() + 1);
    // Building the first j characters from nothing takes j insertions.
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= first.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= second.size(); ++j) {
            const int replaced = diagonal + (first[i - 1] == second[j - 1] ? 0 : 1);
            // Saves the value from the row above before it is overwritten; the next column needs
            // it as its diagonal.
            diagonal = row[j];
            // The cheapest of replacing or keeping, removing from `a`, and inserting from `b`.
            // "ab" against "b" ends at 1.
            row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

std::string SuggestName(std::string_view wrong, std::span<const std::string> names) {
    const std::string* nearest = nullptr;
    int nearestDistance = 0;
    for (const std::string& name : names) {
        const int distance = EditDistance(wrong, name);
        // The null test lets the first name in, as the starting distance of 0 could not be beaten.
        // The strict comparison keeps the earlier of two equally near names.
        if (!nearest || distance < nearestDistance) {
            nearest = &name;
            nearestDistance = distance;
        }
    }
    // Begins with a space so that it can be appended to a message. However distant the nearest
    // name is, it is offered; only an empty list gives an empty string.
    return nearest ? " Did you mean '" + *nearest + "'?" : std::string();
}

} // namespace gatewake
