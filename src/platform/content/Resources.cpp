#include "platform/content/Resources.h"

#include "platform/content/TemplateBuilder.h"
#include "platform/content/TemplateTree.h"
#include "platform/content/TextAsset.h"
#include "platform/content/Yaml.h"
#include "platform/core/Format.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Strings.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <fstream>
#include <map>
#include <sstream>

namespace gatewake {

namespace {

constexpr std::string_view LayersPath = "Layers";
constexpr std::string_view ColorsPath = "Colors";
constexpr std::string_view ScenesFolder = "Scenes/";

/// A file of the content folder, read and parsed on first use.
struct SourceFile {
    /// The file as errors name it: the mounted folder's own name, then the path inside it.
    std::shared_ptr<const std::string> fileName;
    /// Empty for a file mounted from memory, whose text is then already there.
    std::filesystem::path disk;
    std::optional<std::string> text;
    bool isText = false;
    /// Set when another file of the same folder has the same path, such as "Name.yaml" beside "Name.txt": which one
    /// is meant cannot be told, so neither is read.
    std::string clash;
    std::optional<DataNode> tree;
    /// The entries of a table by name, filled once the table has been checked.
    std::unordered_map<std::string, const DataNode*> entries;
};

/// A resource that has been built, or the error that building it gave.
struct LoadedResource {
    Ref<GameObject> root;
    /// Set when loading failed, so that each later load gives the same error.
    std::string error;
};

/// Where a resource path leads: a whole file, or an entry of a table.
struct Location {
    SourceFile* file = nullptr;
    std::string entry;
};

/// Everything that is mounted and loaded; emptied between tests.
struct Library {
    /// Walked in order of path, which is the order of `LoadAll`.
    std::map<std::string, SourceFile, std::less<>> files;
    std::unordered_map<std::string, LoadedResource> loaded;
    /// Where each component of a built template was written, by its instance id, which is never reused.
    std::unordered_map<int, WrittenComponent> written;
    std::optional<std::vector<std::string>> layers;
    std::optional<OrderedMap<std::string, Color>> colors;
};

Library& library() {
    static Library instance;
    return instance;
}

DataNode ownNodeOf(std::string_view path, const DataNode& reference);

TemplateTree& trees() {
    static TemplateTree instance(&ownNodeOf);
    return instance;
}

const StaticReset reset{[] {
    library() = Library();
    trees().Forget();
}};

const std::string& readText(SourceFile& file) {
    if (!file.clash.empty())
        throw ContentError(Format("{0}:0: '{1}' has the same path.", *file.fileName, file.clash));
    if (file.text)
        return *file.text;
    std::ifstream stream(file.disk, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (!stream)
        throw ContentError(Format("{0}:0: The file cannot be read.", *file.fileName));
    return file.text.emplace(std::move(contents).str());
}

const DataNode& parse(SourceFile& file) {
    if (!file.tree)
        file.tree = Yaml::Parse(readText(file), file.fileName);
    return *file.tree;
}

bool isAbstract(const DataNode& own) {
    const DataNode* mark = own.Find("abstract");
    return mark && mark->AsBool();
}

/// The entries of a table file, which must each have a name of their own; null for a file that is no table. The
/// table is checked on its first use and indexed, since every load of an entry comes through here.
const DataNode* findTable(SourceFile& file) {
    if (file.isText)
        return nullptr;
    const DataNode& tree = parse(file);
    const DataNode* table = tree.Find("table");
    if (!table || !file.entries.empty())
        return table;
    std::unordered_map<std::string, const DataNode*> entries;
    for (const DataNode& entry : table->AsList()) {
        const DataNode* name = entry.IsMap() ? entry.Find("name") : nullptr;
        if (!name)
            entry.Fail("An entry of a table is a map with a name.");
        if (!entries.emplace(name->AsText(), &entry).second)
            name->Fail(Format("The entry '{0}' is repeated.", name->text));
    }
    for (const DataNode& key : tree.items)
        if (key.key != "table" && key.key != "base")
            key.Fail(Format("A table holds only 'table' and 'base', not '{0}'.", key.key));
    file.entries = std::move(entries);
    return table;
}

const DataNode* findEntry(const SourceFile& file, std::string_view name) {
    const auto entry = file.entries.find(std::string(name));
    return entry == file.entries.end() ? nullptr : entry->second;
}

std::optional<Location> locate(std::string_view path) {
    Library& state = library();
    if (const auto file = state.files.find(path); file != state.files.end())
        return Location{&file->second, {}};
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const auto file = state.files.find(path.substr(0, slash));
    if (file == state.files.end())
        return std::nullopt;
    if (!findTable(file->second) || !findEntry(file->second, path.substr(slash + 1)))
        return std::nullopt;
    return Location{&file->second, std::string(path.substr(slash + 1))};
}

/// The paths that a mistyped one may have meant: every file, and the entries of the tables read so far.
std::vector<std::string> knownPaths() {
    std::vector<std::string> paths;
    for (auto& [path, file] : library().files) {
        paths.push_back(path);
        if (!file.tree)
            continue;
        if (const DataNode* table = file.tree->Find("table"); table && table->IsList())
            for (const DataNode& entry : table->items)
                if (const DataNode* name = entry.Find("name"))
                    paths.push_back(path + "/" + name->text);
    }
    return paths;
}

[[noreturn]] void failUnknown(const DataNode& reference, std::string_view what, std::string_view path) {
    reference.Fail(Format("Unknown {0} '{1}'.{2}", what, path, SuggestName(path, knownPaths())));
}

/// What the resource's own file says of it, before its bases are merged in. A table's `base` is the base of each
/// entry that names none.
DataNode ownNodeAt(const Location& location) {
    const DataNode& tree = parse(*location.file);
    if (location.entry.empty())
        return tree;
    findTable(*location.file);
    DataNode own = *findEntry(*location.file, location.entry);
    if (const DataNode* base = tree.Find("base"); base && !own.Find("base"))
        own.items.insert(own.items.begin(), *base);
    return own;
}

DataNode ownNodeOf(std::string_view path, const DataNode& reference) {
    const std::optional<Location> location = locate(path);
    if (!location || location->file->isText)
        failUnknown(reference, "base", path);
    if (location->entry.empty() && findTable(*location->file))
        reference.Fail(Format("'{0}' is a table, not a template.", path));
    return ownNodeAt(*location);
}

/// Reads the colours of "Colors", where a colour may be named by one written above it.
class ColorTableReader final : public FieldReader {
public:
    explicit ColorTableReader(const OrderedMap<std::string, Color>& colors) : colors(colors) {}

    GameObject& FindObject(const DataNode& reference) override { reference.Fail("A colour names no object."); }
    Component& MakeInline(ComponentKind&, const DataNode& map) override { map.Fail("A colour is no asset."); }
    OperationList::Call FindOperation(const DataNode& call) override { call.Fail("A colour has no operations."); }
    Layer FindLayer(const DataNode& name) override { name.Fail("A colour has no layer."); }

    Color FindColor(const DataNode& name) override {
        if (const Color* color = colors.Find(name.AsText()))
            return *color;
        name.Fail(Format("Unknown colour '{0}'.", name.text));
    }

    bool MustBeComplete() const override { return true; }

private:
    const OrderedMap<std::string, Color>& colors;
};

const std::vector<std::string>& layerNames() {
    Library& state = library();
    if (state.layers)
        return *state.layers;
    const auto file = state.files.find(LayersPath);
    if (file == state.files.end())
        return state.layers.emplace(std::vector<std::string>{"Default"});
    const DataNode& list = parse(file->second);
    if (list.AsList().size() > static_cast<std::size_t>(LayerMask::LayerCount))
        list.Fail(Format("There are at most {0} layers.", LayerMask::LayerCount));
    std::vector<std::string> names;
    for (const DataNode& name : list.items) {
        if (std::ranges::find(names, name.AsText()) != names.end())
            name.Fail(Format("The layer '{0}' is repeated.", name.text));
        names.push_back(name.text);
    }
    if (names.empty() || names.front() != "Default")
        list.Fail("The first layer is 'Default'.");
    return state.layers.emplace(std::move(names));
}

const OrderedMap<std::string, Color>& colorTable() {
    Library& state = library();
    if (state.colors)
        return *state.colors;
    OrderedMap<std::string, Color> colors;
    if (const auto file = state.files.find(ColorsPath); file != state.files.end()) {
        ColorTableReader reader(colors);
        for (const DataNode& entry : parse(file->second).AsMap()) {
            // Read before it is added, so that a colour cannot be named by itself.
            Color color;
            detail::ReadValue(color, entry, reader);
            colors[entry.key] = color;
        }
    }
    return state.colors.emplace(std::move(colors));
}

/// Lets templates reach other resources, the layers and the colours.
class LibraryFinder final : public ResourceFinder {
public:
    GameObject& FindResource(const DataNode& reference) override {
        const std::string_view path = std::string_view(reference.AsText()).substr(1);
        // The longest part of the path that is a resource; the rest goes into its children.
        for (std::size_t end = path.size(); end != 0 && end != std::string_view::npos; end = path.rfind('/', end - 1)) {
            const Ref<GameObject> resource = Resources::Load(path.substr(0, end));
            if (!resource)
                continue;
            if (end == path.size())
                return *resource;
            if (const Ref<GameObject> child = resource->Find(path.substr(end + 1)))
                return *child;
            reference.Fail(Format("'{0}' has no child '{1}'.", path.substr(0, end), path.substr(end + 1)));
        }
        failUnknown(reference, "resource", path);
    }

    Layer FindLayer(const DataNode& name) override {
        if (const std::optional<Layer> layer = Resources::FindLayer(name.AsText()))
            return *layer;
        name.Fail(Format("Unknown layer '{0}'.{1}", name.text, SuggestName(name.text, layerNames())));
    }

    Color FindColor(const DataNode& name) override {
        if (const std::optional<Color> color = Resources::FindColor(name.AsText()))
            return *color;
        std::vector<std::string> names;
        for (const auto& [known, value] : colorTable())
            names.push_back(known);
        name.Fail(Format("Unknown colour '{0}'.{1}", name.text, SuggestName(name.text, names)));
    }
};

Ref<GameObject> loadTextAsset(std::string_view path, SourceFile& file) {
    const Ref<GameObject> root = Resources::Create<TextAsset>(LastPathSegment(path))->GetGameObject();
    const Ref<TextAsset> text = root->GetComponent<TextAsset>();
    text->Text = readText(file);
    text->FileName = *file.fileName;
    return root;
}

Ref<GameObject> build(const std::string& path, const Location& location) {
    const DataNode own = ownNodeAt(location);
    LibraryFinder finder;
    std::optional<TemplateBuilder> builder;
    try {
        builder.emplace(finder, trees().Resolve(own, path), !isAbstract(own));
        const Ref<GameObject> root = builder->MakeObjects(LastPathSegment(path));
        // Known before its fields are read, so that the resources it names may name it in turn.
        library().loaded[path] = {root, {}};
        builder->ReadFields();
        for (WrittenComponent& component : builder->GetWrittenComponents())
            library().written[component.instanceId] = std::move(component);
        return root;
    } catch (const std::exception& error) {
        const bool isContentError = dynamic_cast<const ContentError*>(&error);
        const std::string message =
            isContentError ? error.what() : Format("{0}:0: {1}", *location.file->fileName, error.what());
        if (builder) {
            DestroyImmediate(builder->GetRoot());
            for (const Ref<GameObject>& made : builder->GetInlineTemplates())
                DestroyImmediate(made);
        }
        library().loaded[path] = {{}, message};
        throw ContentError(message);
    }
}

/// A scene is named by its resource path ("Scenes/Sample/WidgetSample"), by its path below "Scenes/", or, as the game
/// names its screens and worlds, by its file's name alone.
Ref<GameObject> findScene(std::string_view name) {
    for (const auto& [path, file] : library().files) {
        if (file.isText || !path.starts_with(ScenesFolder))
            continue;
        if (path == name || LastPathSegment(path) == name || std::string_view(path).substr(ScenesFolder.size()) == name)
            return Resources::Load(path);
    }
    return nullptr;
}

void addFile(std::string path, SourceFile file) {
    Library& state = library();
    std::erase_if(state.loaded, [&](const auto& entry) {
        return entry.first == path || (entry.first.starts_with(path) && entry.first[path.size()] == '/');
    });
    state.files.insert_or_assign(std::move(path), std::move(file));
    state.layers.reset();
    state.colors.reset();
    trees().Forget();
    Scenes::SetSource(&findScene);
}

std::string withoutEnding(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    const std::size_t slash = fileName.rfind('/');
    return std::string(dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)
                           ? fileName
                           : fileName.substr(0, dot));
}

bool isContentFile(const std::filesystem::path& file) {
    return file.extension() == ".yaml" || file.extension() == ".txt";
}

bool isSpecialFile(std::string_view path) {
    return path == LayersPath || path == ColorsPath;
}

/// The content files below a folder, relative to it and by resource path. The order of a directory listing is not
/// fixed, so the files are sorted; a folder that cannot be read is passed over.
std::map<std::string, std::vector<std::string>> contentFilesBelow(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<std::string>> found;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entry(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (!entry->is_regular_file(error) || !isContentFile(entry->path()))
            continue;
        std::string relative = entry->path().lexically_relative(folder).generic_string();
        found[withoutEnding(relative)].push_back(std::move(relative));
    }
    for (auto& [path, relatives] : found)
        std::ranges::sort(relatives);
    return found;
}

void addTableEntries(const std::string& path, const DataNode& table, std::vector<Ref<GameObject>>& found) {
    for (const DataNode& entry : table.items)
        if (!isAbstract(entry))
            found.push_back(Resources::Load(path + "/" + entry.Find("name")->text));
}

} // namespace

std::filesystem::path Resources::GetDefaultFolder() {
    return GATEWAKE_CONTENT_FOLDER;
}

bool Resources::Mount(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;
    std::filesystem::path normal = folder.lexically_normal();
    if (normal.filename().empty())
        normal = normal.parent_path();
    const std::filesystem::path shownFolder = normal.filename();
    for (const auto& [path, relatives] : contentFilesBelow(folder)) {
        for (const std::string& relative : relatives) {
            SourceFile file;
            file.fileName = std::make_shared<const std::string>((shownFolder / relative).generic_string());
            file.disk = folder / relative;
            file.isText = file.disk.extension() == ".txt";
            if (relatives.size() > 1)
                file.clash = (shownFolder / relatives[relative == relatives.front() ? 1 : 0]).generic_string();
            addFile(path, std::move(file));
        }
    }
    return true;
}

void Resources::MountText(std::string_view fileName, std::string text) {
    SourceFile file;
    file.fileName = std::make_shared<const std::string>(fileName);
    file.text = std::move(text);
    file.isText = fileName.ends_with(".txt");
    addFile(withoutEnding(fileName), std::move(file));
}

Ref<GameObject> Resources::Load(std::string_view path) {
    Library& state = library();
    if (const auto loaded = state.loaded.find(std::string(path)); loaded != state.loaded.end()) {
        if (!loaded->second.error.empty())
            throw ContentError(loaded->second.error);
        // A template that code has destroyed is made again.
        if (loaded->second.root)
            return loaded->second.root;
    }
    const std::optional<Location> location = locate(path);
    if (!location || isSpecialFile(path))
        return nullptr;
    if (location->entry.empty() && findTable(*location->file))
        return nullptr;
    const Ref<GameObject> root =
        location->file->isText ? loadTextAsset(path, *location->file) : build(std::string(path), *location);
    state.loaded[std::string(path)] = {root, {}};
    return root;
}

std::vector<Ref<GameObject>> Resources::LoadAll(std::string_view folder) {
    while (folder.ends_with('/'))
        folder.remove_suffix(1);
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    std::vector<Ref<GameObject>> found;
    for (auto& [path, file] : library().files) {
        const bool isBelow = path.starts_with(prefix);
        if ((!isBelow && path != folder) || isSpecialFile(path))
            continue;
        if (const DataNode* table = findTable(file))
            addTableEntries(path, *table, found);
        else if (isBelow && (file.isText || !isAbstract(parse(file))))
            found.push_back(Load(path));
    }
    return found;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = library().files.find(path);
    if (file == library().files.end() || !file->second.isText)
        return std::nullopt;
    return readText(file->second);
}

std::optional<Layer> Resources::FindLayer(std::string_view name) {
    const std::vector<std::string>& names = layerNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<Layer>(found - names.begin());
}

std::optional<Color> Resources::FindColor(std::string_view name) {
    const Color* color = colorTable().Find(std::string(name));
    return color ? std::optional<Color>(*color) : std::nullopt;
}

std::string Resources::Where(const Component& component, std::string_view field) {
    const auto written = library().written.find(component.GetInstanceId());
    if (written == library().written.end())
        return {};
    const auto& fields = written->second.fields;
    const auto fieldPlace =
        std::ranges::find(fields, field, [](const auto& entry) { return std::string_view(entry.first); });
    const WrittenComponent::Place& place = fieldPlace == fields.end() ? written->second.place : fieldPlace->second;
    return Format("{0}:{1}", place.file ? *place.file : std::string("(no file)"), place.line);
}

Resources::Report Resources::Validate() {
    Report report;
    const auto collect = [&](const auto& check) {
        try {
            check();
        } catch (const std::exception& error) {
            if (std::ranges::find(report.errors, error.what()) == report.errors.end())
                report.errors.emplace_back(error.what());
        }
    };
    for (auto& [path, file] : library().files) {
        ++report.files;
        collect([&] {
            if (file.isText)
                readText(file);
            else if (path == LayersPath)
                layerNames();
            else if (path == ColorsPath)
                colorTable();
            else if (const DataNode* table = findTable(file))
                for (const DataNode& entry : table->items)
                    collect([&] { Load(path + "/" + entry.Find("name")->text); });
            else
                Load(path);
        });
    }
    return report;
}

} // namespace gatewake
