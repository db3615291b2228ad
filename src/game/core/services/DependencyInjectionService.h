#pragma once

// Three services that the game carries without using them: a locator of its own, a list of modes by scene, and a
// register of loaded asset bundles, for which the game has no use since all its content is loaded at start.

#include "engine/scene/Component.h"
#include "game/core/services/DependencyInjectionContext.h"
#include "game/core/services/IService.h"

#include <map>

namespace vx::game {

// A locator like ServiceDependencyInjectionContext, over a context of its own.
class DependencyInjectionService : public IService {
public:
    static void Describe(TypeBuilder<DependencyInjectionService>& type);

    template <class T> void Register(T& service) { m_context.Register(Ref<T>(service), SCOPE); }
    template <class T> void Unregister() { m_context.Unregister<Ref<T>>(SCOPE); }
    template <class T> T* Resolve() {
        const Ref<T>* service = m_context.Resolve<Ref<T>>(SCOPE);
        return service ? service->Get() : nullptr;
    }

private:
    static constexpr std::string_view SCOPE = DependencyInjectionContext::DEFAULT_SCOPE;

    std::vector<Ref<Asset>> m_services;
    DependencyInjectionContext m_context;
};

class GameModeService : public Component {
public:
    struct GameMode {
        static void Describe(TypeBuilder<GameMode>& type);

        std::string Name;
        std::string Scene;
    };

    static void Describe(TypeBuilder<GameModeService>& type);

    std::vector<GameMode> GameModes;
};

class AssetBundleService : public IService {
public:
    struct LoadedAssetBundle {
        Ref<Asset> m_AssetBundle;
        int m_ReferencedCount = 0;
        std::function<void()> unload;
    };

    const std::map<std::string, LoadedAssetBundle>& LoadedAssetBundles() const { return m_loadedAssetBundles; }

private:
    std::map<std::string, LoadedAssetBundle> m_loadedAssetBundles;
};

} // namespace vx::game
