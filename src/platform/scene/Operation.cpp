/*
 * Runs operations by name on objects and components. Invoke finds out which of the two each target
 * is; objects are looked up in one fixed table, components in the operations that their fields
 * describe. An unknown name is logged and the remaining calls still run.
 */
#include "platform/scene/Operation.h"

#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

#include <array>

namespace gatewake {

namespace {

struct ObjectOperation {
    std::string_view name;
    void (*run)(GameObject& object);
};

/// What every object offers, whatever its components.
const std::array<ObjectOperation, 3> objectOperations{{
    {"Activate", [](GameObject& object) { object.SetActive(true); }},
    {"Deactivate", [](GameObject& object) { object.SetActive(false); }},
    {"ToggleActive", [](GameObject& object) { object.SetActive(!object.IsActiveSelf()); }},
}};

void invokeOnObject(GameObject& object, const std::string& name) {
    for (const ObjectOperation& operation : objectOperations)
        if (operation.name == name) {
            Guarded(object, [&] { operation.run(object); });
            return;
        }
    Log::Error("{0} has no operation {1}.", object, name);
}

// The first operation with the name wins. The fields are kept in a local for the whole loop, as
// the operations are read from them.
void invokeOnComponent(Component& component, const std::string& name) {
    const Fields fields = Fields::Of(component);
    for (const Fields::NamedOperation& operation : fields.GetOperations())
        if (operation.name == name) {
            Guarded(component, operation.run);
            return;
        }
    Log::Error("{0} has no operation {1}.", component, name);
}

} // namespace

void OperationList::Invoke() const {
    // A copy, since an operation may change or end whatever holds this list.
    const std::vector<Call> planned = calls;
    for (const Call& call : planned) {
        // Looked up just before its call, so a target that an earlier operation ended comes out
        // null here. Both casts then give null and the call is passed over.
        Object* target = call.target.Get();
        if (auto* object = dynamic_cast<GameObject*>(target))
            invokeOnObject(*object, call.name);
        else if (auto* component = dynamic_cast<Component*>(target))
            invokeOnComponent(*component, call.name);
    }
}

} // namespace gatewake
