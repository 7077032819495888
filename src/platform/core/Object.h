#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace gatewake {

class Object;

/// Names an object for as long as it exists, and nothing afterwards.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Thrown when an empty `Ref` is followed.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The base of everything that a `Ref` can point at or that can subscribe to an event: game objects, components,
/// and any plain class that others must notice the end of.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destroyed, although the memory of a game object or component lasts to the end of the frame.
    bool Exists() const { return handle.slot != 0; }
    /// Counts up from 1 in order of creation and is never reused within a run.
    int GetInstanceId() const { return instanceId; }
    Handle GetHandle() const { return handle; }
    /// How the log and formatted text name this object.
    virtual std::string ToString() const;

    static Object* Resolve(Handle handle) {
        const Slot& slot = slots[handle.slot];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

    /// The number of objects that exist; tests use it to find leaks.
    static std::size_t CountExisting();

protected:
    /// Empties every reference to this object.
    void releaseHandle();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;
    };

    static Slot noSlot;
    /// Slot 0 is always empty. A plain array, so that it outlives every object with static storage.
    static Slot* slots;

    Handle handle;
    int instanceId = 0;
};

/// The class's name without its namespace.
std::string TypeName(const std::type_info& type);
/// The same, for a class kept as a key.
std::string TypeName(std::type_index type);

} // namespace gatewake
