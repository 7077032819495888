#include "platform/core/Object.h"

#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace gatewake {

namespace {

/// The first table holds this many slots, slot 0 included; each growth doubles it.
constexpr std::uint32_t FirstSlotCount = 1024;

std::uint32_t slotCount = 1;
std::uint32_t firstFree = 0;
std::size_t existing = 0;
int lastInstanceId = 0;

} // namespace

Object::Slot Object::noSlot;
Object::Slot* Object::slots = &Object::noSlot;

Object::Object() : instanceId(++lastInstanceId) {
    if (firstFree == 0) {
        static std::uint32_t capacity = 1;
        if (slotCount == capacity) {
            // The old table is never freed when it is the static slot, and otherwise only after the copy, so that
            // `Resolve` always reads a whole table.
            const std::uint32_t grown = capacity == 1 ? FirstSlotCount : capacity * 2;
            Slot* table = new Slot[grown];
            std::copy(slots, slots + slotCount, table);
            Slot* old = std::exchange(slots, table);
            if (old != &noSlot)
                delete[] old;
            capacity = grown;
        }
        firstFree = slotCount++;
        slots[firstFree].nextFree = 0;
    }
    const std::uint32_t index = firstFree;
    Slot& slot = slots[index];
    firstFree = slot.nextFree;
    slot.object = this;
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    handle = {index, slot.generation};
    ++existing;
}

Object::~Object() {
    releaseHandle();
}

void Object::releaseHandle() {
    if (!Exists())
        return;
    Slot& slot = slots[handle.slot];
    slot.object = nullptr;
    slot.nextFree = firstFree;
    firstFree = handle.slot;
    handle = {};
    --existing;
}

std::string Object::ToString() const {
    return TypeName(typeid(*this));
}

std::size_t Object::CountExisting() {
    return existing;
}

namespace {

std::string typeNameOf(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template arguments may hold "::" of their own, so the namespace is cut before the first '<'.
    const std::size_t end = name.find('<');
    const std::size_t separator = name.rfind("::", end);
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace

std::string TypeName(const std::type_info& type) {
    return TypeName(std::type_index(type));
}

std::string TypeName(std::type_index type) {
    // Names are asked for in every frame, for messages and look-ups, and demangling is slow: each type's is worked
    // out once. The sound's worker thread asks too.
    static std::mutex guard;
    static std::map<std::type_index, std::string> names;
    const std::scoped_lock lock(guard);
    auto found = names.find(type);
    if (found == names.end())
        found = names.emplace(type, typeNameOf(type.name())).first;
    return found->second;
}

namespace detail {

void ThrowEmptyRef(std::string_view typeName) {
    // Template arguments may hold "::" of their own, so the namespace is cut before the first '<'.
    const std::size_t separator = typeName.rfind("::", typeName.find('<'));
    const std::string_view name = separator == std::string_view::npos ? typeName : typeName.substr(separator + 2);
    throw EmptyRefError("An empty reference to a " + std::string(name) + " was followed.");
}

} // namespace detail

} // namespace gatewake
