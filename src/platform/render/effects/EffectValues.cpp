#include "platform/render/effects/EffectValues.h"

#include <charconv>

namespace gatewake {

namespace {

/// Where t falls among the keys: the key before it and how far it is towards the next.
template <class T>
T sampleEvenly(const std::vector<T>& keys, float t) {
    if (keys.size() == 1)
        return keys.front();
    const float at = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto before = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    return Lerp(keys[before], keys[before + 1], at - static_cast<float>(before));
}

bool isNumber(const DataNode& node) {
    if (!node.IsScalar() || node.isQuoted)
        return false;
    double value = 0;
    const std::string& text = node.text;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

} // namespace

float SampleKeys(const std::vector<float>& keys, float t) {
    return keys.empty() ? 1.f : sampleEvenly(keys, t);
}

Color SampleKeys(const std::vector<Color>& keys, float t) {
    return keys.empty() ? Color::White : sampleEvenly(keys, t);
}

void FieldCodec<FloatRange>::Read(FloatRange& range, const DataNode& node, FieldReader& reader) {
    if (!node.IsList()) {
        detail::ReadValue(range.min, node, reader);
        range.max = range.min;
        return;
    }
    detail::RequireItemCount(node, 2);
    detail::ReadValue(range.min, node.items[0], reader);
    detail::ReadValue(range.max, node.items[1], reader);
}

void FieldCodec<ColorRange>::Read(ColorRange& range, const DataNode& node, FieldReader& reader) {
    // A colour may itself be a list of numbers; two ends are a list of two colours.
    const bool isTwoEnds = node.IsList() && node.items.size() == 2 && !isNumber(node.items[0]);
    if (!isTwoEnds) {
        detail::ReadValue(range.from, node, reader);
        range.to = range.from;
        return;
    }
    detail::ReadValue(range.from, node.items[0], reader);
    detail::ReadValue(range.to, node.items[1], reader);
}

} // namespace gatewake
