/*
 * Works through the field list that a class's `Describe` filled, using the type-erased functions
 * stored with each field. `CopyFrom` hands the clone map to those functions, and `Remap` tells
 * which object a copied reference should point to. `Ordered` only queues a test, which runs when
 * `FindFault` goes through the checks.
 */
#include "platform/scene/Fields.h"

#include "platform/core/Format.h"

#include <cmath>

namespace gatewake {

Object* CloneMap::Remap(Handle original) const {
    Object* object = Object::Resolve(original);
    // A handle whose object is gone resolves to null, which is never a key, so null comes back.
    const auto clone = clones.find(object);
    return clone == clones.end() ? object : clone->second;
}

void Fields::CopyFrom(const Fields& original, const CloneMap& clones) const {
    // Both lists come from one class's `Describe`, so they match field by field.
    const std::size_t count = std::min(fields.size(), original.fields.size());
    for (std::size_t i = 0; i < count; ++i)
        fields[i].copy(fields[i].value, original.fields[i].value, clones);
}

std::string FieldRange::Describe() const {
    const bool hasMin = std::isfinite(min);
    const bool hasMax = std::isfinite(max);
    if (hasMin && hasMax)
        return Format(isMinIncluded ? "from {0} to {1}" : "above {0} and at most {1}", min, max);
    if (hasMin)
        return Format(isMinIncluded ? "{0} or more" : "above {0}", min);
    return hasMax ? Format("at most {0}", max) : std::string("any number");
}

void Fields::Ordered(std::string_view low, std::string_view high) {
    const auto numberOf = [this](std::string_view name) {
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end() || !field->number)
            throw std::logic_error(Format("Ordered names '{0}', which is no number field declared above.", name));
        // Returns the reader and the address rather than the number, so the test sees the value
        // held when it runs.
        return std::pair(field->number, field->value);
    };
    const auto [lowNumber, lowValue] = numberOf(low);
    const auto [highNumber, highValue] = numberOf(high);
    // Filed under `high`: a low of 5 with a high of 3 is reported there, while equal values pass.
    Check(high, [=]() -> std::string {
        const double lowest = lowNumber(lowValue);
        const double highest = highNumber(highValue);
        return lowest <= highest ? std::string() : Format("{0} {1} is above {2} {3}.", low, lowest, high, highest);
    });
}

Fields::Fault Fields::FindFault() const {
    // Checks run in the order they were added, and those after the first fault do not run.
    for (const FieldCheck& check : checks)
        if (std::string fault = check.findFault(); !fault.empty())
            return {std::move(fault), check.field};
    return {};
}

} // namespace gatewake
