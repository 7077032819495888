#pragma once

#include "platform/core/DataNode.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Operation.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>

namespace gatewake {

class FieldReader;

/// Tells a clone's fields which object stands in for each one of the original.
class CloneMap {
public:
    void Add(const Object& original, Object& clone) { clones.emplace(&original, &clone); }
    /// The object itself when it lies outside what is cloned.
    Object* Remap(Handle original) const;

private:
    std::unordered_map<const Object*, Object*> clones;
};

/// How a type is read from content and cloned. To make a new type a field, give it a `Describe`, or specialise this
/// with `static void Read(T&, const DataNode&, FieldReader&)` and, unless assignment will do,
/// `static void Copy(T& to, const T& from, const CloneMap&)`.
template <class T>
struct FieldCodec;

/// Marks a reference that content may leave empty. Fields of other types always have their defaults to fall back on.
inline constexpr struct OptionalTag {
} Optional;

/// The values that a number field may take, or each number of a list field: `fields("Mass", Mass, Positive)`. Content
/// that sets a value outside it fails where the value is written.
struct FieldRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool isMinIncluded = true;

    bool Holds(double value) const { return (isMinIncluded ? value >= min : value > min) && value <= max; }
    /// Such as "above 0" or "from 0 to 1".
    std::string Describe() const;
};

inline constexpr FieldRange Positive{0, std::numeric_limits<double>::infinity(), false};
inline constexpr FieldRange NotNegative{0, std::numeric_limits<double>::infinity()};
/// A chance or a share.
inline constexpr FieldRange Fraction{0, 1};

constexpr FieldRange Between(double min, double max) {
    return {min, max};
}

namespace detail {
void CheckRange(double value, const DataNode& node, std::string_view label, const FieldRange& range);
} // namespace detail

template <class T>
concept RangedValue = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
void CopyField(T& to, const T& from, const CloneMap& clones) {
    if constexpr (requires { FieldCodec<T>::Copy(to, from, clones); })
        FieldCodec<T>::Copy(to, from, clones);
    else
        to = from;
}

/// The list that `Describe` fills. Loading, cloning and validation all work from it.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        bool isRequired;
        void (*read)(void* value, const DataNode& node, FieldReader& reader);
        void (*copy)(void* to, const void* from, const CloneMap& clones);
        /// The field's value as a number; null for a field that is not one.
        double (*number)(const void* value) = nullptr;
        /// Fails where the value stands when it, or a number of its list, lies outside `range`; null when any goes.
        void (*checkRange)(const void* value, const DataNode& node, std::string_view label,
                           const FieldRange& range) = nullptr;
        FieldRange range;
    };

    /// What a check found wrong, and the field that it is about, if any.
    struct Fault {
        std::string text;
        std::string_view field;
    };

    struct NamedOperation {
        std::string_view name;
        std::function<void()> run;
    };

    template <class T>
    void operator()(std::string_view name, T& value) {
        add(name, value, false);
    }

    template <class T>
    void operator()(std::string_view name, Ref<T>& value) {
        add(name, value, true);
    }

    template <class T>
    void operator()(std::string_view name, Ref<T>& value, OptionalTag) {
        add(name, value, false);
    }

    template <class T>
        requires RangedValue<T> || RangedValue<typename T::value_type>
    void operator()(std::string_view name, T& value, FieldRange range) {
        add(name, value, false);
        fields.back().range = range;
        fields.back().checkRange = [](const void* held, const DataNode& node, std::string_view label,
                                      const FieldRange& range) {
            if constexpr (RangedValue<T>) {
                detail::CheckRange(static_cast<double>(*static_cast<const T*>(held)), node, label, range);
            } else {
                const T& list = *static_cast<const T*>(held);
                for (std::size_t i = 0; i < list.size() && i < node.items.size(); ++i)
                    detail::CheckRange(static_cast<double>(list[i]), node.items[i], label, range);
            }
        };
    }

    /// Offers something that content can bind a click to.
    void Operation(std::string_view name, std::function<void()> run) { operations.push_back({name, std::move(run)}); }

    /// Adds a test that is run once the whole file is read. It returns what is wrong, or an empty text.
    void Check(std::function<std::string()> findFault) { checks.push_back({{}, std::move(findFault)}); }
    /// The same for a test of one field, whose fault is given at the field's line when the file sets it.
    void Check(std::string_view field, std::function<std::string()> findFault) {
        checks.push_back({field, std::move(findFault)});
    }
    /// Requires the first of two number fields declared above to be no more than the second, such as a minimum and
    /// its maximum.
    void Ordered(std::string_view low, std::string_view high);

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// Sets the fields from a map. `owner` is how errors name what is being read.
    void Read(const DataNode& map, FieldReader& reader, std::string_view owner) const;
    void CopyFrom(const Fields& original, const CloneMap& clones) const;
    /// The first fault that a check finds, or one with an empty text.
    Fault FindFault() const;
    std::span<const NamedOperation> GetOperations() const { return operations; }

private:
    template <class T>
    void add(std::string_view name, T& value, bool isRequired) {
        fields.push_back({name, &value, isRequired,
                          [](void* target, const DataNode& node, FieldReader& reader) {
                              FieldCodec<T>::Read(*static_cast<T*>(target), node, reader);
                          },
                          [](void* to, const void* from, const CloneMap& clones) {
                              CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
                          }});
        if constexpr (RangedValue<T>)
            fields.back().number = [](const void* number) {
                return static_cast<double>(*static_cast<const T*>(number));
            };
    }

    struct FieldCheck {
        std::string_view field;
        std::function<std::string()> findFault;
    };

    std::vector<Field> fields;
    std::vector<NamedOperation> operations;
    std::vector<FieldCheck> checks;
};

/// What fields need from the file they are read from. Failures are thrown as `ContentError`.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    /// The object that a name in this file or a resource path stands for.
    virtual GameObject& FindObject(const DataNode& reference) = 0;
    /// Makes a nameless template of one component from a map that stands where a reference could.
    virtual Component& MakeInline(ComponentKind& type, const DataNode& map) = 0;
    virtual OperationList::Call FindOperation(const DataNode& call) = 0;
    virtual Layer FindLayer(const DataNode& name) = 0;
    virtual Color FindColor(const DataNode& name) = 0;
    /// False in a template that is only a base for others.
    virtual bool MustBeComplete() const = 0;
};

} // namespace gatewake

#include "platform/scene/FieldCodecs.h"
