#pragma once

#include "engine/base/Math.h"
#include "engine/base/Type.h"
#include "engine/scene/ChildList.h"
#include "engine/scene/World.h"

#include <string>

namespace vx {

class Component;

enum class Search { Active, IncludeInactive };

// Which pose an object keeps when it changes its parent.
enum class Keep { LocalPose, WorldPose };

// A node of the scene: a name, a layer, a transform, ordered children and components. A template is such a hierarchy
// that stays outside the world and never wakes; Instantiate makes living copies of it.
class GameObject final : public Tracked {
public:
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // The root of a hierarchy outside the world: a template, or something still being put together.
    static std::unique_ptr<GameObject> CreateDormant(std::string name);
    // Brings a dormant hierarchy into the world, where it wakes.
    static GameObject& Spawn(std::unique_ptr<GameObject> dormant, GameObject* parent = nullptr);
    // Makes roots of a dormant object's children, which wake together.
    static void SpawnChildrenOf(std::unique_ptr<GameObject> dormant);
    // A dormant copy with the same names and declared fields, whose inner references lead into the copy.
    std::unique_ptr<GameObject> Clone() const;
    ~GameObject() override;

    // Deferred to the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return m_beingDestroyed; }
    // Takes effect while this object is a root.
    void KeepAcrossScenes() { m_keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return m_keptAcrossScenes; }
    bool IsDormant() const { return Root().m_dormant; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    std::string Path(std::string_view separator = "/") const;
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActive() const { return m_active; } // itself and all its parents
    void SetActive(bool active);

    // Hierarchy
    Ref<GameObject> Parent() const { return m_parent; }
    GameObject& Root() const;
    void SetParent(GameObject* parent, Keep keep = Keep::LocalPose);
    bool IsWithin(const GameObject& ancestor) const; // true for the object itself
    int ChildCount() const { return m_children.Count(); }
    GameObject& Child(int index) const { return m_children.At(index); }
    // In order, the cheaper way through them all; the hierarchy must not change meanwhile.
    const ChildList& ChildObjects() const { return m_children; }
    std::vector<Ref<GameObject>> Children() const; // a snapshot, safe to change the hierarchy under
    int SiblingIndex() const;
    // "Arm/Hand": each name is looked for among the children first and then deeper, active or not.
    Ref<GameObject> Find(std::string_view path) const;
    // Takes a child out of a dormant hierarchy for good.
    void RemoveChild(GameObject& child);

    // Transform
    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return Placement().rotation; }
    Vec3 Scale() const { return Placement().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    const Mat4& Matrix() const { return Placement().matrix; } // local to world
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Differs from its last reading whenever the world pose or scale may have changed.
    unsigned PoseVersion() const { return Placement().version; }
    // The component is told, through OnDisplaced, when the layer changes and at the first change of the world pose
    // since that was last read. It only takes note, and reads the pose later. Called straight rather than through a
    // Multicast, since every moving collider hears of every move.
    void WatchPlacement(Component& watcher) { m_placementWatchers.push_back(&watcher); }

    // Components. Searches match base classes and interfaces, and go depth first, own object first.
    // AddComponent needs Describe.h; `configure` runs before the component wakes.
    template <class T> T& AddComponent(const std::function<void(T&)>& configure = {}) {
        return static_cast<T&>(AddComponent(TypeOf<T>(), [&](Component& added) {
            if (configure) configure(static_cast<T&>(added));
        }));
    }
    Component& AddComponent(const TypeInfo& type, const std::function<void(Component&)>& configure = {});
    // Takes a component out of a dormant hierarchy for good.
    void RemoveComponent(Component& component);

    template <class T> Ref<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (T* found = component->template As<T>()) return {found, *component};
        }
        return {};
    }
    template <class T> std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    // The object's own components are searched even when it is inactive; so a template can be searched too.
    template <class T> Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        Ref<T> found = GetComponent<T>();
        for (const GameObject& child : m_children) {
            if (found) break;
            if (child.Matches(search)) found = child.template GetComponentInChildren<T>(search);
        }
        return found;
    }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        Visit(search, [&](const GameObject& object) { object.Collect(found); });
        return found;
    }
    template <class T> Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !m_parent ? found : m_parent->GetComponentInParent<T>();
    }

    // Calls `visit` for this object and its descendants, parents first. It must not change the hierarchy.
    template <class Visitor> void Visit(Search search, Visitor&& visit) const {
        visit(const_cast<GameObject&>(*this));
        for (const GameObject& child : m_children) {
            if (child.Matches(search)) child.Visit(search, visit);
        }
    }

private:
    friend class World;
    friend class ChildList;
    struct WorldPlacement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        unsigned version = 0;
    };

    explicit GameObject(std::string name);

    template <class T> void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = component->template As<T>()) found.emplace_back(match, *component);
        }
    }
    bool Matches(Search search) const { return m_activeSelf || search == Search::IncludeInactive; }
    const WorldPlacement& Placement() const {
        if (m_placementStale) Place();
        return m_placement;
    }

    void Place() const;
    void InvalidatePlacement();
    void TellWatchers() const;
    ChildList& Siblings() const;
    std::unique_ptr<GameObject> Unlink();
    void Link(std::unique_ptr<GameObject> self, GameObject* parent);
    std::unique_ptr<GameObject> CloneTree(Twins& twins) const;
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Ref<Component>>& affected);
    static void Notify(const std::vector<Ref<Component>>& affected);

    std::string m_name;
    GameObject* m_parent = nullptr;
    ChildList m_children;
    int m_slot = 0; // in the parent's list
    std::vector<std::unique_ptr<Described>> m_components;
    std::vector<Component*> m_placementWatchers; // of its components, so they live as long as this object
    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1};
    mutable WorldPlacement m_placement;
    mutable bool m_placementStale = true;
    mutable bool m_childPlaced = false; // since the children were last made stale; while false, all of them are stale
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_dormant = true;
    bool m_beingDestroyed = false;
    bool m_keptAcrossScenes = false;
};

// A living copy of a template or of any other object. It wakes inside the call, already in its place.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);

// Every T on an active object of the world. Slow: not for use in each frame.
template <class T> std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : World::Current().Roots()) {
        if (!root->IsActive()) continue;
        for (Ref<T>& component : root->GetComponentsInChildren<T>()) found.push_back(std::move(component));
    }
    return found;
}

template <class T> Ref<T> FindComponent() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    return found.empty() ? Ref<T>() : found.front();
}

} // namespace vx
