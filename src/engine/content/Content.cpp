/*
 * Turns the files under the content root into assets, templates and scenes. A JSON text is parsed
 * once and kept; assets and templates are kept by path as well, so a second request gets the same
 * object, while a scene is built anew each time. Loading has two steps, first creating and
 * registering the object and then reading its fields, which lets files refer to each other in
 * circles. Open has to come first, since the lookups rely on the root and the types it sets.
 */
#include "engine/content/Content.h"

#include "engine/base/Files.h"
#include "engine/content/ContentReader.h"
#include "engine/content/HierarchyBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Layers.h"

namespace vx {
namespace {

// The number of bases a description may have behind it. Lineage therefore holds at most 17
// entries, and one base more is taken for a circle.
constexpr std::size_t LONGEST_LINEAGE = 16;

// Without a slash rfind gives npos, and npos + 1 wraps round to 0, so the whole path is the name.
std::string NameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

// Goes by the first part of the path: "data/actors/Police02" is looked up as "data". Null for a
// folder that is not registered.
const TypeRegistry::Folder* FolderOf(const TypeRegistry& types, std::string_view path) {
    const auto folder = types.Folders().find(path.substr(0, path.find('/')));
    return folder == types.Folders().end() ? nullptr : &folder->second;
}

std::string ExtensionOf(const TypeRegistry& types, std::string_view path) {
    const TypeRegistry::Folder* const folder = FolderOf(types, path);
    return folder ? folder->extension : ".json";
}

} // namespace

void Content::Open(std::filesystem::path root, const TypeRegistry& types) {
    Content& content = Self();
    content.m_root = std::move(root);
    content.m_types = &types;

    ContentReader reader(nullptr);
    Layers::SetNames(ReadValue<std::vector<std::string>>(content.Document("layers"), reader));
    // Only the names are gathered, and no template is parsed yet. "templates/ui/Popup" and
    // "templates/menu/Popup" would both be called Popup, which is an error because FindTemplate
    // could not tell them apart.
    for (const std::string& path : List("templates")) {
        const auto [entry, isNew] = content.m_templatePathsByName.emplace(NameOf(path), path);
        if (!isNew) throw DataError(fmt::format("{}.json: has the same name as {}.json", path, entry->second));
    }
    content.OpenData();
}

// Every asset exists before any is read, so they can refer to each other freely.
void Content::OpenData() {
    const std::vector<std::string> paths = List("data");
    for (const std::string& path : paths) AddService(CreateAsset(Document(path), nullptr, path));
    // A service that no file describes keeps its default field values. It does not go through
    // ReadAsset, so it gets no OnLoaded here, but the loop at the end enables it.
    for (const TypeInfo* type : m_types->Services()) {
        const auto isOfType = [&](const auto& entry) { return &entry.second->Type() == type; };
        if (std::ranges::none_of(m_services, isOfType)) AddService(CreateAsset(*type, ""));
    }
    for (const std::string& path : paths) ReadAsset(*m_assetsByPath.at(path), Document(path));

    // Enabling may load more.
    for (std::size_t i = 0; i < m_assets.size(); ++i) {
        // Going by index, with the size asked anew each round, reaches the assets appended
        // meanwhile; an iterator would not survive the vector's growth.
        Guarded(*m_assets[i], [&] { m_assets[i]->OnEnable(); });
    }
    // Comes after the loop, because from here on ReadAsset enables what it reads. Set earlier, an
    // asset loaded by another's OnEnable would be enabled there and once more by the loop.
    m_open = true;
}

// An asset that is no service passes through untouched. The key is the object's actual class, so
// GetService finds a service by that class and not by one it derives from.
void Content::AddService(Asset& asset) {
    Service* const service = asset.As<Service>();
    if (service && !m_services.emplace(typeid(*service), service).second) {
        Document(asset.Path()).Fail("there can be only one " + asset.Type().name);
    }
}

Service& detail::FindService(const std::type_info& type) {
    const auto& services = Content::Self().m_services;
    const auto service = services.find(type);
    if (service == services.end()) Fail("the service {} is not registered", TypeName(type));
    return *service->second;
}

const std::filesystem::path& Content::Root() { return Self().m_root; }

std::filesystem::path Content::FileOf(std::string_view path) const {
    return m_root / (std::string(path) + ExtensionOf(*m_types, path));
}

// A text put in by Replace counts too, even with no file behind it.
bool Content::Has(std::string_view path) const {
    return m_documents.contains(path) || m_assetsByPath.contains(path) || is_regular_file(FileOf(path));
}

std::vector<std::string> Content::List(std::string_view folder) {
    const Content& content = Self();
    const std::string extension = ExtensionOf(*content.m_types, folder);
    std::vector<std::string> paths;
    std::error_code missingFolder;
    // Given the error code, a missing folder yields an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content.m_root / folder, missingFolder)) {
        if (entry.path().extension() != extension) continue;
        paths.push_back(entry.path().lexically_relative(content.m_root).replace_extension().generic_string());
    }
    // The file system gives no fixed order; sorting keeps the order of loading and enabling
    // independent of it.
    std::ranges::sort(paths);
    return paths;
}

// The reference stays valid while further files are loaded, because a std::map does not move its
// entries. ReadAsset depends on that when a field leads to another file. A text that fails to
// parse is not kept.
const Node& Content::Document(std::string_view path) {
    if (const auto known = m_documents.find(path); known != m_documents.end()) return known->second;
    const std::string source = std::string(path) + ".json";
    return m_documents.emplace(path, Node::Parse(ReadFile(m_root / source), source)).first->second;
}

const Node& Content::Referenced(const Node& reference) {
    const std::string_view text = reference.Text();
    if (!text.starts_with('@') || !Has(text.substr(1))) reference.Fail("there is no such file");
    return Document(text.substr(1));
}

// The description itself, then its base, and so on.
std::vector<Node> Content::Lineage(const Node& description) {
    std::vector<Node> lineage{description};
    while (const std::optional<Node> base = lineage.back().Find("base")) {
        if (lineage.size() > LONGEST_LINEAGE) base->Fail("the asset derives from itself");
        lineage.push_back(Referenced(*base));
    }
    return lineage;
}

const TypeInfo& Content::TypeNamed(std::string_view name, const Node& place) const {
    const TypeInfo* const type = m_types->Find(name);
    if (!type) place.Fail(fmt::format("there is no type \"{}\"", name));
    return *type;
}

// The new asset belongs to sceneAssets if given, otherwise to m_assets. A path must not be passed
// together with sceneAssets, or m_assetsByPath would still point to the asset after its owner is
// gone.
Asset& Content::CreateAsset(const TypeInfo& type, std::string_view path, SceneAssets* sceneAssets) {
    std::unique_ptr<Described> made = Described::Create(type);
    if (!made->As<Asset>()) Fail("{} is no asset", type.name);
    Asset& asset = *(sceneAssets ? *sceneAssets : m_assets).emplace_back(static_cast<Asset*>(made.release()));
    asset.m_path = path;
    asset.m_name = NameOf(path);
    // Registered while its fields are still unread, so a reference back to this path finds it
    // instead of loading it again without end.
    if (!path.empty()) m_assetsByPath.emplace(path, &asset);
    return asset;
}

Asset& Content::CreateAsset(const Node& description, const TypeInfo* impliedType, std::string_view path,
                            SceneAssets* sceneAssets) {
    const TypeInfo* type = impliedType;
    // The nearest "type" wins: the description's own, then that of its base, and so on. The
    // implied type counts only if none of them names one.
    for (const Node& ancestor : Lineage(description)) {
        if (const auto name = ancestor.Find("type")) {
            type = &TypeNamed(name->Text(), *name);
            break;
        }
    }
    if (!type) description.Fail("\"type\" is missing");
    Asset* asset = nullptr;
    Blame(description, [&] { asset = &CreateAsset(*type, path, sceneAssets); });
    return *asset;
}

void Content::ReadAsset(Asset& asset, const Node& description, SceneAssets* sceneAssets) {
    ReadFields(asset, description, sceneAssets);
    Blame(description, [&] { asset.OnLoaded(); });
    // While OpenData is still at work, enabling is left to its last loop, so that OnEnable finds
    // the assets under data/ already read.
    if (m_open) Guarded(asset, [&] { asset.OnEnable(); });
}

void Content::ReadFields(Asset& asset, const Node& description, SceneAssets* sceneAssets) {
    ContentReader reader(&asset, nullptr, sceneAssets);
    const std::vector<Node> lineage = Lineage(description);
    if (asset.KeepsSource()) {
        // The nearest description comes first, unlike in the loop below. It is gathered here
        // because OnLoaded, which ReadAsset calls next, may use it.
        for (const Node& ancestor : lineage) asset.m_source += ancestor.Dump();
    }
    // Runs from the farthest base to the description itself, so the nearer value is written last.
    // A field that is 20 in the base and 15 in the description is read twice and ends as 15, which
    // means the overridden value has to be readable too.
    for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
        for (const auto& [name, value] : ancestor->Members()) {
            if (name != "type" && name != "base") asset.Type().ReadField(asset.Instance(), name, value, reader);
        }
    }
}

Asset& Content::LoadTextAsset(const TypeInfo& type, std::string_view path) {
    try {
        // Read before the asset is created, so a missing file leaves no asset registered under the
        // path.
        const std::string text = ReadFile(FileOf(path));
        Asset& asset = CreateAsset(type, path);
        asset.ReadText(text);
        asset.OnLoaded();
        return asset;
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}{}: {}", path, ExtensionOf(*m_types, path), error.what()));
    }
}

Asset& Content::LoadAsset(std::string_view path) {
    Content& content = Self();
    if (const auto known = content.m_assetsByPath.find(path); known != content.m_assetsByPath.end()) {
        return *known->second;
    }
    const TypeRegistry::Folder* const folder = FolderOf(*content.m_types, path);
    if (folder && folder->extension != ".json") return content.LoadTextAsset(*folder->type, path);
    const Node& description = content.Document(path);
    Asset& asset = content.CreateAsset(description, folder ? folder->type : nullptr, path);
    content.ReadAsset(asset, description);
    return asset;
}

std::unique_ptr<Asset> Content::ReadCopy(std::string_view path) {
    Content& content = Self();
    const TypeRegistry::Folder* const folder = FolderOf(*content.m_types, path);
    const Node& description = content.Document(path);
    SceneAssets copy;
    // Created without a path, so that LoadAsset never hands out this copy; path and name are
    // filled in afterwards.
    Asset& asset = content.CreateAsset(description, folder ? folder->type : nullptr, "", &copy);
    asset.m_path = path;
    asset.m_name = NameOf(path);
    content.ReadFields(asset, description, &copy);
    // The asset itself was put in first. What its fields wrote in place was added behind it and is
    // destroyed with the vector on return.
    return std::move(copy.front());
}

Asset& Content::ParseAsset(std::string_view json) {
    const Node description = Node::Parse(json, "asset");
    Asset& asset = Self().CreateAsset(description, nullptr, "");
    Self().ReadAsset(asset, description);
    return asset;
}

// The copy belongs to the caller and gets neither OnLoaded nor OnEnable. It carries the same path,
// but loading that path still gives the original.
std::unique_ptr<Asset> Content::CloneAsset(const Asset& asset) {
    std::unique_ptr<Asset> copy(static_cast<Asset*>(Described::Create(asset.Type()).release()));
    asset.Type().Copy(copy->Instance(), asset.Instance());
    copy->m_path = asset.m_path;
    copy->m_name = asset.m_name;
    return copy;
}

GameObject& Content::BuildTemplate(const Node& description, std::string_view path) {
    GameObject& root = *m_templates.emplace_back(GameObject::CreateDormant(path.empty() ? "Template" : NameOf(path)));
    HierarchyBuilder builder;
    builder.BuildTemplate(root, description);
    // Comes between building the objects and reading their fields, so templates whose fields refer
    // to each other, or to themselves, find the root already there.
    if (!path.empty()) m_templatesByPath.emplace(path, &root);
    builder.ReadFields();
    return root;
}

GameObject& Content::LoadTemplate(std::string_view path) {
    Content& content = Self();
    const auto known = content.m_templatesByPath.find(path);
    return known != content.m_templatesByPath.end() ? *known->second
                                                    : content.BuildTemplate(content.Document(path), path);
}

GameObject& Content::ParseTemplate(std::string_view json) {
    return Self().BuildTemplate(Node::Parse(json, "template"), "");
}

Ref<GameObject> Content::FindTemplate(std::string_view name) {
    const auto& paths = Self().m_templatePathsByName;
    const auto path = paths.find(name);
    return path == paths.end() ? nullptr : &LoadTemplate(path->second);
}

BuiltScene Content::BuildScene(std::string_view name) {
    BuiltScene scene{GameObject::CreateDormant(std::string(name)), {}};
    HierarchyBuilder builder;
    builder.BuildScene(*scene.root, Self().Document("scenes/" + scene.root->Name()), scene.assets);
    // Waits until the scene's objects all exist, since a field may name one that stands further
    // down in the file.
    builder.ReadFields();
    return scene;
}

void Content::Replace(const std::string& path, std::string_view json) {
    // The old template stays in m_templates, so what refers to it keeps working, and the next
    // LoadTemplate builds from the new text. Templates already built with it as their base do not
    // change.
    Self().m_templatesByPath.erase(path);
    Self().m_documents[path] = Node::Parse(json, path);
}

void Content::LoadEverything() {
    for (const auto& [folder, kind] : Self().m_types->Folders()) {
        for (const std::string& path : List(folder)) LoadAsset(path);
    }
    for (const std::string& path : List("templates")) LoadTemplate(path);
    // Cuts off the first folder only, so "scenes/city/Harbor" is built as "city/Harbor". The built
    // scene is dropped at once, and an exception ends the whole run.
    for (const std::string& path : List("scenes")) BuildScene(path.substr(path.find('/') + 1));
}

} // namespace vx
