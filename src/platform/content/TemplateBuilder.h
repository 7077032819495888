#pragma once

#include "platform/scene/Fields.h"

#include <string>
#include <vector>

namespace gatewake {

/// What a template needs from the rest of the content folder.
class ResourceFinder {
public:
    virtual ~ResourceFinder() = default;
    /// The object at a resource path, which may go on into the resource's children.
    virtual GameObject& FindResource(const DataNode& path) = 0;
    virtual Layer FindLayer(const DataNode& name) = 0;
    virtual Color FindColor(const DataNode& name) = 0;
};

/// Where the file wrote a component and the fields that it sets, which may lie in a base's file.
struct WrittenComponent {
    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    int instanceId = 0;
    Place place;
    /// By field name, in the order of the file.
    std::vector<std::pair<std::string, Place>> fields;
};

/// Makes the objects of one template from its merged tree, and then reads their fields. The two steps are apart so
/// that fields can name any object of the file, and other files can name this one while its fields are read.
class TemplateBuilder final : public FieldReader {
public:
    TemplateBuilder(ResourceFinder& finder, DataNode tree, bool isComplete)
        : finder(finder), tree(std::move(tree)), isComplete(isComplete) {}

    /// Makes the objects and their components, with their defaults.
    Ref<GameObject> MakeObjects(std::string name);
    void ReadFields();
    /// The root as far as it was made, also when making it failed.
    Ref<GameObject> GetRoot() const { return root; }
    /// The templates made on the spot for maps that stand in place of a reference.
    const std::vector<Ref<GameObject>>& GetInlineTemplates() const { return inlineTemplates; }
    /// Where each component was written, once `ReadFields` is done.
    std::vector<WrittenComponent> GetWrittenComponents() const;

    GameObject& FindObject(const DataNode& reference) override;
    Component& MakeInline(ComponentKind& type, const DataNode& map) override;
    OperationList::Call FindOperation(const DataNode& call) override;
    Layer FindLayer(const DataNode& name) override { return finder.FindLayer(name); }
    Color FindColor(const DataNode& name) override { return finder.FindColor(name); }
    bool MustBeComplete() const override { return isComplete; }

private:
    struct PendingComponent {
        Ref<Component> component;
        Ref<GameObject> object;
        const DataNode* node;
    };

    Ref<GameObject> makeObject(const DataNode& node, std::string name, GameObject* parent, Layer layer);
    void setObjectKey(GameObject& object, const DataNode& entry);
    void addComponents(GameObject& object, const DataNode& entry);
    void readComponent(const PendingComponent& pending);
    GameObject* findLocal(GameObject& from, std::string_view path) const;
    [[noreturn]] void failWithoutObject(const DataNode& reference, std::string_view name) const;

    ResourceFinder& finder;
    DataNode tree;
    bool isComplete;
    Ref<GameObject> root;
    /// The object whose fields are being read, which names in the file are looked up from.
    Ref<GameObject> current;
    std::vector<PendingComponent> pending;
    std::vector<Ref<GameObject>> inlineTemplates;
};

} // namespace gatewake
