#include "engine/content/Scenes.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"

namespace vx {

Scenes::Scenes() { World::On(Phase::FrameEnd).Add(this, &Scenes::LoadRequested); }

void Scenes::Load(std::string name) { Self().m_requested = std::move(name); }

void Scenes::LoadRequested() {
    if (m_requested) LoadNow(*std::exchange(m_requested, std::nullopt));
}

void Scenes::LoadNow(std::string name) {
    // Built first: a broken file leaves the old scene standing.
    BuiltScene scene = Content::BuildScene(name);

    Scenes& scenes = Self();
    Guarded(scenes.m_current, [&] { scenes.m_unloading(); });
    for (const Ref<GameObject>& root : World::Current().Roots()) {
        if (!root->IsKeptAcrossScenes()) root->Destroy();
    }
    World::Current().RemoveDestroyed();

    scenes.m_current = name;
    scenes.m_assets = std::move(scene.assets); // the old scene's go with its objects
    GameObject::SpawnChildrenOf(std::move(scene.root));
    Guarded(name, [&] { scenes.m_loaded(name); });
}

} // namespace vx
