#pragma once

#include "engine/scene/World.h"
#include "game/core/services/DependencyInjectionContext.h"

namespace vx::game {

// The service locator: what the installer registered when the game booted. Unlike GetService it answers null for a
// service that is not installed yet.
class ServiceDependencyInjectionContext : public System {
public:
    static DependencyInjectionContext& Context() { return World::Get<ServiceDependencyInjectionContext>().m_context; }

    template <class T> static void Register(T& service) { Context().Register(Ref<T>(service), SCOPE); }
    template <class T> static void Unregister() { Context().Unregister<Ref<T>>(SCOPE); }
    template <class T> static T* Resolve() {
        const Ref<T>* service = Context().Resolve<Ref<T>>(SCOPE);
        return service ? service->Get() : nullptr;
    }

private:
    static constexpr std::string_view SCOPE = DependencyInjectionContext::DEFAULT_SCOPE;

    DependencyInjectionContext m_context;
};

} // namespace vx::game
