#pragma once

#include "engine/scene/GameObject.h"

namespace vx {

class Asset;

// Reads fields strictly, and follows references as docs/content.md describes them.
class ContentReader : public Reader {
public:
    // `fileRoot` is where the search for an object's name ends; an asset has none. The assets written in place go to
    // `sceneAssets` when there is one.
    explicit ContentReader(Tracked* own, GameObject* fileRoot = nullptr,
                           std::vector<std::unique_ptr<Asset>>* sceneAssets = nullptr)
        : m_own(own), m_fileRoot(fileRoot), m_sceneAssets(sceneAssets) {}

    bool IsLenient() const override { return false; }
    Tracked& Resolve(const Node& reference, const Wanted& wanted) override;
    Tracked* Own() const override { return m_own; }

private:
    Tracked& Follow(std::string_view path, const Node& place) const;
    GameObject* FindObject(std::string_view path) const;

    Tracked* m_own;
    GameObject* m_fileRoot;
    std::vector<std::unique_ptr<Asset>>* m_sceneAssets;
};

// Turns any failure of `action` into a DataError at that place.
template <class Action> void Blame(const Node& place, Action action) {
    try {
        action();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        place.Fail(error.what());
    }
}

// "BoxCollider" is the first component of that type on an object and "BoxCollider#2" the second.
struct ComponentKey {
    ComponentKey(std::string_view key, const Node& place);
    Ref<Component> FindOn(const GameObject& object) const;

    std::string_view type;
    int ordinal = 1;
};

} // namespace vx
