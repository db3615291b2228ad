#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/GameObject.h"

#include <filesystem>
#include <map>
#include <typeindex>

namespace vx {

class TypeRegistry;

// The assets written in place among a scene's own objects: made anew at each load, they go with the scene.
using SceneAssets = std::vector<std::unique_ptr<Asset>>;

struct BuiltScene {
    std::unique_ptr<GameObject> root; // dormant, and its children are the scene's objects
    SceneAssets assets;
};

// The files under content/, each read once. Paths are relative to that folder and have no extension, such as
// "templates/ui/Popup". Whatever is wrong with a file is a DataError that names it and the place in it.
class Content : public System {
public:
    // Loads layers.json and everything under data/, and enables those assets. `types` must outlive the world.
    static void Open(std::filesystem::path root, const TypeRegistry& types);
    static const std::filesystem::path& Root();

    template <class T> static T& Load(std::string_view path) { return dynamic_cast<T&>(LoadAsset(path)); }
    static Asset& LoadAsset(std::string_view path);
    // A copy of its own of the asset of a file, read afresh, that nothing else refers to: its fields only, neither
    // loaded nor enabled, so that the caller decides what is made of them. What it writes in place does not come with
    // it.
    static std::unique_ptr<Asset> ReadCopy(std::string_view path);
    static GameObject& LoadTemplate(std::string_view path);
    // Template names are unique, so the file's name alone finds one. Empty when there is none.
    static Ref<GameObject> FindTemplate(std::string_view name);
    // The objects of scenes/<name>.json.
    static BuiltScene BuildScene(std::string_view name);

    // The paths of all files in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder);
    // Loads every asset, template and scene, to find the broken ones.
    static void LoadEverything();

    // From text instead of a file, for tests: a template, or an asset with its "type".
    static GameObject& ParseTemplate(std::string_view json);
    static Asset& ParseAsset(std::string_view json);
    // Puts a text in the place of a scene's or template's file, for whatever is loaded from now on.
    static void Replace(const std::string& path, std::string_view json);

    // A private copy of an asset's declared fields.
    template <class T> static std::unique_ptr<T> Clone(const T& asset) {
        return std::unique_ptr<T>(static_cast<T*>(CloneAsset(asset).release()));
    }

private:
    friend class ContentReader;
    friend class HierarchyBuilder;
    friend Service& detail::FindService(const std::type_info& type);

    static Content& Self() { return World::Get<Content>(); }
    static std::unique_ptr<Asset> CloneAsset(const Asset& asset);

    std::filesystem::path FileOf(std::string_view path) const;
    bool Has(std::string_view path) const;
    const Node& Document(std::string_view path);
    const Node& Referenced(const Node& reference);
    std::vector<Node> Lineage(const Node& description);
    const TypeInfo& TypeNamed(std::string_view name, const Node& place) const;
    // An asset is kept for good, unless it is written in place in a scene and so belongs to `sceneAssets`.
    Asset& CreateAsset(const TypeInfo& type, std::string_view path, SceneAssets* sceneAssets = nullptr);
    Asset& LoadTextAsset(const TypeInfo& type, std::string_view path);
    Asset& CreateAsset(const Node& description, const TypeInfo* impliedType, std::string_view path,
                       SceneAssets* sceneAssets = nullptr);
    void ReadAsset(Asset& asset, const Node& description, SceneAssets* sceneAssets = nullptr);
    void ReadFields(Asset& asset, const Node& description, SceneAssets* sceneAssets);
    GameObject& BuildTemplate(const Node& description, std::string_view path);
    void OpenData();
    void AddService(Asset& asset);

    template <class V> using ByPath = std::map<std::string, V, std::less<>>;

    std::filesystem::path m_root;
    const TypeRegistry* m_types = nullptr;
    ByPath<Node> m_documents;
    ByPath<Asset*> m_assetsByPath;
    ByPath<GameObject*> m_templatesByPath;
    ByPath<std::string> m_templatePathsByName;
    std::unordered_map<std::type_index, Service*> m_services;
    std::vector<std::unique_ptr<Asset>> m_assets;
    bool m_open = false;
    std::vector<std::unique_ptr<GameObject>> m_templates;
};

} // namespace vx
