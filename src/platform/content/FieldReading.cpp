// How each kind of field is read from a content file. Cloning and checks live with the object model.

#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"

#include <array>
#include <cmath>
#include <limits>

namespace gatewake {

namespace {

/// Vectors, rotations and rectangles have at most this many numbers.
constexpr std::size_t MaxNumbers = 4;

/// A list of exactly `count` numbers, or one number that stands for all of them.
std::array<double, MaxNumbers> readNumbers(const DataNode& node, std::size_t count) {
    // A lone number fills all four slots, whatever the count, and callers use only the first
    // `count`: a Vec2 written as 2 becomes {2, 2}. Slots past the end of a list stay zero.
    std::array<double, MaxNumbers> numbers{};
    if (node.IsScalar()) {
        numbers.fill(node.AsNumber());
        return numbers;
    }
    // Must come before the loop, which indexes the items without checking; a shorter list would be
    // read past its end.
    detail::RequireItemCount(node, count);
    for (std::size_t i = 0; i < count; ++i)
        numbers[i] = node.items[i].AsNumber();
    return numbers;
}

/// A number for a 32-bit field. A larger one would become infinity, which content may not hold.
float readFloat(const DataNode& node) {
    const double number = node.AsNumber();
    // Compared as a double, because after the cast the overflow could no longer be told from a
    // written infinity. 3e38 passes; 1e39 fails.
    if (std::abs(number) > std::numeric_limits<float>::max())
        node.Fail(Format("'{0}' is too large for a 32-bit number.", node.text));
    return static_cast<float>(number);
}

std::vector<std::string> namesOf(std::span<const EnumEntry> entries) {
    std::vector<std::string> names;
    for (const EnumEntry& entry : entries)
        names.emplace_back(entry.name);
    return names;
}

// Names match exactly, letter case included. The function can end in Fail without a return value
// because Fail never returns.
int readEnumName(const DataNode& node, std::span<const EnumEntry> entries) {
    const std::string& name = node.AsText();
    for (const EnumEntry& entry : entries)
        if (entry.name == name)
            return entry.value;
    node.Fail(Format("Unknown value '{0}'.{1}", name, SuggestName(name, namesOf(entries))));
}

Color readColorList(const DataNode& node, FieldReader& reader) {
    const std::vector<DataNode>& items = node.AsList();
    // In the two-item form the first item goes to FindColor, so it has to be a name and not a
    // "#..." text. In the three-number form alpha becomes 1: [1, 0.5, 0] gives {1, 0.5, 0, 1}.
    if (items.size() == 2)
        return reader.FindColor(items[0]).WithAlpha(readFloat(items[1]));
    if (items.size() != 3 && items.size() != 4)
        node.Fail("A colour is [r, g, b], [r, g, b, a] or [name, alpha].");
    return {readFloat(items[0]), readFloat(items[1]), readFloat(items[2]),
            items.size() == 4 ? readFloat(items[3]) : 1.f};
}

} // namespace

// Works in two passes: the first stores and checks what the map holds, the second looks for
// required fields it lacks. A null map skips the first pass but still faces the second.
void Fields::Read(const DataNode& map, FieldReader& reader, std::string_view owner) const {
    if (!map.IsNull()) {
        for (const DataNode& entry : map.AsMap()) {
            const auto field = std::ranges::find(fields, entry.key, &Field::name);
            if (field == fields.end()) {
                std::vector<std::string> names;
                names.reserve(fields.size());
                for (const Field& known : fields)
                    names.emplace_back(known.name);
                entry.Fail(Format("{0} has no field '{1}'.{2}", owner, entry.key, SuggestName(entry.key, names)));
            }
            // A null leaves the default, so that `~` can undo what a base set.
            if (entry.IsNull())
                continue;
            // The value is stored before its range is checked, since checkRange looks at the field
            // and not at the node. A failed check therefore leaves the rejected value in the
            // object.
            field->read(field->value, entry, reader);
            if (field->checkRange)
                field->checkRange(field->value, entry, Format("{0}.{1}", owner, field->name), field->range);
        }
    }
    // A reader that need not be complete lets required fields be absent, yet unknown names and
    // values out of range have already failed above.
    if (!reader.MustBeComplete())
        return;
    for (const Field& field : fields) {
        const DataNode* entry = map.Find(field.name);
        // Judged by what the map says, not by the field's current value, so a default does not
        // count as set and `~` fails just like a missing entry.
        if (field.isRequired && (!entry || entry->IsNull()))
            map.Fail(Format("{0}.{1} must be set.", owner, field.name));
    }
}

namespace detail {

void ReadValue(bool& value, const DataNode& node, FieldReader&) {
    value = node.AsBool();
}

void ReadValue(int& value, const DataNode& node, FieldReader&) {
    value = node.AsInt();
}

void ReadValue(float& value, const DataNode& node, FieldReader&) {
    value = readFloat(node);
}

void ReadValue(double& value, const DataNode& node, FieldReader&) {
    value = node.AsNumber();
}

void ReadValue(std::string& value, const DataNode& node, FieldReader&) {
    value = node.AsText();
}

void ReadValue(Vec2& value, const DataNode& node, FieldReader&) {
    const auto numbers = readNumbers(node, 2);
    value = {numbers[0], numbers[1]};
}

void ReadValue(Vec3& value, const DataNode& node, FieldReader&) {
    const auto numbers = readNumbers(node, 3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void ReadValue(Quat& value, const DataNode& node, FieldReader&) {
    // One number is taken for all three angles: 30 becomes Euler(30, 30, 30).
    const auto angles = readNumbers(node, 3);
    value = Quat::Euler(angles[0], angles[1], angles[2]);
}

void ReadValue(Rect& value, const DataNode& node, FieldReader&) {
    const auto numbers = readNumbers(node, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The form decides the route: a list goes to readColorList, text that starts with '#' is parsed
// here, and any other text is a name for the reader to look up.
void ReadValue(Color& value, const DataNode& node, FieldReader& reader) {
    if (node.IsList()) {
        value = readColorList(node, reader);
        return;
    }
    const std::string& text = node.AsText();
    if (!text.starts_with('#')) {
        value = reader.FindColor(node);
        return;
    }
    const std::optional<Color> parsed = Color::Parse(text);
    if (!parsed)
        node.Fail(Format("'{0}' is not a colour such as \"#4CC9F0\" or \"#0B1220E0\".", text));
    value = *parsed;
}

void ReadValue(DateTime& value, const DataNode& node, FieldReader&) {
    const std::optional<DateTime> parsed = DateTime::Parse(node.AsText());
    if (!parsed)
        node.Fail(Format("'{0}' is not a date such as 2236-04-01 13:05.", node.text));
    value = *parsed;
}

void ReadValue(Layer& value, const DataNode& node, FieldReader& reader) {
    value = reader.FindLayer(node);
}

void ReadValue(LayerMask& value, const DataNode& node, FieldReader& reader) {
    // Only a bare All means every layer. Quoted, "All" is looked up like any other layer name.
    if (node.IsScalar() && !node.isQuoted && node.text == "All") {
        value = LayerMask::All;
        return;
    }
    if (node.IsScalar()) {
        value = LayerMask::Of(reader.FindLayer(node));
        return;
    }
    // Cleared first, because the loop only adds layers; those from a default or an earlier read
    // would otherwise stay in the mask.
    value = {};
    for (const DataNode& name : node.AsList())
        value = value | LayerMask::Of(reader.FindLayer(name));
}

// A flags enum takes one name or a list, whose values are combined with OR: names worth 1 and 4
// give 5, and an empty list gives 0. For other enums a list is not unpacked but handed on as if it
// were a single name.
int ReadEnum(const DataNode& node, std::span<const EnumEntry> entries, bool isFlags) {
    if (!isFlags || !node.IsList())
        return readEnumName(node, entries);
    int value = 0;
    for (const DataNode& name : node.items)
        value |= readEnumName(name, entries);
    return value;
}

void RequireItemCount(const DataNode& list, std::size_t count) {
    if (list.AsList().size() != count)
        list.Fail(Format("Expected a list of {0} items, found {1}.", count, list.items.size()));
}

// Reports a fault that FindFault sees in the fields as a whole, so it belongs after they have been
// read. An empty text means there is no fault.
void FailOnFault(const Fields& fields, const DataNode& node, const FieldReader& reader) {
    if (!reader.MustBeComplete())
        return;
    const Fields::Fault fault = fields.FindFault();
    if (fault.text.empty())
        return;
    // The error points at the entry of the faulty field if the node is a map that has it,
    // otherwise at the node itself.
    const DataNode* entry = fault.field.empty() || !node.IsMap() ? nullptr : node.Find(fault.field);
    (entry ? *entry : node).Fail(fault.text);
}

void CheckRange(double value, const DataNode& node, std::string_view label, const FieldRange& range) {
    if (!range.Holds(value))
        node.Fail(Format("{0} must be {1}, not {2}.", label, range.Describe(), node.text));
}

void FailWithoutComponent(const DataNode& reference, const std::type_info& type) {
    reference.Fail(Format("'{0}' has no {1}.", reference.text, TypeName(type)));
}

} // namespace detail

void FieldCodec<OperationList>::Read(OperationList& list, const DataNode& node, FieldReader& reader) {
    // Cleared first so that reading replaces the calls instead of adding to them. A single call is
    // read as a list of one, and null leaves the list empty.
    list.calls.clear();
    if (node.IsList()) {
        for (const DataNode& call : node.items)
            list.calls.push_back(reader.FindOperation(call));
    } else if (!node.IsNull()) {
        list.calls.push_back(reader.FindOperation(node));
    }
}

// Targets pass through the clone map instead of being copied as they are, while names are kept.
// `to` and `from` must be different lists, since `to` is emptied before `from` is walked.
void FieldCodec<OperationList>::Copy(OperationList& to, const OperationList& from, const CloneMap& clones) {
    to.calls.clear();
    for (const OperationList::Call& call : from.calls)
        to.calls.push_back({clones.Remap(call.target.GetHandle()), call.name});
}

} // namespace gatewake
