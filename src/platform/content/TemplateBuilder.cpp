/*
 * Turns a merged tree into template objects in two passes. `MakeObjects` walks the tree, creates
 * objects and components, and queues each component with its node in `pending`. `ReadFields` then
 * fills the fields from that queue, which calls back into this class whenever a value names an
 * object, an operation or an inline component. Those names are searched from `current`, so it is
 * set before each component is read. The queue points into `tree`, which must stay unchanged after
 * the first pass.
 */
#include "platform/content/TemplateBuilder.h"

#include "platform/content/TemplateTree.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

#include <deque>

namespace gatewake {

namespace {

/// The lower-case keys of an object; `params` has been used up by the time the tree is built.
const std::vector<std::string> ObjectKeys = {"name",     "at",       "turn",  "scale",  "active", "static", "layer",
                                             "children", "abstract", "table", "params", "with",   "base"};
// These belong to the object and not to a component, so `FindOperation` takes the text before such
// a name as an object, even when a component class is called the same.
const std::vector<std::string> ObjectOperations = {"Activate", "Deactivate", "ToggleActive"};

bool isObjectOperation(std::string_view name) {
    return std::ranges::find(ObjectOperations, name) != ObjectOperations.end();
}

/// The first object that matches, looking through the object and all below it, nearer ones first, and then through
/// the same of each of its ancestors.
template <class Matches>
GameObject* findNearest(GameObject& from, const Matches& matches) {
    // Each wider scope goes over the narrower one again, which cannot change the result, as
    // nothing in there matched. The search ends after the root, which has no parent.
    for (GameObject* scope = &from; scope; scope = scope->GetParent().Get()) {
        std::deque<GameObject*> waiting{scope};
        while (!waiting.empty()) {
            GameObject* object = waiting.front();
            waiting.pop_front();
            if (matches(*object))
                return object;
            for (const Ref<GameObject>& child : object->GetChildren())
                waiting.push_back(child.Get());
        }
    }
    return nullptr;
}

void collectNames(const GameObject& object, std::vector<std::string>& names) {
    names.push_back(object.GetName());
    for (const Ref<GameObject>& child : object.GetChildren())
        collectNames(*child, names);
}

std::vector<std::string> operationsOf(Component& component) {
    std::vector<std::string> names;
    const Fields fields = Fields::Of(component);
    for (const Fields::NamedOperation& operation : fields.GetOperations())
        names.emplace_back(operation.name);
    return names;
}

bool offers(Component& component, std::string_view operation) {
    const std::vector<std::string> names = operationsOf(component);
    return std::ranges::find(names, operation) != names.end();
}

} // namespace

Ref<GameObject> TemplateBuilder::MakeObjects(std::string name) {
    return makeObject(tree, std::move(name), nullptr, Layer::Default);
}

void TemplateBuilder::ReadFields() {
    // `MakeInline` may add components meanwhile, but reads them itself and leaves `pending` alone,
    // so this loop stays valid.
    for (const PendingComponent& component : pending)
        readComponent(component);
}

Ref<GameObject> TemplateBuilder::makeObject(const DataNode& node, std::string name, GameObject* parent, Layer layer) {
    if (!node.IsMap() && !node.IsNull())
        node.Fail("An object is a map of keys.");
    if (const DataNode* given = node.Find("name"))
        name = given->AsText();
    if (name.empty())
        node.Fail("A child needs a name or a base.");
    const Ref<GameObject> object = parent ? GameObject::Create(name, parent) : GameObject::CreateTemplate(name);
    // Kept before the other keys are read, so that `GetRoot` has the object even when one of them
    // throws.
    if (!parent)
        root = object;
    // Children take their parent's layer unless they name their own.
    if (const DataNode* own = node.Find("layer"))
        layer = finder.FindLayer(*own);
    // The layer is settled before the loop, so children get it wherever `layer` stands among the
    // keys.
    object->SetLayer(layer);
    for (const DataNode& entry : node.items) {
        if (TemplateTree::IsComponentKey(entry.key)) {
            addComponents(*object, entry);
        } else if (entry.key == "children") {
            for (const DataNode& child : entry.AsList())
                makeObject(child, {}, object.Get(), layer);
        } else {
            setObjectKey(*object, entry);
        }
    }
    return object;
}

void TemplateBuilder::setObjectKey(GameObject& object, const DataNode& entry) {
    const std::string& key = entry.key;
    if (key == "at") {
        Vec3 position;
        detail::ReadValue(position, entry, *this);
        object.GetTransform().SetLocalPosition(position);
    } else if (key == "turn") {
        Quat rotation;
        detail::ReadValue(rotation, entry, *this);
        object.GetTransform().SetLocalRotation(rotation);
    } else if (key == "scale") {
        Vec3 scale;
        detail::ReadValue(scale, entry, *this);
        object.GetTransform().SetLocalScale(scale);
    } else if (key == "active") {
        object.SetActive(entry.AsBool());
    } else if (key == "static") {
        object.SetStatic(entry.AsBool());
    } else if (key == "abstract") {
        entry.AsBool();
    } else if (key != "name" && key != "layer") {
        // `name` and `layer` pass without a word, as `makeObject` has dealt with them already.
        entry.Fail(Format("Unknown key '{0}'.{1}", key, SuggestName(key, ObjectKeys)));
    }
}

// Adds one component for a map or an empty value, and one per item for a list, so a key with two
// maps below it gives two components, each with a node of its own.
void TemplateBuilder::addComponents(GameObject& object, const DataNode& entry) {
    ComponentKind* type = ComponentKind::Find(entry.key);
    if (!type)
        entry.Fail(Format("Unknown component '{0}'.{1}", entry.key,
                          SuggestName(entry.key, ComponentKind::GetRegisteredNames())));
    const auto add = [&](const DataNode& node) {
        if (!node.IsMap() && !node.IsNull())
            node.Fail(Format("The fields of {0} are a map.", entry.key));
        // The component has just its defaults for now. Its node is kept by address, which holds
        // because `tree` is a member that is not altered after this.
        pending.push_back({object.AddComponent(*type), object, &node});
    };
    if (!entry.IsList()) {
        add(entry);
        return;
    }
    for (const DataNode& item : entry.items)
        add(item);
}

void TemplateBuilder::readComponent(const PendingComponent& component) {
    // Relative names in this component's fields, inline maps included, are looked up from here.
    current = component.object;
    const DataNode& node = *component.node;
    const std::string& owner = component.component->GetComponentKind().GetName();
    const Fields fields = Fields::Of(*component.component);
    const DataNode* enabled = node.Find("enabled");
    if (!enabled) {
        fields.Read(node, *this, owner);
    } else {
        // `enabled` is a switch of the component and not one of its fields, so the fields are read
        // from a copy without it. The tree itself keeps the key, and `GetWrittenComponents` lists
        // it with its line.
        DataNode withoutSwitch = node;
        std::erase_if(withoutSwitch.items, [](const DataNode& entry) { return entry.key == "enabled"; });
        fields.Read(withoutSwitch, *this, owner);
        component.component->SetEnabled(enabled->AsBool());
    }
    detail::FailOnFault(fields, node, *this);
}

std::vector<WrittenComponent> TemplateBuilder::GetWrittenComponents() const {
    std::vector<WrittenComponent> written;
    written.reserve(pending.size());
    for (const PendingComponent& component : pending) {
        const DataNode& node = *component.node;
        WrittenComponent& entry = written.emplace_back();
        entry.instanceId = component.component->GetInstanceId();
        entry.place = {node.file, node.line};
        // Fields left at their defaults have no node and so no entry. Each place comes from the
        // field's own node, which may name another file than the component's.
        for (const DataNode& field : node.items)
            entry.fields.emplace_back(field.key, WrittenComponent::Place{field.file, field.line});
    }
    return written;
}

GameObject& TemplateBuilder::FindObject(const DataNode& reference) {
    const std::string& path = reference.AsText();
    if (path.starts_with('/'))
        return finder.FindResource(reference);
    if (GameObject* found = findLocal(*current, path))
        return *found;
    // An abstract template may name an object that only the files built on it add, as a ship's template names the
    // model each ship brings; the reference stands for it until then, and each such file is checked whole.
    if (!isComplete) {
        const Ref<GameObject> standIn = GameObject::CreateTemplate(path);
        inlineTemplates.push_back(standIn);
        return *standIn;
    }
    failWithoutObject(reference, path);
}

// Builds a component for a map written in place of a reference. It sits on a nameless template of
// its own, outside the tree, and `current` stays as it is, so names in the map are found from the
// object that holds the field.
Component& TemplateBuilder::MakeInline(ComponentKind& type, const DataNode& map) {
    const Ref<GameObject> holder = GameObject::CreateTemplate({});
    // Listed before reading, so a map that fails halfway still leaves its holder in the list.
    inlineTemplates.push_back(holder);
    Component& component = *holder->AddComponent(type);
    const Fields fields = Fields::Of(component);
    fields.Read(map, *this, type.GetName());
    detail::FailOnFault(fields, map, *this);
    return component;
}

OperationList::Call TemplateBuilder::FindOperation(const DataNode& call) {
    const std::string& text = call.AsText();
    // The last dot splits the text, as the owner may hold dots itself: "../Door.Open" gives
    // "../Door" and "Open", and "..Deactivate" gives "." and "Deactivate", which means the current
    // object.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        call.Fail(Format("'{0}' is not written as Class.Operation or Object.Operation.", text));
    const std::string owner = text.substr(0, dot);
    const std::string operation = text.substr(dot + 1);
    const bool isOfObject = isObjectOperation(operation);
    if (!isOfObject && ComponentKind::Find(owner)) {
        GameObject* holder = findNearest(*current, [&](GameObject& object) {
            return std::ranges::any_of(object.GetComponents<Component>(), [&](const Ref<Component>& component) {
                return component->GetComponentKind().GetName() == owner;
            });
        });
        if (!holder)
            call.Fail(Format("There is no {0} in this file.", owner));
        std::vector<std::string> offered;
        // The nearest holder decides. If it has several components of the class, the first that
        // offers the operation is taken; objects farther away are not tried.
        for (const Ref<Component>& component : holder->GetComponents<Component>()) {
            if (component->GetComponentKind().GetName() != owner)
                continue;
            if (offers(*component, operation))
                return {component, operation};
            std::ranges::copy(operationsOf(*component), std::back_inserter(offered));
        }
        call.Fail(Format("{0} has no operation '{1}'.{2}", owner, operation, SuggestName(operation, offered)));
    }
    GameObject* object = findLocal(*current, owner);
    if (!object)
        failWithoutObject(call, owner);
    if (isOfObject)
        return {object, operation};
    std::vector<std::string> offered = ObjectOperations;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (offers(*component, operation))
            return {component, operation};
        std::ranges::copy(operationsOf(*component), std::back_inserter(offered));
    }
    call.Fail(Format("'{0}' has no operation '{1}'.{2}", owner, operation, SuggestName(operation, offered)));
}

// Follows the leading dots first and then searches by name. For "../Panel/Title" it climbs to the
// parent, splits what is left into "Panel" and "Title", and finds the nearest Panel that has a
// Title. Gives null when nothing fits or the path climbs above the root.
GameObject* TemplateBuilder::findLocal(GameObject& from, std::string_view path) const {
    GameObject* at = &from;
    for (;;) {
        if (path == ".")
            return at;
        if (path == "..")
            return at->GetParent().Get();
        if (path.starts_with("./")) {
            path.remove_prefix(2);
        } else if (path.starts_with("../")) {
            at = at->GetParent().Get();
            path.remove_prefix(3);
            if (!at)
                return nullptr;
        } else {
            break;
        }
    }
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // The rest is part of the test, so a nearer object of the right name without that child does
    // not hide a farther one that has it.
    GameObject* found = findNearest(
        *at, [&](GameObject& object) { return object.GetName() == name && (rest.empty() || object.Find(rest)); });
    return found && !rest.empty() ? found->Find(rest).Get() : found;
}

void TemplateBuilder::failWithoutObject(const DataNode& reference, std::string_view name) const {
    // Suggestions come from the whole template, root included, and not just from what lies near
    // `current`.
    std::vector<std::string> names;
    collectNames(*root, names);
    reference.Fail(Format("There is no object '{0}' in this file.{1}", name, SuggestName(name, names)));
}

} // namespace gatewake
