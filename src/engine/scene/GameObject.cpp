/*
 * Keeps the tree of scene objects and derives from it which objects are active and where they
 * stand in the world. Activity is pushed down at once: MarkActive updates a whole subtree and
 * collects its components, and only then does Notify run callbacks. Placement is pulled: a change
 * only marks objects stale, and Place computes the matrix at the next read. Each object is owned
 * by its parent's child list, or by the world's list if it is a root, and Link and Unlink move
 * that ownership.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vx {
namespace {

// A zero scale has no inverse; treating it as one keeps positions finite.
Vec3 SafeDivisor(Vec3 scale) { return glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0))); }

GameObject* FindNearest(const GameObject& top, std::string_view name) {
    std::vector<const GameObject*> queue{&top};
    // Breadth first, so a direct child wins over a deeper object of the same name. The loop goes
    // by index because push_back may move the queue's storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (GameObject& child : queue[next]->ChildObjects()) {
            if (child.Name() == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

} // namespace

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return Spawn(CreateDormant(std::move(name)), parent);
}

std::unique_ptr<GameObject> GameObject::CreateDormant(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject& GameObject::Spawn(std::unique_ptr<GameObject> dormant, GameObject* parent) {
    GameObject& object = *dormant;
    // Linking comes first, since RefreshActive reads the parent and the dormant flag that Link
    // sets. Under an inactive parent nothing wakes.
    object.Link(std::move(dormant), parent);
    object.RefreshActive();
    return object;
}

void GameObject::SpawnChildrenOf(std::unique_ptr<GameObject> dormant) {
    std::vector<Ref<Component>> affected;
    // All children are linked and marked before the first callback, so an Awake in one of them
    // already finds the others in the world.
    for (std::unique_ptr<GameObject>& child : dormant->m_children.TakeAll()) {
        GameObject& object = *child;
        object.Link(std::move(child), nullptr);
        object.MarkActive(true, affected);
    }
    Notify(affected);
}

std::unique_ptr<GameObject> GameObject::Clone() const {
    Twins twins;
    std::unique_ptr<GameObject> copy = CloneTree(twins);
    // A second pass, because a component may refer to an object that is copied after it; the twins
    // must be complete before any reference is redirected.
    copy->Visit(Search::IncludeInactive, [&](GameObject& object) {
        for (const auto& component : object.m_components) component->Type().Remap(component->Instance(), twins);
    });
    return copy;
}

// Pending destruction, being kept across scenes and the list of watchers are not carried over to
// the copy.
std::unique_ptr<GameObject> GameObject::CloneTree(Twins& twins) const {
    std::unique_ptr<GameObject> copy = CreateDormant(m_name);
    twins[this] = copy.get();
    copy->m_layer = m_layer;
    copy->m_activeSelf = m_activeSelf;
    copy->m_localPosition = m_localPosition;
    copy->m_localRotation = m_localRotation;
    copy->m_localScale = m_localScale;
    for (const auto& original : m_components) {
        Component& twin = copy->AddComponent(original->Type());
        twin.m_enabled = static_cast<const Component&>(*original).m_enabled;
        twin.Type().Copy(twin.Instance(), original->Instance());
        twins[original.get()] = &twin;
    }
    // The copy is inactive, so Spawn only links the child here and wakes nothing. The child's own
    // dormant flag is cleared, but IsDormant asks the root.
    for (const GameObject& child : m_children) Spawn(child.CloneTree(twins), copy.get());
    return copy;
}

void GameObject::Destroy() {
    if (IsDormant()) Fail("the template {} cannot be destroyed", Path());
    // The exchange queues an object once, however often it is destroyed in a frame. It stays
    // linked and active until the world works through the queue.
    if (!std::exchange(m_beingDestroyed, true)) World::Current().m_destroyedObjects.emplace_back(this);
}

std::string GameObject::Path(std::string_view separator) const {
    return m_parent ? m_parent->Path(separator).append(separator).append(m_name) : m_name;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT) Fail("there is no layer {}", layer);
    // Children keep their own layers.
    m_layer = layer;
    TellWatchers();
}

void GameObject::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    // For a root, being in the world takes the place of an active parent, so a dormant hierarchy
    // stays inactive throughout.
    MarkActive(m_parent ? m_parent->m_active : !m_dormant, affected);
    Notify(affected);
}

void GameObject::MarkActive(bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && m_activeSelf;
    // An unchanged object ends the walk, since nothing below it can change either. A lamp switched
    // off by itself stays inactive when its room is activated, and so do its parts.
    if (active == m_active) return;
    m_active = active;
    for (const auto& described : m_components) {
        auto& component = static_cast<Component&>(*described);
        if (!active) component.StopAllRoutines();
        affected.emplace_back(component);
    }
    for (GameObject& child : m_children) child.MarkActive(active, affected);
}

// Each step looks at the present state, since any callback may have changed it again.
void GameObject::Notify(const std::vector<Ref<Component>>& affected) {
    // Two passes, so that an OnEnable can rely on the Awake of every other component in the list.
    for (const Ref<Component>& component : affected) component->Wake();
    for (const Ref<Component>& component : affected) component->RefreshLive();
}

GameObject& GameObject::Root() const { return m_parent ? m_parent->Root() : const_cast<GameObject&>(*this); }

void GameObject::SetParent(GameObject* parent, Keep keep) {
    // The same parent again changes nothing, not even the order among the siblings.
    if (parent == m_parent) return;
    if (m_dormant) Fail("the template {} cannot be moved", Path());
    if (parent && parent->IsWithin(*this)) Fail("{} cannot be put inside itself", Path());
    // A copy, since the stored placement is overwritten when it is next computed under the new
    // parent.
    const WorldPlacement before = Placement();
    // Unlink finds the old list through m_parent, so it has to run before Link replaces that.
    Link(Unlink(), parent);
    if (keep == Keep::WorldPose) {
        SetPose(Vec3(before.matrix[3]), before.rotation);
        // Place multiplies the scales again: a world scale of 2 under a parent of 4 gives a local
        // 0.5, and 4 * 0.5 is 2.
        SetLocalScale(parent ? before.scale / SafeDivisor(parent->Scale()) : before.scale);
    }
    // Last, so that callbacks see the final pose.
    RefreshActive();
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> children;
    children.reserve(m_children.Count());
    for (GameObject& child : m_children) children.emplace_back(child);
    return children;
}

ChildList& GameObject::Siblings() const { return m_parent ? m_parent->m_children : World::Current().m_roots; }

int GameObject::SiblingIndex() const { return Siblings().IndexOf(*this); }

std::unique_ptr<GameObject> GameObject::Unlink() { return Siblings().Take(*this); }

void GameObject::Link(std::unique_ptr<GameObject> self, GameObject* parent) {
    // Set before Siblings is called, which picks the list by it.
    m_parent = parent;
    m_dormant = false;
    Siblings().Append(std::move(self));
    InvalidatePlacement();
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    GameObject* const first = FindNearest(*this, path.substr(0, slash));
    // "Arm/Hand" splits at 3 into "Arm" and "Hand". Only the nearest "Arm" is searched for the
    // rest; there is no way back to another one.
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : Ref(first);
}

// The returned pointer is dropped, which deletes the child and everything below it at once.
void GameObject::RemoveChild(GameObject& child) { child.Unlink(); }

void GameObject::SetLocalPosition(Vec3 position) {
    // Setting the same value again leaves the placement fresh and the watchers untold.
    if (std::exchange(m_localPosition, position) != position) InvalidatePlacement();
}

void GameObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_localRotation, rotation) != rotation) InvalidatePlacement();
}

void GameObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_localScale, scale) != scale) InvalidatePlacement();
}

void GameObject::SetPosition(Vec3 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void GameObject::SetRotation(Quat rotation) {
    // The conjugate is the inverse only of a unit quaternion, so normalizing here keeps rounding
    // errors from building up.
    SetLocalRotation(glm::normalize(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation));
}

void GameObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 GameObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in turn, from the root down. With position 1 and scale 2
    // on an axis, world 5 becomes (5 - 1) / 2 = 2.
    return glm::conjugate(m_localRotation) * (inParent - m_localPosition) / SafeDivisor(m_localScale);
}

void GameObject::Place() const {
    Mat4 local = glm::mat4_cast(m_localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_localScale[axis];
    local[3] = Vec4(m_localPosition, 1);
    m_placement = {local, m_localRotation, m_localScale, m_placement.version + 1};
    if (m_parent) {
        // Without this mark the parent's next move would stop at the parent, and this object would
        // keep an outdated matrix.
        m_parent->m_childPlaced = true;
        const WorldPlacement& parent = m_parent->Placement();
        m_placement.matrix = parent.matrix * local;
        m_placement.rotation = parent.rotation * m_localRotation;
        m_placement.scale *= parent.scale;
    }
    m_placementStale = false;
}

// A fresh object has only fresh ancestors, because Place reads the parent's placement. Both early
// returns rest on that.
void GameObject::InvalidatePlacement() {
    // Below a stale object everything is stale already.
    if (std::exchange(m_placementStale, true)) return;
    TellWatchers();
    // Children that nobody placed since the last move are stale already: the parts of a shot are read only to be drawn,
    // and looking at each of them again at every move cost a crowded room a cache line apiece.
    if (!std::exchange(m_childPlaced, false)) return;
    for (GameObject& child : m_children) child.InvalidatePlacement();
}

Component& GameObject::AddComponent(const TypeInfo& type, const std::function<void(Component&)>& configure) {
    std::unique_ptr<Described> made = Described::Create(type);
    Component* const component = made->As<Component>();
    if (!component) Fail("{} is no component", type.name);
    component->m_object = this;
    m_components.push_back(std::move(made));
    if (configure) configure(*component);
    // After `configure`, so that a component that wakes at once finds its fields set.
    component->RefreshLive();
    return *component;
}

void GameObject::TellWatchers() const {
    for (Component* watcher : m_placementWatchers) watcher->OnDisplaced();
}

void GameObject::RemoveComponent(Component& component) {
    // The watchers are plain pointers, so this one must go before the next line deletes the
    // component.
    std::erase(m_placementWatchers, &component);
    std::erase_if(m_components, [&](const auto& candidate) { return candidate.get() == &component; });
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    return GameObject::Spawn(original.Clone(), parent);
}

GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
    std::unique_ptr<GameObject> copy = original.Clone();
    // The copy has no parent yet, so SetPosition would treat it as a root. The pose is converted
    // by hand to be in place before Spawn wakes the copy.
    copy->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return GameObject::Spawn(std::move(copy), parent);
}

} // namespace vx
