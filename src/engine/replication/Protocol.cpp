/*
 * Numbers the things that peers can name to each other, and folds each addition into a
 * fingerprint. Numbers of tokens, templates and scenes come from their position, so peers must add
 * them in the same order. Lookups by type or name fail on a mistake in this process, while the
 * Read functions use Require to reject what a peer has sent.
 */
#include "engine/replication/Protocol.h"

namespace vx {
namespace {

// Raised whenever the form of replication's own messages changes.
constexpr int FRAMING_VERSION = 1;

// The constants of the FNV-1a hash.
constexpr std::uint64_t HASH_BASIS = 14695981039346656037u;
constexpr std::uint64_t HASH_PRIME = 1099511628211u;

} // namespace

Protocol::Protocol(int version) : m_fingerprint(HASH_BASIS) {
    Mix(FRAMING_VERSION, "framing");
    Mix(version, "game");
}

void Protocol::Mix(int id, std::string_view text) {
    // The space and semicolon keep entries apart: the constructor's first call hashes "1
    // framing;".
    for (const char byte : fmt::format("{} {};", id, text)) {
        // The cast keeps a negative char from flipping the upper bits. The product is meant to
        // wrap at 64 bits.
        m_fingerprint = (m_fingerprint ^ static_cast<std::uint8_t>(byte)) * HASH_PRIME;
    }
}

void Protocol::AddToken(const std::type_info& type, Token (*create)()) {
    m_tokens.push_back({type, create});
    // Counted after the insertion, so the first token mixes in 1, the same number that TokenId
    // returns.
    Mix(Count(m_tokens), TypeName(type));
}

void Protocol::AddTemplate(std::string_view name) {
    // A name that is added again keeps its first number, though the fingerprint still changes.
    m_templates.emplace(name, Count(m_templates) + 1);
    Mix(Count(m_templates), name);
}

void Protocol::AddScene(std::string_view name) {
    // Mixed before the insertion, so the first scene counts as 0, as in SceneId.
    Mix(Count(m_scenes), name);
    m_scenes.emplace_back(name);
}

const Protocol::EventType& Protocol::EventOf(const std::type_info& type) const {
    const auto found = std::ranges::find(m_events, std::type_index(type), &EventType::type);
    if (found == m_events.end()) Fail("{} is not a network event", TypeName(type));
    return *found;
}

const Protocol::StateType& Protocol::StateNamed(std::string_view name) const {
    // An empty name stands for the default state.
    const auto found = std::ranges::find(m_states, name.empty() ? m_defaultState : name, &StateType::name);
    if (found == m_states.end()) Fail("there is no replicated state \"{}\"", name);
    return *found;
}

int Protocol::TokenId(const Token& token) const {
    if (!token) return 0;
    const auto found = std::ranges::find(m_tokens, std::type_index(token.Type()), &TokenType::type);
    if (found == m_tokens.end()) Fail("{} is not a registered token", TypeName(token.Type()));
    return static_cast<int>(found - m_tokens.begin()) + 1;
}

int Protocol::TemplateId(std::string_view name) const {
    const auto found = m_templates.find(name);
    if (found == m_templates.end()) Fail("the template \"{}\" has no network id", name);
    return found->second;
}

int Protocol::SceneId(std::string_view name) const {
    const auto found = std::ranges::find(m_scenes, name);
    if (found == m_scenes.end()) Fail("the scene \"{}\" has no network id", name);
    return static_cast<int>(found - m_scenes.begin());
}

void Protocol::WriteToken(Wire& wire, const Token& token) const {
    wire.WriteCompact(TokenId(token));
    if (token) token.m_held->Pack(wire);
}

Token Protocol::ReadToken(Wire& wire) const {
    const std::uint32_t id = wire.ReadCompact();
    if (id == 0) return {};
    // With three classes, 3 picks m_tokens[2] and 4 is rejected; 0 has already returned as no
    // token.
    wire.Require(id <= m_tokens.size(), "unknown token class");
    Token token = m_tokens[id - 1].create();
    // Pack also reads: it fills the new token's fields from the wire.
    token.m_held->Pack(wire);
    return token;
}

Token Protocol::ReadAcceptToken(Wire& wire) const {
    Token token = ReadToken(wire);
    wire.Require(m_acceptToken == token.Type(), "a token of the wrong class");
    return token;
}

const Protocol::EventType& Protocol::ReadEventType(Wire& wire) const {
    // Event ids are chosen by the caller of AddEvent, so they are searched for and not used as an
    // index.
    const auto found = std::ranges::find(m_events, static_cast<int>(wire.ReadCompact()), &EventType::id);
    wire.Require(found != m_events.end(), "unknown event");
    return *found;
}

const std::string& Protocol::ReadScene(Wire& wire) const {
    const std::uint32_t id = wire.ReadCompact();
    // Scenes count from 0, so an id equal to the size is already out of range.
    wire.Require(id < m_scenes.size(), "unknown scene");
    return m_scenes[id];
}

} // namespace vx
