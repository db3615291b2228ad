#pragma once

#include "engine/base/Log.h"
#include "engine/replication/EntityState.h"
#include "engine/replication/Token.h"
#include "engine/scene/Component.h"

#include <typeindex>

namespace vx {

// How entities with one type of state are created and destroyed.
struct StateOptions {
    RotationForm creationRotation = RotationForm::Full;
    // The token classes that are accepted from a peer, `void` standing for no token. An empty list accepts any.
    std::vector<std::type_index> attachTokens;
    std::vector<std::type_index> detachTokens;
};

// Everything that a game's peers can say to each other: its events, states, tokens, templates and scenes, each under
// the number that stands for it on the wire. Peers whose protocols differ do not play together.
class Protocol {
public:
    using Listeners = std::span<const Ref<Component>>;

    struct EventType {
        int id;
        std::string name;
        std::type_index type;
        // Reads the rest of a message as one event, and only then hands it to the listeners.
        void (*deliver)(Wire&, Listeners);
    };

    struct StateType : StateOptions {
        int id;
        std::string name;
        std::unique_ptr<EntityState> (*create)();
    };

    // Raise `version` whenever a field list changes; the tables speak for themselves.
    explicit Protocol(int version);

    // An event goes to every listener that is a `Listener`, through its OnEvent overload for that type.
    template <Packable E, class Listener> void AddEvent(int id, std::string_view key) {
        const auto deliver = [](Wire& wire, Listeners listeners) {
            E event;
            event.Fields(wire);
            wire.RequireEnd();
            for (const Ref<Component>& component : listeners) {
                Listener* const listener = component ? component->As<Listener>() : nullptr;
                if (listener) Guarded(*component, [&] { listener->OnEvent(std::as_const(event)); });
            }
        };
        m_events.push_back({id, TypeName(typeid(E)), typeid(E), deliver});
        Mix(id, key);
    }

    template <class S> void AddState(int id, std::string_view key, StateOptions options = {}) {
        const auto create = []() -> std::unique_ptr<EntityState> { return std::make_unique<S>(); };
        m_states.push_back({std::move(options), id, TypeName(typeid(S)), create});
        Mix(id, key);
    }
    // For entities that name none.
    template <class S> void SetDefaultState() { m_defaultState = TypeName(typeid(S)); }

    // Token classes and templates are numbered from 1 in the order of their addition, and scenes from 0.
    template <Packable... T> void AddTokens() {
        (AddToken(typeid(T), [] { return Token(T()); }), ...);
    }
    // The only class of token that a client lets itself be accepted with.
    template <Packable T> void SetAcceptToken() { m_acceptToken = typeid(T); }
    void AddTemplate(std::string_view name);
    void AddScene(std::string_view name);

    std::uint64_t Fingerprint() const { return m_fingerprint; }
    const std::vector<EventType>& Events() const { return m_events; }
    const std::vector<StateType>& States() const { return m_states; }

    // These throw for what the protocol does not have.
    const EventType& EventOf(const std::type_info& type) const;
    const StateType& StateNamed(std::string_view name) const;
    int TokenId(const Token& token) const; // 0 for no token
    int TemplateId(std::string_view name) const;
    int SceneId(std::string_view name) const;

    // The number of the token's class, then its fields.
    void WriteToken(Wire& wire, const Token& token) const;
    Token ReadToken(Wire& wire) const;
    Token ReadAcceptToken(Wire& wire) const;
    const EventType& ReadEventType(Wire& wire) const;
    const std::string& ReadScene(Wire& wire) const;

private:
    struct TokenType {
        std::type_index type;
        Token (*create)();
    };

    void AddToken(const std::type_info& type, Token (*create)());
    void Mix(int id, std::string_view text);

    std::vector<EventType> m_events;
    std::vector<StateType> m_states;
    std::vector<TokenType> m_tokens;
    std::type_index m_acceptToken = typeid(void);
    std::map<std::string, int, std::less<>> m_templates;
    std::vector<std::string> m_scenes;
    std::string m_defaultState;
    std::uint64_t m_fingerprint;
};

} // namespace vx
