/*
 * Turns content nodes into typed field values and copies those values into clones. The compiler
 * picks a `FieldCodec` by the field's type, and a container's codec hands its items on by their
 * own type, so a vector of optional records needs no code of its own. `Read` gets a `FieldReader`
 * to resolve references to objects; `Copy` gets a `CloneMap`, passed down so that references
 * inside containers and records can be redirected. Containers drop what the field held before,
 * except the fixed array, which is written in place.
 */
#pragma once

// The types that can be fields. Included by Fields.h.

#include "platform/scene/Fields.h"

namespace gatewake {

namespace detail {

void ReadValue(bool& value, const DataNode& node, FieldReader& reader);
void ReadValue(int& value, const DataNode& node, FieldReader& reader);
void ReadValue(float& value, const DataNode& node, FieldReader& reader);
void ReadValue(double& value, const DataNode& node, FieldReader& reader);
void ReadValue(std::string& value, const DataNode& node, FieldReader& reader);
void ReadValue(Vec2& value, const DataNode& node, FieldReader& reader);
void ReadValue(Vec3& value, const DataNode& node, FieldReader& reader);
void ReadValue(Quat& value, const DataNode& node, FieldReader& reader);
void ReadValue(Rect& value, const DataNode& node, FieldReader& reader);
void ReadValue(Color& value, const DataNode& node, FieldReader& reader);
void ReadValue(DateTime& value, const DataNode& node, FieldReader& reader);
void ReadValue(Layer& value, const DataNode& node, FieldReader& reader);
void ReadValue(LayerMask& value, const DataNode& node, FieldReader& reader);

// Finds just the `ReadValue` overloads declared above, so a new plain type needs its overload
// before this line. The non-const reference rules out conversions: an enum does not pass as an
// `int`.
template <class T>
concept PlainValue =
    requires(T& value, const DataNode& node, FieldReader& reader) { detail::ReadValue(value, node, reader); };

// A type that met both this and `PlainValue` would match two codecs with neither preferred, and
// would not compile.
template <class T>
concept Record = requires(T& value, Fields& fields) { value.Describe(fields); };

int ReadEnum(const DataNode& node, std::span<const EnumEntry> entries, bool isFlags);
void RequireItemCount(const DataNode& list, std::size_t count);
void FailOnFault(const Fields& fields, const DataNode& node, const FieldReader& reader);
[[noreturn]] void FailWithoutComponent(const DataNode& reference, const std::type_info& type);

} // namespace detail

// Has no `Copy`, and neither has the enum codec, so code that copies a field cannot count on
// finding one.
template <detail::PlainValue T>
struct FieldCodec<T> {
    static void Read(T& value, const DataNode& node, FieldReader& reader) { detail::ReadValue(value, node, reader); }
};

// An enum with a `ReadValue` overload of its own is left to the plain codec; without the exclusion
// both would match.
template <class E>
    requires(std::is_enum_v<E> && !detail::PlainValue<E>)
struct FieldCodec<E> {
    static void Read(E& value, const DataNode& node, FieldReader&) {
        value = static_cast<E>(detail::ReadEnum(node, EnumEntries<E>(), FlagsEnum<E>));
    }
};

template <detail::Record T>
struct FieldCodec<T> {
    static void Read(T& value, const DataNode& node, FieldReader& reader) {
        const Fields fields = Fields::Of(value);
        fields.Read(node, reader, TypeName(typeid(T)));
        detail::FailOnFault(fields, node, reader);
    }

    static void Copy(T& to, const T& from, const CloneMap& clones) {
        // The cast is needed because `Describe` is called on a mutable record, even where its
        // fields are only the source.
        Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), clones);
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, FieldReader& reader) {
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, GameObject>) {
            value = reader.FindObject(node);
        } else {
            // `ComponentKind::Of<T>` compiles a `new T()`, so an abstract `T` must not reach it.
            // For such a type a map is not made inline but goes on to `FindObject`.
            if constexpr (std::derived_from<T, Component> && std::default_initializable<T>) {
                if (node.IsMap()) {
                    value = static_cast<T&>(reader.MakeInline(ComponentKind::Of<T>(), node));
                    return;
                }
            }
            value = reader.FindObject(node).template GetComponent<T>();
            // An abstract template may name an object that only the files built on it add; they are checked whole.
            if (!value && reader.MustBeComplete())
                detail::FailWithoutComponent(node, typeid(T));
        }
    }

    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        // Ends as null when the remapped object is null or is not a `T`.
        to = dynamic_cast<T*>(clones.Remap(from.GetHandle()));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const DataNode& node, FieldReader& reader) {
        // Items start from their defaults, so a list set in code is replaced, not extended: three
        // defaults and two nodes give two items. A `std::vector<bool>` cannot be read here, as its
        // items do not bind to `bool&`.
        list = std::vector<T>(node.AsList().size());
        for (std::size_t i = 0; i < list.size(); ++i)
            FieldCodec<T>::Read(list[i], node.items[i], reader);
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& clones) {
        // Goes item by item because assigning the whole vector would bypass the clone map.
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < to.size(); ++i)
            CopyField(to[i], from[i], clones);
    }
};

template <class T, std::size_t Count>
struct FieldCodec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& list, const DataNode& node, FieldReader& reader) {
        // Must come before the loop, which indexes `node.items` up to `Count` without a check of
        // its own.
        detail::RequireItemCount(node, Count);
        for (std::size_t i = 0; i < Count; ++i)
            FieldCodec<T>::Read(list[i], node.items[i], reader);
    }

    static void Copy(std::array<T, Count>& to, const std::array<T, Count>& from, const CloneMap& clones) {
        for (std::size_t i = 0; i < Count; ++i)
            CopyField(to[i], from[i], clones);
    }
};

template <class T>
struct FieldCodec<OrderedMap<std::string, T>> {
    static void Read(OrderedMap<std::string, T>& map, const DataNode& node, FieldReader& reader) {
        map.Clear();
        for (const DataNode& entry : node.AsMap())
            FieldCodec<T>::Read(map[entry.key], entry, reader);
    }

    static void Copy(OrderedMap<std::string, T>& to, const OrderedMap<std::string, T>& from, const CloneMap& clones) {
        to.Clear();
        for (const auto& [key, value] : from)
            CopyField(to[key], value, clones);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, FieldReader& reader) {
        // An explicit null thus clears a default set in code, and any other node is read into a
        // fresh `T`.
        value.reset();
        if (!node.IsNull())
            FieldCodec<T>::Read(value.emplace(), node, reader);
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones) {
        to.reset();
        if (from)
            CopyField(to.emplace(), *from, clones);
    }
};

/// A clone gets a copy of its own.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const DataNode& node, FieldReader& reader) {
        value = node.IsNull() ? nullptr : std::make_shared<T>();
        if (value)
            FieldCodec<T>::Read(*value, node, reader);
    }

    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CloneMap& clones) {
        // Two fields that shared one object get separate copies, each exactly a `T` even if the
        // source pointed to a derived class.
        to = from ? std::make_shared<T>() : nullptr;
        if (to)
            CopyField(*to, *from, clones);
    }
};

// Declared here so that it is known before anything uses `FieldCodec<OperationList>`.
template <>
struct FieldCodec<OperationList> {
    static void Read(OperationList& list, const DataNode& node, FieldReader& reader);
    static void Copy(OperationList& to, const OperationList& from, const CloneMap& clones);
};

} // namespace gatewake
