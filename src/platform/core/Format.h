#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace gatewake {

/// One argument of `Format`: a number, a date, or anything else already turned into text.
class FormatArgument {
public:
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(char letter) : value(std::string(1, letter)) {}
    FormatArgument(std::same_as<bool> auto flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(DateTime date) : value(date) {}
    /// Vectors are written as "(1.00, -2.50)".
    FormatArgument(Vec2 vector);
    FormatArgument(const Vec3& vector);
    FormatArgument(const Object& object) : value(object.ToString()) {}
    /// None is written as nothing.
    FormatArgument(const Object* object) : value(object ? object->ToString() : std::string()) {}

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}

    template <class E>
        requires std::is_enum_v<E>
    FormatArgument(E enumerator) : value(EnumName(enumerator)) {}

    template <class T>
    FormatArgument(const Ref<T>& ref) : FormatArgument(Object::Resolve(ref.GetHandle())) {}

    std::string ToString(std::string_view style) const;

private:
    std::variant<std::string, std::int64_t, float, double, DateTime> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Replaces "{0}", "{1:N0}" and the like; "{{" and "}}" are braces. A placeholder without an argument stays as it is.
/// The styles are those of `FormatValue`. The process's locale plays no part.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::initializer_list<FormatArgument>{FormatArgument(arguments)...});
}

/// Numbers take N (grouped), F (fixed), P (percent, "12.5%"), D (zero-padded) or X (hexadecimal), each with an
/// optional count of digits, or a picture such as "#,#0.00", "0.#" or "000". Halves round away from zero, judged on
/// the shortest digits that read back as the value, so 2.675 gives "2.68". Without a style a number is written in
/// those digits, without an exponent. Dates take the patterns of `DateTime::ToString`; text ignores the style.
inline std::string FormatValue(const FormatArgument& value, std::string_view style = {}) {
    return value.ToString(style);
}

/// The whole text, apart from surrounding blanks, must be the number. Infinities and NaN are not numbers here.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace gatewake
