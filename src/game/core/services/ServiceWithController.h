#pragma once

#include "engine/base/Describe.h"
#include "engine/scene/Component.h"
#include "game/core/services/IService.h"

namespace vx::game {

class IServiceController {
public:
    virtual ~IServiceController() = default;
    virtual void SetService(IService& service) = 0;
};

// A component that acts in the scene on behalf of a service of type T.
template <class T> class ServiceController : public Component, public IServiceController {
public:
    void SetService(IService& service) override { m_service = dynamic_cast<T&>(service); }
    T& OwningService() const { return *m_service; }

private:
    Ref<T> m_service;
};

// A service that needs frames or routines. It owns a T, made on first use on an object that outlives every scene.
template <class T> class ServiceWithController : public IService {
public:
    T& Controller() { return GetOrCreateController(); }

    T& GetOrCreateController() {
        if (m_instance) return *m_instance;
        GameObject& object = GameObject::Create(TypeOf<T>().name);
        object.KeepAcrossScenes();
        object.AddComponent<T>([this](T& controller) {
            m_instance = controller;
            controller.SetService(*this);
        });
        OnCreate(*m_instance);
        return *m_instance;
    }

    void DestoryController() {
        if (!m_instance) return;
        OnDestroy(*m_instance);
        std::exchange(m_instance, nullptr)->Object().Destroy();
    }

    Multicast<T&> OnCreate;
    Multicast<T&> OnDestroy;

private:
    Ref<T> m_instance;
};

} // namespace vx::game
