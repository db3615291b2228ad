#pragma once

#include "engine/base/Multicast.h"
#include "engine/content/Asset.h"
#include "game/core/messages/Messages.h"

#include <typeindex>

namespace vx::game {

class LogService;

// The bus on which components that do not know each other exchange messages. A broadcast reaches the listeners of the
// message's exact type inside the call, in the order they registered. A listener's owner is its handle, and a listener
// whose owner is gone is skipped.
//
//     m_messageService->RegisterListener(this, &Hud::OnPause);                   // takes const Messages::PauseGame&
//     m_messageService->RegisterListener<Messages::PauseGame>(this, &Hud::Hide); // takes nothing, or is a lambda
//     m_messageService->BroadcastMessage(Messages::PauseGame{.paused = true});
//     m_messageService->UnregisterListeners(this);
class MessageService : public Service {
public:
    template <class T, class Owner, class Handler> void RegisterListener(Owner* owner, Handler handler) {
        ListenersOf<T>().Add(owner, std::move(handler));
    }
    template <class Owner, class Class, class T> void RegisterListener(Owner* owner, void (Class::*method)(const T&)) {
        ListenersOf<T>().Add(owner, method);
    }

    // Both are silent when the owner is not listening.
    template <class T> void UnregisterListener(const Tracked* owner) { ListenersOf<T>().RemoveAll(owner); }
    void UnregisterListeners(const Tracked* owner);
    template <class T> bool HasListenerBeenUnregistered(const Tracked* owner) { return !ListenersOf<T>().Has(owner); }

    template <class T> void BroadcastMessage(const T& message = {}) {
        LogBroadcast(typeid(T));
        ListenersOf<T>()(message);
    }

private:
    struct Channel {
        virtual ~Channel() = default;
        virtual void Remove(const Tracked* owner) = 0;
    };
    template <class T> struct ChannelOf final : Channel {
        void Remove(const Tracked* owner) override { listeners.RemoveAll(owner); }
        Multicast<const T&> listeners;
    };

    template <class T> Multicast<const T&>& ListenersOf() {
        std::unique_ptr<Channel>& channel = m_channels[typeid(T)];
        if (!channel) channel = std::make_unique<ChannelOf<T>>();
        return static_cast<ChannelOf<T>&>(*channel).listeners;
    }
    void LogBroadcast(const std::type_info& type) const;

    ServiceRef<LogService> m_logService;
    std::unordered_map<std::type_index, std::unique_ptr<Channel>> m_channels;
};

} // namespace vx::game
